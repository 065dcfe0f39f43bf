#pragma once

#include "common/dados/RetratoLinha.h"
#include "planning/SubFormularioLeasing.h"

#include <QStringList>

class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
class Preenchimento;
}  // namespace qv

namespace qv::plan {

class frmZIROffHire;

// What the expected-unit dialog takes of the authorisation screen when it opens.
struct AberturaOffHire {
    bool alteracao = false;
    // Altering: the stored line of the current row.
    qint64 offhireId = 0;
    qint64 cntrId = 0;
    qint64 linhaId = 0;
    QString numero;
    QString tara;
    QString onHire;               // "dd/MM/yyyy" or "__/__/____"
    QString criterio;
    QStringList numerosListados;  // the numbers the unit list holds
};

// A unit expected back on an off-hire authorisation ("Cadastro dos Container de Off-Hire"): its number,
// tare and type (written to the register at once), its on-hire date and its criterion. Adding lists
// the unit on the authorisation screen (its Gravar stores the line); altering rewrites the stored line.
class frmTpCntrOffHire : public SubFormularioLeasing {
    Q_OBJECT
public:
    frmTpCntrOffHire(frmZIROffHire* autorizacao, AberturaOffHire abertura);

private:
    void carrega();
    void verificaNumero(QWidget* novo);
    void verificaData(QWidget* novo);
    void relacionar();

    AberturaOffHire ab_;
    // The stored line shown: the alteration is refused when another workstation changed it since (a
    // removed one keeps its own message).
    dados::RetratoLinha retrato_;
    Preenchimento* preenchimento_ = nullptr;   // what the altered line put in the boxes
    QPointer<frmZIROffHire> autorizacao_;
    qint64 dblCntrId = 0;

    QLineEdit* txtCntr = nullptr;
    QLineEdit* txtTara = nullptr;
    QLineEdit* rozOnHire = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtCriterio = nullptr;
    ParCodigoNome* tipo_ = nullptr;
};

}  // namespace qv::plan
