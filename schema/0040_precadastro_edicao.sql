-- Esquema 0040: as contagens do pre-cadastro de liberacao leem so os pre-cadastros abertos.
--
-- Ao digitar a placa, o pre-cadastro conta os pre-cadastros abertos do caminhao; ao escolher o tipo,
-- os abertos do booking e do tipo (e do agendamento). Os indices da placa e do booking (de 0002) trazem
-- tambem os fechados, que se acumulam a cada visita do caminhao e a cada caminhao do booking: estes so
-- tem os abertos, e o custo segue o que esta aberto.
CREATE INDEX IX_PRECADASTRO_ABERTO_PLACA ON PRECADASTRO (PRECAD_PLACA, TYPE_ID)
    WHERE PRECAD_COMPLETED = 'F';
CREATE INDEX IX_PRECADASTRO_ABERTO_BKG_TIPO ON PRECADASTRO (BKG_ID, TYPE_ID, AG_ID)
    WHERE PRECAD_COMPLETED = 'F';
