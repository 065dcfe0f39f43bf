-- Esquema 0032: a lista de nomes dos cadastros que crescem com o operador.
--
-- A lista de um par codigo/nome traz os nomes que CONTEM o texto digitado (ILIKE '%texto%'), o que
-- nenhum indice B-tree responde: sem indice, a lista le o cadastro inteiro (30.000 clientes). No
-- PostgreSQL, a extensao pg_trgm da o indice de trigramas que responde a essa busca. Ela vem no
-- pacote "contrib" do servidor e o dono do banco pode instala-la; onde nao estiver disponivel (ou o
-- usuario nao puder instala-la), a migracao segue sem os indices e a busca continua lendo o cadastro.
-- No SQLite (uma estacao, o banco no proprio processo) a leitura do cadastro fica como esta.

-- @postgresql
DO $$
DECLARE
    esquema TEXT;
BEGIN
    BEGIN
        CREATE EXTENSION IF NOT EXISTS pg_trgm;
    EXCEPTION WHEN OTHERS THEN
        RAISE NOTICE 'pg_trgm indisponivel (%): a busca por nome fica sem indice.', SQLERRM;
    END;
    SELECT n.nspname INTO esquema FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
     WHERE e.extname = 'pg_trgm';
    IF esquema IS NOT NULL THEN
        EXECUTE format('CREATE INDEX IX_CLIENTES_NOME_TRGM ON CLIENTES USING gin (CLIENTE_NOME %I.gin_trgm_ops)', esquema);
        EXECUTE format('CREATE INDEX IX_TRANSPORT_NOME_TRGM ON TRANSPORT USING gin (TRANSP_NOME %I.gin_trgm_ops)', esquema);
        EXECUTE format('CREATE INDEX IX_NAVIOS_NOME_TRGM ON NAVIOS USING gin (NAV_NOME %I.gin_trgm_ops)', esquema);
        EXECUTE format('CREATE INDEX IX_PORTOS_NOME_TRGM ON PORTOS USING gin (PORT_NOME %I.gin_trgm_ops)', esquema);
    END IF;
END
$$;
