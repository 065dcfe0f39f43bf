-- Esquema 0089: no SQLite, uma tabela de trigramas dos lacres e da placa de entrada da visita cujo
-- rowid segue a ordem da lista do rastreio (a entrada mais nova primeiro).
--
-- Uma parte do meio de uma placa acha centenas de visitas. A tabela do esquema 0080
-- (CNTR_RUN_BUSCA_TRGM, rowid = CRUN_ID) as da em qualquer ordem, e cada uma era lida da tabela de
-- visitas para a data de entrada antes de escolher as 50 do primeiro bloco. Nesta, o rowid e o dia da
-- entrada seguido do CRUN_ID: a tabela da as achadas do dia mais novo para o mais antigo, e o bloco le
-- da tabela de visitas so as dos dias que o alcancam (o dia e a ordem exata entre as visitas de um
-- mesmo dia vem da propria visita).
--
-- A chave (a visao CNTR_RUN_ENTRADA_ORDEM): o dia de uma entrada em texto 'AAAA-MM-DD...' vale
-- 1 + AAAA * 10000 + MM * 100 + DD, crescente como o proprio texto; sem entrada, 0 (a lista as poe por
-- ultimo); qualquer outro valor, 268435456, acima de todos: essas visitas vem sempre primeiro e a
-- ordem exata delas e tomada da visita. A chave e esse valor vezes 2^33 mais o CRUN_ID (de 1 a 2^33).
--
-- A tabela guarda so o indice; a visao e o seu conteudo (a carga do gerador a refaz com 'rebuild').
-- Gatilhos a mantem em dia na mesma transacao de cada gravacao: antes de uma alteracao ou exclusao
-- tiram a visita com a chave e os valores que ela tem, depois da inclusao ou alteracao a poem de novo.
-- Sem o tokenizador trigram a tabela nao existe (como no esquema 0080) e a lista le a busca de antes.
-- No PostgreSQL esta migracao nao faz nada.

-- @sqlite-trigramas
CREATE VIEW CNTR_RUN_ENTRADA_ORDEM AS
SELECT (CASE WHEN DATA_IN IS NULL THEN 0
             WHEN typeof(DATA_IN) = 'text' AND DATA_IN GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*'
                 THEN 1 + CAST(substr(DATA_IN, 1, 4) AS INTEGER) * 10000 + CAST(substr(DATA_IN, 6, 2) AS INTEGER) * 100
                      + CAST(substr(DATA_IN, 9, 2) AS INTEGER)
             ELSE 268435456 END) * 8589934592 + CRUN_ID AS CHAVE,
       CRUN_ID, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN
  FROM CNTR_RUN;
CREATE VIRTUAL TABLE CNTR_RUN_ENTRADA_TRGM USING fts5(LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN,
    content = 'CNTR_RUN_ENTRADA_ORDEM', content_rowid = 'CHAVE', tokenize = 'trigram case_sensitive 0', columnsize = 0);
INSERT INTO CNTR_RUN_ENTRADA_TRGM (CNTR_RUN_ENTRADA_TRGM) VALUES ('rebuild');
CREATE TRIGGER TG_CNTR_RUN_ENTRADA_TRGM_INCLUSAO AFTER INSERT ON CNTR_RUN
BEGIN
    INSERT INTO CNTR_RUN_ENTRADA_TRGM (rowid, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN)
    SELECT CHAVE, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN FROM CNTR_RUN_ENTRADA_ORDEM WHERE CRUN_ID = NEW.CRUN_ID;
END;
CREATE TRIGGER TG_CNTR_RUN_ENTRADA_TRGM_ANTES BEFORE UPDATE OF CRUN_ID, DATA_IN, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN
    ON CNTR_RUN
    WHEN OLD.CRUN_ID IS NOT NEW.CRUN_ID OR OLD.DATA_IN IS NOT NEW.DATA_IN OR OLD.LACRE_PORTA IS NOT NEW.LACRE_PORTA
      OR OLD.LACRE_EXPORT IS NOT NEW.LACRE_EXPORT OR OLD.LACRE_MAQUINA IS NOT NEW.LACRE_MAQUINA OR OLD.LACRE_VENT IS NOT NEW.LACRE_VENT
      OR OLD.PLACA_IN IS NOT NEW.PLACA_IN
BEGIN
    INSERT INTO CNTR_RUN_ENTRADA_TRGM (CNTR_RUN_ENTRADA_TRGM, rowid, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN)
    SELECT 'delete', CHAVE, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN FROM CNTR_RUN_ENTRADA_ORDEM WHERE CRUN_ID = OLD.CRUN_ID;
END;
CREATE TRIGGER TG_CNTR_RUN_ENTRADA_TRGM_ALTERACAO AFTER UPDATE OF CRUN_ID, DATA_IN, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN
    ON CNTR_RUN
    WHEN OLD.CRUN_ID IS NOT NEW.CRUN_ID OR OLD.DATA_IN IS NOT NEW.DATA_IN OR OLD.LACRE_PORTA IS NOT NEW.LACRE_PORTA
      OR OLD.LACRE_EXPORT IS NOT NEW.LACRE_EXPORT OR OLD.LACRE_MAQUINA IS NOT NEW.LACRE_MAQUINA OR OLD.LACRE_VENT IS NOT NEW.LACRE_VENT
      OR OLD.PLACA_IN IS NOT NEW.PLACA_IN
BEGIN
    INSERT INTO CNTR_RUN_ENTRADA_TRGM (rowid, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN)
    SELECT CHAVE, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN FROM CNTR_RUN_ENTRADA_ORDEM WHERE CRUN_ID = NEW.CRUN_ID;
END;
CREATE TRIGGER TG_CNTR_RUN_ENTRADA_TRGM_EXCLUSAO BEFORE DELETE ON CNTR_RUN
BEGIN
    INSERT INTO CNTR_RUN_ENTRADA_TRGM (CNTR_RUN_ENTRADA_TRGM, rowid, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN)
    SELECT 'delete', CHAVE, LACRE_PORTA, LACRE_EXPORT, LACRE_MAQUINA, LACRE_VENT, PLACA_IN FROM CNTR_RUN_ENTRADA_ORDEM WHERE CRUN_ID = OLD.CRUN_ID;
END;
