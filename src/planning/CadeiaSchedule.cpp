#include "planning/CadeiaSchedule.h"

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "common/Janela.h"

#include <QCloseEvent>

namespace qv::plan {

FormularioDaCadeia::FormularioDaCadeia(QWidget* abridor) : QWidget(nullptr), abridor_(abridor)
{
    if (abridor_)
        abridor_->setEnabled(false);
}

FormularioDaCadeia::~FormularioDaCadeia()
{
    libera();
}

void FormularioDaCadeia::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        libera();
}

void FormularioDaCadeia::libera()
{
    if (!abridor_)
        return;
    QWidget* a = abridor_;
    abridor_ = nullptr;
    a->setEnabled(true);
    ativaFormulario(a);
}

void abreNaCadeia(QWidget* formulario, QWidget* abridor, int topoTwips)
{
    reg::mostraFormularioFilho(formulario, abridor, topoTwips);
}

}  // namespace qv::plan
