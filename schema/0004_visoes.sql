-- Esquema 0004: visoes lidas pelas telas, pelas planilhas e pelos relatorios.
-- So leitura: nenhuma tela grava por elas. Aplicado depois de 0001, 0002 e 0003.
--
-- Convencoes usadas nas visoes de estimativa:
--   * item cancelado: ITES_STATUS 'X' ou responsavel 'X'; fica fora de todos os totais;
--   * revisao mais recente da visita: a de maior ESMT_REVISAO (empate: maior ESMT_ID);
--   * item de lavagem: item cuja linha da tabela de precos (REPARM_ID) e a de uma regra de
--     lavagem do armador (LAVACAO_ARMADOR); LAVAC_TIPO 'S' simples, 'Q' quimica;
--   * horas = ITES_QTD_HORAS, mao de obra = ITES_VLR_TOT_HH_CB, material = ITES_VLR_TOT_MAT_CB,
--     DAMAGE = mao de obra + material (como o total geral da tela de estimativa).
-- Datas saem como gravadas: contas com datas (dias no deposito, tempo entre pre-cadastro e
-- portaria) ficam com a tela ou o relatorio.

-- ---------------------------------------------------------------------------
-- Administracao
-- ---------------------------------------------------------------------------

-- Log do sistema como a consulta de log le.
CREATE VIEW V_LOGS_TALVIK AS
SELECT LOGS_ID, LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG
FROM LOGS_TALVIK;

-- Usuarios que podem ser escolhidos como vistoriadores: so os ativos (USUA_ATIVO nulo),
-- como na tela de estimativa; o filtro de perfil (9, 2, -1) fica com quem le.
CREATE VIEW V_USUARIOS AS
SELECT USUA_ID, USUA_LOGIN, USUA_NOME, ACES_ID
FROM USUARIOS
WHERE USUA_ATIVO IS NULL;

-- ---------------------------------------------------------------------------
-- Servicos, tabela de precos e cadastros do armador
-- ---------------------------------------------------------------------------

-- Catalogo de servicos sem os removidos (SERV_COMPLETED 'T'); ativos e inativos aparecem.
CREATE VIEW V_SERVICOS AS
SELECT SERV_ID, SERV_CODE, SERV_NOME, SERV_NOME_PORT, SERV_TP_SERV, SERV_TP_CALC, SERV_TP_EQUIP, MATER_ID
FROM SERVICOS
WHERE COALESCE(SERV_COMPLETED, 'F') <> 'T';

-- Itens da tabela de precos dos armadores, um por item, sem os removidos da tabela
-- (REPARM_COMPLETED 'T'). Itens desligados (SERV_ATIVO 'N') continuam listados.
CREATE VIEW V_REPARO_ARMADOR AS
SELECT REPARM_ID, ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, MEASU_ID, REPARM_TP_CALC
FROM REPARO_ARMADOR
WHERE COALESCE(REPARM_COMPLETED, 'F') <> 'T';

-- Lista da tabela de precos no cadastro do armador: um registro por item nao removido.
-- REPARM_TP_EQUIP junta os tipos de equipamento do item, na ordem do editor, separados por
-- espaco ("CON REF"); nulo quando o item nao tem tipo.
CREATE VIEW V_REPARO_ARMADOR_TAB_REPARO AS
SELECT R.REPARM_ID, R.ARM_ID, R.SERV_ID, R.REPARM_CODE, R.REPARM_DESCRICAO, R.REPARM_QTD,
       R.MEASU_ID, R.REPARM_TP_CALC, R.SERV_ATIVO,
       R.REPARM_MULTIPLICA_HH_SN, R.REPARM_MULTIPLICA_MAT_SN,
       NULLIF(TRIM(
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'CON') THEN 'CON ' ELSE '' END ||
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'GEN') THEN 'GEN ' ELSE '' END ||
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'REF') THEN 'REF ' ELSE '' END ||
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'TNK') THEN 'TNK ' ELSE '' END ||
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'TLR') THEN 'TLR ' ELSE '' END ||
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'MAQ') THEN 'MAQ ' ELSE '' END ||
           CASE WHEN EXISTS (SELECT 1 FROM REPARO_TP_EQUIP Q WHERE Q.REPARM_ID = R.REPARM_ID AND Q.REPARM_TP_EQUIP = 'COT') THEN 'COT ' ELSE '' END
       ), '') AS REPARM_TP_EQUIP
