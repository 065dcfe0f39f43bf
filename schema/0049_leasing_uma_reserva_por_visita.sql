-- Esquema 0049: reservas on-hire / venda e autorizacoes de off-hire.
--
-- Uma visita fica relacionada a uma reserva so: a tela confere ao relacionar e a gravacao confere de
-- novo dentro da propria transacao; o indice fecha a corrida entre duas estacoes que relacionam a
-- mesma visita a reservas diferentes ao mesmo tempo.
DROP INDEX IX_ONHIRE_CNTR_CRUN_ID;
CREATE UNIQUE INDEX UX_ONHIRE_CNTR_CRUN_ID ON ONHIRE_CNTR (CRUN_ID);

-- Uma unidade esperada (linha aberta, sem visita) em uma autorizacao so; depois que a unidade entrou
-- ela pode voltar a ser esperada em outra autorizacao.
CREATE UNIQUE INDEX UX_OFFHIRE_CNTR_ABERTA_CNTR_ID ON OFFHIRE_CNTR (CNTR_ID) WHERE CRUN_ID IS NULL;
