-- Esquema 0029: indices que mantem as consultas do tamanho de um operador real (milhoes de visitas e
-- de linhas de log) tao rapidas quanto num banco pequeno (bench/bench_escala mede as duas coisas).

-- Consulta do log por rotina e periodo: a tela pede a rotina (o programa, sem distinguir caixa) e o
-- periodo, com os dois extremos, e le as linhas da mais nova para a mais antiga. O indice da rotina
-- e do id (esquema 0015) percorre todas as linhas da rotina mais novas que o periodo ate chegar a ele:
-- num mes de cinco anos atras, milhoes de linhas. Este indice e uma faixa da rotina dentro do periodo
-- com o id: a consulta acha nele os ids do bloco sem ler a tabela e so depois le as linhas desses ids.
-- O texto da rotina vai junto no fim para que o PostgreSQL responda so com o indice (ele nao o faz
-- quando a coluna so aparece dentro de UPPER).
CREATE INDEX IX_LOGS_TALVIK_PROG_DATA ON LOGS_TALVIK (UPPER(LOGS_PROG), LOGS_DATA, LOGS_ID, LOGS_PROG);

-- Codigo digitado que nao existe na caixa de codigo de um par codigo/nome: depois da busca exata a
-- busca repete o codigo sem distinguir caixa (UPPER(CAST(codigo AS texto)) = UPPER(?)), que sem
-- indice percorre o cadastro inteiro. Os cadastros que crescem com o operador (importadores e
-- exportadores, transportadoras, navios, portos) tem um indice sobre a mesma expressao; CAST AS TEXT
-- e a forma do SQLite e, no PostgreSQL, a mesma expressao que o CAST AS VARCHAR da consulta.
CREATE INDEX IX_CLIENTES_CODE_SEM_CAIXA ON CLIENTES (UPPER(CAST(CLIENTE_CODE AS TEXT)));
CREATE INDEX IX_TRANSPORT_CODE_SEM_CAIXA ON TRANSPORT (UPPER(CAST(TRANSP_CODE AS TEXT)));
CREATE INDEX IX_NAVIOS_CODE_SEM_CAIXA ON NAVIOS (UPPER(CAST(NAV_CODE AS TEXT)));
CREATE INDEX IX_PORTOS_CODE_SEM_CAIXA ON PORTOS (UPPER(CAST(PORT_CODE AS TEXT)));
