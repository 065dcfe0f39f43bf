#include "planning/SubFormularioBooking.h"

#include "planning/frmZIRBooking.h"

#include <QCloseEvent>

namespace qv::plan {

SubFormularioBooking::SubFormularioBooking(frmZIRBooking* booking) : QWidget(nullptr), booking_(booking) {}

SubFormularioBooking::~SubFormularioBooking()
{
    libera();
}

void SubFormularioBooking::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        libera();
}

bool SubFormularioBooking::prendeBooking()
{
    if (!booking_)
        return false;
    booking_->setEnabled(false);
    return true;
}

void SubFormularioBooking::libera()
{
    if (!booking_)
        return;
    frmZIRBooking* b = booking_;
    booking_ = nullptr;
    b->liberaSubFormulario();
}

}  // namespace qv::plan
