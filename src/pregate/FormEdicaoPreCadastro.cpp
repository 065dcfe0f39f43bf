/*
 * Holds what the pre-registration edit windows share: naming the window, disabling the list it
 * came from, wiring register pairs and focus checks, and giving the list back on closing. The
 * derived window must create its boxes first, then call the wiring methods, because the control
 * pointers start null.
 */
#include "pregate/FormEdicaoPreCadastro.h"

#include "common/Campos.h"
#include "common/Teclado.h"
#include "common/ParCodigoNome.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

namespace qv::pregate {

FormEdicaoPreCadastro::FormEdicaoPreCadastro(QWidget* pai, const QString& nome, const QString& titulo, const QString& lista,
                                             bool eAtualizar, bool alteracao)
    : QWidget(pai), alteracao_(alteracao)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    lista_.suspende(lista, eAtualizar);
}

void FormEdicaoPreCadastro::Mostra_DataHora()
{
    mostraDataHora(rozDTPEntrada, rozHora);
}

QLabel* FormEdicaoPreCadastro::poeAgendamento(QGridLayout* g, int linha, int coluna, const QString& tituloData,
                                              const char* nomeTituloFaixa)
{
    lblDtReq = painel(g, linha, coluna, tituloData, "lblDtReq");
    lblHrReq = painel(g, linha, coluna + 2, QStringLiteral("Hora"), "lblHrReq");
    lblFaixa = rotulo(g->parentWidget(), "lblFaixa");
    // Placed by hand instead of through painel, which returns the panel and not the title; the
    // caller needs the title for mostraFaixa.
    QLabel* titulo = poeCampo(g, linha, coluna + 4, QStringLiteral("Faixa"), lblFaixa);
    titulo->setObjectName(QString::fromLatin1(nomeTituloFaixa));
    return titulo;
}

void FormEdicaoPreCadastro::ligaPares(QLineEdit* porto, ComboNome* listaPorto, bool clienteSoComTexto, bool soDepositosAbertos)
{
    cliente_ = new ParCodigoNome(txtCodCliente, cboCliente, parCliente(clienteSoComTexto));
    terminal_ = new ParCodigoNome(txtTerminal, cboTerminal, parTerminal());
    // The port's controls come as arguments because this class has no members for them.
    porto_ = new ParCodigoNome(porto, listaPorto, parPorto());
    deposito_ = new ParCodigoNome(txtDepot, cboDepot, parDeposito(soDepositosAbertos));
    transportadora_ = new ParCodigoNome(txtCodTransp, cboTransp, parTransportadora());
}

void FormEdicaoPreCadastro::ligaChecagens()
{
    // The virtual checks run when focus leaves, so each window's own version answers.
    aoPerderFoco(txtReq, [this](QWidget* novo) { requisicaoSaiu(novo); });
    aoPerderFoco(txtPlaca, [this](QWidget*) { placaSaiu(); });
    aoPerderFoco(txtRg, [this](QWidget*) { cpfSaiu(); });
    aoPerderFoco(rozDTPEntrada, [this](QWidget*) { confereData(rozDTPEntrada); });
}

// A window destroyed without a close event still frees the list, through the destructor of lista_.
void FormEdicaoPreCadastro::closeEvent(QCloseEvent* e)
{
    // Whatever closes the window gives the list back at once, without a refresh.
    lista_.devolve();
    QWidget::closeEvent(e);
}

}  // namespace qv::pregate
