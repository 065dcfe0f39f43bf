#pragma once

// FOTOS and FOTOS_ENVIOS as the photo selection for sending (frmSolicEnvioFotos) uses them: the newest
// receipt pre-registration and the newest visit of a number, the photos of both with their sending
// mark, and the send itself. The rows of both tables come from outside programs; this program only
// sets FOTO_FLAG and clears a visit's FOTOS_ENVIOS.
//
//     const auto pre = dados::ultimoPreCadastroRecebimento(banco(), numero);
//     const auto vis = dados::ultimaVisitaDoNumero(banco(), numero);
//     const auto fotos = dados::fotosParaEnvio(banco(), pre ? pre->precadId : 0, vis->crunId);
//     dados::enviaFotos(banco(), vis->crunId, marcas);   // one transaction

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// What the labels of the selection show of a pre-registration or of a visit.
struct EntradaDasFotos {
    qint64 id = 0;               // PRECAD_ID or CRUN_ID
    QDateTime data;              // PRECAD_DATA or DATA_IN
    QString armCode, armNome, tipoCode, tipoNome;
    std::optional<int> tipoPreCadastro;   // PRECAD_TIPO (pre-registration only)
    std::optional<QString> atividade;     // ACTVY_NOME (visit only), trimmed; nullopt when null
};
// The newest receipt pre-registration of the number, whatever its kind, state or depot.
std::optional<EntradaDasFotos> ultimoPreCadastroRecebimento(db::Connection& c, const QString& numero);
// The newest visit of the number, open or completed, in any depot.
std::optional<EntradaDasFotos> ultimaVisitaDoNumero(db::Connection& c, const QString& numero);

struct FotoParaEnvio {
    qint64 id = 0;       // FOTO_ID
    QString nome;        // FOTO_NOME_ARQUIVO, trimmed
    QString caminho;     // FOTO_CAMINHO, trimmed
    bool marcada = false;   // FOTO_FLAG "F"
};
// The photos of the pre-registration (precadId > 0) and of the visit, a row that is the same in both
// given once.
QList<FotoParaEnvio> fotosParaEnvio(db::Connection& c, qint64 precadId, qint64 crunId);

struct MarcaDeEnvio {
    qint64 fotoId = 0;
    bool marcada = false;
};
// Hands the photos to the sending process, in one transaction: every listed photo gets its mark ("F"
// or null), the visit's DATA_FOTO_ATUA the server's clock, and the visit's FOTOS_ENVIOS rows go.
void enviaFotos(db::Connection& c, qint64 crunId, const QList<MarcaDeEnvio>& marcas);

}  // namespace qv::dados
