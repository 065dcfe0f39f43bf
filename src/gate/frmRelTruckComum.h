#pragma once

// What the truck pickers of the gate-outs share (frmRelTruckLibTransf, frmRelTruckLib, frmRelTruck).
//
// A truck may hold several open release pre-registrations under one plate. A gate-out screen whose
// plate check finds more than one opens a picker with its own plate and release kind and a function
// that receives the chosen truck:
//
//     frmRelTruckLibTransf::abre(this, placa, QStringLiteral("TRA"),
//                                [this](const dados::CaminhaoPreCadastrado& k) { recebeCaminhao(k); });
//
// The picker lists that plate's open pre-registrations of that kind and disables the screen until it
// closes. A double-click reads the chosen row again; while it is still open, the screen is enabled
// again, the function receives the row (id, driver, CPF, carrier, booking or reservation and its id,
// port, terminal, ship, voyage, client, probe, payload, appointment) and the picker closes. Closed
// any other way it hands nothing; a row closed (or moved to another plate) meanwhile is handed over
// as its id alone, and the picker closes. The screen takes the row's id as its pre-registration; a
// row that lacks a reference of its kind, or was not found again (CaminhaoPreCadastrado::completo
// false), gives nothing more. Otherwise the screen writes the boxes (preencheCaixasDoCaminhao: texts
// and tags only, through the screen's fill place) and keeps the ids it saves with (booking, line,
// appointment) in its own state, running none of its field checks: those run when the clerk leaves
// the boxes afterwards. The picker never reaches into the screen.

#include "gate/dados/PreCadastros.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QCloseEvent;

namespace qv::reg {
class GradeLista;
}

namespace qv {

// Receives the truck a picker hands back: called once, with the row read again at the choice.
using RecebeCaminhao = std::function<void(const dados::CaminhaoPreCadastrado&)>;

// "S" once a truck has been picked in the export picker (frmRelTruckLib) during this run; nothing
// clears it. The list of every export truck (frmRelTruck) serves the export screen only then.
QString& ModoRelTruck();

namespace portaria {

// The window of a picker: disables the screen that opened it (when it serves it) from its opening to
// its closing, whichever way it closes, and then enables it again and brings it forward.
class SeletorCaminhao : public QWidget {
    Q_OBJECT
public:
    ~SeletorCaminhao() override;

    QWidget* abridor() const { return abridor_; }
    reg::GradeLista* grade() const { return grdPreCad; }

protected:
    SeletorCaminhao(QWidget* abridor, bool serveAbridor, const QString& nome, const QString& titulo);
    void closeEvent(QCloseEvent* e) override;
    // Enables the opener again (once) and brings it forward.
    void liberaAbridor();

    reg::GradeLista* grdPreCad = nullptr;

private:
    QPointer<QWidget> abridor_;
    bool bloqueou_ = false;
};

// The list of one plate's open pre-registrations of one kind, chosen by a double-click: the frame of
// frmRelTruckLibTransf and frmRelTruckLib.
class CaminhoesDaPlaca : public SeletorCaminhao {
    Q_OBJECT
public:
    const QString& tipo() const { return tipo_; }
    const QString& placa() const { return placa_; }

protected:
    // The plate as the opener typed it: trimmed and without apostrophes here.
    CaminhoesDaPlaca(QWidget* abridor, const QString& placa, const QString& tipo, RecebeCaminhao aoEscolher,
                     const QString& nome, const QString& titulo);
    // Runs just before the chosen truck is handed back.
    virtual void antesDeEntregar() {}

private:
    void carrega();
    void escolhe();

    QString placa_, tipo_;
    RecebeCaminhao aoEscolher_;
};

// Shows a picker as a child window of the main window (200 twips down, centred across), or as a
// window of its own when its opener is not in the main window.
void mostraSeletor(SeletorCaminhao* seletor);

// The boxes a gate-out screen fills from the truck it picked, found by their names on the screen
// (a box the screen lacks is skipped). Each text is the row's trimmed value; the driver's name in
// capitals. Every kind: txtMotorista, txtCodTransp. Then by the row's kind:
//   "TRA"  txtDoc (the booking number)
//   "VEN"  txtNContrato (the booking or reservation number), txtCodCliente
//   "OFF"  txtNBooking, txtTerminal
//   "EMB"  txtNBooking, txtPortoDesc, txtTerminal, txtCodNav, and txtViagem only when the booking has
//          a voyage
//   "EXP"  lblProbe ("SIM" and tag "S" for "S", "NAO" and tag "N" for another value, caption emptied
//          and tag kept when none), lblPayLoad's tag (the payload, "0" when none), txtPlaca,
//          txtNBooking, and txtRg only when the row has a CPF
// A row that is not complete writes nothing.
// The boxes are written as text only: no focus moves, so no focus-loss check runs; the checks of the
// boxes run when the user leaves them afterwards (a pair's code box shows its name only then). On a
// screen with a fill place (Preenchimento) every box is written through it as a pre-fill, so the
// screen's next look-up empties what the clerk did not type over. The ids are not boxes: the screen
// keeps them from the row itself.
void preencheCaixasDoCaminhao(QWidget* tela, const dados::CaminhaoPreCadastrado& caminhao);

}  // namespace portaria
}  // namespace qv
