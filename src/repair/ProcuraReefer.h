#pragma once

// What the reefer controller's screens share: the look-up of a unit's newest visit with its reefer data,
// the server's date and hour in the status boxes, and the save's test of the unit's type.

#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"

#include <QString>

#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qv {

class Ampulheta;

struct ReeferAchado {
    dados::VisitaComNomes visita;
    dados::ReeferDaVisita reefer;
};

// The newest visit of `numero` in `situacao`, with its reefer data; the typed number goes to the
// clipboard first. Nothing found: the hourglass restored, `mensagem` shown, the box emptied and focused.
std::optional<ReeferAchado> procuraReefer(QLineEdit* caixa, const QString& numero, dados::SituacaoVisita situacao,
                                          const QString& mensagem, Ampulheta& ampulheta);

// The server's date and hour ("HH:mm") in the boxes; the workstation's date when the server cannot
// be asked.
void mostraAgoraDoServidor(QDateEdit* data, QLineEdit* hora);

// The save's test of the unit's type as the register holds it now: a dry type ("S") refuses the reefer
// change (kTipoNaoConfereReefer, the hourglass restored when given) and disables Gravar; a reefer type
// enables it; a type not found lets the save go on as it stands.
bool tipoAceitaReefer(db::Connection& c, qint64 typeId, QPushButton* gravar, Ampulheta* ampulheta = nullptr);

}  // namespace qv
