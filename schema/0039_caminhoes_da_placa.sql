-- Esquema 0039: as listas de caminhoes das liberacoes leem so os pre-cadastros abertos.
--
-- Ao digitar a placa, a liberacao lista os pre-cadastros abertos da placa e do seu tipo. O indice da
-- placa (de 0002) traz tambem os fechados, que se acumulam a cada visita do caminhao; o do tipo traz
-- os abertos de todas as placas. Este indice tem so os abertos, por tipo e placa, na ordem da lista:
-- o custo segue os pre-cadastros abertos da placa, e a lista de todos os abertos de um tipo sai dele
-- em ordem de placa.
CREATE INDEX IX_PRECADASTRO_ABERTO_TIPO_PLACA ON PRECADASTRO (PRECAD_TIPO, PRECAD_PLACA, PRECAD_ID)
    WHERE PRECAD_COMPLETED = 'F';