FROM REPARO_ARMADOR R
WHERE COALESCE(R.REPARM_COMPLETED, 'F') <> 'T';

-- Servicos da tabela de precos de cada armador: um registro por armador e servico
-- (o mesmo servico com mais de um item aparece uma vez).
CREATE VIEW V_Reparos_Armador AS
SELECT DISTINCT R.ARM_ID, R.SERV_ID, S.SERV_CODE, S.SERV_NOME
FROM V_REPARO_ARMADOR R
JOIN V_SERVICOS S ON S.SERV_ID = R.SERV_ID;

-- Servicos de reparo que valem para um armador: os da sua tabela de precos, um registro por
-- armador e servico (mesma regra de V_Reparos_Armador).
CREATE VIEW V_SERVICO_ARMADOR AS
SELECT DISTINCT R.ARM_ID, R.SERV_ID, S.SERV_CODE, S.SERV_NOME
FROM V_REPARO_ARMADOR R
JOIN V_SERVICOS S ON S.SERV_ID = R.SERV_ID;

-- Regras de lavagem, uma por linha de LAVACAO_ARMADOR, com os codigos de servico, avaria e
-- local. TIPO_LAVAGEM usa as palavras do editor: 'QUIMICA' / 'SIMPLES'.
CREATE VIEW V_Lavacao_Armador AS
SELECT LA.LAVAC_ID, LA.ARM_ID, LA.SERV_ID, LA.LAVAC_TAM, LA.LAVAC_TIPO,
       S.SERV_CODE, S.SERV_NOME, D.DAMAG_CODE, L.LOCAL_CODE,
       CASE LA.LAVAC_TIPO WHEN 'Q' THEN 'QUIMICA' WHEN 'S' THEN 'SIMPLES' END AS TIPO_LAVAGEM
FROM LAVACAO_ARMADOR LA
LEFT JOIN SERVICOS S ON S.SERV_ID = LA.SERV_ID
LEFT JOIN REPARO_DAMAGE D ON D.DAMAG_ID = LA.DAMAG_ID
LEFT JOIN REPARO_LOCAL L ON L.LOCAL_ID = LA.LOCAL_ID;

-- Tipos de carga do armador: uma linha por vinculo de ARMADOR_CARGA, qualquer que seja o
-- flag de ativo da carga.
CREATE VIEW V_ARMADOR_CARGA AS
SELECT AC.AC_ID, AC.ARM_ID, A.ARM_CODE, A.ARM_NOME,
       AC.CARG_ID, C.CARG_CODE, C.CARG_NOME, C.CARG_ATIVO
FROM ARMADOR_CARGA AC
LEFT JOIN ARMADOR A ON A.ARM_ID = AC.ARM_ID
LEFT JOIN CARGAS C ON C.CARG_ID = AC.CARG_ID;

-- Servicos padrao por tipo de carga do armador: uma linha por linha de ARMADOR_SERVICOS.
CREATE VIEW V_ARMADOR_SERVICOS AS
SELECT ASV.AS_ID, ASV.ARM_ID, ASV.CARG_ID, C.CARG_CODE, C.CARG_NOME,
       ASV.SERV_ID, S.SERV_CODE, S.SERV_NOME,
       ASV.REPARM_ID, ASV.RESPO_ID, ASV.LOCAL_ID, ASV.DAMAG_ID
