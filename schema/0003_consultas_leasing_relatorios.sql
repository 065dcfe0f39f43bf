-- Tabelas de fotos e documentos, schedules de descarga e embarque, reservas on-hire e autorizações
-- off-hire, contratos de locação e fila de faturamento, pré-estimativas, EDI de estimativa, lavagem,
-- check-list, abastecimento de genset, controle de lacres e cadastros auxiliares lidos pelos relatórios.
-- Depende das tabelas criadas em 0001 (cadastros, ARMADOR, CONTAINER) e 0002 (visitas, pré-cadastros,
-- estimativas, códigos de reparo).
--
-- Chaves estrangeiras: declaradas só onde a coluna sempre guarda um id existente ou NULL. Não há FK
-- para CNTR_RUN nas tabelas cujas linhas sobrevivem à exclusão da entrada de uma visita (fotos,
-- check-list, abastecimento, lacres, reservas, off-hire, schedule de embarque): a exclusão do
-- movimento não as apaga.

-- ---------------------------------------------------------------------------------------------------
-- Cadastros auxiliares (somente leitura para o programa)
-- ---------------------------------------------------------------------------------------------------

-- Preenchida por processo externo: cadastro de empresas de leasing, lido só pela correção de entrada.
CREATE TABLE LEASING (
    LEAS_ID INTEGER NOT NULL PRIMARY KEY,
    LEAS_CODE VARCHAR(10),
    LEAS_NOME VARCHAR(60)
);
CREATE INDEX IX_LEASING_LEAS_CODE ON LEASING (LEAS_CODE);
CREATE INDEX IX_LEASING_LEAS_NOME ON LEASING (LEAS_NOME);

-- Preenchida por processo externo: tipos de solicitação de serviço (CNTR_RUN.SOLIC_ID).
CREATE TABLE SOLICITACAO (
    SOLIC_ID INTEGER NOT NULL PRIMARY KEY,
    SOLIC_CODE VARCHAR(10),
    SOLIC_NOME VARCHAR(60)
);
CREATE INDEX IX_SOLICITACAO_SOLIC_CODE ON SOLICITACAO (SOLIC_CODE);
CREATE INDEX IX_SOLICITACAO_SOLIC_NOME ON SOLICITACAO (SOLIC_NOME);

-- Preenchida por processo externo: filiais. O id também é o código digitado.
CREATE TABLE FILIAIS (
    FIL_ID SMALLINT NOT NULL PRIMARY KEY,
    FIL_FANTASIA VARCHAR(60)
);
CREATE INDEX IX_FILIAIS_FIL_FANTASIA ON FILIAIS (FIL_FANTASIA);

-- ---------------------------------------------------------------------------------------------------
-- Fotos e documentos
-- ---------------------------------------------------------------------------------------------------

-- Preenchida por processo externo: fotos de visitas e pré-cadastros de recebimento (o programa só
-- marca FOTO_FLAG). PRECAD_ID e CRUN_ID sem FK: a exclusão do movimento não apaga as fotos.
CREATE TABLE FOTOS (
    FOTO_ID @ID@,
    PRECAD_ID INTEGER,
    CRUN_ID INTEGER,
    FOTO_CAMINHO VARCHAR(500),
    FOTO_NOME_ARQUIVO VARCHAR(255),
    FOTO_FLAG CHAR(1)
);
CREATE INDEX IX_FOTOS_PRECAD_ID ON FOTOS (PRECAD_ID);
CREATE INDEX IX_FOTOS_CRUN_ID ON FOTOS (CRUN_ID);

-- Preenchida por processo externo: fotos já enviadas de uma visita. O programa só apaga as linhas
-- da visita. FOTENV_ID é a chave própria da tabela.
CREATE TABLE FOTOS_ENVIOS (
    FOTENV_ID @ID@,
    CRUN_ID INTEGER
);
CREATE INDEX IX_FOTOS_ENVIOS_CRUN_ID ON FOTOS_ENVIOS (CRUN_ID);

-- Preenchida por processo externo: termo assinado de um pré-cadastro de recebimento.
-- TERMO_ID é a chave própria da tabela. PRECAD_ID sem FK: a exclusão do movimento apaga o
-- pré-cadastro e não o termo.
CREATE TABLE TERMO (
    TERMO_ID @ID@,
    PRECAD_ID INTEGER,
    TERMO_CAMINHO VARCHAR(500),
    TERMO_NOME_ARQUIVO VARCHAR(255)
);
CREATE INDEX IX_TERMO_PRECAD_ID ON TERMO (PRECAD_ID);

-- Preenchida por processo externo: documentos de um pré-cadastro ou visita, também incluídos pela
-- autorização de devolução de importação. CRUN_ID vale 0 nas linhas gravadas pelo programa (sem FK).
-- PRECAD_ID sem FK: a exclusão do movimento apaga o pré-cadastro e não os documentos.
CREATE TABLE PDF (
    PDF_ID @ID@,
    PDF_CAMINHO VARCHAR(500),
    PDF_NOME_ARQUIVO VARCHAR(255),
    PRECAD_ID INTEGER,
    CRUN_ID INTEGER
);
CREATE INDEX IX_PDF_PRECAD_ID ON PDF (PRECAD_ID);
CREATE INDEX IX_PDF_CRUN_ID ON PDF (CRUN_ID);

