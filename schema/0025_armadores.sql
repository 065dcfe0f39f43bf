-- Esquema 0025: cadastro de armadores e lessores, e a lista das restricoes de portos.
--
-- Grade do cadastro de armadores: so as linhas em uso (ARM_COMPLETED nulo), na ordem em que foram
-- incluidas, pelo codigo ou pelo nome; cada coluna com um indice parcial sobre a mesma expressao que a
-- grade ordena (texto com nulo como vazio, por ponto de codigo) e o id, com a condicao da lista.
-- O codigo do armador continua sem indice unico: o cadastro avisa de um codigo repetido e grava assim
-- mesmo (outros sistemas podem ter linhas que compartilham o codigo).
CREATE INDEX IX_REG_ARMADOR_ID ON ARMADOR (ARM_ID) WHERE ARM_COMPLETED IS NULL;
CREATE INDEX IX_REG_ARMADOR_CODE ON ARMADOR (COALESCE(ARM_CODE,'')@BINARIO@, ARM_ID) WHERE ARM_COMPLETED IS NULL;
CREATE INDEX IX_REG_ARMADOR_NOME ON ARMADOR (COALESCE(ARM_NOME,'')@BINARIO@, ARM_ID) WHERE ARM_COMPLETED IS NULL;

-- Lista das restricoes de portos por armador: uma linha por aviso, com o codigo e o nome do porto e do
-- armador (armadores removidos inclusive). Poucas linhas: uma por armador e porto.
CREATE VIEW V_RESTRICAO_PORTOS AS
SELECT R.RESTRI_ID, R.ARM_ID, R.PORT_ID, P.PORT_CODE, P.PORT_NOME, A.ARM_CODE, A.ARM_NOME, R.RESTRI_DATA
FROM RESTRICAO_PORTOS R
INNER JOIN PORTOS P ON P.PORT_ID = R.PORT_ID
INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID;

-- Faixas de handling: a procura da faixa de um movimento (armador, dia, tamanho e hora inicial).
CREATE INDEX IX_HANDLING_IN_OUT_FAIXA ON HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL);