FROM ARMADOR_SERVICOS ASV
LEFT JOIN CARGAS C ON C.CARG_ID = ASV.CARG_ID
LEFT JOIN SERVICOS S ON S.SERV_ID = ASV.SERV_ID;

-- Tipos de container oferecidos nos filtros de relatorio: todos, inclusive os removidos
-- (os filtros de relatorio oferecem todos os tipos).
CREATE VIEW V_CNTR_TYPE AS
SELECT TYPE_ID, TYPE_CODE, TYPE_NOME
FROM CNTR_TYPE;

-- ---------------------------------------------------------------------------
-- Reservas e agendamentos
-- ---------------------------------------------------------------------------

-- Tipos de container de uma reserva on-hire/venda: um registro por reserva e tipo (o mesmo
-- tipo repetido nas linhas da reserva aparece uma vez).
CREATE VIEW V_Onhire_CntrCntr_Type AS
SELECT DISTINCT OT.ONHIRE_ID, T.TYPE_ID, T.TYPE_CODE, T.TYPE_DESC
FROM ONHIRE_CNTR_TYPE OT
JOIN CNTR_TYPE T ON T.TYPE_ID = OT.TYPE_ID;

-- Unidades com agendamento de devolucao que ainda pode ser usado: fora os ja usados
-- (AGIMP_COMPLETED 'T') e os cancelados (AGIMP_STATUS 'C'), que a busca pelo numero recusaria.
CREATE VIEW V_CONTAINER_NUM_AGENDAMENTO AS
SELECT AGIMP_CONTAINER, AGIMP_NUMERO
FROM AGENDAMENTO_IMP
WHERE AGIMP_CONTAINER IS NOT NULL
  AND COALESCE(TRIM(AGIMP_COMPLETED), ' ') <> 'T'
  AND COALESCE(TRIM(AGIMP_STATUS), ' ') <> 'C';

-- ---------------------------------------------------------------------------
-- Totais de itens de estimativa
-- ---------------------------------------------------------------------------

-- Totais por revisao (uma linha por ESMT_ID com itens no grupo). Os grupos nao se sobrepoem:
-- itens normais, upgrade, terceiro (responsavel 'T') e lavagens simples/quimicas (com e sem
-- terceiro). Este: itens nao cancelados, sem upgrade, nao cobrados do terceiro e que nao sao
-- lavagem.
CREATE VIEW V_Total_Itens_Estimativa AS
SELECT E.ESMT_ID, E.CRUN_ID,
       COALESCE(SUM(I.ITES_QTD_HORAS), 0) AS QTD_HORAS,
       COALESCE(SUM(I.ITES_VLR_TOT_HH_CB), 0) AS TOT_HORAS,
       COALESCE(SUM(I.ITES_VLR_TOT_MAT_CB), 0) AS TOT_MATERIAL,
       COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) AS DAMAGE
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T')
  AND COALESCE(I.ITES_ADICIONAL, ' ') <> 'T'
  AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Itens de upgrade (ITES_ADICIONAL 'T') nao cancelados, nao cobrados do terceiro e que nao
-- sao lavagem.
CREATE VIEW V_Total_Itens_Estimativa_Upg AS
SELECT E.ESMT_ID, E.CRUN_ID,
       COALESCE(SUM(I.ITES_QTD_HORAS), 0) AS QTD_HORAS,
       COALESCE(SUM(I.ITES_VLR_TOT_HH_CB), 0) AS TOT_HORAS,
       COALESCE(SUM(I.ITES_VLR_TOT_MAT_CB), 0) AS TOT_MATERIAL,
       COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) AS DAMAGE
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T')
  AND I.ITES_ADICIONAL = 'T'
  AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Itens cobrados do terceiro (responsavel 'T'), nao cancelados e que nao sao lavagem,
