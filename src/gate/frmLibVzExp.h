#pragma once

#include "gate/FormLiberacaoExportacao.h"

class QListWidget;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace qv {

class PainelArquivos;

namespace portaria {
class BlocoMotorista;
}
namespace dados {
struct CaminhaoPreCadastrado;
}

// The external export release ("Liberação para Exportação - Externo"): an empty goes out on an
// exporter's truck against an export booking (activity 11). The container check takes up the unit's
// open visit (or loads back one this release or the rental release closed, for correction); the
// plate check takes the truck's open export pre-registration (carrier, driver, appointment, MGW and
// booking); the booking check ties the booking to the unit; a reefer may leave with a genset coupled.
// The "Containers Carregados" tab lists the trucks the yard's collector loaded, the "CheckList" and
// "Fotos" tabs show the unit's recorded checklist and photos. Gravar writes the release in one
// transaction (dados::gravaLiberacaoExportacao), then prints the receipt and clears the screen.
class frmLibVzExp : public FormLiberacaoExportacao {
    Q_OBJECT
public:
    explicit frmLibVzExp(QWidget* pai = nullptr);

    // The clear: empties what the checks filled and forgets everything they accepted (the container
    // number, the depot, the print choice and the plate filter stay).
    void Limpa() override;

    // The trucks-in-yard grid: headings, then the rows (one read).
    void Mostra_Caminhao();
    void Lista_Caminhao();
    // The checklist of a visit, with its recorded items selected.
    void CheckList(qint64 crunId);

    // What the checks accepted (0 / false when none).
    qint64 visitaLembrada() const { return u_.CrunIdCntr; }
    bool emCorrecao() const { return u_.correcao; }
    qint64 bookingLembrado() const { return u_.BkgId; }
    qint64 genSetLembrado() const { return u_.CrunIdGenSet; }
    qint64 preCadastroLembrado() const { return u_.precadId; }
    qint64 agendamentoLembrado() const { return u_.AgendamentoId; }
    int linhaMarcada() const { return linhaMarcada_; }
    // The visit whose photos the "Fotos" tab lists (0: none yet).
    qint64 visitaDasFotos() const { return fotosDaVisita_; }
    // The record the last Gravar handed the save (checked by the tests after a clear).
    const dados::LiberacaoExportacao& registro() const { return liberacao_; }
    // The record as the screen would hand it now.
    dados::LiberacaoExportacao registroAtual() const;

protected:
    portaria::UnidadeExportacao& unidade() override { return u_; }
    void esquece() override;
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    void montaAbas();
    void procuraContainer(QWidget* novoFoco);
    // The checks and fills of an open visit; true when the unit was accepted.
    bool tomaUnidade(const dados::VisitaDaExportacao& v, const dados::SaidaExternaDaVisita& s);
    void carregaCorrecao(const dados::VisitaDaExportacao& v, const dados::SaidaExternaDaVisita& s);
    void mostraGenSetAcoplado(const dados::GenSetDaExportacao& g);
    void confereBooking(QWidget* novoFoco);
    // `novoFoco`: the control that takes the focus, handed on to the booking check these run.
    void conferePlaca(QWidget* novoFoco = nullptr);
    void aplicaPreCadastro(const dados::PreCadastroSaidaExportacao& p, QWidget* novoFoco = nullptr);
    void recebeCaminhao(const dados::CaminhaoPreCadastrado& k);
    void cpfRecebeFoco();
    void confereGenSet();
    void confereLacreReefer(const QString& tipo, QLineEdit* caixa);
    void conferePlacaFiltro();
    void marcaLinha(int linha);
    void escolheLinha(int linha);
    void carregaFotos(qint64 crunId);

    portaria::BlocoMotorista* mot;

    QTabWidget* SSTab1;
    QLineEdit* txtPlaca;
    QLineEdit* txtCodTransp;
    QLineEdit* txtRg;
    QLineEdit* txtMotorista;
    QLineEdit* txtDoc;
    QLabel* Label38;
    QLineEdit* txtLacreLona;
    QLabel* Label29;
    QLabel* Label18;
    QLineEdit* txtLacreVent;
    QLabel* Label30;
    QLabel* lblGenSet;
    QLabel* lblNumAgendamento;
    // GenSet tab
    QLineEdit* txtNumGen;
    QLabel* lblTpGenset;
    QLineEdit* txtNumOleo;
    QLineEdit* txtHorimetro;
    QLineEdit* txtTq01Lac01;
    QLineEdit* txtTq01Lac02;
    QLineEdit* txtTq02Lac01;
    QLineEdit* txtTq02Lac02;
    // Fotos, Containers Carregados, CheckList tabs
    PainelArquivos* fotos_ = nullptr;   // LvwImg and its preview Image1
    QPushButton* cmdAtualizar;
    QLineEdit* txtPlaca1;
    QPushButton* cmdAtualizarVeiculos;
    QTableWidget* msfStatus;
    QListWidget* lstProcessos;

    // The release in hand: what the checks accepted for the number on the screen. A new number, a
    // refusal that clears and Limpa forget all of it, so the save never takes an earlier unit's
    // visit, booking, truck or genset.
    struct Unidade : portaria::UnidadeExportacao {
        QString TipoEquipCntr;
        qint64 precadId = 0;               // the tag of txtPlaca
        qint64 AgendamentoId = 0;
        bool genSetPedido = false;         // lblGenSet "S"
        bool GenSetAcoplado = false;
        qint64 CrunIdGenSet = 0, TipoGenSetId = 0;
        QString numeroGenSet;              // the number the genset was coupled under
        bool caminhaoEscolhido = false;    // a truck handed back by the picker (txtMotorista's tag "T")
    } u_;
    // The visit and depot folder the photo list shows ("Atualizar Fotos" after a clear lists them again).
    qint64 fotosDaVisita_ = 0;
    // The visit "Atualizar Fotos" lists: the last one the container check took up, accepted or not.
    qint64 visitaDoAtualizar_ = 0;
    QString pastaFotos_;
    int linhaMarcada_ = 0;
    bool listando_ = false;
};

}  // namespace qv
