-- Esquema 0005: contadores dos ids que o programa aloca (maior + 1) nas tabelas sem identidade.
-- Uma linha por tabela e campo; CONT_ULTIMO e o ultimo id entregue. A alocacao move a linha com
-- UPDATE ... RETURNING dentro da transacao de quem grava, de modo que duas estacoes nunca recebem o
-- mesmo id; o maior valor ja gravado na tabela tambem e considerado (outros programas do banco
-- incluem linhas nessas tabelas sem passar pelo contador).

CREATE TABLE CONTADOR_CODIGO (
    CONT_TABELA VARCHAR(60) NOT NULL,
    CONT_CAMPO VARCHAR(60) NOT NULL,
    CONT_ULTIMO BIGINT NOT NULL,
    PRIMARY KEY (CONT_TABELA, CONT_CAMPO)
);

INSERT INTO CONTADOR_CODIGO (CONT_TABELA, CONT_CAMPO, CONT_ULTIMO)
    SELECT 'USUARIOS', 'USUA_ID', COALESCE(MAX(USUA_ID), 0) FROM USUARIOS;
INSERT INTO CONTADOR_CODIGO (CONT_TABELA, CONT_CAMPO, CONT_ULTIMO)
    SELECT 'USUA_ACES', 'USAC_ID', COALESCE(MAX(USAC_ID), 0) FROM USUA_ACES;
