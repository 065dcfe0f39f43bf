-- Esquema 0071: a fila de autorizacao de devolucao de importacao le so as devolucoes que esperam.
--
-- A fila le, a cada minuto, as devolucoes de importacao abertas ainda sem autorizacao de recebimento,
-- na ordem da data. Sem este indice o SQLite percorre a data de todos os pre-cadastros da historia
-- (um fechado por entrada): este so tem os que esperam, na ordem da fila.
CREATE INDEX IX_PRECADRECEB_AGUARDA_AUTORIZACAO ON PRECADRECEB (PRECAD_DATA, PRECAD_ID)
    WHERE PRECAD_COMPLETED = 'F' AND PRECAD_AUTOR = 'F' AND PRECAD_TIPO = 0;
