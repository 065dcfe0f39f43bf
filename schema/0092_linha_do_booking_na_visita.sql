-- Esquema 0092: a visita guarda a linha do booking de que a sua liberacao tirou a unidade.
--
-- CRUN_BAIXA_BKGCNTR: o BKGCNTR_ID da linha baixada pela liberacao (com CRUN_BAIXA_BKG 'T'); nulo
-- quando a visita nao segura nenhuma (CRUN_BAIXA_BKG 'F') ou ainda nao saiu. A correcao que troca o
-- booking devolve a essa linha e a exclusao da saida tambem, qualquer que seja a atividade de saida
-- que a visita tenha agora. As visitas liberadas antes desta coluna ganham a sua linha no primeiro uso,
-- pelo que a liberacao daquele tipo fazia entao (o booking da visita, ou a marca 'T').
-- Sem chave estrangeira: uma linha apagada no booking nao impede corrigir nem excluir a saida.
ALTER TABLE CNTR_RUN ADD COLUMN CRUN_BAIXA_BKGCNTR INTEGER;
