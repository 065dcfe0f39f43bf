-- Esquema 0085: os lacres cadastrados e ainda livres ficam fora dos indices do seu uso, e a lista
-- de estimados em tempo real soma so os itens das estimativas do dia.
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

-- A lista de estimados em tempo real le um dia de vistorias, mas a visao somava antes os itens de
-- todas as estimativas da historia (um agrupamento de todos os itens, depois juntado as visitas do
-- dia). Agora cada estimativa do dia soma so os proprios itens, pelo indice da estimativa: as mesmas
-- colunas e os mesmos valores (zero quando a revisao nao tem itens de estrutura).
DROP VIEW V_ESTIMATIVAS_TEMPO_REAL;
CREATE VIEW V_ESTIMATIVAS_TEMPO_REAL AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, A.ARM_CODE, C.DEPOT_ID, T.TYPE_CODE,
       C.CRUN_STATUS, C.CRUN_DT_VISTORIA, C.CRUN_DT_VISTORIA AS DATA_VIST,
       COALESCE((SELECT SUM(I.ITES_QTD_HORAS) FROM ITENS_ESTIMATIVA I JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID
                 WHERE I.ESMT_ID = E.ESMT_ID AND S.SERV_TP_SERV = 'E' AND COALESCE(I.ITES_STATUS, ' ') <> 'X'
                   AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'), 0) AS QTD_HORAS,
       COALESCE((SELECT SUM(I.ITES_VLR_TOT_HH_CB) FROM ITENS_ESTIMATIVA I JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID
                 WHERE I.ESMT_ID = E.ESMT_ID AND S.SERV_TP_SERV = 'E' AND COALESCE(I.ITES_STATUS, ' ') <> 'X'
                   AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'), 0) AS TOT_HORAS,
       COALESCE((SELECT SUM(I.ITES_VLR_TOT_MAT_CB) FROM ITENS_ESTIMATIVA I JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID
                 WHERE I.ESMT_ID = E.ESMT_ID AND S.SERV_TP_SERV = 'E' AND COALESCE(I.ITES_STATUS, ' ') <> 'X'
                   AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'), 0) AS TOT_MATERIAL,
       COALESCE((SELECT SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0))
                 FROM ITENS_ESTIMATIVA I JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID
                 WHERE I.ESMT_ID = E.ESMT_ID AND S.SERV_TP_SERV = 'E' AND COALESCE(I.ITES_STATUS, ' ') <> 'X'
                   AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'), 0) AS DAMAGE
FROM CNTR_RUN C
JOIN ESTIMATIVAS E ON E.CRUN_ID = C.CRUN_ID
LEFT JOIN ARMADOR A ON A.ARM_ID = C.ARM_ID
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
WHERE C.CRUN_DT_VISTORIA IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                  WHERE E2.CRUN_ID = E.CRUN_ID
                    AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                         OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)));
