-- Esquema 0059: uma ordem de lavagem por visita.
--
-- Dados antigos podem ter varias linhas de uma visita: fica a lavada ('S') antes da pendente e, entre
-- linhas do mesmo tipo, a mais nova (maior LAVAG_ID); as outras sao apagadas antes do indice unico.
DELETE FROM CNTR_LAVAG
 WHERE CRUN_ID IS NOT NULL
   AND EXISTS (SELECT 1 FROM CNTR_LAVAG O
                WHERE O.CRUN_ID = CNTR_LAVAG.CRUN_ID
                  AND O.LAVAG_ID <> CNTR_LAVAG.LAVAG_ID
                  AND (CASE WHEN O.LAV_STATUS = 'S' THEN 1 ELSE 0 END > CASE WHEN CNTR_LAVAG.LAV_STATUS = 'S' THEN 1 ELSE 0 END
                       OR (CASE WHEN O.LAV_STATUS = 'S' THEN 1 ELSE 0 END = CASE WHEN CNTR_LAVAG.LAV_STATUS = 'S' THEN 1 ELSE 0 END
                           AND O.LAVAG_ID > CNTR_LAVAG.LAVAG_ID)));
DROP INDEX IX_CNTR_LAVAG_CRUN_ID;
CREATE UNIQUE INDEX UX_CNTR_LAVAG_CRUN_ID ON CNTR_LAVAG (CRUN_ID);
