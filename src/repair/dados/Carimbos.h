#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>

namespace qv::dados {

// The repair-cycle stamps the outside integration process reads (columns of CNTR_RUN, and DATA_EST_ATUA
// of the estimate). Each is one UPDATE whose condition (only while empty, the PTI date, the revision)
// the database evaluates in the update itself, so when two workstations stamp at once the first time
// stands. Values come from the server's clock. Like the gate stamps, each joins the caller's open
// transaction, or is a transaction of its own when called alone. An id that matches no visit changes
// nothing.

void MarcaDataAvaAtua(db::Connection& c, qint64 crunId);         // DATA_AVA_ATUA, only while empty
void MarcaDataVistTempoReal(db::Connection& c, qint64 crunId);   // CRUN_DT_VIST_TEMPO_REAL, always
void MarcaDataVistOkAtua(db::Connection& c, qint64 crunId);      // DATA_VIST_OK_ATUA, only while empty
// DATA_VIST_OK_ATUA, only for a visit with a PTI date and no workshop entry, and only while empty.
void MarcaVistOkPti(db::Connection& c, qint64 crunId);
void MarcaInicioReparo(db::Connection& c, qint64 crunId);        // DATA_REP_INIC, only while empty
void MarcaDataRepAtua(db::Connection& c, qint64 crunId);         // DATA_REP_ATUA, only while empty
// DATA_REP_FIM two minutes ahead of the server's clock, only while empty.
void MarcaFimReparoOficina(db::Connection& c, qint64 crunId);
void MarcaFimReparoLavador(db::Connection& c, qint64 crunId);
// DATA_REP_FIM at the server's clock, only while empty and only for a visit with a PTI date.
void MarcaFimReparoPti(db::Connection& c, qint64 crunId);
void MarcaDataPtiOk(db::Connection& c, qint64 crunId);           // DATA_PTI_OK_ATUA, only while empty
void MarcaDataPtiDm(db::Connection& c, qint64 crunId);           // DATA_PTI_DM_ATUA, only while empty

// The estimate's EDI stamp. On the visit: revision 0 stamps DATA_EST_ATUA only while empty; another
// revision stamps it (again) only while the visit records that revision (CRUN_VIST_REVISAO). On the
// estimate (when esmtId > 0): its DATA_EST_ATUA, only while empty and only when the estimate belongs to
// the visit. Returns the visit's stamp as it stands afterwards (invalid while still empty), for the
// estimate screen's "EDI enviado - " label.
QDateTime MarcaDataEstAtua(db::Connection& c, qint64 crunId, int revisao, qint64 esmtId);

// The reefer close-out: after the workshop exit (CRUN_OFIC_EST_OUT set) DATA_REP_FIM, otherwise once the
// unit was declared available (CRUN_DATAOK set) DATA_EST_ATUA; each only while empty, tested in the
// update itself. Neither set: nothing.
void FinalizaReparoReefer(db::Connection& c, qint64 crunId);

// The visit's photos go again: DATA_FOTO_ATUA ten minutes ahead of the server's clock, whatever it held,
// and the visit's FOTOS_ENVIOS rows removed.
void ReenviaFotos(db::Connection& c, qint64 crunId);

}  // namespace qv::dados
