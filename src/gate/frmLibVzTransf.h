#pragma once

#include "gate/BlocosLiberacao.h"
#include "gate/FormPortaria.h"
#include "gate/dados/PreCadastros.h"
#include "gate/dados/SaidaTransferencia.h"

class QCheckBox;
class QLabel;

namespace qv {

namespace portaria {
class BlocoMotorista;
}

// The road-transfer release ("Liberação para Transferencia entre Terminais"): an empty unit handed to
// a truck that takes it by road to another terminal (activity 14), against a transfer document (a
// booking typed as "Doc.LEN/BKG").
//
// Four checks run as their fields lose the focus: the container (its newest visit decides between a
// new release, the correction of this screen's release, or a refusal), the document (its line for the
// unit's type, its balance, its shipping line or a partner of it), the truck (its "TRA" release
// pre-registration, or the picker when the plate has several) and the driver. What they accepted is
// kept for the unit, and the pre-registration with its appointment for the plate, they accepted it
// for; each container look-up starts from nothing. Gravar closes the visit with everything that hangs
// on it in one transaction, then prints the second gate-out receipt and clears the screen.
class frmLibVzTransf : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmLibVzTransf(QWidget* pai = nullptr);

    // The full clear (also after a refusal that clears the screen).
    void Limpa();

    // What the checks accepted (0 when none): the visit, the document's booking, the truck's
    // pre-registration and its export appointment, and the line the release is recorded against.
    qint64 visitaLembrada() const { return crunId_; }
    bool emCorrecao() const { return modo_ == Modo::Correcao; }
    qint64 bookingLembrado() const { return bkgId_; }
    qint64 preCadastroLembrado() const { return precadId_; }
    qint64 agendamentoLembrado() const { return agId_; }
    qint64 armadorDaLiberacao() const { return armId_; }
    // What the last save wrote.
    const dados::TransferenciaLiberada& ultimaGravacao() const { return gravada_; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    enum class Modo { Nenhum, Nova, Correcao };

    QLabel* exibe(const QString& nome, int linha, int coluna, const QString& rotulo, Qt::Alignment alinhamento, int vao = 1);

    void procuraContainer();
    void carregaNova(const dados::VisitaDaLiberacao& v);
    void carregaCorrecao(const dados::VisitaDaLiberacao& v);
    void confereDocumento();
    // The transfer document judged for the unit the look-up took up: its booking, and for a new
    // release its line for the unit's type with a balance and a line that is the unit's or a partner
    // of it. `falha` says which test refused it, `mensagem` in the document check's words.
    struct ExameDocumento {
        enum class Falha { Nenhuma, NaoCadastrado, Tipo, Saldo, Armador } falha = Falha::Nenhuma;
        qint64 bkgId = 0;
        QString mensagem;
    };
    ExameDocumento examinaDocumento(db::Connection& c, const QString& documento) const;
    void conferePlaca();
    // The plate's only pre-registration, once it may take the unit: its boxes filled and checked, its
    // booking tested for the unit. False when the booking refused it.
    bool aceitaPreCadastro(const dados::PreCadastroDaPlaca& p, const QString& placa);
    // The truck the picker hands back.
    void recebeCaminhao(const dados::CaminhaoPreCadastrado& k);
    void confereLacreVentilacao();
    void esqueceUnidade();
    void limpaAposGravar();

    portaria::BlocoMotorista* mot;
    portaria::BlocoDataLiberacao* data;

    QLineEdit* txtCntr;
    QLineEdit* txtDoc;
    QLineEdit* txtPortoDesc;
    QLineEdit* txtTerminal;
    QLineEdit* txtSolicServ;
    QLineEdit* txtLacreTerm;
    QLineEdit* txtLacreMaqui;
    QLineEdit* txtLacreVent;
    QPlainTextEdit* txtObs;
    QCheckBox* chkFixa;
    QCheckBox* chkImpress;
    QCheckBox* chkHandling;
    QLabel* lblTpCntr;
    QLabel* lblTara;
    QLabel* lblArmador;
    QLabel* lblInter;
    ParCodigoNome* porto_;
    ParCodigoNome* terminal_;

    // What the container look-up found, for the number it looked up.
    QString numeroLembrado_;
    Modo modo_ = Modo::Nenhum;
    qint64 crunId_ = 0;
    qint64 typeId_ = 0;
    QString tamanho_;
    qint64 armId_ = 0;           // the line the release is recorded against
    qint64 armIdEntrada_ = 0;    // the visit's gate-in line, the document's line is compared with
    portaria::PrazosDaVisita prazos_;
    // The document's booking the document check accepted (0: none).
    qint64 bkgId_ = 0;
    // The truck's pre-registration and its appointment, for the plate they came with.
    QString placaDoPreCadastro_;
    qint64 precadId_ = 0;
    qint64 agId_ = 0;

    dados::LiberacaoTransferencia liberacao_;
    dados::TransferenciaLiberada gravada_;
};

}  // namespace qv
