#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QLineEdit;
class QPlainTextEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// The notices shipping lines attach to ports (RESTRICAO_PORTOS), one per line and port: the list, by
// port code, and its edit form. A notice is dated by the server's clock when it is first saved; a
// change updates the notice it opened while it keeps its line and port, and adds a notice otherwise.
class frmRestPortosArmador : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmRestPortosArmador(QWidget* pai = nullptr);
};

class frmZIRRestPortosArmador : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRRestPortosArmador(FrmNavegacao* navegacao);

protected:
    bool valida() override;
    QString documento() const override;
    dados::Tabela::Gravado gravaLinha(db::Connection& c, const QList<Valor>& valores) override;

private:
    QLineEdit* txtCodArm;
    ComboNome* cboArm;
    ParCodigoNome* armador;
    QLineEdit* txtPortoOrig;
    ComboNome* cboPortoOrig;
    ParCodigoNome* porto;
    QPlainTextEdit* rctText;
};

DefinicaoNavegacao definicaoRestricoes();

}  // namespace qv::reg
