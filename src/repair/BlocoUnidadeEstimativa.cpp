#include "repair/BlocoUnidadeEstimativa.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/dados/EstimativaTela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qv {

ProcuraVisitaEstimativa::ProcuraVisitaEstimativa(QComboBox* combo, BuscaVisitasEstimativa busca)
    : QObject(combo), combo_(combo), busca_(std::move(busca))
{
    aoPerderFoco(combo, [this](QWidget*) { procura(); });
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int) { emit escolhida(); });
}

qint64 ProcuraVisitaEstimativa::crunId() const
{
    return combo_ && combo_->currentIndex() >= 0 ? combo_->currentData().toLongLong() : 0;
}

void ProcuraVisitaEstimativa::procura()
{
    if (!combo_ || !ativo_ || !combo_->isEnabled())
        return;
    const QString texto = combo_->currentText();
    if (texto.isEmpty() || combo_->findText(texto) >= 0)
        return;
    QList<dados::VisitaDaEstimativa> visitas;
    try {
        Ampulheta a;
        visitas = busca_(banco(), dados::numeroSemFormato(texto).toUpper());
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    combo_->clear();
    combo_->setEditText(QString());
    for (const dados::VisitaDaEstimativa& v : visitas)
        combo_->addItem(dados::FormataNumeroCntr(v.numero), v.crunId);
    if (visitas.size() == 1) {
        combo_->setCurrentIndex(0);
        emit escolhida();
    } else {
        combo_->setCurrentIndex(-1);
        combo_->setFocus(Qt::OtherFocusReason);
        combo_->showPopup();
    }
}

namespace {

QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

ComboNome* comboNome(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    return c;
}

}  // namespace

BlocoUnidadeEstimativa::BlocoUnidadeEstimativa(QWidget* pai, BuscaVisitasEstimativa busca)
    : QGroupBox(QStringLiteral("Dados do Container"), pai)
{
    grade = new QGridLayout(this);
    cboContainer = new QComboBox(this);
    cboContainer->setObjectName(QStringLiteral("cboContainer"));
    cboContainer->setEditable(true);
    cboContainer->setInsertPolicy(QComboBox::NoInsert);
    cboContainer->setMinimumWidth(150);
    poeCampo(grade, 0, 0, QStringLiteral("Container"), cboContainer);
    lblISO = rotulo(this, QStringLiteral("lblISO"));
    poeCampo(grade, 0, 2, QStringLiteral("Cod. ISO"), lblISO);
    lblDtEntrada = rotulo(this, QStringLiteral("lblDtEntrada"));
    poeCampo(grade, 0, 4, QStringLiteral("Dt. Entrada"), lblDtEntrada);
    rozDTManuf = novaCaixa(this, QStringLiteral("rozDTManuf"));
    defineMascara(rozDTManuf, QStringLiteral("##/####"));
    rozDTManuf->setProperty("tag", QStringLiteral("##/####"));
    rotuloFabricacao = poeCampo(grade, 1, 0, QStringLiteral("Data Manuf."), rozDTManuf);
    cboMaterial = comboNome(this, QStringLiteral("cboMaterial"));
    poeCampo(grade, 1, 2, QStringLiteral("Material"), cboMaterial);
    txtMGW = novaCaixa(this, QStringLiteral("txtMGW"), 12);
    poeCampo(grade, 1, 4, QStringLiteral("MGW"), txtMGW);
    txtCSC = novaCaixa(this, QStringLiteral("txtCSC"), 30);
    poeCampo(grade, 2, 0, QStringLiteral("C.S.C."), txtCSC);
    lblPatio = rotulo(this, QStringLiteral("lblPatio"));
    poeCampo(grade, 2, 2, QStringLiteral("Pátio"), lblPatio);
    lblAtividade = rotulo(this, QStringLiteral("lblAtividade"));
    poeCampo(grade, 2, 4, QStringLiteral("Tp. Entrada"), lblAtividade);
    txtCodCarga = novaCaixa(this, QStringLiteral("txtCodCarga"), 10);
    cboCarga = comboNome(this, QStringLiteral("cboCarga"));
    poeCampo(grade, 3, 0, QStringLiteral("Tp. Carga"), txtCodCarga);
    grade->addWidget(cboCarga, 3, 2, 1, 2);
    procura = new ProcuraVisitaEstimativa(cboContainer, std::move(busca));
}

}  // namespace qv
