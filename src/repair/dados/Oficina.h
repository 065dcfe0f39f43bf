#pragma once

// The writes of the workshop passage, washing and workshop-cancel screens, each one transaction with its
// stamps and log rows (they join the caller's transaction, or open their own when called alone). Each
// re-reads the visit inside the transaction and refuses (Recusa) a visit gone or changed meanwhile.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

inline const QString kContainerNaoLocalizado = QStringLiteral("Container não Localizado !");
inline const QString kPassagemMudouEmOutraEstacao =
    QStringLiteral("A passagem pela oficina deste container foi alterada em outra estação. Consulte o container novamente !");

// ---- workshop passage ---------------------------------------------------------------------------

// The structure status an exit leaves: a line without partial repair ("Reparo Parcial / TP") makes the
// unit available; with it, only third-party lines or only other lines make it available, both kinds
// give "RP", and without lines read the status stays. Flags "T"/"F", empty when no estimate was read.
QString statusDaSaidaOficina(const QString& armadorReparoTP, const QString& temItemRespTerceiro, const QString& temItemRespOutros,
                             const QString& statusAtual);

struct PassagemOficina {
    qint64 crunId = 0;
    bool visitaEncerrada = false;        // the newest closed visit: the entry keeps its status
    QDateTime entrada;                   // to the minute
    std::optional<QDateTime> saida;      // nullopt: no exit typed
    qint64 oficId = 0;                   // written with the exit
    std::optional<QString> workorder;    // nullopt: null
    // The screen does not offer the work order (a closed visit of a line that is not a lessor): the
    // stored one stays as it is.
    bool mantemWorkorder = false;
    // The look-up's flags that decide the exit status and the stamps.
    QString armadorReparoTP, temItemRespTerceiro, temItemRespOutros;
    bool lavImpReparo = false;           // the line's ARM_LAVIMP_REPARO set
    int qtdItensRespOutros = 0;
    QString tipoEquipamento;
    bool boxPtiOk = false;
    QString documento, usuario;          // the log row
};
// Entry (and "RE" on the first entry of an open visit), work order, exit with its status and workshop,
// the repair stamps by the line's options and the log row. A visit gone: Recusa, nothing written.
void gravaPassagemOficina(db::Connection& c, const PassagemOficina& p);

// ---- workshop cancel ----------------------------------------------------------------------------

// Takes the passage back: status "AE", entry, exit and work order emptied, everything else kept, and
// the log row. Only while the visit still holds the passage the screen showed (entry and exit as
// read); otherwise Recusa, nothing written.
void cancelaPassagemOficina(db::Connection& c, qint64 crunId, const QDateTime& entrada, const QDateTime& saida, const QString& documento,
                            const QString& usuario);

// ---- washing ------------------------------------------------------------------------------------

struct ServicoLavagem {
    QString codigo, nome;   // trimmed
};
// The revision's washing lines (service SERV_TIPO "L") not cancelled, of that visit.
QList<ServicoLavagem> linhasDeLavagem(db::Connection& c, qint64 crunId, qint64 esmtId);

struct LavagemGravada {
    qint64 lavagId = 0;
    QDateTime data;      // invalid while pending
    QString oficCode;    // trimmed
};
// The visit's washing order with a known washer.
std::optional<LavagemGravada> lavagemDaVisita(db::Connection& c, qint64 crunId);

struct GravacaoLavagem {
    qint64 crunId = 0;
    int atividadeIn = 0;
    QDateTime data;          // washed at, to the minute
    qint64 oficId = 0;       // the washer
    bool umaLinhaDeLavagem = false;   // the latest revision has one washing line: the repair ends here
    QString documento, usuario;
};
// The visit's washing order (the one row of the visit, added when missing), its log row and, with one
// washing line, the visit's end of repair (workshop times when none, the washer, "OK"), its log row and
// stamps. A visit gone: Recusa, nothing written. True when the order was added.
bool gravaLavagem(db::Connection& c, const GravacaoLavagem& g);
// Deletes the order with that id while it is still the visit's, with its log row; false when there is
// none (nothing written).
bool excluiLavagem(db::Connection& c, qint64 lavagId, qint64 crunId, const QString& documento, const QString& usuario);

}  // namespace qv::dados
