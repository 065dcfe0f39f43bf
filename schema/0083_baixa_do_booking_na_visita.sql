-- Esquema 0083: a visita guarda se a sua liberacao baixou uma linha de booking.
--
-- A exclusao de uma saida devolve a linha do booking o que a liberacao tirou dela. A correcao de uma
-- liberacao sem booking pode gravar o booking na visita sem mexer na linha (e uma liberacao cujo
-- booking nao tem linha do tipo do container tambem nao mexe), entao o BKG_ID da visita sozinho nao
-- diz se houve baixa. CRUN_BAIXA_BKG: 'T' a liberacao baixou a linha (BKG_ID, tipo do container),
-- 'F' nao baixou; nulo nas visitas liberadas antes desta coluna (e pelas saidas que ainda nao a
-- gravam), em que vale o BKG_ID, como antes.
ALTER TABLE CNTR_RUN ADD COLUMN CRUN_BAIXA_BKG CHAR(1);