-- ---------------------------------------------------------------------------------------------------
-- Schedule de descarga
-- ---------------------------------------------------------------------------------------------------

-- Um navio/viagem por schedule é só um aviso da tela (não recusa), por isso sem UNIQUE.
CREATE TABLE SCHEDULE (
    SCHE_ID @ID@,
    NAV_ID INTEGER NOT NULL REFERENCES NAVIOS (NAV_ID),
    SCHE_VIAGEM VARCHAR(20),
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    PORT_ID INTEGER REFERENCES PORTOS (PORT_ID),
    TERM_ID INTEGER NOT NULL REFERENCES TERMINAIS (TERM_ID),
    SCHE_DEADLINE TIMESTAMP,
    SCHE_ENT_NAVIO TIMESTAMP,
    SCHE_OPR_NAVIO TIMESTAMP,
    SCHE_20QTD INTEGER,
    SCHE_40QTD INTEGER,
    DEPOT_ID INTEGER REFERENCES DEPOSITOS (DEPOT_ID),
    SCHE_ATIVO CHAR(1)
);
CREATE INDEX IX_SCHEDULE_NAV_ID_SCHE_VIAGEM ON SCHEDULE (NAV_ID, SCHE_VIAGEM);
CREATE INDEX IX_SCHEDULE_SCHE_OPR_NAVIO ON SCHEDULE (SCHE_OPR_NAVIO);
CREATE INDEX IX_SCHEDULE_ARM_ID ON SCHEDULE (ARM_ID);
CREATE INDEX IX_SCHEDULE_PORT_ID ON SCHEDULE (PORT_ID);
CREATE INDEX IX_SCHEDULE_TERM_ID ON SCHEDULE (TERM_ID);
CREATE INDEX IX_SCHEDULE_DEPOT_ID ON SCHEDULE (DEPOT_ID);

-- Preenchida por processo externo: motoristas e placas esperados num schedule de descarga.
-- SCHE_MOTO_ID é a chave própria da tabela.
CREATE TABLE SCHEDULE_MOTO (
    SCHE_MOTO_ID @ID@,
    SCHE_ID INTEGER REFERENCES SCHEDULE (SCHE_ID),
    MOTO_CPF VARCHAR(14),
    MOTO_NOME VARCHAR(100),
    PLACA VARCHAR(10)
);
CREATE INDEX IX_SCHEDULE_MOTO_SCHE_ID_PLACA ON SCHEDULE_MOTO (SCHE_ID, PLACA);

-- Containers esperados num schedule de descarga (o mesmo container pode repetir).
CREATE TABLE SCHE_CNTR (
    SCNTR_ID @ID@,
    SCHE_ID INTEGER NOT NULL REFERENCES SCHEDULE (SCHE_ID),
    SCHE_NUMERO VARCHAR(15),
    CNTR_ID INTEGER NOT NULL REFERENCES CONTAINER (CNTR_ID),
    SCHE_TIPO CHAR(1),
    PORT_ID INTEGER REFERENCES PORTOS (PORT_ID),
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    SCHE_SOLSERV VARCHAR(20),
    SCHE_OBS VARCHAR(500)
);
CREATE INDEX IX_SCHE_CNTR_SCHE_ID ON SCHE_CNTR (SCHE_ID);
CREATE INDEX IX_SCHE_CNTR_CNTR_ID ON SCHE_CNTR (CNTR_ID);
CREATE INDEX IX_SCHE_CNTR_SCHE_NUMERO ON SCHE_CNTR (SCHE_NUMERO);
CREATE INDEX IX_SCHE_CNTR_PORT_ID ON SCHE_CNTR (PORT_ID);
CREATE INDEX IX_SCHE_CNTR_ARM_ID ON SCHE_CNTR (ARM_ID);

-- ---------------------------------------------------------------------------------------------------
-- Schedule de embarque de vazios
-- ---------------------------------------------------------------------------------------------------

-- Navio, viagem, armador e booking repetidos geram só aviso na tela, por isso sem UNIQUE.
-- BKG_ID sem FK: a exclusão do booking não olha os schedules.
CREATE TABLE SCHEDULE_EXP (
    SCHE_EXP_ID @ID@,
    NAV_ID INTEGER REFERENCES NAVIOS (NAV_ID),
    SCHE_EXP_VIAGEM VARCHAR(20),
    TERM_ID INTEGER REFERENCES TERMINAIS (TERM_ID),
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    PORT_ID INTEGER REFERENCES PORTOS (PORT_ID),
    BKG_ID INTEGER,
    SCHE_SOL_SERV VARCHAR(20),
    SCHE_EXP20QTD INTEGER,
    SCHE_EXP40QTD INTEGER,
    DEPOT_ID INTEGER REFERENCES DEPOSITOS (DEPOT_ID)
);
CREATE INDEX IX_SCHEDULE_EXP_NAV_ID_SCHE_EXP_VIAGEM ON SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM);
CREATE INDEX IX_SCHEDULE_EXP_TERM_ID ON SCHEDULE_EXP (TERM_ID);
CREATE INDEX IX_SCHEDULE_EXP_ARM_ID ON SCHEDULE_EXP (ARM_ID);
CREATE INDEX IX_SCHEDULE_EXP_PORT_ID ON SCHEDULE_EXP (PORT_ID);
CREATE INDEX IX_SCHEDULE_EXP_BKG_ID ON SCHEDULE_EXP (BKG_ID);
CREATE INDEX IX_SCHEDULE_EXP_DEPOT_ID ON SCHEDULE_EXP (DEPOT_ID);

