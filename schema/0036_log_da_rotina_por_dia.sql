-- Esquema 0036: a consulta do log por rotina e periodo le um bloco, nao o periodo inteiro.
--
-- A tela mostra as linhas da rotina no periodo em ordem de LOGS_ID, da mais nova para a mais antiga,
-- um bloco por vez. O indice de 0029 (rotina, data, id) da as linhas do periodo em ordem de data:
-- para achar as de maior id a consulta lia todas as entradas do periodo e ordenava os ids (um mes de
-- uma rotina movimentada sao milhares de linhas, a cada bloco). Agora o bloco vem do indice da rotina
-- e do id, ja na ordem da tela, numa faixa de ids que cobre o periodo; os limites dessa faixa vem
-- deste indice por dia: o menor e o maior id de cada dia da rotina no periodo (duas buscas por dia).
-- A data de uma linha nao acompanha sempre o id (LOGS_DATA e a hora do inicio da transacao, o relogio
-- pode voltar): a faixa vem do que cada dia guarda, nao de supor que ids e datas andam juntos, e as
-- linhas da faixa fora do periodo ficam de fora pela propria data.
--
-- O dia e CAST(LOGS_DATA AS DATE) no PostgreSQL e os dez primeiros caracteres do texto no SQLite
-- (Dialect::chaveDia). O texto e a data da rotina vao junto para que os dois bancos respondam so com
-- o indice (o PostgreSQL nao o faz quando a coluna so aparece dentro de uma expressao).

DROP INDEX IX_LOGS_TALVIK_PROG_DATA;

-- @postgresql
CREATE INDEX IX_LOGS_TALVIK_PROG_DIA ON LOGS_TALVIK (UPPER(LOGS_PROG), CAST(LOGS_DATA AS DATE), LOGS_ID)
    INCLUDE (LOGS_PROG, LOGS_DATA);
-- O indice da rotina e do id (esquema 0015) passa a levar a data e o texto da rotina: o bloco sai dele
-- sem ler a tabela, o que o planejador prefere a percorrer a chave primaria na faixa de ids (a linha de
-- todas as rotinas, e nao so as da rotina pedida, quando ela e pouco usada).
DROP INDEX IX_LOGS_TALVIK_PROG_ID;
CREATE INDEX IX_LOGS_TALVIK_PROG_ID ON LOGS_TALVIK (UPPER(LOGS_PROG), LOGS_ID) INCLUDE (LOGS_PROG, LOGS_DATA);
-- As estatisticas da expressao do dia so existem depois de um ANALYZE (o autovacuum nao o faz por um
-- indice novo).
ANALYZE LOGS_TALVIK;

-- @sqlite
CREATE INDEX IX_LOGS_TALVIK_PROG_DIA ON LOGS_TALVIK (UPPER(LOGS_PROG), substr(LOGS_DATA, 1, 10), LOGS_ID, LOGS_DATA, LOGS_PROG);
-- Num banco com estatisticas dos outros indices e nenhuma deste, o SQLite supoe poucas linhas por
-- rotina neste e o prefere ao indice da rotina e do id para o bloco (le a rotina inteira e ordena):
-- as estatisticas dele entram ja.
ANALYZE IX_LOGS_TALVIK_PROG_DIA;