-- com ou sem upgrade.
CREATE VIEW V_Total_Itens_Estimativa_TP AS
SELECT E.ESMT_ID, E.CRUN_ID,
       COALESCE(SUM(I.ITES_QTD_HORAS), 0) AS QTD_HORAS,
       COALESCE(SUM(I.ITES_VLR_TOT_HH_CB), 0) AS TOT_HORAS,
       COALESCE(SUM(I.ITES_VLR_TOT_MAT_CB), 0) AS TOT_MATERIAL,
       COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) AS DAMAGE
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND I.ITES_RESPONSAVEL = 'T'
  AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Valor (ITES_VLR_TOT_GERAL) dos itens de lavagem simples nao cancelados e nao cobrados do
-- terceiro.
CREATE VIEW V_Total_Itens_Estimativa_Com_Lavacao_Simples AS
SELECT E.ESMT_ID, E.CRUN_ID, COALESCE(SUM(I.ITES_VLR_TOT_GERAL), 0) AS VL_TOT_GERAL
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T')
  AND EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID AND LA.LAVAC_TIPO = 'S')
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Valor dos itens de lavagem quimica nao cancelados e nao cobrados do terceiro.
CREATE VIEW V_Total_Itens_Estimativa_Com_Lavacao_Quimica AS
SELECT E.ESMT_ID, E.CRUN_ID, COALESCE(SUM(I.ITES_VLR_TOT_GERAL), 0) AS VL_TOT_GERAL
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T')
  AND EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID AND LA.LAVAC_TIPO = 'Q')
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Valor dos itens de lavagem simples nao cancelados cobrados do terceiro.
CREATE VIEW V_Total_Itens_Estimativa_Com_Lavacao_Simples_TP AS
SELECT E.ESMT_ID, E.CRUN_ID, COALESCE(SUM(I.ITES_VLR_TOT_GERAL), 0) AS VL_TOT_GERAL
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND I.ITES_RESPONSAVEL = 'T'
  AND EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID AND LA.LAVAC_TIPO = 'S')
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Valor dos itens de lavagem quimica nao cancelados cobrados do terceiro.
CREATE VIEW V_Total_Itens_Estimativa_Com_Lavacao_Quimica_TP AS
SELECT E.ESMT_ID, E.CRUN_ID, COALESCE(SUM(I.ITES_VLR_TOT_GERAL), 0) AS VL_TOT_GERAL
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND I.ITES_RESPONSAVEL = 'T'
  AND EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID AND LA.LAVAC_TIPO = 'Q')
GROUP BY E.ESMT_ID, E.CRUN_ID;

-- Total de avarias da visita para o limite de lump sum: todos os itens nao cancelados da
-- revisao mais recente, de qualquer responsavel. Uma linha por visita com itens.
CREATE VIEW V_Total_Itens_Estimativa_Geral_LumpSum AS
SELECT E.CRUN_ID,
       COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) AS DAMAGE
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'
  AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                  WHERE E2.CRUN_ID = E.CRUN_ID
                    AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                         OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)))
GROUP BY E.CRUN_ID;

-- Total de avarias da visita na planilha de inventario: mesma regra do lump sum (todos os
-- itens nao cancelados da revisao mais recente).
CREATE VIEW V_TOTAL_ITENS_ESTIMATIVA_INVENTARIO AS
SELECT E.CRUN_ID,
       COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) AS DAMAGE
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'
  AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                  WHERE E2.CRUN_ID = E.CRUN_ID
                    AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                         OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)))
GROUP BY E.CRUN_ID;

-- Visitas cuja revisao mais recente tem itens nao cancelados cobrados do terceiro
-- (responsavel 'T'), uma linha por visita, com o total desses itens.
CREATE VIEW V_Total_Itens_Estimativa_3RD AS
SELECT E.CRUN_ID,
       COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) AS DAMAGE
FROM ESTIMATIVAS E
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
WHERE COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND I.ITES_RESPONSAVEL = 'T'
  AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                  WHERE E2.CRUN_ID = E.CRUN_ID
                    AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                         OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)))