-- Preenchida por processo externo: cabeçalho navio/viagem da ordem de embarque e da lista de
-- motoristas, também incluído pelo programa na primeira gravação de um schedule do navio/viagem.
-- Um cabeçalho por navio e viagem (duas estações podem gravar ao mesmo tempo).
CREATE TABLE SCHEDULE_NAVIO_VIAGEM (
    NAVIO_VIAGEM_ID @ID@,
    NAV_ID INTEGER NOT NULL REFERENCES NAVIOS (NAV_ID),
    SCHE_VIAGEM VARCHAR(20) NOT NULL
);
CREATE UNIQUE INDEX UX_SCHEDULE_NAVIO_VIAGEM_NAV_ID_SCHE_VIAGEM ON SCHEDULE_NAVIO_VIAGEM (NAV_ID, SCHE_VIAGEM);

-- Preenchida por processo externo: motoristas e caminhões esperados para um navio/viagem.
-- SCHE_EXP_MOTO_ID é a chave própria da tabela. SCHE_EXP_ID sem FK: a exclusão de um schedule
-- apaga estas linhas pelo cabeçalho navio/viagem, não pelo schedule.
CREATE TABLE SCHEDULE_EXP_MOTO (
    SCHE_EXP_MOTO_ID @ID@,
    NAVIO_VIAGEM_ID INTEGER REFERENCES SCHEDULE_NAVIO_VIAGEM (NAVIO_VIAGEM_ID),
    SCHE_EXP_ID INTEGER,
    MOTO_CPF VARCHAR(14),
    MOTO_NOME VARCHAR(100),
    PLACA VARCHAR(10),
    TRANSP_CNPJ VARCHAR(18)
);
CREATE INDEX IX_SCHEDULE_EXP_MOTO_NAVIO_VIAGEM_ID_PLACA ON SCHEDULE_EXP_MOTO (NAVIO_VIAGEM_ID, PLACA);
CREATE INDEX IX_SCHEDULE_EXP_MOTO_SCHE_EXP_ID_PLACA ON SCHEDULE_EXP_MOTO (SCHE_EXP_ID, PLACA);

-- Visitas colocadas num schedule de embarque. Uma visita fica em no máximo um schedule.
-- CRUN_ID sem FK (a exclusão da entrada não apaga a linha), BKG_ID sem FK (a exclusão do booking
-- não olha os schedules), DEPOT_ID sem FK (grava 0 quando a visita não tem depósito).
CREATE TABLE SCHE_CNTR_EXP (
    SCNT_EXP_ID @ID@,
    SCHE_EXP_ID INTEGER NOT NULL REFERENCES SCHEDULE_EXP (SCHE_EXP_ID),
    SCHE_EXP_NUMERO VARCHAR(15),
    CRUN_ID INTEGER NOT NULL,
    BKG_ID INTEGER,
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    PORT_ID INTEGER REFERENCES PORTOS (PORT_ID),
    SCHE_EXP_LACRE_PORTA VARCHAR(30),
    DEPOT_ID INTEGER
);
CREATE UNIQUE INDEX UX_SCHE_CNTR_EXP_CRUN_ID ON SCHE_CNTR_EXP (CRUN_ID);
CREATE INDEX IX_SCHE_CNTR_EXP_SCHE_EXP_ID ON SCHE_CNTR_EXP (SCHE_EXP_ID);
CREATE INDEX IX_SCHE_CNTR_EXP_SCHE_EXP_NUMERO ON SCHE_CNTR_EXP (SCHE_EXP_NUMERO);
CREATE INDEX IX_SCHE_CNTR_EXP_BKG_ID ON SCHE_CNTR_EXP (BKG_ID);
CREATE INDEX IX_SCHE_CNTR_EXP_ARM_ID ON SCHE_CNTR_EXP (ARM_ID);
CREATE INDEX IX_SCHE_CNTR_EXP_PORT_ID ON SCHE_CNTR_EXP (PORT_ID);
CREATE INDEX IX_SCHE_CNTR_EXP_DEPOT_ID ON SCHE_CNTR_EXP (DEPOT_ID);

-- ---------------------------------------------------------------------------------------------------
-- Reservas on-hire / venda
-- ---------------------------------------------------------------------------------------------------

