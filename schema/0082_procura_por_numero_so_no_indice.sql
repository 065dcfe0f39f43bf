-- Esquema 0082: as procuras por parte do numero do container e as buscas "contem" do rastreio no
-- tamanho de um operador real.
--
-- O localizador da estimativa le a faixa do prefixo digitado em ordem de numero e fica, de cada
-- numero, com a visita mais nova (DATA_IN = MAX(DATA_IN) das visitas do numero); a vistoria de
-- unidades sem avaria conta as visitas do prefixo antes de escolher como ler. Os dois indices por
-- numero nao tinham DATA_IN (nem, o da faixa, o proprio numero): cada visita da faixa, e cada visita
-- de cada numero na subconsulta do maximo, era lida na tabela, e a contagem do PostgreSQL lia o
-- indice inteiro do numero (o da faixa, sendo de uma expressao, nao responde sozinho sem a coluna).
-- Agora os dois indices levam as colunas que essas leituras pedem e elas nao tocam a tabela: as
-- mesmas chaves, na mesma ordem (no PostgreSQL como INCLUDE; no SQLite no fim da chave).
--
-- As buscas "contem" do rastreio (lacres e placas, numero da estimativa) no PostgreSQL: sem
-- estatisticas da expressao UPPER(TRIM(coluna)) o planejador supunha dezenas de milhares de visitas
-- para qualquer chave e juntava a lista lendo a tabela de containers inteira. Estatisticas da
-- expressao (PostgreSQL 14 ou mais novo) dao a ele o numero real.
--
-- A pesquisa de visitas da manutencao, quando o prefixo tem muitas visitas (o de uma linha), anda
-- pelas visitas da mais nova para tras comparando CRUN_NUMERO || '' (uma expressao que nenhum indice
-- tem, para que o banco nao ordene a historia inteira do prefixo). Sem estatisticas dela o
-- PostgreSQL supunha umas poucas visitas do prefixo e, num banco pequeno, lia a tabela inteira e
-- ordenava; com elas sabe que o bloco sai das primeiras visitas da caminhada.

-- @postgresql
DROP INDEX IX_CNTR_RUN_NUMERO_PREFIXO;
CREATE INDEX IX_CNTR_RUN_NUMERO_PREFIXO ON CNTR_RUN (COALESCE(CRUN_NUMERO,'') COLLATE "C", CRUN_ID) INCLUDE (CRUN_NUMERO, DATA_IN);
DROP INDEX IX_CNTR_RUN_CRUN_NUMERO_CRUN_ID;
CREATE INDEX IX_CNTR_RUN_CRUN_NUMERO_CRUN_ID ON CNTR_RUN (CRUN_NUMERO, CRUN_ID) INCLUDE (DATA_IN);
DO $$
BEGIN
    IF current_setting('server_version_num')::int >= 140000 THEN
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_LACRE_PORTA_BUSCA ON (UPPER(TRIM(LACRE_PORTA))) FROM CNTR_RUN';
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_LACRE_EXPORT_BUSCA ON (UPPER(TRIM(LACRE_EXPORT))) FROM CNTR_RUN';
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_LACRE_MAQUINA_BUSCA ON (UPPER(TRIM(LACRE_MAQUINA))) FROM CNTR_RUN';
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_LACRE_VENT_BUSCA ON (UPPER(TRIM(LACRE_VENT))) FROM CNTR_RUN';
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_PLACA_IN_BUSCA ON (UPPER(TRIM(PLACA_IN))) FROM CNTR_RUN';
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_PLACA_OUT_BUSCA ON (UPPER(TRIM(PLACA_OUT))) FROM CNTR_RUN';
        EXECUTE 'CREATE STATISTICS ST_ESTIMATIVAS_ESMT_CODIGO_BUSCA ON (UPPER(ESMT_CODIGO)) FROM ESTIMATIVAS';
        EXECUTE 'CREATE STATISTICS ST_CNTR_RUN_NUMERO_CAMINHADA ON ((CRUN_NUMERO || '''')) FROM CNTR_RUN';
    END IF;
END
$$;
-- As estatisticas novas so existem depois de um ANALYZE (o autovacuum nao o faz por elas). Num banco
-- ainda vazio nao: la o ANALYZE so diria ao planejador que as tabelas nao tem linhas, ate o
-- autovacuum medi-las de novo.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM CNTR_RUN) THEN
        ANALYZE CNTR_RUN;
    END IF;
    IF EXISTS (SELECT 1 FROM ESTIMATIVAS) THEN
        ANALYZE ESTIMATIVAS;
    END IF;
END
$$;

-- @sqlite
DROP INDEX IX_CNTR_RUN_NUMERO_PREFIXO;
CREATE INDEX IX_CNTR_RUN_NUMERO_PREFIXO ON CNTR_RUN (COALESCE(CRUN_NUMERO,''), CRUN_ID, CRUN_NUMERO, DATA_IN);
DROP INDEX IX_CNTR_RUN_CRUN_NUMERO_CRUN_ID;
CREATE INDEX IX_CNTR_RUN_CRUN_NUMERO_CRUN_ID ON CNTR_RUN (CRUN_NUMERO, CRUN_ID, DATA_IN);
-- Num banco com estatisticas, as dos indices refeitos entram ja (sem elas o planejador supoe outras
-- seletividades e pode trocar de indice).
ANALYZE IX_CNTR_RUN_NUMERO_PREFIXO;
ANALYZE IX_CNTR_RUN_CRUN_NUMERO_CRUN_ID;