GROUP BY E.CRUN_ID;

-- ---------------------------------------------------------------------------
-- Estimados e reparados em tempo real
-- ---------------------------------------------------------------------------

-- Visitas vistoriadas (CRUN_DT_VISTORIA preenchida) que tem estimativa, uma linha por visita,
-- com os totais dos itens de estrutura (servico SERV_TP_SERV 'E') nao cancelados da revisao
-- mais recente; zero quando a revisao nao tem tais itens. DATA_VIST e a propria data da
-- vistoria (a formatacao para a planilha fica com a tela).
CREATE VIEW V_ESTIMATIVAS_TEMPO_REAL AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, A.ARM_CODE, C.DEPOT_ID, T.TYPE_CODE,
       C.CRUN_STATUS, C.CRUN_DT_VISTORIA, C.CRUN_DT_VISTORIA AS DATA_VIST,
       COALESCE(X.QTD_HORAS, 0) AS QTD_HORAS,
       COALESCE(X.TOT_HORAS, 0) AS TOT_HORAS,
       COALESCE(X.TOT_MATERIAL, 0) AS TOT_MATERIAL,
       COALESCE(X.DAMAGE, 0) AS DAMAGE
FROM CNTR_RUN C
JOIN ESTIMATIVAS E ON E.CRUN_ID = C.CRUN_ID
LEFT JOIN (SELECT I.ESMT_ID,
                  SUM(I.ITES_QTD_HORAS) AS QTD_HORAS,
                  SUM(I.ITES_VLR_TOT_HH_CB) AS TOT_HORAS,
                  SUM(I.ITES_VLR_TOT_MAT_CB) AS TOT_MATERIAL,
                  SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)) AS DAMAGE
           FROM ITENS_ESTIMATIVA I
           JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID
           WHERE S.SERV_TP_SERV = 'E'
             AND COALESCE(I.ITES_STATUS, ' ') <> 'X'
             AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'
           GROUP BY I.ESMT_ID) X ON X.ESMT_ID = E.ESMT_ID
LEFT JOIN ARMADOR A ON A.ARM_ID = C.ARM_ID
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
WHERE C.CRUN_DT_VISTORIA IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                  WHERE E2.CRUN_ID = E.CRUN_ID
                    AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                         OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)));

-- Visitas que entraram na oficina de estrutura (CRUN_OFIC_EST_IN preenchida), uma por visita.
CREATE VIEW V_REPARADOS_TEMPO_REAL AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, A.ARM_CODE, C.DEPOT_ID, T.TYPE_CODE,
       C.CRUN_OFIC_EST_IN AS DATA_ENT_OFIC_EST, C.CRUN_OFIC_EST_OUT AS DATA_SAI_OFIC_EST
FROM CNTR_RUN C
LEFT JOIN ARMADOR A ON A.ARM_ID = C.ARM_ID
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
WHERE C.CRUN_OFIC_EST_IN IS NOT NULL;

-- ---------------------------------------------------------------------------
-- Inventario
-- ---------------------------------------------------------------------------