-- ARM_ID: armador (tipo 'A') que recebe as unidades. LEAS_ID: leasing (ARMADOR tipo 'L').
-- ONHIRE_SITUACAO: 0 '>=', 1 '<=', 2 '=' (ano de fabricação).
CREATE TABLE ONHIRE (
    ONHIRE_ID @ID@,
    ONHIRE_DOC VARCHAR(15) NOT NULL,
    ONHIRE_DATA DATE,
    ONHIRE_EXPIRE DATE,
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    LEAS_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    ONHIRE_CONTRATO VARCHAR(30),
    ONHIRE_OBS VARCHAR(4000),
    ONHIRE_DT_ALT TIMESTAMP,
    ONHIRE_SEG CHAR(1),
    ONHIRE_ANO DATE,
    ONHIRE_SITUACAO SMALLINT,
    GRA_ID INTEGER REFERENCES GRADE (GRA_ID)
);
CREATE UNIQUE INDEX UX_ONHIRE_ONHIRE_DOC ON ONHIRE (ONHIRE_DOC);
CREATE INDEX IX_ONHIRE_ARM_ID ON ONHIRE (ARM_ID);
CREATE INDEX IX_ONHIRE_LEAS_ID ON ONHIRE (LEAS_ID);
CREATE INDEX IX_ONHIRE_GRA_ID ON ONHIRE (GRA_ID);

-- Quantidades por tipo de uma reserva (o mesmo tipo pode repetir: a tela só avisa).
-- ONHIRE_ID sem FK: a exclusão da reserva não apaga estas linhas.
CREATE TABLE ONHIRE_CNTR_TYPE (
    ONHIRE_CT_ID @ID@,
    ONHIRE_ID INTEGER NOT NULL,
    TYPE_ID INTEGER REFERENCES CNTR_TYPE (TYPE_ID),
    ONHIRE_CT_QTD INTEGER,
    ONHIRE_CT_QTDSAIDO INTEGER,
    ONHIRE_CT_QTDSALDO INTEGER
);
CREATE INDEX IX_ONHIRE_CNTR_TYPE_ONHIRE_ID_TYPE_ID ON ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID);
CREATE INDEX IX_ONHIRE_CNTR_TYPE_TYPE_ID ON ONHIRE_CNTR_TYPE (TYPE_ID);

-- Visitas relacionadas a uma reserva. CRUN_ID sem FK: a exclusão da entrada não apaga a linha.
CREATE TABLE ONHIRE_CNTR (
    ONHIRE_ID INTEGER NOT NULL REFERENCES ONHIRE (ONHIRE_ID),
    CRUN_ID INTEGER NOT NULL,
    PRIMARY KEY (ONHIRE_ID, CRUN_ID)
);
CREATE INDEX IX_ONHIRE_CNTR_CRUN_ID ON ONHIRE_CNTR (CRUN_ID);

-- ---------------------------------------------------------------------------------------------------
-- Autorizações de off-hire
-- ---------------------------------------------------------------------------------------------------

-- LEAS_ID: leasing (ARMADOR tipo 'L'). ARM_ID: armador (tipo 'A'). OFFHIRE_REAL 1 = número é apelido.
CREATE TABLE OFFHIRE (
    OFFHIRE_ID @ID@,
    OFFHIRE_DOC VARCHAR(15) NOT NULL,
    LEAS_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    OFFHIRE_CONTRATO VARCHAR(30),
    OFFHIRE_DATA DATE,
    OFFHIRE_EXPIRE DATE,
    OFFHIRE_DT_ALT TIMESTAMP,
    OFFHIRE_OBS VARCHAR(2000),
    OFFHIRE_DPP CHAR(1),
    OFFHIRE_REAL SMALLINT,
    OFFHIRE_DOC_REAL VARCHAR(30)
);
CREATE UNIQUE INDEX UX_OFFHIRE_OFFHIRE_DOC ON OFFHIRE (OFFHIRE_DOC);
CREATE INDEX IX_OFFHIRE_LEAS_ID ON OFFHIRE (LEAS_ID);
CREATE INDEX IX_OFFHIRE_ARM_ID ON OFFHIRE (ARM_ID);

-- Unidades esperadas de uma autorização: no máximo uma linha por unidade. CRUN_ID nulo enquanto a
-- unidade não entrou. CRUN_ID sem FK: a exclusão da entrada não limpa a linha.
CREATE TABLE OFFHIRE_CNTR (
    OFFCNTR_ID @ID@,
    OFFHIRE_ID INTEGER NOT NULL REFERENCES OFFHIRE (OFFHIRE_ID),
    CNTR_ID INTEGER NOT NULL REFERENCES CONTAINER (CNTR_ID),
    CRUN_ID INTEGER,
    OFFCNTR_DTONHIRE DATE,
    OFFCNTR_CRITERIO VARCHAR(20)
);
CREATE UNIQUE INDEX UX_OFFHIRE_CNTR_OFFHIRE_ID_CNTR_ID ON OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID);
CREATE INDEX IX_OFFHIRE_CNTR_CNTR_ID_CRUN_ID ON OFFHIRE_CNTR (CNTR_ID, CRUN_ID);
CREATE INDEX IX_OFFHIRE_CNTR_CRUN_ID ON OFFHIRE_CNTR (CRUN_ID);

