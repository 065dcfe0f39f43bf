-- Esquema 0016: registro de containers e biblioteca de regras da portaria.
--
-- A tela de exclusao de movimento procura pelo comeco do numero (do container e das visitas). A
-- procura e um intervalo sobre o texto comparado por ponto de codigo (o mesmo das grades), que so um
-- indice sobre a mesma expressao responde no PostgreSQL.
CREATE INDEX IX_CONTAINER_NUMERO_PREFIXO ON CONTAINER (COALESCE(CNTR_NUMERO,'')@BINARIO@, CNTR_ID);
CREATE INDEX IX_CNTR_RUN_NUMERO_PREFIXO ON CNTR_RUN (COALESCE(CRUN_NUMERO,'')@BINARIO@, CRUN_ID);

-- Um container tem um so registro por numero (UX_CONTAINER_CNTR_NUMERO, esquema 0001) e no maximo
-- uma visita aberta por numero (UX_CNTR_RUN_ABERTA, esquema 0002); as telas do registro conferem as
-- duas coisas dentro da propria transacao e contam a recusa do banco com as suas palavras.
