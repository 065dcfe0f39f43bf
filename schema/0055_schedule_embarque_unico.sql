-- Esquema 0055: a lista dos schedules de embarque.
--
-- A viagem fica gravada como foi digitada (em maiusculas, com os brancos) e o conjunto navio, viagem,
-- armador e booking repetido e so avisado pela tela: nada aqui apara viagens nem recusa repetidos.

-- A lista dos schedules de embarque: os que tem navio, terminal, armador e porto.
CREATE VIEW V_SCHEDULE_EMBARQUE AS
SELECT S.SCHE_EXP_ID, N.NAV_CODE, N.NAV_NOME, S.SCHE_EXP_VIAGEM, A.ARM_CODE, P.PORT_CODE, T.TERM_NOME, B.BKG_NUMERO
FROM SCHEDULE_EXP S
INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID
INNER JOIN ARMADOR A ON A.ARM_ID = S.ARM_ID
INNER JOIN PORTOS P ON P.PORT_ID = S.PORT_ID
LEFT JOIN BOOKING B ON B.BKG_ID = S.BKG_ID;
