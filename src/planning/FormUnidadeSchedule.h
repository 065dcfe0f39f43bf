#pragma once

// The form of one unit of a ship schedule (an expected unit of a discharge, a unit put on a shipment):
// a frame of fields over Gravar and Sair, opened by the schedule's edit form over itself, which it
// reads while it lives and refreshes after a save. What each kind's fields and checks are is the
// subclass's.

#include "planning/CadeiaSchedule.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qv::plan {

class FormUnidadeSchedule : public FormularioDaCadeia {
    Q_OBJECT
public:
    // `nome` and `titulo`: the form's name and caption.
    FormUnidadeSchedule(QWidget* abridor, EdicaoDeSchedule* schedule, const QString& nome, const QString& titulo);

protected:
    virtual void gravar() = 0;

    // The opener, only while it lives.
    EdicaoDeSchedule* schedule() const { return abridor() ? schedule_ : nullptr; }
    // The frame of fields and its grid.
    QGroupBox* novoQuadro(QGridLayout*& grade);
    // Puts Gravar and Sair under the frame and wires them.
    void montaUnidade(QWidget* quadro);
    // After a save: the opener lists its units again and this form closes.
    // `numero`: the saved unit the schedule's list then stands on (empty: its first row).
    void gravado(const QString& numero = {});

    // The form of a number: owner prefix without digits, serial of digits and, on an 11-character
    // number, the ISO 6346 check digit whatever the owner. Empty when it passes.
    static QString falhaDoNumero(const QString& numero);

    QPushButton *cmdGravar = nullptr, *cmdSair = nullptr;

private:
    EdicaoDeSchedule* schedule_;
};

}  // namespace qv::plan
