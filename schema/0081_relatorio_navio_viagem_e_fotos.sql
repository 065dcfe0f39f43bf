-- Esquema 0081: o relatorio de descarga por navio e viagem e a consulta de containers leem so as linhas
-- pedidas.
--
-- O relatorio de navio e viagem juntava as visitas a V_Total_Itens_Estimativa, uma visao agrupada (SUM
-- ... GROUP BY): do lado direito de um LEFT JOIN nenhum dos dois bancos leva a condicao da juncao para
-- dentro do agrupamento, e a visao era calculada inteira (todas as estimativas da historia, cada vez)
-- para ficar com as poucas da viagem. Agora a visao le cada estimativa pela chave e soma os itens dela
-- em subconsultas correlacionadas: as mesmas linhas (so as estimativas com ao menos um item que conta,
-- pelo EXISTS) e os mesmos totais, e quem a junta por ESMT_ID ou CRUN_ID le so o que juntou.
--
-- As visitas de um navio e viagem: um indice por (NAV_ID_IN, VIAGEM_IN), no lugar do indice so do
-- navio (que lia todas as viagens do navio).
--
-- As fotos de um pre-cadastro: quase todas as fotos nao tem PRECAD_ID, e as estatisticas do SQLite
-- contam os nulos como um so valor; com o indice de todas as linhas ele preferia ler a tabela inteira
-- a cada consulta de container. O indice passa a guardar so as fotos com pre-cadastro (quem procura
-- PRECAD_ID = ? nunca quer as outras).

DROP VIEW V_Total_Itens_Estimativa;
CREATE VIEW V_Total_Itens_Estimativa AS
SELECT E.ESMT_ID, E.CRUN_ID,
       (SELECT COALESCE(SUM(I.ITES_QTD_HORAS), 0) FROM ITENS_ESTIMATIVA I WHERE I.ESMT_ID = E.ESMT_ID
         AND COALESCE(I.ITES_STATUS, ' ') <> 'X' AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T') AND COALESCE(I.ITES_ADICIONAL, ' ') <> 'T'
         AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)) AS QTD_HORAS,
       (SELECT COALESCE(SUM(I.ITES_VLR_TOT_HH_CB), 0) FROM ITENS_ESTIMATIVA I WHERE I.ESMT_ID = E.ESMT_ID
         AND COALESCE(I.ITES_STATUS, ' ') <> 'X' AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T') AND COALESCE(I.ITES_ADICIONAL, ' ') <> 'T'
         AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)) AS TOT_HORAS,
       (SELECT COALESCE(SUM(I.ITES_VLR_TOT_MAT_CB), 0) FROM ITENS_ESTIMATIVA I WHERE I.ESMT_ID = E.ESMT_ID
         AND COALESCE(I.ITES_STATUS, ' ') <> 'X' AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T') AND COALESCE(I.ITES_ADICIONAL, ' ') <> 'T'
         AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)) AS TOT_MATERIAL,
       (SELECT COALESCE(SUM(COALESCE(I.ITES_VLR_TOT_HH_CB, 0) + COALESCE(I.ITES_VLR_TOT_MAT_CB, 0)), 0) FROM ITENS_ESTIMATIVA I WHERE I.ESMT_ID = E.ESMT_ID
         AND COALESCE(I.ITES_STATUS, ' ') <> 'X' AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T') AND COALESCE(I.ITES_ADICIONAL, ' ') <> 'T'
         AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID)) AS DAMAGE
FROM ESTIMATIVAS E
WHERE EXISTS (SELECT 1 FROM ITENS_ESTIMATIVA I WHERE I.ESMT_ID = E.ESMT_ID
         AND COALESCE(I.ITES_STATUS, ' ') <> 'X' AND COALESCE(I.ITES_RESPONSAVEL, ' ') NOT IN ('X', 'T') AND COALESCE(I.ITES_ADICIONAL, ' ') <> 'T'
         AND NOT EXISTS (SELECT 1 FROM LAVACAO_ARMADOR LA WHERE LA.REPARM_ID = I.REPARM_ID));

DROP INDEX IX_CNTR_RUN_NAV_ID_IN;
CREATE INDEX IX_CNTR_RUN_NAV_ID_IN_VIAGEM_IN ON CNTR_RUN (NAV_ID_IN, VIAGEM_IN);

DROP INDEX IX_FOTOS_PRECAD_ID;
CREATE INDEX IX_FOTOS_PRECAD_ID ON FOTOS (PRECAD_ID) WHERE PRECAD_ID IS NOT NULL;
