-- Esquema 0084: navio e viagem repetidos nos schedules sao so avisados.
--
-- A tela avisa "Navio,Viagem ja Cadastrado !" ao sair da caixa da viagem num schedule novo e a
-- gravacao nao testa nada: um schedule de embarque alterado para outro booking vira um schedule novo
-- ao lado do primeiro, e a alteracao de um schedule pode levar a viagem de outro. Os indices unicos
-- que bancos antigos receberam das migracoes 0048 e 0055 saem (os atualizados depois nunca os tiveram);
-- ficam indices comuns com as mesmas chaves para o aviso.
DROP INDEX IF EXISTS UX_SCHEDULE_NAV_ID_VIAGEM;
DROP INDEX IF EXISTS UX_SCHEDULE_EXP_NAVIO_VIAGEM_ARM_BKG;
CREATE INDEX IX_SCHEDULE_NAV_ID_VIAGEM ON SCHEDULE (NAV_ID, (TRIM(SCHE_VIAGEM)));
CREATE INDEX IX_SCHEDULE_EXP_NAVIO_VIAGEM ON SCHEDULE_EXP (NAV_ID, (TRIM(SCHE_EXP_VIAGEM)));