-- Uma linha por visita (abertas e encerradas; os relatorios filtram CRUN_COMPLETED), com o
-- container, o tipo, a revisao mais recente da estimativa (ESMT_ULT_REV nulo quando a visita
-- nao tem estimativa ou a revisao nao foi validada), a classificacao de avaria do
-- pre-cadastro de recebimento e o texto da instrucao mais recente ligada a visita.
CREATE VIEW V_FIFO_INSTRUCAO AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.CNTR_ID, C.ARM_ID, C.DEPOT_ID, C.CRUN_COMPLETED,
       C.CRUN_STATUS, C.CRUN_STATUS_MAQ, C.CARG_ID, C.DATA_IN, C.CRUN_HDAMAGE, C.CRUN_PTI_RMK,
       CT.CNTR_PAYLOAD, CT.CNTR_CA,
       T.TYPE_ID, T.TYPE_TAM, T.TYPE_TIPO, T.TYPE_CODE,
       E.ESMT_ID, E.ESMT_ULT_REV,
       P.TIPO_AVAR,
       (SELECT IT.INST_TEXTO FROM INSTRUCAO IT
        WHERE IT.CRUN_ID = C.CRUN_ID
          AND IT.INST_ID = (SELECT MAX(I2.INST_ID) FROM INSTRUCAO I2 WHERE I2.CRUN_ID = C.CRUN_ID)) AS INST_TEXTO
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN PRECADRECEB P ON P.PRECAD_ID = C.PRECAD_ID_IN
LEFT JOIN ESTIMATIVAS E ON E.CRUN_ID = C.CRUN_ID
     AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                     WHERE E2.CRUN_ID = E.CRUN_ID
                       AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                            OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)));

-- Segregados: as visitas de V_FIFO_INSTRUCAO reservadas para um booking (com linha em
-- CNTR_RESBKG), uma linha por visita. P e o CRUN_COMPLETED da visita: 'F' enquanto a
-- unidade esta no deposito.
CREATE VIEW v_FIFO_instrucao_Segregado AS
SELECT F.CRUN_ID, F.CRUN_NUMERO, F.CNTR_ID, F.ARM_ID, F.DEPOT_ID, F.CRUN_COMPLETED,
       F.CRUN_STATUS, F.CRUN_STATUS_MAQ, F.CARG_ID, F.DATA_IN, F.CRUN_HDAMAGE, F.CRUN_PTI_RMK,
       F.CNTR_PAYLOAD, F.CNTR_CA, F.TYPE_ID, F.TYPE_TAM, F.TYPE_TIPO, F.TYPE_CODE,
       F.ESMT_ID, F.ESMT_ULT_REV, F.TIPO_AVAR, F.INST_TEXTO,
       F.CRUN_COMPLETED AS P
FROM V_FIFO_INSTRUCAO F
WHERE EXISTS (SELECT 1 FROM CNTR_RESBKG R WHERE R.CRUN_ID = F.CRUN_ID);

-- Turn time: uma linha por visita com container, tipo e classificacao de avaria; os dias no
-- deposito sao contados pelo relatorio a partir de DATA_IN.
CREATE VIEW V_INVENTARIO_TURN_TIME AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.CNTR_ID, C.ARM_ID, C.DEPOT_ID, C.CRUN_COMPLETED,
       C.CRUN_STATUS, C.CRUN_STATUS_MAQ, C.CARG_ID, C.DATA_IN,
       CT.CNTR_PAYLOAD, CT.CNTR_CA,
       T.TYPE_ID, T.TYPE_TAM, T.TYPE_TIPO, T.TYPE_CODE,
       P.TIPO_AVAR
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN PRECADRECEB P ON P.PRECAD_ID = C.PRECAD_ID_IN;

-- Devolucoes de importacao (entrada com atividade 3), uma linha por visita, com a revisao
-- mais recente da estimativa: DAMAGE = itens nao cancelados que nao sao lavagem,
-- VL_LAVACAO = itens de lavagem nao cancelados (ITES_VLR_TOT_GERAL); as colunas _TP so com
-- os itens cobrados do terceiro (responsavel 'T'). Visita sem estimativa: totais nulos.
CREATE VIEW V_Dev_Importacao_Est_Lav AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, C.DEPOT_ID, C.DATA_IN,
       CT.CNTR_TAM, T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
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

-- ---------------------------------------------------------------------------
-- Movimentacao
-- ---------------------------------------------------------------------------