-- ---------------------------------------------------------------------------------------------------
-- Contratos de locação e fila de faturamento
-- ---------------------------------------------------------------------------------------------------

-- Preenchida por processo externo: contratos de locação (o programa só lê).
CREATE TABLE CONTRATO (
    CTT_ID @ID@,
    CTT_CONTRATO VARCHAR(30),
    CTT_DT_INICIO DATE,
    CTT_DT_FIM DATE,
    CLIENTE_ID INTEGER REFERENCES CLIENTES (CLIENTE_ID),
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    FIL_ID SMALLINT REFERENCES FILIAIS (FIL_ID),
    BKG_NUMERO VARCHAR(20)
);
CREATE INDEX IX_CONTRATO_CTT_CONTRATO ON CONTRATO (CTT_CONTRATO);
CREATE INDEX IX_CONTRATO_CLIENTE_ID ON CONTRATO (CLIENTE_ID);
CREATE INDEX IX_CONTRATO_ARM_ID ON CONTRATO (ARM_ID);
CREATE INDEX IX_CONTRATO_FIL_ID ON CONTRATO (FIL_ID);
CREATE INDEX IX_CONTRATO_BKG_NUMERO ON CONTRATO (BKG_NUMERO);

-- Preenchida por processo externo: unidades de um contrato. O programa só limpa CTI_DEVOLVIDO na
-- liberação e grava CTI_DT_FIM_LOCACAO na devolução.
CREATE TABLE CONTRATO_ITEM (
    CTI_ID @ID@,
    CTT_ID INTEGER NOT NULL REFERENCES CONTRATO (CTT_ID),
    CNTR_ID INTEGER NOT NULL REFERENCES CONTAINER (CNTR_ID),
    CTI_DT_FIM_LOCACAO TIMESTAMP,
    CTI_DATA_TRANSFERENCIA DATE,
    CTI_DEVOLVIDO CHAR(1)
);
CREATE INDEX IX_CONTRATO_ITEM_CTT_ID_CNTR_ID ON CONTRATO_ITEM (CTT_ID, CNTR_ID);
CREATE INDEX IX_CONTRATO_ITEM_CNTR_ID_CTT_ID ON CONTRATO_ITEM (CNTR_ID, CTT_ID);

-- Fila de faturamento, lida por processo externo. No máximo uma linha por contrato, mês de
-- faturamento e filial (duas liberações simultâneas não podem duplicar). CTP_ID é a chave própria.
CREATE TABLE CONTRATOPENDENTES (
    CTP_ID @ID@,
    CTP_CONTRATO VARCHAR(30) NOT NULL,
    CTP_DT_INICIO DATE,
    CTP_DT_FIM DATE,
    CLIENTE_ID INTEGER REFERENCES CLIENTES (CLIENTE_ID),
    NUM_FATURA VARCHAR(20),
    FIL_ID SMALLINT NOT NULL REFERENCES FILIAIS (FIL_ID),
    CTP_DT_INICIO_FAT DATE NOT NULL,
    CTP_DT_FIM_FAT DATE
);
CREATE UNIQUE INDEX UX_CONTRATOPENDENTES_CONTRATO_MES_FILIAL ON CONTRATOPENDENTES (CTP_CONTRATO, CTP_DT_INICIO_FAT, FIL_ID);
CREATE INDEX IX_CONTRATOPENDENTES_CLIENTE_ID ON CONTRATOPENDENTES (CLIENTE_ID);
CREATE INDEX IX_CONTRATOPENDENTES_FIL_ID ON CONTRATOPENDENTES (FIL_ID);

-- ---------------------------------------------------------------------------------------------------
-- Pré-estimativas (vistoria no pré-cadastro de recebimento)
-- ---------------------------------------------------------------------------------------------------

