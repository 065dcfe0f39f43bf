-- Esquema 0027: visitas gravadas pela portaria (entradas de vazios) e a copia da pre-estimativa.
--
-- Numeros de intercambio. Cada movimento de portaria tira o seu numero de um contador so
-- (CONF_INTERCAMBIO), movido dentro da transacao que grava a visita; duas visitas nunca recebem o
-- mesmo numero. A troca de numeracao de um container copia o numero de entrada da visita antiga
-- para a nova (atividade de entrada 8) e grava 0 quando nao havia numero; por isso a unicidade
-- vale para as entradas que nao sao essa copia, e para numeros maiores que zero.
CREATE UNIQUE INDEX UX_CNTR_RUN_INTER_IN ON CNTR_RUN (CRUN_INTER_IN) WHERE CRUN_INTER_IN > 0 AND ACTVY_ID_IN <> 8;
CREATE UNIQUE INDEX UX_CNTR_RUN_INTER_OUT ON CNTR_RUN (CRUN_INTER_OUT) WHERE CRUN_INTER_OUT > 0;

-- A vistoria e a estimativa feitas no pre-cadastro de recebimento passam para a visita na entrada
-- (prCopiaEstimativa). Cada revisao copiada guarda a revisao de origem, e uma revisao entra uma so
-- vez em cada visita: a copia pode rodar de novo para o mesmo par sem duplicar nada.
ALTER TABLE ESTIMATIVAS ADD COLUMN PRE_ESMT_ID INTEGER;
CREATE UNIQUE INDEX UX_ESTIMATIVAS_CRUN_ID_PRE_ESMT_ID ON ESTIMATIVAS (CRUN_ID, PRE_ESMT_ID) WHERE PRE_ESMT_ID IS NOT NULL;
