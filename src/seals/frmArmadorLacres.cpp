/*
 * Shows the shipping lines not removed in a grid, lets the user find one by code or name, and
 * opens the seal control screen for the current row. The constructor builds the widgets and fills
 * the grid once; each search then asks only the grid and moves its current row. The chosen line
 * goes over through repasse(): abreControle writes its id, code and name there and then opens
 * frmControleLacres, whose constructor copies them, so the three values must be written before the
 * form is opened.
 */
#include "seals/frmArmadorLacres.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "registers/GradeLista.h"
#include "seals/dados/Lacres.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

frmArmadorLacres::frmArmadorLacres(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmArmadorLacres"));
    setWindowTitle(QStringLiteral("Lacres - Controle"));
    auto* raiz = new QVBoxLayout(this);

    auto* fraProcura = new QGroupBox(QStringLiteral("Procura"), this);
    auto* grade = new QGridLayout(fraProcura);
    txtCodigo = novaCaixa(fraProcura, QStringLiteral("txtCodigo"));
    txtArmador = novaCaixa(fraProcura, QStringLiteral("txtArmador"));
    poeCampo(grade, 0, 0, QStringLiteral("Código"), txtCodigo);
    poeCampo(grade, 0, 2, QStringLiteral("Nome"), txtArmador);
    raiz->addWidget(fraProcura);

    grdArmador = new reg::GradeLista(this, QStringLiteral("grdArmador"),
                                     {{QStringLiteral("ID"), QStringLiteral("ARM_ID"), true},
                                      {QStringLiteral("Código"), QStringLiteral("ARM_CODE"), false, 1200},
                                      {QStringLiteral("Nome"), QStringLiteral("ARM_NOME"), false, 5000}});
    raiz->addWidget(grdArmador, 1);
    connect(grdArmador->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        const Ampulheta ampulheta;
        grdArmador->ordenaPor(coluna);
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdConsultar = novoBotao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Alterar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    botoes->addWidget(cmdConsultar);
    botoes->addWidget(cmdSair);
    raiz->addLayout(botoes);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmArmadorLacres::abreControle);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // A search runs when its box loses the focus, and each box names the grid field it is compared
    // with.
    aoPerderFoco(txtCodigo, [this](QWidget*) { procura(txtCodigo, QStringLiteral("ARM_CODE")); });
    aoPerderFoco(txtArmador, [this](QWidget*) { procura(txtArmador, QStringLiteral("ARM_NOME")); });
    resize(560, 420);
    // Runs last because it fills the grid created above. A failed read is reported inside carrega,
    // so the picker is still built.
    carrega();
}

void frmArmadorLacres::carrega()
{
    try {
        const Ampulheta ampulheta;
        QList<QVariantMap> linhas;
        for (const dados::LinhaArmador& a : dados::armadoresDosLacres(banco()))
            linhas << QVariantMap{{QStringLiteral("ARM_ID"), a.id}, {QStringLiteral("ARM_CODE"), a.codigo}, {QStringLiteral("ARM_NOME"), a.nome}};
        grdArmador->preenche(linhas);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmArmadorLacres::procura(QLineEdit* caixa, const QString& campo)
{
    caixa->setText(semApostrofos(caixa->text()));
    // Blanks around the text and its case do not count: " abc1 " is looked up as "ABC1".
    const QString texto = caixa->text().trimmed().toUpper();
    if (texto.isEmpty())
        return;
    const int linha = grdArmador->procura(campo, texto);
    if (linha < 0) {
        aviso(QStringLiteral("Armador não encontrado !"));
        // A miss goes back to the first row, or to -1 when the grid has no row to stand on.
        grdArmador->vaiPara(grdArmador->vazia() ? -1 : 0);
    } else {
        grdArmador->vaiPara(linha);
    }
    // The emptied box takes the focus back for another try. Leaving it again finds no text and
    // returns at once, so the user is not held in it.
    caixa->clear();
    caixa->setFocus();
}

void frmArmadorLacres::abreControle()
{
    // Without a current row there is no line to hand over, and repasse() keeps what it held.
    if (grdArmador->vazia() || grdArmador->linhaAtual() < 0)
        return;
    // An open seal control screen stays on the line it was opened for: only its load reads these.
    repasse().ArmadorLacresId = grdArmador->campo(QStringLiteral("ARM_ID")).toLongLong();
    repasse().ArmadorLacresCodigo = grdArmador->campo(QStringLiteral("ARM_CODE")).toString();
    repasse().ArmadorLacresNome = grdArmador->campo(QStringLiteral("ARM_NOME")).toString();
    abreFormulario(QStringLiteral("frmControleLacres"));
}

}  // namespace qv
