-- Esquema 0048: um schedule de descarga por navio e viagem.
--
-- A tela testava navio e viagem so ao sair da caixa da viagem; duas estacoes ainda gravavam o mesmo
-- par. A gravacao testa de novo na sua transacao e o indice unico decide entre duas gravacoes do mesmo
-- instante. A viagem passa a ser gravada sem brancos nas pontas (a entrada de descarga a compara
-- aparada); as ja gravadas sao aparadas aqui.
UPDATE SCHEDULE SET SCHE_VIAGEM = TRIM(SCHE_VIAGEM) WHERE SCHE_VIAGEM <> TRIM(SCHE_VIAGEM);

-- Um banco que ja tem navio e viagem repetidos para aqui, listando os pares (codigo do navio/viagem):
-- cabe ao usuario decidir qual schedule fica.
-- @postgresql
SELECT CAST('Schedules de descarga repetidos (navio/viagem): ' || string_agg(D.PAR, ', ') AS INTEGER)
FROM (SELECT N.NAV_CODE || '/' || TRIM(S.SCHE_VIAGEM) AS PAR FROM SCHEDULE S INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
      WHERE S.SCHE_VIAGEM IS NOT NULL GROUP BY N.NAV_CODE, S.NAV_ID, TRIM(S.SCHE_VIAGEM) HAVING COUNT(*) > 1) D
HAVING COUNT(*) > 0;
-- @sqlite
SELECT json_extract('{}', 'Schedules de descarga repetidos (navio/viagem): ' || group_concat(D.PAR, ', '))
FROM (SELECT N.NAV_CODE || '/' || TRIM(S.SCHE_VIAGEM) AS PAR FROM SCHEDULE S INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
      WHERE S.SCHE_VIAGEM IS NOT NULL GROUP BY N.NAV_CODE, S.NAV_ID, TRIM(S.SCHE_VIAGEM) HAVING COUNT(*) > 1) D
HAVING COUNT(*) > 0;
-- @todos

CREATE UNIQUE INDEX UX_SCHEDULE_NAV_ID_VIAGEM ON SCHEDULE (NAV_ID, (TRIM(SCHE_VIAGEM)));

-- A lista dos schedules de descarga: os que tem navio e terminal.
CREATE VIEW V_SCHEDULE_DESCARGA AS
SELECT S.SCHE_ID, N.NAV_CODE, N.NAV_NOME, S.SCHE_VIAGEM, T.TERM_NOME, S.SCHE_OPR_NAVIO, S.SCHE_20QTD, S.SCHE_40QTD
FROM SCHEDULE S
INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID
INNER JOIN TERMINAIS T ON T.TERM_ID = S.TERM_ID;