-- Uma linha por revisão. As linhas são sempre apagadas antes do cabeçalho e do pré-cadastro.
CREATE TABLE PRE_ESTIMATIVAS (
    ESMT_ID @ID@,
    PRECAD_ID INTEGER NOT NULL REFERENCES PRECADRECEB (PRECAD_ID),
    ESMT_CODIGO VARCHAR(20),
    ESMT_CODIGO_REEF VARCHAR(20),
    ESMT_REFERENCIA VARCHAR(60),
    ESMT_DT_ORIGINAL TIMESTAMP,
    ESMT_DT_REVISAO TIMESTAMP,
    ESMT_REVISAO INTEGER,
    USUA_ID INTEGER REFERENCES USUARIOS (USUA_ID),
    FUNC_ID INTEGER,
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    ESMT_VLR_HORA NUMERIC(14,2),
    ESMT_FRANQUIA NUMERIC(14,2),
    ESMT_STATUS CHAR(1),
    CONDIT_ID INTEGER REFERENCES REPARO_CONDITION (CONDIT_ID),
    ESMT_VLR_TOT_PROP NUMERIC(14,2),
    ESMT_QTD_HORAS NUMERIC(12,3),
    ESMT_DT_ENVIADO TIMESTAMP,
    ESMT_ULT_REV SMALLINT,
    ESMT_VLR_TOT_LESSEE NUMERIC(14,2),
    ESMT_VLR_SEGURO NUMERIC(14,2),
    ESMT_OBSERVACAO TEXT,
    ESMT_DT_APROV_LESSEE TIMESTAMP,
    ESMT_DT_VIST_PROP DATE,
    ESMT_VISTORIADOR_PROP VARCHAR(60),
    ESMT_VLR_APROV NUMERIC(14,2),
    ESMT_VLR_APROV_LESSEE NUMERIC(14,2),
    ESMT_DOC_APROV_LESSEE VARCHAR(30),
    ESMT_APROV_POR_LESSEE VARCHAR(60),
    ESMT_DT_APROVADO TIMESTAMP,
    ESMT_APROV_POR VARCHAR(60),
    ESMT_DOC_APROV VARCHAR(30),
    ESMT_DT_ONHIRE DATE,
    ESMT_DT_VISTERC DATE,
    ESMT_DOC_VISTERC VARCHAR(30),
    ESMT_APRV_VISTERC VARCHAR(60),
    ESMT_VL_VISTERC NUMERIC(14,2),
    ESMT_ADICIONAL CHAR(1),
    ESMT_COD_ADIC VARCHAR(20)
);
CREATE INDEX IX_PRE_ESTIMATIVAS_PRECAD_ID_ESMT_REVISAO ON PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO);
CREATE INDEX IX_PRE_ESTIMATIVAS_ESMT_CODIGO ON PRE_ESTIMATIVAS (ESMT_CODIGO);
CREATE INDEX IX_PRE_ESTIMATIVAS_USUA_ID ON PRE_ESTIMATIVAS (USUA_ID);
CREATE INDEX IX_PRE_ESTIMATIVAS_ARM_ID ON PRE_ESTIMATIVAS (ARM_ID);
CREATE INDEX IX_PRE_ESTIMATIVAS_CONDIT_ID ON PRE_ESTIMATIVAS (CONDIT_ID);

-- Linhas da pré-estimativa. ITES_ITEM = maior número da revisão + 1, único na revisão.
-- REPARM_ID sem FK: pode ficar 0 quando a tela não achou item da tabela de preços, e os itens da
-- tabela de preços do armador são editados à parte.
CREATE TABLE PRE_ITENS_ESTIMATIVA (
    ITES_ID @ID@,
    ESMT_ID INTEGER NOT NULL REFERENCES PRE_ESTIMATIVAS (ESMT_ID),
    PRECAD_ID INTEGER NOT NULL REFERENCES PRECADRECEB (PRECAD_ID),
    ITES_ITEM INTEGER NOT NULL,
    SERV_ID INTEGER REFERENCES SERVICOS (SERV_ID),
    REPARM_ID INTEGER,
    DAMAG_ID INTEGER REFERENCES REPARO_DAMAGE (DAMAG_ID),
    LOCAL_ID INTEGER REFERENCES REPARO_LOCAL (LOCAL_ID),
    RESPO_ID INTEGER REFERENCES REPARO_RESPONSE (RESPO_ID),
    ITES_RESPONSAVEL CHAR(1),
    ITES_STATUS CHAR(1),
    ITES_QUANT NUMERIC(12,3),
    ITES_COMPRIMENTO NUMERIC(12,3),
    ITES_LARGURA NUMERIC(12,3),
    ITES_QTD_HORAS NUMERIC(12,3),
    ITES_VLR_TOT_HORAS NUMERIC(14,2),
    ITES_VLR_TOT_MATERIAL NUMERIC(14,2),
    ITES_VLR_TOT_HH_CB NUMERIC(14,2),
    ITES_VLR_TOT_MAT_CB NUMERIC(14,2),
    ITES_VLR_TOT_GERAL NUMERIC(14,2),
    ITES_OBSERVACAO VARCHAR(400),
    ITES_ADICIONAL CHAR(1),
    ITES_ROZ CHAR(1),
    ITES_ROZ_VALOR NUMERIC(14,2)
);
CREATE UNIQUE INDEX UX_PRE_ITENS_ESTIMATIVA_ESMT_ID_ITES_ITEM ON PRE_ITENS_ESTIMATIVA (ESMT_ID, ITES_ITEM);
CREATE INDEX IX_PRE_ITENS_ESTIMATIVA_PRECAD_ID ON PRE_ITENS_ESTIMATIVA (PRECAD_ID);
CREATE INDEX IX_PRE_ITENS_ESTIMATIVA_SERV_ID ON PRE_ITENS_ESTIMATIVA (SERV_ID);
CREATE INDEX IX_PRE_ITENS_ESTIMATIVA_REPARM_ID ON PRE_ITENS_ESTIMATIVA (REPARM_ID);
CREATE INDEX IX_PRE_ITENS_ESTIMATIVA_DAMAG_ID ON PRE_ITENS_ESTIMATIVA (DAMAG_ID);
CREATE INDEX IX_PRE_ITENS_ESTIMATIVA_LOCAL_ID ON PRE_ITENS_ESTIMATIVA (LOCAL_ID);
CREATE INDEX IX_PRE_ITENS_ESTIMATIVA_RESPO_ID ON PRE_ITENS_ESTIMATIVA (RESPO_ID);

