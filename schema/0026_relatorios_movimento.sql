-- Esquema 0026: relatorios de movimentacao e de estoque.

-- ---------------------------------------------------------------------------------------------------
-- Filtro do relatorio de overdue (MR3) por execucao
-- ---------------------------------------------------------------------------------------------------
-- As linhas de uma execucao levam uma chave propria (MR3_EXECUCAO), gravadas numa transacao so: duas
-- estacoes com o mesmo login nao leem nem apagam as linhas uma da outra, e o procedimento do
-- relatorio le exatamente as linhas da sua execucao. MR3_DATA (relogio do servidor) deixa a
-- execucao seguinte do mesmo login remover as linhas com mais de um dia. A tabela e so rascunho:
-- refeita sem as linhas antigas.
DROP TABLE MR3_FILTRO;
CREATE TABLE MR3_FILTRO (
    ARM_ID INTEGER NOT NULL,
    USUARIO VARCHAR(50) NOT NULL,
    MR3_EXECUCAO VARCHAR(40) NOT NULL,
    MR3_DATA TIMESTAMP NOT NULL,
    PRIMARY KEY (MR3_EXECUCAO, ARM_ID)
);
CREATE INDEX IX_MR3_FILTRO_USUARIO_MR3_DATA ON MR3_FILTRO (USUARIO, MR3_DATA);

-- ---------------------------------------------------------------------------------------------------
-- Procura pela solicitacao de servico (relatorio de movimentacoes geral)
-- ---------------------------------------------------------------------------------------------------
CREATE INDEX IX_CNTR_RUN_SOLIC_SERV_IN ON CNTR_RUN (SOLIC_SERV_IN);
CREATE INDEX IX_CNTR_RUN_SOLIC_SERV_OUT ON CNTR_RUN (SOLIC_SERV_OUT);
