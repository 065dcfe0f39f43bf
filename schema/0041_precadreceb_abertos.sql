-- Esquema 0041: a lista de pre-cadastros de recebimento le so os pre-cadastros abertos.
--
-- A lista e os totais do pre-gate leem os pre-cadastros de recebimento abertos, na ordem da data e da
-- autorizacao, a cada minuto em cada estacao. Os indices de 0002 (situacao e tipo, deposito, armador)
-- trazem tambem os fechados, um por entrada de importacao, exportacao e descarga da historia: este so
-- tem os abertos, na ordem da lista, e o custo segue o que esta aberto.
CREATE INDEX IX_PRECADRECEB_ABERTO_DATA ON PRECADRECEB (PRECAD_DATA, PRECAD_AUTOR, PRECAD_ID)
    WHERE PRECAD_COMPLETED = 'F';
