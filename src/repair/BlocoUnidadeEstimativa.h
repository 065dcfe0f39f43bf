#pragma once

// The container finder the estimate screens share (the damage estimate, the sound-unit survey, the
// pre-registration estimates): an editable combo box that, left with typed text that is not one of its
// entries, lists the newest visit of every number beginning with that text ("ABCU 123456-7",
// "ABCU1234567" and "abcu.12" all read) and takes the only one at once; with none or several it stays
// open for the user's choice. The screen loads the visit on `escolhida` and reads `crunId()`; the
// visit's header for the estimate is dados::cabecalhoEstimativa.

#include <QObject>
#include <QPointer>

class QComboBox;

namespace qv {

class ProcuraVisitaEstimativa : public QObject {
    Q_OBJECT
public:
    explicit ProcuraVisitaEstimativa(QComboBox* combo);
    // What leaving the box runs (wired by the constructor; a screen may call it for a handed-over number).
    void procura();
    // The chosen visit's CRUN_ID; 0 when none is chosen.
    qint64 crunId() const;
    // While false (a visit is being loaded, the box is locked) leaving the box looks nothing up.
    void ativa(bool sim) { ativo_ = sim; }

signals:
    // An entry was chosen (by the user, or by the look-up that found exactly one).
    void escolhida();

private:
    QPointer<QComboBox> combo_;
    bool ativo_ = true;
};

}  // namespace qv
