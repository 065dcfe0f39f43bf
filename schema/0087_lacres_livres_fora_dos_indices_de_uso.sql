-- Esquema 0087: os lacres cadastrados e ainda livres ficam fora dos indices do seu uso.
--
-- Uma faixa nova de lacres (ate dezenas de milhares de uma vez) entra sem visita, sem numero de
-- container e sem data de uso; os tres indices desses campos so sao lidos por igualdade (os lacres de
-- uma visita, de um numero, de um minuto de saida) e guardavam uma entrada por lacre livre, o que
-- fazia cada faixa escrever em todos eles. Agora so os lacres usados entram neles.
DROP INDEX IX_ARMADOR_LACRE_ITEM_CRUN_ID;
DROP INDEX IX_ARMADOR_LACRE_ITEM_CRUN_NUMERO;
DROP INDEX IX_ARMADOR_LACRE_ITEM_ITE_DATA;
CREATE INDEX IX_ARMADOR_LACRE_ITEM_CRUN_ID ON ARMADOR_LACRE_ITEM (CRUN_ID) WHERE CRUN_ID IS NOT NULL;
CREATE INDEX IX_ARMADOR_LACRE_ITEM_CRUN_NUMERO ON ARMADOR_LACRE_ITEM (CRUN_NUMERO) WHERE CRUN_NUMERO IS NOT NULL;
CREATE INDEX IX_ARMADOR_LACRE_ITEM_ITE_DATA ON ARMADOR_LACRE_ITEM (ITE_DATA) WHERE ITE_DATA IS NOT NULL;
