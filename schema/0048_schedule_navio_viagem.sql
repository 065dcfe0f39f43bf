-- Esquema 0048: a lista dos schedules de descarga.
--
-- A viagem fica gravada como foi digitada (em maiusculas, com os brancos) e navio e viagem repetidos
-- sao so avisados pela tela: nada aqui apara viagens nem recusa repetidos.

-- A lista dos schedules de descarga: os que tem navio e terminal.
CREATE VIEW V_SCHEDULE_DESCARGA AS
SELECT S.SCHE_ID, N.NAV_CODE, N.NAV_NOME, S.SCHE_VIAGEM, T.TERM_NOME, S.SCHE_OPR_NAVIO, S.SCHE_20QTD, S.SCHE_40QTD
FROM SCHEDULE S
INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID;
