-- Esquema 0028: bookings.
--
-- Uma visita fica reservada para um booking so (a tela de reserva confere dentro da propria
-- transacao; o indice fecha a corrida entre duas estacoes que reservam a mesma unidade ao mesmo
-- tempo para bookings diferentes). Cada booking tem uma so linha por numero (UX_BOOKING_BKG_NUMERO)
-- e uma linha por tipo (UX_BKGCNTR_BKG_ID_TYPE_ID), esquema 0002.
CREATE UNIQUE INDEX UX_CNTR_RESBKG_CRUN_ID ON CNTR_RESBKG (CRUN_ID);
