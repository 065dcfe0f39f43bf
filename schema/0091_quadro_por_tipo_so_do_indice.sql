-- Esquema 0091: no SQLite, o indice das visitas abertas do quadro por tipo responde a leitura do quadro
-- sozinho.
--
-- O quadro por tipo conta as visitas abertas de um deposito por armador, tipo e carga lendo o indice
-- parcial IX_CNTR_RUN_ABERTA_QUADRO (esquema 0030). O SQLite so toma um indice como suficiente quando
-- todas as colunas que a leitura cita estao nele, e a condicao do indice parcial
-- (CRUN_COMPLETED = 'F') nao conta: a leitura abria tambem a tabela e marcava, a cada visita, a busca
-- da linha na tabela (que nao chegava a ser feita, nenhuma coluna da tabela era lida). Aqui o mesmo
-- indice, das mesmas linhas, leva CRUN_COMPLETED por ultimo: a leitura fica so no indice (cerca de 9 %
-- a menos para executar a leitura do quadro). Continua um indice so: gravar uma visita custa o mesmo
-- que antes.
-- No PostgreSQL esta migracao nao faz nada: la o indice parcial ja responde sozinho (a condicao do
-- indice nao precisa estar nas suas colunas).

-- @sqlite
DROP INDEX IX_CNTR_RUN_ABERTA_QUADRO;
CREATE INDEX IX_CNTR_RUN_ABERTA_QUADRO ON CNTR_RUN (DEPOT_ID, ARM_ID, CRUN_TYPE_ID, CARG_ID, CRUN_COMPLETED)
    WHERE CRUN_COMPLETED = 'F';
