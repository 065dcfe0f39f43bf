#pragma once

// "Informações do EIR": what a shipping line's EIR web service says of one container, read-only.
// One pop-up for every screen that opens it (the sound-unit survey, the pre-registration estimates):
// the opener is handed in and stays disabled while the pop-up is open; when another screen opens it,
// the pop-up becomes that screen's and the first opener is enabled again at once.

#include "platform/webservice/ConsultaEIRArmador.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace qv {

// How the type's three parts join in "Tipo ": each after the one before it only (the sound-unit
// surveys), or each part on its own test, appended to what the label holds (the pre-registration
// estimate).
enum class PartesDoTipo { Encadeadas, Independentes };

class frmConsERI : public QWidget {
    Q_OBJECT
public:
    explicit frmConsERI(QWidget* pai = nullptr);
    ~frmConsERI() override;

    // Empties the labels and shows the result for the container.
    void preenche(const QString& container, const webservice::ResultadoEIR& r, PartesDoTipo partes = PartesDoTipo::Encadeadas);
    // The screen the pop-up belongs to: disabled now; the one before is enabled again.
    void defineOrigem(QWidget* origem);
    QWidget* origem() const { return origem_; }

    QLabel *lblCntr = nullptr, *lblTpCntr = nullptr, *lblDtManuf = nullptr, *lblInfGeral = nullptr, *lblGrade = nullptr,
           *lblFab = nullptr, *lblModelo = nullptr, *lblVersion = nullptr, *lblIdMicro = nullptr, *lblTypePTI = nullptr,
           *lblStatus = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    QPointer<QWidget> origem_;
};

// Opens (or takes over) the one pop-up for `origem` with the result for the container; modeless.
frmConsERI* MostraConsultaEIR(QWidget* origem, const QString& container, const webservice::ResultadoEIR& r,
                              PartesDoTipo partes = PartesDoTipo::Encadeadas);

// The query behind the EIR button of the estimate screens, with what the opener shows: the line's
// settings (nothing happens without a line or without a web-service user), the container without "-"
// and blanks, "Erro !" when the service fails (no pop-up), else the pop-up. Returns the pop-up when one
// was opened.
frmConsERI* ConsultaEIR(QWidget* origem, qint64 armId, const QString& container, PartesDoTipo partes = PartesDoTipo::Encadeadas);

}  // namespace qv
