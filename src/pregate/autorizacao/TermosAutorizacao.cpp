#include "pregate/autorizacao/TermosAutorizacao.h"

namespace qv::pregate {

bool enviaEmailTermo(QWidget*, const DadosEmailTermo&) { return false; }

PainelTermoPdf::PainelTermoPdf(QWidget* pai) : QWidget(pai) {}

void PainelTermoPdf::carrega(qint64, const QString&) {}

}  // namespace qv::pregate
