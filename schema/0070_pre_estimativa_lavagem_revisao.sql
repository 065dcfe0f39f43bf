-- Esquema 0070: ordem de lavagem do pre-cadastro em coluna propria e uma revisao por numero no
-- pre-cadastro.
--
-- A linha de lavagem de uma pre-estimativa guarda sua ordem em CNTR_LAVAG.PRECAD_ID (CRUN_ID nulo):
-- os ids de visita e de pre-cadastro sao faixas independentes e se encontram, entao a ordem de uma
-- visita nunca e confundida com a de um pre-cadastro. Uma ordem por pre-cadastro, como uma por visita.
ALTER TABLE CNTR_LAVAG ADD COLUMN PRECAD_ID INTEGER;
CREATE UNIQUE INDEX UX_CNTR_LAVAG_PRECAD_ID ON CNTR_LAVAG (PRECAD_ID);

-- Duas estacoes que gravam a primeira estimativa do mesmo pre-cadastro ao mesmo tempo deixam uma
-- revisao 0: a segunda e recusada.
DROP INDEX IX_PRE_ESTIMATIVAS_PRECAD_ID_ESMT_REVISAO;
CREATE UNIQUE INDEX UX_PRE_ESTIMATIVAS_PRECAD_ID_ESMT_REVISAO ON PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO);
