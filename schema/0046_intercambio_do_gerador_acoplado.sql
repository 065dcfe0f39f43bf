-- Esquema 0046: o gerador (genset) que sai acoplado a um reefer na liberacao para exportacao leva o
-- mesmo numero de intercambio de saida da visita do reefer.
--
-- As duas visitas de um par acoplado apontam uma para a outra (CRUN_ID_GENSET nos dois sentidos).
-- O numero de saida continua unico entre as visitas que nao sao a segunda de um par (sem
-- acoplamento, ou a de menor CRUN_ID do par), e unico tambem entre as segundas de cada par: um numero
-- pode assim estar em no maximo duas visitas, uma de cada lado. A liberacao grava o mesmo numero
-- nas duas visitas do par dentro da mesma transacao.
DROP INDEX UX_CNTR_RUN_INTER_OUT;
CREATE UNIQUE INDEX UX_CNTR_RUN_INTER_OUT ON CNTR_RUN (CRUN_INTER_OUT)
    WHERE CRUN_INTER_OUT > 0 AND (CRUN_ID_GENSET IS NULL OR CRUN_ID < CRUN_ID_GENSET);
CREATE UNIQUE INDEX UX_CNTR_RUN_INTER_OUT_ACOPLADO ON CNTR_RUN (CRUN_INTER_OUT)
    WHERE CRUN_INTER_OUT > 0 AND CRUN_ID_GENSET IS NOT NULL AND CRUN_ID > CRUN_ID_GENSET;