-- Uma linha por entrada (TIPO 'E', data DATA_IN, linha ARM_ID) e uma por saida (TIPO 'S',
-- data DATA_OUT) de cada visita. A linha da saida e ARM_ID_OUT; quando a saida nao tem linha
-- (nula ou 0), a da visita. ACTVY_ID e a atividade do movimento.
CREATE VIEW V_Movimentacao_Entrada_Saida AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, C.DEPOT_ID, C.DATA_IN AS DT_MOVIMENTACAO,
       'E' AS TIPO, C.ACTVY_ID_IN AS ACTVY_ID
FROM CNTR_RUN C
WHERE C.DATA_IN IS NOT NULL
UNION ALL
SELECT C.CRUN_ID, C.CRUN_NUMERO,
       CASE WHEN C.ARM_ID_OUT > 0 THEN C.ARM_ID_OUT ELSE C.ARM_ID END,
       C.DEPOT_ID, C.DATA_OUT, 'S', C.ACTVY_ID_OUT
FROM CNTR_RUN C
WHERE C.DATA_OUT IS NOT NULL;

-- Movimentacao geral detalhada: as mesmas linhas de V_Movimentacao_Entrada_Saida (entradas
-- e saidas), com a data do movimento como DT_REF e o tipo do container.
CREATE VIEW V_REL_MOV_GERAL AS
SELECT M.CRUN_ID, M.CRUN_NUMERO, M.ARM_ID, M.DEPOT_ID, M.DT_MOVIMENTACAO AS DT_REF,
       M.TIPO, M.ACTVY_ID, T.TYPE_ID, T.TYPE_CODE, T.TYPE_TAM
FROM V_Movimentacao_Entrada_Saida M
JOIN CNTR_RUN C ON C.CRUN_ID = M.CRUN_ID
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID;

-- Uma linha por saida (DATA_OUT preenchida), de qualquer atividade (ACTVY_ID_OUT deixa o
-- relatorio separar as locacoes). ARM_ID com a regra da saida de V_Movimentacao_Entrada_Saida;
-- CLIENTE_ID e o cliente da saida.
CREATE VIEW v_RelSaidaSemStatus AS
SELECT C.CRUN_ID, C.CRUN_NUMERO,
       CASE WHEN C.ARM_ID_OUT > 0 THEN C.ARM_ID_OUT ELSE C.ARM_ID END AS ARM_ID,
       C.DEPOT_ID, C.CLIENTE_ID_OUT AS CLIENTE_ID, C.DATA_OUT, C.ACTVY_ID_OUT,
       T.TYPE_ID, T.TYPE_TAM, T.TYPE_CODE
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
WHERE C.DATA_OUT IS NOT NULL;

-- ---------------------------------------------------------------------------
-- Liberacoes, bookings e tempos de portaria
-- ---------------------------------------------------------------------------

-- Liberacoes de genset na exportacao: a visita do proprio genset (tipo 'GEN' ou 'GENS') que
-- saiu por liberacao de exportacao (atividade 11 ou 17). CRUN_ID_GENSET e a visita do
-- container que levou o genset; o custo do diesel (CRUN_OLEO x preco) fica com o relatorio.
CREATE VIEW V_GenSet_LibExport AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID_OUT, C.DEPOT_ID, C.DATA_OUT, C.ACTVY_ID_OUT,
       C.CRUN_INTER_OUT, C.CRUN_OLEO, C.CRUN_HORIMETRO, C.CRUN_ID_GENSET, C.BKG_ID
FROM CNTR_RUN C
JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
WHERE C.DATA_OUT IS NOT NULL
  AND C.ACTVY_ID_OUT IN (11, 17)
  AND T.TYPE_CODE IN ('GEN', 'GENS');

-- Quantidades dos bookings por tipo de container: uma linha por linha de BKGCNTR, com navio
-- e viagem do booking, deposito da linha e tipo. O saldo > 0 e filtrado pelo relatorio.
CREATE VIEW V_Booking_Totais AS
SELECT BC.BKGCNTR_ID, BC.BKG_ID, B.BKG_NUMERO, B.ARM_ID, B.NAV_ID, B.VIAGEM, BC.DEPOT_ID,
       BC.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
       BC.BKGCNTR_QTD, BC.BKGCNTR_QTDSAIDO, BC.BKGCNTR_QTDSALDO
