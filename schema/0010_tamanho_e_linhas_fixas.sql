-- Esquema 0010: o tamanho da unidade como numero nas visoes dos relatorios, e as linhas fixas
-- que as entradas gravam por id.

-- ---------------------------------------------------------------------------
-- Tamanho da unidade (CNTR_TAM) como numero
-- ---------------------------------------------------------------------------
-- CONTAINER.CNTR_TAM guarda o tamanho como texto ("20", "40"), mas os relatorios sobre estas
-- visoes comparam o tamanho com um numero; no PostgreSQL texto = numero nao existe. As visoes
-- entregam o numero: texto so de digitos (espacos nas pontas ignorados) vira inteiro; vazio,
-- nulo ou outro texto fica nulo (e nunca faz a consulta falhar).
-- As demais visoes que expoem tamanho usam CNTR_TYPE.TYPE_TAM, que ja e numero.

DROP VIEW V_Dev_Importacao_Est_Lav;
CREATE VIEW V_Dev_Importacao_Est_Lav AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, C.DEPOT_ID, C.DATA_IN,
       CASE WHEN TRIM(CT.CNTR_TAM) <> '' AND LTRIM(TRIM(CT.CNTR_TAM), '0123456789') = ''
            THEN CAST(TRIM(CT.CNTR_TAM) AS INTEGER) END AS CNTR_TAM,
       T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
       E.ESMT_ID, E.ESMT_CODIGO,
       X.DAMAGE, X.VL_LAVACAO, X.DAMAGE_TP, X.VL_LAVACAO_TP
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN ESTIMATIVAS E ON E.CRUN_ID = C.CRUN_ID
     AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                     WHERE E2.CRUN_ID = E.CRUN_ID
                       AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                            OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)))
LEFT JOIN (SELECT I.ESMT_ID,
                  SUM(CASE WHEN W.REPARM_ID IS NULL
                           THEN COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)
                           ELSE 0 END) AS DAMAGE,
                  SUM(CASE WHEN W.REPARM_ID IS NOT NULL
                           THEN COALESCE(I.ITES_VLR_TOT_GERAL, 0) ELSE 0 END) AS VL_LAVACAO,
                  SUM(CASE WHEN W.REPARM_ID IS NULL AND I.ITES_RESPONSAVEL = 'T'
                           THEN COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)
                           ELSE 0 END) AS DAMAGE_TP,
                  SUM(CASE WHEN W.REPARM_ID IS NOT NULL AND I.ITES_RESPONSAVEL = 'T'
                           THEN COALESCE(I.ITES_VLR_TOT_GERAL, 0) ELSE 0 END) AS VL_LAVACAO_TP
           FROM ITENS_ESTIMATIVA I
           LEFT JOIN (SELECT DISTINCT REPARM_ID FROM LAVACAO_ARMADOR) W ON W.REPARM_ID = I.REPARM_ID
           WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
             AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'
           GROUP BY I.ESMT_ID) X ON X.ESMT_ID = E.ESMT_ID
WHERE C.ACTVY_ID_IN = 3;

DROP VIEW V_GateOut_Tempo;
CREATE VIEW V_GateOut_Tempo AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.DATA_OUT, C.ARM_ID_OUT, C.DEPOT_ID, C.ACTVY_ID_OUT,
       CASE WHEN TRIM(CT.CNTR_TAM) <> '' AND LTRIM(TRIM(CT.CNTR_TAM), '0123456789') = ''
            THEN CAST(TRIM(CT.CNTR_TAM) AS INTEGER) END AS CNTR_TAM,
       T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
       C.PRECAD_ID_OUT AS PRECAD_ID, P.PRECAD_DATA
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN PRECADASTRO P ON P.PRECAD_ID = C.PRECAD_ID_OUT
WHERE C.DATA_OUT IS NOT NULL;

DROP VIEW V_GateIn_Tempo;
CREATE VIEW V_GateIn_Tempo AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.DATA_IN, C.ARM_ID, C.DEPOT_ID, C.ACTVY_ID_IN,
       CASE WHEN TRIM(CT.CNTR_TAM) <> '' AND LTRIM(TRIM(CT.CNTR_TAM), '0123456789') = ''
            THEN CAST(TRIM(CT.CNTR_TAM) AS INTEGER) END AS CNTR_TAM,
       T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
       C.PRECAD_ID_IN AS PRECAD_ID, P.PRECAD_DATA
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN PRECADRECEB P ON P.PRECAD_ID = C.PRECAD_ID_IN
WHERE C.DATA_IN IS NOT NULL;


-- ---------------------------------------------------------------------------
-- Linhas fixas gravadas por id
-- ---------------------------------------------------------------------------
-- Toda entrada grava a carga 1 na visita (e a exclusao da estimativa volta a visita para ela); a
-- entrada por transferencia rodoviaria grava o terminal 25. Num banco novo essas linhas nao
-- existiam e as consultas que juntam CARGAS ou TERMINAIS perdiam a visita. Um banco que ja tem
-- a linha (ou o codigo) fica como esta.
INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO)
SELECT 1, 'AL', 'ALIMENTOS', 'T'
WHERE NOT EXISTS (SELECT 1 FROM CARGAS WHERE CARG_ID = 1 OR CARG_CODE = 'AL');

INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME)
SELECT 25, 'ROD', 'TRANSFERENCIA RODOVIARIA'
WHERE NOT EXISTS (SELECT 1 FROM TERMINAIS WHERE TERM_ID = 25);
