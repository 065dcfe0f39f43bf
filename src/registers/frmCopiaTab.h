#pragma once

#include "registers/EditorArmador.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// Copies the repair price table of the line open on the edit form (the origin) to another line (the
// destination), whose own table is removed first, with or without the values of the price steps. The
// copy and its log row are one transaction; the form stays open for another copy.
class frmCopiaTab : public EditorArmador {
    Q_OBJECT
public:
    explicit frmCopiaTab(frmZIRArmador* armador);

protected:
    void gravar() override;

private:
    QLabel* lblClienteOrigem;
    QLineEdit* txtCodArmador;
    ComboNome* cboArmador;
    ParCodigoNome* destino;
    QCheckBox* chkCopiaValores;
    qint64 origem_ = 0;
};

}  // namespace qv::reg
