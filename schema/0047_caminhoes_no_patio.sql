-- Esquema 0047: os caminhoes no patio da liberacao para exportacao externa (pre-cadastros abertos que o
-- coletor assumiu, de um deposito, do mais antigo ao mais novo). A lista e refeita a cada entrada no
-- campo do container; sem este indice o banco percorre todo o historico de pre-cadastros pela data.
CREATE INDEX IX_PRECADASTRO_NO_PATIO ON PRECADASTRO (DEPOT_ID, PRECAD_DATA)
    WHERE PRECAD_COMPLETED = 'F' AND PRECAD_COLETOR = 'T';