-- ---------------------------------------------------------------------------------------------------
-- EDI de estimativa
-- ---------------------------------------------------------------------------------------------------

-- Preenchida por processo externo: arquivos EDI de estimativa enviados, por visita e revisão.
-- EST_EDI_ID é a chave própria da tabela. As linhas são apagadas antes da visita (exclusão do
-- movimento e da estimativa). ESMT_ID sem FK: registro do processo externo por revisão.
CREATE TABLE EST_EDI (
    EST_EDI_ID @ID@,
    CRUN_ID INTEGER REFERENCES CNTR_RUN (CRUN_ID),
    ESMT_ID INTEGER,
    REVISAO INTEGER,
    ARQUIVO VARCHAR(255),
    DATA TIMESTAMP,
    DATA_ATUAL TIMESTAMP
);
CREATE INDEX IX_EST_EDI_CRUN_ID_REVISAO_ESMT_ID ON EST_EDI (CRUN_ID, REVISAO, ESMT_ID);
CREATE INDEX IX_EST_EDI_ESMT_ID ON EST_EDI (ESMT_ID);

-- ---------------------------------------------------------------------------------------------------
-- Lavagem, check-list e abastecimento de genset
-- ---------------------------------------------------------------------------------------------------

-- Ordem de lavagem. CRUN_ID sem FK: a lavagem de uma pré-estimativa guarda ali o id do
-- pré-cadastro. LAV_STATUS 'N' pendente, 'S' lavado.
CREATE TABLE CNTR_LAVAG (
    LAVAG_ID @ID@,
    CRUN_ID INTEGER,
    ACTVY_ID_IN SMALLINT REFERENCES ATIVIDADES (ACTVY_ID),
    LAV_ID INTEGER REFERENCES LAVAGEM (LAV_ID),
    LAV_VALOR NUMERIC(14,2),
    LAV_DATA TIMESTAMP,
    LAV_STATUS CHAR(1),
    OFIC_ID INTEGER REFERENCES OFICINAS (OFIC_ID)
);
CREATE INDEX IX_CNTR_LAVAG_CRUN_ID ON CNTR_LAVAG (CRUN_ID);
CREATE INDEX IX_CNTR_LAVAG_LAV_STATUS_LAV_DATA ON CNTR_LAVAG (LAV_STATUS, LAV_DATA);
CREATE INDEX IX_CNTR_LAVAG_OFIC_ID ON CNTR_LAVAG (OFIC_ID);
CREATE INDEX IX_CNTR_LAVAG_LAV_ID ON CNTR_LAVAG (LAV_ID);
CREATE INDEX IX_CNTR_LAVAG_ACTVY_ID_IN ON CNTR_LAVAG (ACTVY_ID_IN);

-- Itens de check-list marcados numa visita: no máximo uma linha por visita e item.
-- CRUN_ID sem FK: a exclusão da entrada não apaga estas linhas.
CREATE TABLE VISUAL_CHECK_CRUN (
    ID @ID@,
    CRUN_ID INTEGER NOT NULL,
    VISUAL_CHECK INTEGER NOT NULL REFERENCES VISUAL_CHECK (ID),
    DATA_CADASTRO TIMESTAMP
);
CREATE UNIQUE INDEX UX_VISUAL_CHECK_CRUN_CRUN_ID_VISUAL_CHECK ON VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK);
CREATE INDEX IX_VISUAL_CHECK_CRUN_VISUAL_CHECK ON VISUAL_CHECK_CRUN (VISUAL_CHECK);

-- Abastecimento de diesel: no máximo uma linha por visita do genset (chave CRUN_ID).
-- CRUN_ID sem FK: a exclusão da entrada não apaga a linha.
CREATE TABLE ABASTECIMENTO (
    CRUN_ID INTEGER NOT NULL PRIMARY KEY,
    ARM_ID INTEGER REFERENCES ARMADOR (ARM_ID),
    ABAST_DATA TIMESTAMP,
    ABAST_OS INTEGER,
    ABAST_HORIMETRO NUMERIC(14,2),
    ABAST_OLEO NUMERIC(12,2),
    ABAST_OLEO_SOBRA NUMERIC(12,2),
    ABAST_OLEO_DIF NUMERIC(12,2),
    ABAST_VL_DIESEL NUMERIC(12,3),
    ABAST_LACRE_TANQUE VARCHAR(30),
    CRUN_NUMERO VARCHAR(15)
);
CREATE INDEX IX_ABASTECIMENTO_ABAST_DATA ON ABASTECIMENTO (ABAST_DATA);
CREATE INDEX IX_ABASTECIMENTO_ARM_ID_ABAST_DATA ON ABASTECIMENTO (ARM_ID, ABAST_DATA);

