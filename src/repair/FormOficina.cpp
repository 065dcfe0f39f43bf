/*
 * Gives the workshop screens their shared parts: the unit's number box and labels, the repairs
 * tab, and the rule for leaving the number box. poeUnidade must run before the other unit methods,
 * since it creates the controls they use. The look-up itself comes from the screen, as the
 * function passed to aoSairDoNumero.
 */
#include "repair/FormOficina.h"

#include "common/Campos.h"
#include "common/Colunas.h"
#include "common/Janela.h"
#include "common/Teclado.h"
#include "repair/TelaOficina.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

FormOficina::FormOficina(QWidget* parent, const QString& nome, const QString& titulo) : QWidget(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
}

void FormOficina::poeUnidade(QWidget* quadro, QGridLayout* grade, int maximoNumero)
{
    txtCntr = novaCaixa(quadro, QStringLiteral("txtCntr"), maximoNumero);
    alvoF4(txtCntr);
    poeCampo(grade, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpCntr = rotulo(quadro, QStringLiteral("lblTpCntr"));
    poeCampo(grade, 0, 2, QStringLiteral("Tipo"), lblTpCntr);
    lblTara = rotulo(quadro, QStringLiteral("lblTara"));
    poeCampo(grade, 0, 4, QStringLiteral("Tara"), lblTara);
    lblCliente = rotulo(quadro, QStringLiteral("lblCliente"));
    poeCampo(grade, 1, 0, QStringLiteral("Armador"), lblCliente);
    lblStatus = rotulo(quadro, QStringLiteral("lblStatus"));
    poeCampo(grade, 1, 2, QStringLiteral("Status Atual"), lblStatus);
    lblTipoCarga = rotulo(quadro, QStringLiteral("lblTipoCarga"));
    poeCampo(grade, 1, 4, QStringLiteral("Tipo de Carga"), lblTipoCarga);
}

// The grid only displays the model it is given; edits are switched off.
void FormOficina::poeAbaReparos(QTabWidget* abas, QAbstractItemModel* modelo)
{
    auto* aba = new QWidget(abas);
    auto* v = new QVBoxLayout(aba);
    grdAvarias = new QTableView(aba);
    grdAvarias->setObjectName(QStringLiteral("grdAvarias"));
    grdAvarias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAvarias->setModel(modelo);
    v->addWidget(grdAvarias);
    abas->addTab(aba, QStringLiteral("Reparos"));
}

void FormOficina::aoSairDoNumero(QPushButton* sair, std::function<void()> procura)
{
    aoPerderFoco(txtCntr, [this, sair, procura = std::move(procura)](QWidget* novo) {
        // Going to Sair closes the screen without a look-up, so a wrong or half-typed number
        // cannot hold the user there.
        if (novo == sair) {
            fechaFormulario(this);
            return;
        }
        procura();
    });
}

// Type code "22G1" shows as "22G1 - " followed by the type's name or description. Unless
// `nomeInteiro`, a 40-letter client name is cut to its first 30.
void FormOficina::mostraUnidade(const dados::VisitaComNomes& v, bool nomeInteiro, bool tipoPeloNome)
{
    lblTpCntr->setText(v.typeCode + QStringLiteral(" - ") + (tipoPeloNome ? v.typeNome : v.typeDesc));
    lblTara->setText(v.tara);
    lblCliente->setText(nomeInteiro ? v.armNome : v.armNome.left(30));
    lblStatus->setText(v.statusNome);
    lblTipoCarga->setText(v.cargNome);
    janelaAoConteudo(this);
}

// The number box keeps its text; only the five labels that mostraUnidade fills are emptied.
void FormOficina::limpaUnidade()
{
    for (QLabel* l : {lblTpCntr, lblTara, lblCliente, lblStatus, lblTipoCarga})
        l->clear();
}

}  // namespace qv
