#pragma once

// The shape of the two workshop screens that take something of a unit's visit back with Excluir: the
// estimate's deletion and the workshop passage's cancellation. Both look up the unit's newest visit,
// show its shown revision (number, revision, original date, survey date), the revision's container
// lines and their totals by paying party, and keep the visit for the number it was found for.

#include "repair/FormOficina.h"
#include "repair/TelaOficina.h"

#include <QList>
#include <optional>

class QGroupBox;

namespace qv {

class Ampulheta;
class VisitaGuardada;

class FormExclusaoOficina : public FormOficina {
    Q_OBJECT
public:
    qint64 visitaGuardada() const;

    QLabel *lblNumero = nullptr, *lblRevisao = nullptr, *lblDtOriginal = nullptr, *lblVistoria = nullptr;
    oficina::LinhaTotais totDono, totLessor, totGeral;
    QPushButton *cmdExcluir = nullptr, *cmdSair = nullptr;

protected:
    FormExclusaoOficina(QWidget* parent, const QString& nome, const QString& titulo);

    enum class CampoRevisao { Vistoria, Numero, Revisao, DtOriginal };
    // The revision's four labels in (0,0), (0,2), (1,0) and (1,2) of `grade`, in the order given.
    void poeRevisao(QWidget* aba, QGridLayout* grade, const QList<CampoRevisao>& ordem);
    // The frame of the owner's, the lessor's and the whole totals.
    QWidget* quadroTotais(QWidget* aba);
    // Excluir and Sair, wired with the number box; builds the lines' model. Called once the number box exists.
    QGroupBox* barraExcluirSair();

    // Leaving the number box: nothing typed looks nothing up; else the number is normalised in the box,
    // the kept visit forgotten and `esquece` run; a number whose prefix or digits are wrong, or a
    // complete one whose check digit is, is refused ("Número errado !", "Digito errado !", the box
    // focused); the number goes to the clipboard, and the unit's newest visit (none: "Container já Saiu
    // do Terminal !") fills the unit's labels and is handed to `mostraVisita`.
    void procura();
    // What a new look-up empties before it tests the number.
    virtual void esquece() = 0;
    virtual void mostraVisita(db::Connection& c, const dados::VisitaComNomes& v, Ampulheta& ampulheta) = 0;
    virtual void exclui() = 0;
    // The visit's shown revision with its container lines and their totals under `regra`; false (and
    // nothing shown) without one.
    bool mostraRevisao(db::Connection& c, qint64 crunId, const dados::RegraPagador& regra);
    // The revision's labels and totals emptied.
    void limpaRevisao();
    // Excluir's first test: a number typed ("Por favor informe o numero do Container !").
    bool confereNumeroInformado();

    // The look-up trims the number box (false: it only upper-cases it).
    bool aparaCaixa_ = true;
    VisitaGuardada* visita_ = nullptr;
    oficina::ModeloLinhasReparo* linhas_ = nullptr;
};

}  // namespace qv
