#pragma once

#include "pregate/EdicaoPreCadastro.h"
#include "shell/Sessao.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QCloseEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;

namespace pregate {

// The shape of the two pre-registration edit windows (release `frmZIRPreCadastro`, receipt
// `frmZIRPreCadReceb`): the window's name and caption; the open list it was opened from, disabled while
// the window is open and given back at once by whatever closes it; whether it opened for Alterar; the
// entry date and hour from the server's clock; and the controls and register pairs both windows have
// under the same names (requisition and its appointment's date, hour and time band, container type,
// entry moment, client, terminal, port, depot, carrier, driver and plate, id, situation, Gravar, Sair).
// Each window builds and places these controls itself (EdicaoPreCadastro.h has the pieces) and keeps
// its own checks and save.
class FormEdicaoPreCadastro : public QWidget {
    Q_OBJECT
public:
    // Entry date and hour from the server's clock.
    void Mostra_DataHora();

protected:
    // `lista`: the open list's form name (its Atualizar button disabled too with `eAtualizar`);
    // `alteracao`: the list opened the window for Alterar.
    FormEdicaoPreCadastro(QWidget* pai, const QString& nome, const QString& titulo, const QString& lista, bool eAtualizar,
                          bool alteracao);

    void closeEvent(QCloseEvent* e) override;

    // The focus-loss checks both windows have, each window's own: the requisition (`novoFoco`: the
    // control that took the focus), the plate and the driver's CPF.
    virtual void requisicaoSaiu(QWidget* novoFoco) = 0;
    virtual void placaSaiu() = 0;
    virtual void cpfSaiu() = 0;
    // Wires those checks, and the entry date's, to their boxes.
    void ligaChecagens();

    // The appointment's date, hour and time band panels (lblDtReq, lblHrReq, lblFaixa) in a row from
    // (linha, coluna), two columns apart; the band's title label, named `nomeTituloFaixa`, comes back.
    QLabel* poeAgendamento(QGridLayout* g, int linha, int coluna, const QString& tituloData, const char* nomeTituloFaixa);
    // The register pairs both windows have, on their boxes; the port's boxes are the window's own.
    // `clienteSoComTexto`: the client list loads only with text typed; `soDepositosAbertos`: the
    // completed depots left out of the depot pair.
    void ligaPares(QLineEdit* porto, ComboNome* listaPorto, bool clienteSoComTexto, bool soDepositosAbertos);
    // The save's values both records take the same way: carrier, depot, the client, terminal and port
    // when chosen, plate, driver's name, entry moment and the user.
    template <class Registro>
    void tomaValoresComuns(Registro& p) const
    {
        p.transpId = transportadora_->id().toLongLong();
        p.depotId = deposito_->id().toLongLong();
        p.clienteId = idEscolhido(cliente_);
        p.termId = idEscolhido(terminal_);
        p.portId = idEscolhido(porto_);
        p.placa = placaParaGravar(txtPlaca);
        p.motorista = maiusculas(txtMotorista);
        p.data = momentoDasCaixas();
        p.usuario = sessao().UsuarioLogin;
    }
    // Shows a stored entry moment in the date and hour boxes; while they still show it, the save takes
    // it whole, its seconds included (the boxes show the minute).
    void mostraMomentoGuardado(const QDateTime& m)
    {
        momentoGuardado_ = m;
        mostraMomento(m, rozDTPEntrada, rozHora);
    }
    QDateTime momentoDasCaixas() const
    {
        const QDateTime t = momento(rozDTPEntrada, rozHora);
        const QTime h = momentoGuardado_.time();
        if (momentoGuardado_.isValid() && t == QDateTime(momentoGuardado_.date(), QTime(h.hour(), h.minute())))
            return momentoGuardado_;
        return t;
    }
    QDateTime momentoGuardado_;   // the entry moment as stored (invalid for a new row)

    bool alteracao_ = false;   // opened by Alterar: the rules that differ for an existing row read it
    ListaEmEspera lista_;      // the open list, disabled while this window is open

    // Controls both windows have (the records' names).
    QLineEdit* txtReq = nullptr;
    QLabel* lblDtReq = nullptr;
    QLabel* lblHrReq = nullptr;
    QLabel* lblFaixa = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* rozDTPEntrada = nullptr;
    QLineEdit* rozHora = nullptr;
    QCheckBox* chkImpress = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    ComboNome* cboCliente = nullptr;
    QLineEdit* txtTerminal = nullptr;
    ComboNome* cboTerminal = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QLineEdit* txtCodTransp = nullptr;
    ComboNome* cboTransp = nullptr;
    QLineEdit* txtMotorista = nullptr;
    QLineEdit* txtRg = nullptr;
    QLineEdit* txtPlaca = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblSituacao = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;

    ParCodigoNome* cliente_ = nullptr;
    ParCodigoNome* terminal_ = nullptr;
    ParCodigoNome* porto_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ParCodigoNome* transportadora_ = nullptr;
};

}  // namespace pregate
}  // namespace qv
