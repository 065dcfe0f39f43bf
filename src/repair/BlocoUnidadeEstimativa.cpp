#include "repair/BlocoUnidadeEstimativa.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/dados/EstimativaTela.h"

#include <QComboBox>

namespace qv {

ProcuraVisitaEstimativa::ProcuraVisitaEstimativa(QComboBox* combo) : QObject(combo), combo_(combo)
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
        visitas = dados::visitasParaEstimativa(banco(), dados::numeroSemFormato(texto).toUpper());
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

}  // namespace qv