FROM BKGCNTR BC
JOIN BOOKING B ON B.BKG_ID = BC.BKG_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = BC.TYPE_ID;

-- Saidas (DATA_OUT preenchida) com o pre-cadastro de liberacao usado e sua data
-- (PRECAD_DATA); o tempo entre pre-cadastro e portaria e calculado pelo relatorio.
CREATE VIEW V_GateOut_Tempo AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.DATA_OUT, C.ARM_ID_OUT, C.DEPOT_ID, C.ACTVY_ID_OUT,
       CT.CNTR_TAM, T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
       C.PRECAD_ID_OUT AS PRECAD_ID, P.PRECAD_DATA
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN PRECADASTRO P ON P.PRECAD_ID = C.PRECAD_ID_OUT
WHERE C.DATA_OUT IS NOT NULL;

-- Entradas (DATA_IN preenchida) com o pre-cadastro de recebimento usado e sua data.
CREATE VIEW V_GateIn_Tempo AS
SELECT C.CRUN_ID, C.CRUN_NUMERO, C.DATA_IN, C.ARM_ID, C.DEPOT_ID, C.ACTVY_ID_IN,
       CT.CNTR_TAM, T.TYPE_ID, T.TYPE_TIPO, T.TYPE_CODE,
       C.PRECAD_ID_IN AS PRECAD_ID, P.PRECAD_DATA
FROM CNTR_RUN C
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
LEFT JOIN PRECADRECEB P ON P.PRECAD_ID = C.PRECAD_ID_IN
WHERE C.DATA_IN IS NOT NULL;

-- ---------------------------------------------------------------------------
-- Vistoriados por servico
-- ---------------------------------------------------------------------------

-- Visitas vistoriadas (CRUN_DT_VISTORIA preenchida) com os servicos dos itens nao cancelados
-- da revisao mais recente: uma linha por visita e servico. FUNC_ID e USUA_ID trazem o
-- vistoriador da revisao (USUA_ID da estimativa).
CREATE VIEW V_SERVICO_ESTIMATIVA_CONTAINER AS
SELECT DISTINCT C.CRUN_ID, C.CRUN_NUMERO, C.ARM_ID, C.DEPOT_ID, C.DATA_IN, C.CRUN_DT_VISTORIA,
       C.CRUN_STATUS, C.CRUN_HDAMAGE,
       T.TYPE_ID, T.TYPE_CODE, T.TYPE_TIPO,
       E.ESMT_ID, E.USUA_ID AS FUNC_ID, E.USUA_ID,
       S.SERV_ID, S.SERV_CODE, S.SERV_NOME
FROM CNTR_RUN C
JOIN ESTIMATIVAS E ON E.CRUN_ID = C.CRUN_ID
JOIN ITENS_ESTIMATIVA I ON I.ESMT_ID = E.ESMT_ID
JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID
LEFT JOIN CONTAINER CT ON CT.CNTR_ID = C.CNTR_ID
LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = CT.TYPE_ID
WHERE C.CRUN_DT_VISTORIA IS NOT NULL
  AND COALESCE(I.ITES_STATUS, ' ') <> 'X'
  AND COALESCE(I.ITES_RESPONSAVEL, ' ') <> 'X'
  AND NOT EXISTS (SELECT 1 FROM ESTIMATIVAS E2
                  WHERE E2.CRUN_ID = E.CRUN_ID
                    AND (COALESCE(E2.ESMT_REVISAO, 0) > COALESCE(E.ESMT_REVISAO, 0)
                         OR (COALESCE(E2.ESMT_REVISAO, 0) = COALESCE(E.ESMT_REVISAO, 0) AND E2.ESMT_ID > E.ESMT_ID)));
