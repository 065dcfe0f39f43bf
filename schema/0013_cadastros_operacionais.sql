-- Indices das grades dos cadastros operacionais (motoristas, tipos de instrucao, oficinas, reefer
-- service e itens do checklist visual).
--
-- Como nos cadastros gerais (0009): cada coluna que a grade ordena ou procura tem um indice sobre a
-- mesma expressao que a grade usa (o texto com nulo como vazio, comparado por ponto de codigo), seguida
-- do id; nos cadastros que excluem marcando a linha, os indices so cobrem as linhas da lista.
-- O CPF do motorista ja e unico (UX_MOTORISTAS_MOTO_CPF, esquema 0001): duas estacoes que gravam o
-- mesmo CPF ao mesmo tempo recebem a recusa do banco, que a tela conta como CPF ja cadastrado.

-- Motoristas: toda linha, desativados inclusive. A coluna da transportadora (lida de TRANSPORT) nao
-- ordena.
CREATE INDEX IX_REG_MOTORISTAS_RG ON MOTORISTAS (COALESCE(MOTO_RG,'')@BINARIO@, MOTO_ID);
CREATE INDEX IX_REG_MOTORISTAS_NOME ON MOTORISTAS (COALESCE(MOTO_NOME,'')@BINARIO@, MOTO_ID);
CREATE INDEX IX_REG_MOTORISTAS_ATIVO ON MOTORISTAS
    (COALESCE(CASE WHEN MOTO_ATIVO IS NULL THEN 'SIM' WHEN MOTO_ATIVO='F' THEN 'NAO' END,'')@BINARIO@, MOTO_ID);

-- Tipos de instrucao: so os nao excluidos.
CREATE INDEX IX_REG_TYPE_INSTRUCAO_ID ON TYPE_INSTRUCAO (TYPE_INS_ID) WHERE TYPE_COMPLETED IS NULL;
CREATE INDEX IX_REG_TYPE_INSTRUCAO_CODE ON TYPE_INSTRUCAO (COALESCE(TYPE_INS_CODE,'')@BINARIO@, TYPE_INS_ID)
    WHERE TYPE_COMPLETED IS NULL;
CREATE INDEX IX_REG_TYPE_INSTRUCAO_NOME ON TYPE_INSTRUCAO (COALESCE(TYPE_INS_NOME,'')@BINARIO@, TYPE_INS_ID)
    WHERE TYPE_COMPLETED IS NULL;

-- Oficinas: so as nao excluidas.
CREATE INDEX IX_REG_OFICINAS_ID ON OFICINAS (OFIC_ID) WHERE OFIC_COMPLETED IS NULL;
CREATE INDEX IX_REG_OFICINAS_CODE ON OFICINAS (COALESCE(OFIC_CODE,'')@BINARIO@, OFIC_ID) WHERE OFIC_COMPLETED IS NULL;
CREATE INDEX IX_REG_OFICINAS_NOME ON OFICINAS (COALESCE(OFIC_NOME,'')@BINARIO@, OFIC_ID) WHERE OFIC_COMPLETED IS NULL;

-- Reefer service: so os nao excluidos.
CREATE INDEX IX_REG_REEFER_SERVICE_ID ON REEFER_SERVICE (REF_ID) WHERE REF_COMPLETED IS NULL;
CREATE INDEX IX_REG_REEFER_SERVICE_CODE ON REEFER_SERVICE (COALESCE(REF_CODE,'')@BINARIO@, REF_ID)
    WHERE REF_COMPLETED IS NULL;
CREATE INDEX IX_REG_REEFER_SERVICE_NOME ON REEFER_SERVICE (COALESCE(REF_NOME,'')@BINARIO@, REF_ID)
    WHERE REF_COMPLETED IS NULL;

-- Itens do checklist visual: so os nao excluidos; a lista segue o id e procura pelo id e pelo titulo.
CREATE INDEX IX_REG_VISUAL_CHECK_ID ON VISUAL_CHECK (ID) WHERE COMPLETED IS NULL;
CREATE INDEX IX_REG_VISUAL_CHECK_TITULO ON VISUAL_CHECK (COALESCE(TITULO,'')@BINARIO@, ID) WHERE COMPLETED IS NULL;
