#pragma once

// What the reefer controller's screens share: the look-up of a unit's newest visit with its reefer data,
// and the server's date and hour in the status boxes.

#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"

#include <QString>

#include <optional>

class QDateEdit;
class QLineEdit;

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

}  // namespace qv
