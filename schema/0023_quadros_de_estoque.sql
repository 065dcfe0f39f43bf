-- Quadros de estoque e inventarios: indices sob as visitas abertas.
--
-- O quadro por tipo de container conta as visitas abertas de um deposito por armador, tipo (pelo
-- container) e carga: o indice parcial traz tudo o que a contagem le da visita, em ordem de CNTR_ID
-- para a juncao com CONTAINER, sem ler a linha da visita.
CREATE INDEX IX_CNTR_RUN_ABERTA_DEPOSITO ON CNTR_RUN (DEPOT_ID, CNTR_ID, ARM_ID, CARG_ID) WHERE CRUN_COMPLETED = 'F';

-- O quadro de estoque de um armador lista e conta as unidades dele por status.
CREATE INDEX IX_CNTR_RUN_ABERTA_ARMADOR ON CNTR_RUN (ARM_ID, DEPOT_ID, CARG_ID, CRUN_STATUS, CRUN_STATUS_MAQ, CNTR_ID) WHERE CRUN_COMPLETED = 'F';

-- O tipo de cada container, lido pelo indice na juncao das visitas com CONTAINER.
CREATE INDEX IX_CONTAINER_CNTR_ID_TYPE_ID ON CONTAINER (CNTR_ID, TYPE_ID);

-- As listas de status dos inventarios: os status de estrutura e de maquinario que alguma unidade no
-- deposito tem.
CREATE INDEX IX_CNTR_RUN_ABERTA_STATUS ON CNTR_RUN (CRUN_STATUS) WHERE CRUN_COMPLETED = 'F';
CREATE INDEX IX_CNTR_RUN_ABERTA_STATUS_MAQ ON CNTR_RUN (CRUN_STATUS_MAQ) WHERE CRUN_COMPLETED = 'F';