-- ---------------------------------------------------------------------------------------------------
-- Controle de lacres
-- ---------------------------------------------------------------------------------------------------

-- Caixa de lacres de um armador num depósito. A referência é única por armador e depósito.
CREATE TABLE ARMADOR_LACRE (
    ALC_ID @ID@,
    ARM_ID INTEGER NOT NULL REFERENCES ARMADOR (ARM_ID),
    DEPOT_ID INTEGER NOT NULL REFERENCES DEPOSITOS (DEPOT_ID),
    ALC_REF VARCHAR(50) NOT NULL,
    ALC_CONTATO VARCHAR(100),
    ALC_DT_CRIACAO DATE,
    ALC_LACRE_LETRA VARCHAR(10),
    ALC_LACRE_INI VARCHAR(20),
    ALC_LACRE_FIN VARCHAR(20)
);
CREATE UNIQUE INDEX UX_ARMADOR_LACRE_ARM_ID_DEPOT_ID_ALC_REF ON ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF);
CREATE INDEX IX_ARMADOR_LACRE_ARM_ID_ALC_REF ON ARMADOR_LACRE (ARM_ID, ALC_REF);
CREATE INDEX IX_ARMADOR_LACRE_DEPOT_ID ON ARMADOR_LACRE (DEPOT_ID);

-- Um lacre numerado de uma caixa. O número do lacre é único no depósito.
-- ACTVY_ID: nulo = disponível, -1 = retirada avulsa, senão a atividade de saída (sem FK por causa
-- do -1). CRUN_ID sem FK: a exclusão da entrada não solta o lacre.
CREATE TABLE ARMADOR_LACRE_ITEM (
    ITE_ID @ID@,
    ALC_ID INTEGER NOT NULL REFERENCES ARMADOR_LACRE (ALC_ID),
    ITE_NUM_LACRE VARCHAR(30) NOT NULL,
    ITE_NUMERO_LACRE INTEGER,
    DEPOT_ID INTEGER NOT NULL REFERENCES DEPOSITOS (DEPOT_ID),
    USUA_LOGIN VARCHAR(50),
    ACTVY_ID INTEGER,
    CRUN_ID INTEGER,
    CRUN_NUMERO VARCHAR(15),
    ITE_DATA TIMESTAMP
);
CREATE UNIQUE INDEX UX_ARMADOR_LACRE_ITEM_DEPOT_ID_ITE_NUM_LACRE ON ARMADOR_LACRE_ITEM (DEPOT_ID, ITE_NUM_LACRE);
CREATE INDEX IX_ARMADOR_LACRE_ITEM_ALC_ID_ITE_NUMERO_LACRE ON ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUMERO_LACRE);
CREATE INDEX IX_ARMADOR_LACRE_ITEM_ITE_NUM_LACRE ON ARMADOR_LACRE_ITEM (ITE_NUM_LACRE);
CREATE INDEX IX_ARMADOR_LACRE_ITEM_CRUN_ID ON ARMADOR_LACRE_ITEM (CRUN_ID);
CREATE INDEX IX_ARMADOR_LACRE_ITEM_CRUN_NUMERO ON ARMADOR_LACRE_ITEM (CRUN_NUMERO);
CREATE INDEX IX_ARMADOR_LACRE_ITEM_ITE_DATA ON ARMADOR_LACRE_ITEM (ITE_DATA);

-- Retiradas avulsas de lacres e seus cancelamentos (só inclusão). ALR_ID é a chave própria da
-- tabela. ALC_ID sem FK: a exclusão da caixa mantém estas linhas.
CREATE TABLE ARMADOR_LACRE_RETIRADA (
    ALR_ID @ID@,
    ALC_ID INTEGER,
    ALR_DT_RETIRADA TIMESTAMP,
    ALR_LACRE_INI BIGINT,
    ALR_LACRE_FIN BIGINT,
    ALR_NOME VARCHAR(100),
    ALR_EMPRESA VARCHAR(100),
    ALR_OBS VARCHAR(150),
    ALR_CANCELADO CHAR(1)
);
CREATE INDEX IX_ARMADOR_LACRE_RETIRADA_ALC_ID ON ARMADOR_LACRE_RETIRADA (ALC_ID);
CREATE INDEX IX_ARMADOR_LACRE_RETIRADA_ALR_DT_RETIRADA ON ARMADOR_LACRE_RETIRADA (ALR_DT_RETIRADA);

-- ---------------------------------------------------------------------------------------------------
-- Filtro temporário do relatório de overdue (MR3)
-- ---------------------------------------------------------------------------------------------------

-- Gravada por posição: primeira coluna o armador escolhido, segunda o login. Cada usuário tem o seu
-- conjunto de linhas, trocado a cada execução.
CREATE TABLE MR3_FILTRO (
    ARM_ID INTEGER NOT NULL,
    USUARIO VARCHAR(50) NOT NULL,
    PRIMARY KEY (USUARIO, ARM_ID)
);
