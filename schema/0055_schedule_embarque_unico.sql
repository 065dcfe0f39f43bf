-- Esquema 0055: um schedule de embarque por navio, viagem, armador e booking.
--
-- A tela testava o conjunto so ao sair da caixa da viagem numa inclusao; duas estacoes ainda gravavam o
-- mesmo conjunto. A gravacao testa de novo na sua transacao e o indice unico decide entre duas gravacoes
-- do mesmo instante (armador e booking vazios contam como um valor so). A viagem passa a ser gravada sem
-- brancos nas pontas; as ja gravadas sao aparadas aqui.
UPDATE SCHEDULE_EXP SET SCHE_EXP_VIAGEM = TRIM(SCHE_EXP_VIAGEM) WHERE SCHE_EXP_VIAGEM <> TRIM(SCHE_EXP_VIAGEM);

-- Um banco que ja tem o conjunto repetido para aqui, listando-os (codigo do navio/viagem/armador/booking):
-- cabe ao usuario decidir qual schedule fica.
-- @postgresql
SELECT CAST('Schedules de embarque repetidos (navio/viagem/armador/booking): ' || string_agg(D.PAR, ', ') AS INTEGER)
FROM (SELECT N.NAV_CODE || '/' || TRIM(S.SCHE_EXP_VIAGEM) || '/' || COALESCE(MAX(A.ARM_CODE), '') || '/' || COALESCE(MAX(B.BKG_NUMERO), '') AS PAR
      FROM SCHEDULE_EXP S INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
      LEFT JOIN ARMADOR A ON A.ARM_ID = S.ARM_ID LEFT JOIN BOOKING B ON B.BKG_ID = S.BKG_ID
      WHERE S.SCHE_EXP_VIAGEM IS NOT NULL
      GROUP BY N.NAV_CODE, S.NAV_ID, TRIM(S.SCHE_EXP_VIAGEM), COALESCE(S.ARM_ID, 0), COALESCE(S.BKG_ID, 0) HAVING COUNT(*) > 1) D
HAVING COUNT(*) > 0;
-- @sqlite
SELECT json_extract('{}', 'Schedules de embarque repetidos (navio/viagem/armador/booking): ' || group_concat(D.PAR, ', '))
FROM (SELECT N.NAV_CODE || '/' || TRIM(S.SCHE_EXP_VIAGEM) || '/' || COALESCE(MAX(A.ARM_CODE), '') || '/' || COALESCE(MAX(B.BKG_NUMERO), '') AS PAR
      FROM SCHEDULE_EXP S INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
      LEFT JOIN ARMADOR A ON A.ARM_ID = S.ARM_ID LEFT JOIN BOOKING B ON B.BKG_ID = S.BKG_ID
      WHERE S.SCHE_EXP_VIAGEM IS NOT NULL
      GROUP BY N.NAV_CODE, S.NAV_ID, TRIM(S.SCHE_EXP_VIAGEM), COALESCE(S.ARM_ID, 0), COALESCE(S.BKG_ID, 0) HAVING COUNT(*) > 1) D
HAVING COUNT(*) > 0;
-- @todos

CREATE UNIQUE INDEX UX_SCHEDULE_EXP_NAVIO_VIAGEM_ARM_BKG
    ON SCHEDULE_EXP (NAV_ID, (TRIM(SCHE_EXP_VIAGEM)), (COALESCE(ARM_ID, 0)), (COALESCE(BKG_ID, 0)));

-- A lista dos schedules de embarque: os que tem navio, terminal, armador e porto.
CREATE VIEW V_SCHEDULE_EMBARQUE AS
SELECT S.SCHE_EXP_ID, N.NAV_CODE, N.NAV_NOME, S.SCHE_EXP_VIAGEM, A.ARM_CODE, P.PORT_CODE, T.TERM_NOME, B.BKG_NUMERO
FROM SCHEDULE_EXP S
INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID
INNER JOIN ARMADOR A ON A.ARM_ID = S.ARM_ID
INNER JOIN PORTOS P ON P.PORT_ID = S.PORT_ID
LEFT JOIN BOOKING B ON B.BKG_ID = S.BKG_ID;
