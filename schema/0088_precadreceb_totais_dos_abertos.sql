-- Esquema 0088: os totais dos pre-cadastros de recebimento abertos leem so os abertos.
--
-- A janela do pre-gate conta os pre-cadastros abertos por tipo e por armador e tipo a cada minuto,
-- com os filtros de origem, deposito, armador e numero. Num banco com estatisticas de um operador
-- real, o SQLite toma metade da tabela por aberta (o indice de situacao e tipo so tem dois valores
-- de situacao) e, para agrupar, preferia ler a tabela inteira, um pre-cadastro por entrada da
-- historia. Este indice so tem os abertos e todas as colunas que as contagens e os filtros leem:
-- as contagens saem dele sem tocar a tabela, e o custo segue o que esta aberto.
CREATE INDEX IX_PRECADRECEB_ABERTO_TOTAIS ON PRECADRECEB (PRECAD_COMPLETED, TYPE_ID, ARM_ID, DEPOT_ID, PRECAD_COLETOR, PRECAD_CONTAINER)
    WHERE PRECAD_COMPLETED = 'F';

-- @sqlite
-- Num banco com estatisticas, as deste indice entram ja.
ANALYZE IX_PRECADRECEB_ABERTO_TOTAIS;
