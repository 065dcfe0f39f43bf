#pragma once

// The rules both export releases (internal and external) apply to the unit and the booking in hand,
// as answers without a message box: each screen tells them in its own order and decides what follows
// (a warning, a refusal that clears the screen, Gravar switched off). The reads they judge are in
// gate/dados/SaidaExportacao.h.

#include "common/ParCodigoNome.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::portaria {

// The structure status of an open visit. The gate-out lines "CSAV", "LIB", "MON", "CPLB" and "CPBL"
// (and a visit without a gate-out line) let any status go with a warning naming it; any other line
// needs "OK".
enum class StatusEstrutura { Passa, Avisa, Recusa };
StatusEstrutura regraDoStatusEstrutura(const QString& codigoLinhaSaida, const QString& status);
// "Conteiner no Status (<name>)!"
QString textoStatusEstrutura(const QString& nome);

// The machinery status of a reefer: none refuses without clearing the screen; anything but "PO",
// "PB" or "PS" refuses.
enum class StatusMaquinario { Passa, SemStatus, Recusa };
StatusMaquinario regraDoStatusMaquinario(const QString& statusMaq);
inline const QString kSemStatusMaquinario = QStringLiteral("Conteiner sem Status do Maquinario)!");
// "Conteiner Reefer no Status (<name>)!"
QString textoStatusMaquinario(const QString& nome);

// The PTI warning of a reefer in "PO" not yet released, whose line keeps a PTI valid for `tempoPti`
// days: the calendar days from its last PTI to `hoje` when they reach that count; nullopt otherwise
// (no PTI date, no or a zero validity, another status).
std::optional<int> diasDePtiVencido(const QString& statusMaq, bool jaLiberada, const std::optional<int>& tempoPti, const QDate& dataPti,
                                    const QDate& hoje);
// "PTI Vencido = <days> dias "
QString textoPtiVencido(int dias);

// A booking that asks for tested units: the unit's payload must exceed 23999 for a 20-foot unit and
// 30479 for any other size. The refusal's text ("Container 20 não e Testado !" / "Container 40 não e
// Testado !"); empty when the unit passes.
QString recusaDeTestado(const QString& tamanho, double payload);
// The external release's tested rule: a 20-foot unit needs a payload of at least 23999, a 40-foot one
// at least 30479 ("Container de 20 não e Testado !" / "Container de 40 não e Testado !"); a unit of any
// other size cannot be judged ("Tipo do Container sem definição do tamanho !"). Empty when it passes.
QString recusaDeTestadoExterna(const QString& tamanho, double payload);

// The cargo class a line's booking must share with the unit ("S" in ARM_CON_CARGA): the refusal's
// text, empty when the classes agree or the line does not ask.
QString recusaDeClassificacao(const QString& conCarga, qint64 cargaBooking, qint64 cargaUnidade, const QString& nomeCargaUnidade,
                              const QString& nomeCargaBooking);

// A requisition's appointment may be collected while "NORMAL" or "RE-AGENDADO".
bool agendamentoAberto(const QString& status);

// A payload as a label shows it ("0" put in front, so that an empty text reads 0).
double numeroDoRotulo(const QString& texto);

// The code/name pairs of the export releases: the shipping line (active lines of kind 'A', every one
// listed with nothing typed), the exporter and the carrier (those whose activity column is null, none
// listed with nothing typed), and every depot, active or not.
DefinicaoPar parArmadorExportacao();
DefinicaoPar parClienteExportacao();
DefinicaoPar parDepositoExportacao();
DefinicaoPar parTransportadoraExportacao();

}  // namespace qv::portaria
