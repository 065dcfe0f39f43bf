#pragma once

// The gate-out correction ("Manutenção (Saida)"): a supervisor corrects a recorded gate-out, its
// release pre-registration's date, its export seal in the seal stock and its hand-off, and re-queues its
// gate-out EDI. Built only from a visit read whole (dados::leSaidaParaCorrecao) and bound to that visit
// for its whole life.

#include "gate/manutencao/FormCorrecao.h"
#include "gate/manutencao/dados/ManutencaoSaida.h"

#include <QSet>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv {
class ComboNome;
class ParCodigoNome;
}

namespace qv::manutencao {

class frmManutSaida : public FormCorrecao {
    Q_OBJECT
public:
    explicit frmManutSaida(const dados::SaidaParaCorrecao& s, QWidget* pai = nullptr);
    // The registry's factory: the visit of repasse().CrunSelecionado read whole, else told and nullptr.
    static QWidget* cria();
    // The visit's columns the save writes: another workstation's change to any of them since the form
    // read the visit refuses the save.
    static QStringList colunasCorrigidas();

    qint64 CrunId() const { return crunId(); }
    qint64 PreCadastroId() const { return PreCadastroId_; }
    const QString& TipoLacre() const { return TipoLacre_; }
    qint64 ArmadorId() const { return ArmadorId_; }
    const QString& ClienteLacre() const { return ClienteLacre_; }

private:
    friend class FormCorrecao;   // the factory fills the form it built
    void monta();
    void preenche(const dados::SaidaParaCorrecao& s);
    void defineCondicoes(int atividade);
    void mudaAtividade();
    void confereBooking();
    void confereContrato();
    void confereLacre(QLineEdit* caixa, const QString& tipo);
    void confereDataPre(QLineEdit* caixa);
    void gravar();
    void reprocessa();

    qint64 PreCadastroId_ = 0;
    QString TipoLacre_;
    qint64 ArmadorId_ = 0;
    QString ClienteLacre_;
    // The client flag as the load read it: what a booking look-up that finds nothing leaves.
    QString clienteLacreCarregado_;
    // Where a booking look-up fills ship, ports, client and voyage: the next look-up first empties what
    // this one filled and the clerk has not typed over.
    Preenchimento* bookingDaConsulta_;
    qint64 tipoId_ = 0;
    QDateTime carimbo_;          // the gate-out's moment as loaded: the export seal's use stamp
    // The handling value as stored and as its box shows it: an untouched box writes the stored value
    // back (a null stays null, its decimals are kept).
    QVariant valorGuardado_;

    QLabel *lblNumero, *lblTpCntr, *Label23, *Label10, *lblSt;
    QLineEdit *txtAtiv, *txtVlrHandling, *rozHora, *txtDoc, *txtPlaca, *txtRg, *txtMotorista, *txtNumOleo, *txtHorimetro,
        *txtNBooking, *txtViagem, *txtNContrato, *txtLacreVent, *txtLacreInterpLona, *txtLacreLona, *txtLacreMaqui, *txtLacreTerm,
        *txtLacreExp, *txtVentilacao, *txtTemp, *txtUmidade, *rozDTPEntrada, *rozHoraPre, *txtTq01Lac01, *txtTq01Lac02,
        *txtTq02Lac01, *txtTq02Lac02, *txtEdiProcessado;
    QLineEdit *txtCodArm, *txtDepot, *txtCodTransp, *txtTerminal, *txtLeasing, *txtCodNav, *txtPortoDesc, *txtPortoFinal,
        *txtCodCliente, *txtCarga;
    ComboNome *cboArm, *cboDepot, *cboTransp, *cboTerminal, *cboLeasing, *cboNavio, *cboPortoDesc, *cboPortoFinal, *cboCliente,
        *cboCarga, *cboAtividade;
    ParCodigoNome *parArm, *parDepot, *parTransp, *parTerminal, *parLeasing, *parNavio, *parPortoDesc, *parPortoFinal, *parCliente,
        *parCarga;
    QDateEdit* DTPSaida;
    QCheckBox* chkHandling;
    QPlainTextEdit* txtObs;
    QPushButton *cmdReprocEDI, *cmdCalculoHandling, *cmdGravar, *cmdSair;
};

}  // namespace qv::manutencao
