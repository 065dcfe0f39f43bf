-- Esquema 0033: a lista de instrucoes abertas le as instrucoes abertas e so os containers delas.
--
-- A tela de instrucoes lista as instrucoes abertas em ordem do numero do container, uma coluna do
-- cadastro de containers. Sem estes indices o banco percorre o cadastro em ordem de numero ate juntar
-- um bloco de unidades com instrucao aberta (dezenas de containers por instrucao aberta), ou le o
-- cadastro inteiro para a juncao (PostgreSQL): um custo que cresce com o cadastro. Com eles o banco
-- parte das instrucoes abertas, le de cada uma so o numero e o tipo do seu container, ambos no
-- indice, e ordena: o custo segue o numero de instrucoes abertas.

-- As instrucoes abertas com tudo o que a lista le delas (a situacao entra para o SQLite responder so
-- com o indice, que de outro modo le a linha para conferir a condicao).
CREATE INDEX IX_INSTRUCAO_ABERTA_LISTA ON INSTRUCAO (CNTR_ID, INST_ID, INST_DATA, INST_COMPLETED)
    WHERE INST_COMPLETED IS NULL OR INST_COMPLETED = 'F';

-- O numero e o tipo de um container pelo id, sem ler a linha do cadastro.
CREATE INDEX IX_CONTAINER_ID_TIPO_NUMERO ON CONTAINER (CNTR_ID, TYPE_ID, CNTR_NUMERO);

-- O indice de 0023 (id e tipo do container, para a juncao do quadro de estoque) e um prefixo deste:
-- o quadro ja nao junta o cadastro (o tipo esta na visita), e o que ainda o lia usa este.
DROP INDEX IX_CONTAINER_CNTR_ID_TYPE_ID;
