#pragma once

#include <QString>
#include <QtGlobal>

namespace qv {

// The small values one screen hands to the screen it opens, named as the records name them: the
// caller sets the value and opens the other screen, whose load reads it (only when it was closed; an
// open screen is just brought to the front).
struct Repasse {
    QString ContainerEstimativa;   // the container the estimate screen pre-selects
    // The release pre-registration the edit form (frmZIRPreCadastro) opens from the open list: an
    // alteration of the row PreCadastroId (Alterar), or a new one (Incluir, id 0).
    bool PreCadastroAlteracao = false;
    qint64 PreCadastroId = 0;
    // The receipt pre-registration the receipt edit window (frmZIRPreCadReceb) opens from its open
    // list: an alteration of the row PreCadRecebId (Alterar), or a new one (Incluir, id 0).
    bool PreCadRecebAlteracao = false;
    qint64 PreCadRecebId = 0;
    // The shipping line the seal control screen (frmControleLacres) opens for, picked in the line
    // picker (frmArmadorLacres): id, code and name as the picker's row shows them.
    qint64 ArmadorLacresId = 0;
    QString ArmadorLacresCodigo;
    QString ArmadorLacresNome;
    // The visit (CRUN_ID) a list hands to the screen it opens: the visit search to the gate-in and
    // gate-out corrections. The opened screen keeps the visit it loaded; this value is not reset.
    qint64 CrunSelecionado = 0;
    // The activity of the movement picked in the tracking list (1 to 9 gate-in, 11 to 20 gate-out),
    // set even when no detail opens; the detail screens choose their captions by it. The container
    // inquiry writes the gate-in activity of the visit it shows.
    int AtividadeSelecionada = 0;
};

// The one set of handed-over values of the program.
Repasse& repasse();

}  // namespace qv
