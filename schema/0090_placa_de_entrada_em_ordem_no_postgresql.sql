-- Esquema 0090: no PostgreSQL, os trigramas da placa de entrada de cada visita numa tabela cujo indice
-- segue a ordem da lista do rastreio (a entrada mais nova primeiro).
--
-- Uma parte do meio de uma placa acha centenas de visitas, e a placa de um caminhao que vai e volta
-- milhares. O indice de trigramas do esquema 0080 (GIN) so estreita as achadas: cada uma era lida da
-- tabela de visitas, pagina por pagina, para a data de entrada e para o LIKE, antes de escolher as 50
-- do primeiro bloco. Aqui cada linha e um trigrama da placa (UPPER(TRIM(PLACA_IN)), a mesma expressao
-- da lista) com a data de entrada, a visita e a placa inteira; o indice da a linha de um trigrama na
-- ordem da lista (DATA_IN DESC, CRUN_ID DESC, com as entradas sem data primeiro, como a lista as poe), e
-- a placa inteira no proprio indice decide o LIKE de uma chave mais longa sem ler a visita. O bloco le
-- da tabela de visitas so as visitas que escolheu.
--
-- Uma funcao de gatilho a mantem na mesma transacao de cada gravacao: tira os trigramas que a visita
-- tinha (pela placa e pela data de antes, que o indice acha) e poe os de agora. A carga do gerador
-- desliga os gatilhos e a refaz no fim com o mesmo INSERT daqui (CNTR_RUN_PLACA_IN_TRIGRAMAS_CONTEUDO).
-- No SQLite esta migracao nao faz nada (la o esquema 0089 faz o mesmo papel).

-- @postgresql
CREATE TABLE CNTR_RUN_PLACA_IN_TRIGRAMAS (
    TRIGRAMA TEXT COLLATE "C" NOT NULL,
    DATA_IN TIMESTAMP,
    CRUN_ID INTEGER NOT NULL,
    PLACA TEXT NOT NULL
);
-- O conteudo: cada trigrama distinto da placa de cada visita que tem placa.
CREATE VIEW CNTR_RUN_PLACA_IN_TRIGRAMAS_CONTEUDO AS
SELECT DISTINCT substr(P.PLACA, I.N, 3) AS TRIGRAMA, P.DATA_IN, P.CRUN_ID, P.PLACA
  FROM (SELECT CRUN_ID, DATA_IN, UPPER(TRIM(PLACA_IN)) AS PLACA FROM CNTR_RUN WHERE PLACA_IN IS NOT NULL) P
 CROSS JOIN LATERAL generate_series(1, length(P.PLACA) - 2) AS I(N);
-- Na ordem do indice: as linhas de um trigrama ficam juntas nas paginas da tabela, e o indice sai da
-- propria ordem em que as linhas estao.
INSERT INTO CNTR_RUN_PLACA_IN_TRIGRAMAS (TRIGRAMA, DATA_IN, CRUN_ID, PLACA)
SELECT TRIGRAMA, DATA_IN, CRUN_ID, PLACA FROM CNTR_RUN_PLACA_IN_TRIGRAMAS_CONTEUDO ORDER BY TRIGRAMA, DATA_IN DESC, CRUN_ID DESC;
CREATE INDEX IX_CNTR_RUN_PLACA_IN_TRIGRAMAS ON CNTR_RUN_PLACA_IN_TRIGRAMAS (TRIGRAMA, DATA_IN DESC, CRUN_ID DESC) INCLUDE (PLACA);

CREATE FUNCTION FN_CNTR_RUN_PLACA_IN_TRIGRAMAS() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    P TEXT;
BEGIN
    IF TG_OP <> 'INSERT' AND OLD.PLACA_IN IS NOT NULL THEN
        P := UPPER(TRIM(OLD.PLACA_IN));
        -- Pelo indice: o trigrama, a data (ou a falta dela) e a visita.
        IF OLD.DATA_IN IS NULL THEN
            DELETE FROM CNTR_RUN_PLACA_IN_TRIGRAMAS
             WHERE TRIGRAMA = ANY (ARRAY(SELECT substr(P, N, 3) FROM generate_series(1, length(P) - 2) AS N))
               AND DATA_IN IS NULL AND CRUN_ID = OLD.CRUN_ID;
        ELSE
            DELETE FROM CNTR_RUN_PLACA_IN_TRIGRAMAS
             WHERE TRIGRAMA = ANY (ARRAY(SELECT substr(P, N, 3) FROM generate_series(1, length(P) - 2) AS N))
               AND DATA_IN = OLD.DATA_IN AND CRUN_ID = OLD.CRUN_ID;
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' AND NEW.PLACA_IN IS NOT NULL THEN
        P := UPPER(TRIM(NEW.PLACA_IN));
        INSERT INTO CNTR_RUN_PLACA_IN_TRIGRAMAS (TRIGRAMA, DATA_IN, CRUN_ID, PLACA)
        SELECT DISTINCT substr(P, N, 3), NEW.DATA_IN, NEW.CRUN_ID, P FROM generate_series(1, length(P) - 2) AS N;
    END IF;
    RETURN NULL;
END
$$;
CREATE TRIGGER TG_CNTR_RUN_PLACA_IN_TRIGRAMAS_INCLUSAO AFTER INSERT ON CNTR_RUN
    FOR EACH ROW WHEN (NEW.PLACA_IN IS NOT NULL) EXECUTE PROCEDURE FN_CNTR_RUN_PLACA_IN_TRIGRAMAS();
CREATE TRIGGER TG_CNTR_RUN_PLACA_IN_TRIGRAMAS_ALTERACAO AFTER UPDATE OF CRUN_ID, DATA_IN, PLACA_IN ON CNTR_RUN
    FOR EACH ROW WHEN (OLD.CRUN_ID IS DISTINCT FROM NEW.CRUN_ID OR OLD.DATA_IN IS DISTINCT FROM NEW.DATA_IN
                       OR OLD.PLACA_IN IS DISTINCT FROM NEW.PLACA_IN)
    EXECUTE PROCEDURE FN_CNTR_RUN_PLACA_IN_TRIGRAMAS();
CREATE TRIGGER TG_CNTR_RUN_PLACA_IN_TRIGRAMAS_EXCLUSAO AFTER DELETE ON CNTR_RUN
    FOR EACH ROW WHEN (OLD.PLACA_IN IS NOT NULL) EXECUTE PROCEDURE FN_CNTR_RUN_PLACA_IN_TRIGRAMAS();
-- Num banco com visitas, as estatisticas da tabela nova entram ja.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM CNTR_RUN_PLACA_IN_TRIGRAMAS) THEN
        ANALYZE CNTR_RUN_PLACA_IN_TRIGRAMAS;
    END IF;
END
$$;
