-- Indices das grades sobre colunas de numero e de data.
--
-- A grade le as linhas aos blocos pela chave da coluna de ordem e pelo id: a linha seguinte a
-- (chave, id) e a primeira do indice depois dela. Na chave, o nulo de uma data vira a primeira data
-- possivel (@DATA_NULA@) e o de um numero um valor abaixo de todos (@NUMERO_NULO@), de modo que toda
-- linha tem chave e os nulos vem primeiro nos dois bancos. O indice repete a mesma expressao.

-- Log do sistema: a consulta do log e as grades sobre ele ordenam e procuram pela data.
CREATE INDEX IX_GRADE_LOGS_TALVIK_DATA ON LOGS_TALVIK (COALESCE(LOGS_DATA,@DATA_NULA@), LOGS_ID);
