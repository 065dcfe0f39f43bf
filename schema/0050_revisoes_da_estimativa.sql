-- Esquema 0050: uma estimativa por visita, com revisoes 0, 1, 2... e uma so revisao marcada como a
-- ultima (ESMT_ULT_REV 1). Duas estacoes que criam a estimativa da mesma visita ao mesmo tempo (a tela
-- de estimativa, o item de maquinario, o abastecimento do gerador) nao deixam duas revisoes 0: a
-- segunda encontra a da primeira.

-- Uma base anterior com mais de uma revisao marcada na visita fica com a marca so na mais nova.
UPDATE ESTIMATIVAS SET ESMT_ULT_REV = 0
WHERE ESMT_ULT_REV = 1
  AND EXISTS (SELECT 1 FROM ESTIMATIVAS E2
              WHERE E2.CRUN_ID = ESTIMATIVAS.CRUN_ID AND E2.ESMT_ULT_REV = 1
                AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(ESTIMATIVAS.ESMT_REVISAO, 0)
                     OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(ESTIMATIVAS.ESMT_REVISAO, 0)
                         AND E2.ESMT_ID > ESTIMATIVAS.ESMT_ID)));

DROP INDEX IX_ESTIMATIVAS_CRUN_ID_ESMT_REVISAO;
CREATE UNIQUE INDEX UX_ESTIMATIVAS_CRUN_ID_ESMT_REVISAO ON ESTIMATIVAS (CRUN_ID, ESMT_REVISAO);
CREATE UNIQUE INDEX UX_ESTIMATIVAS_ULTIMA_REVISAO ON ESTIMATIVAS (CRUN_ID) WHERE ESMT_ULT_REV = 1;

