#pragma once

#include "common/Preenchimento.h"
#include "gate/BlocosLiberacao.h"
#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"
#include "gate/dados/Liberacoes.h"
#include "gate/dados/PreCadastros.h"
#include "gate/dados/SaidaEmbarque.h"
#include "gate/dados/Visitas.h"

#include <QDate>

#include <optional>

class QCheckBox;
class QLabel;

namespace qv {

// The shipment release ("Liberação para Embarque Vazios"): an empty leaves the depot on a truck that
// takes it to a ship, against an empty-shipment booking and the truck's release pre-registration
// ("EMB"). The container check takes up the unit's open visit (or loads one this release closed, for
// correction), the booking check ties the booking to the unit's line, the plate check finds the truck's
// pre-registration or the ship's schedule list; Gravar closes the visit (activity 12) with everything
// that hangs on it in one transaction, then prints the receipt and clears the screen.
//
// The express release (frmLibVzEmbExpress) is this screen with the differences it overrides.
class frmLibVzEmb : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmLibVzEmb(QWidget* pai = nullptr);

    // The full clear.
    void Limpa();
    // The clear that honours "Fixar os dados" (a booking the unit may not go out on).
    void LimpaParcial();
    // Release date and time from the server clock.
    void AtualizaDataHora();

    // What the last container check accepted for the number on the screen (0 / false when none).
    qint64 visitaLembrada() const { return unidade_.crunId; }
    bool emCorrecao() const { return unidade_.correcao; }
    // The truck's release pre-registration and the booking the screen holds (0 when none).
    qint64 preCadastroLembrado() const { return precadId_; }
    qint64 bookingLembrado() const { return bkgId_; }
    // What the last save wrote.
    const dados::LiberacaoEmbarqueGravada& ultimaGravacao() const { return gravada_; }

protected:
    struct Variante {
        QString nome, titulo;
        QString condicaoArmador;
    };
    frmLibVzEmb(QWidget* pai, const Variante& v);

    // --- where the express release differs
    virtual bool express() const { return false; }
    // A number that fails its form or check digit stops the look-up (else it is only told).
    virtual bool paraNoNumeroErrado() const { return true; }
    // The unit's type is taken for a visit released by another kind of gate-out too (before that test),
    // so the plate check compares the truck with the unit it came for.
    virtual bool tipoAntesDaOutraSaida() const { return false; }
    // An open visit taken up: the boxes of the previous unit emptied unless "Fixar os dados" is ticked.
    virtual void limpaAoTomarUnidade();
    // The time box when an open visit is taken up.
    virtual void horaAoTomarUnidade();
    // After the release moment passed the visit's moments: the plate and seal the visit already holds.
    virtual void depoisDosPrazos(const dados::VisitaDaLiberacao& v);
    // The release moment of a release loaded for correction.
    virtual void dataDaCorrecao(const dados::VisitaDaLiberacao& v);
    // The CPF the correction shows after the driver's.
    virtual void cpfDaCorrecao(const dados::VisitaDaLiberacao& v) { Q_UNUSED(v); }
    // A plate without an open pre-registration.
    virtual void placaSemPreCadastro(const QString& placa);
    // After the plate's one pre-registration filled the screen: the driver the ship's schedule lists.
    virtual void motoristaDaEscala(const QString& placa);
    // A booking the unit may not go out on (its segregation).
    virtual void limpaPorSegregacao() { LimpaParcial(); }
    // Limpar.
    virtual void limpar();
    // Whether Gravar asks for the depot, and lets a flat rack go without a terminal seal.
    virtual bool exigeDeposito() const { return true; }
    virtual bool flatRackSemLacre() const { return true; }
    // The clearing after a save.
    virtual void limpaAposGravar();

    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

    // The schedule's truck list for the plate: carrier, service request and driver.
    bool preencheDaEscala(const QString& placa);
    void selecionaDepositoDoUsuario();

    portaria::BlocoMotorista* mot;
    portaria::BlocoDataLiberacao* data;

    QLineEdit* txtCntr;
    QLabel* lblTpCntr;
    QLabel* lblTara;
    QCheckBox* chkFixa;
    QCheckBox* chkImpress;
    QLineEdit* txtPlaca;
    QLineEdit* txtNBooking;
    QLineEdit* txtCodTransp;
    QLineEdit* txtRg;
    QLineEdit* txtMotorista;
    QLineEdit* txtCodArm;
    QLabel* lblInter;
    QLineEdit* txtTerminal;
    QCheckBox* chkHandling;
    QLineEdit* txtCodNav;
    QLineEdit* txtViagem;
    QLineEdit* txtPortoDesc;
    QLineEdit* txtDoc;
    QLineEdit* txtDepot;
    QLineEdit* txtLacreTerm;
    QLineEdit* txtLacreMaqui;
    QPlainTextEdit* txtObs;

    ParCodigoNome* armador_;
    ParCodigoNome* terminal_;
    ParCodigoNome* navio_;
    ParCodigoNome* porto_;
    ParCodigoNome* deposito_;

private:
    void procuraContainer();
    void tomaUnidade(const dados::VisitaDaLiberacao& v);
    void carregaCorrecao(const dados::VisitaDaLiberacao& v);
    void confereBooking();
    void conferePlaca();
    void recebeCaminhao(const dados::CaminhaoPreCadastrado& k);
    // The unit's tare label, gate-in date and machinery-seal box.
    void mostraDadosDaUnidade(const dados::VisitaDaLiberacao& v);
    // A pre-registration the truck may not leave on: its refusal told; false then.
    bool aceitaPreCadastro(const dados::PreCadastroDaPlaca& p);
    void defineBooking(qint64 id, const QString& numero);
    // The booking a stored row (the schedule, a pre-registration, a release loaded for correction) names.
    void mostraBooking(qint64 id, const QString& numero, Preenchimento::Modo modo);
    void definePreCadastro(qint64 id);
    void esquece();

    // What the container check found, for the number it found it for; every check starts it afresh and
    // a change of the number forgets it.
    struct Unidade {
        QString numero;
        qint64 crunId = 0;               // the visit taken up or loaded for correction
        bool correcao = false;
        qint64 typeId = 0;
        QString typeCode, tamanho;
        qint64 armId = 0;                // the line the release is recorded against (the booking's, once accepted)
        qint64 armIdDaUnidade = 0;       // the unit's line (gate-in, or the release's in correction)
        qint64 armLibBooking = 0;
        qint64 depotId = 0;
        bool naEscala = false;
        portaria::PrazosDaVisita prazos;
        qint64 bookingConferido = 0;     // the booking the booking check accepted for this unit (0: none)
    } unidade_;
    // The truck's pre-registration, for the plate it came with; the booking, for the number shown.
    qint64 precadId_ = 0;
    QString placaDoPreCadastro_;
    qint64 bkgId_ = 0;
    QString numeroDoBooking_;

    dados::LiberacaoEmbarque liberacao_;
    dados::LiberacaoEmbarqueGravada gravada_;
};

}  // namespace qv
