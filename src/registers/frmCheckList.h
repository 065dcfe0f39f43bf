#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qv::reg {

// Items of the visual checklist (VISUAL_CHECK): the id is the item's code; removal marks COMPLETED;
// "Desativar" writes STATUS 1 (0 is active: what the gate screens offer, dados::itensAtivosDoCheckList);
// the registration date is the server's clock at the first save.
class frmCheckList : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmCheckList(QWidget* pai = nullptr);
};

class frmZIRCheckList : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRCheckList(FrmNavegacao* navegacao);

protected:
    QList<Valor> valores() override;

private:
    QLineEdit* txtNome;
    QPlainTextEdit* rtbDescricao;
    QCheckBox* chkDesativar;
    QLabel* lblDtCadasrtro;
};

DefinicaoNavegacao definicaoCheckList();

}  // namespace qv::reg
