-- Esquema 0073: a procura da estimativa de pre-cadastro le so os pre-cadastros de recebimento abertos.
--
-- A procura pelo comeco do numero (quatro letras de um dono, ou o numero inteiro) pede os pre-cadastros
-- abertos; o indice do numero de 0002 traz todos os pre-cadastros do prefixo, um por devolucao da
-- historia, e a maioria fechada. Este so tem os abertos, que sao poucos, e a procura custa o que eles
-- custam.
CREATE INDEX IX_PRECADRECEB_ABERTO_CONTAINER ON PRECADRECEB (PRECAD_CONTAINER, PRECAD_ID)
    WHERE PRECAD_COMPLETED = 'F';
