-- Esquema 0038: o numero do agendamento de exportacao cabe inteiro.
--
-- A caixa do agendamento no pre-cadastro de liberacao aceita 25 caracteres, e a consulta da
-- integracao trabalha com numeros de 22 ou mais: AG_NUMERO (20) cortaria ou recusaria o numero que
-- o processo externo grava e a tela procura. O SQLite nao limita o tamanho de um VARCHAR: so o
-- PostgreSQL precisa da mudanca.
-- @postgresql
ALTER TABLE AGENDAMENTO_EXP ALTER COLUMN AG_NUMERO TYPE VARCHAR(25);
