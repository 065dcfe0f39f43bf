-- Esquema 0015: indices da administracao (consulta do log do sistema e grade de usuarios).
--
-- Consulta do log: a tela pede o documento (comeco do texto) ou a rotina (programa) e le as linhas da
-- mais nova para a mais antiga (LOGS_ID decrescente), um bloco por vez conforme a grade rola. Cada
-- filtro tem um indice sobre a mesma expressao que a consulta usa, seguida do id:
--   * documento: o texto com nulo como vazio, comparado por ponto de codigo (faixa "comeca com");
--   * rotina: o programa em maiusculas (igualdade sem distinguir caixa); a ordem por id vem do indice.
CREATE INDEX IX_LOGS_TALVIK_DOC_ID ON LOGS_TALVIK (COALESCE(LOGS_DOC,'')@BINARIO@, LOGS_ID);
CREATE INDEX IX_LOGS_TALVIK_PROG_ID ON LOGS_TALVIK (UPPER(LOGS_PROG), LOGS_ID);

-- Grade do cadastro de usuarios: login e nome ordenam e procuram.
CREATE INDEX IX_REG_USUARIOS_LOGIN ON USUARIOS (COALESCE(USUA_LOGIN,'')@BINARIO@, USUA_ID);
CREATE INDEX IX_REG_USUARIOS_NOME ON USUARIOS (COALESCE(USUA_NOME,'')@BINARIO@, USUA_ID);
