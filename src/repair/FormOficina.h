#pragma once

// The shape of the workshop screens that look a unit up by its number and show one revision of its
// estimate: the workshop entry and exit, the estimate's deletion, the workshop passage's cancellation
// and the EDI reprocessing. Each has the number box (F4; 11 characters where the screen limits it) and
// the unit's type, tare, line, status and cargo in the first two rows of its frame, and the tab
// "Reparos" with the revision's lines.

#include "repair/dados/VisitaReparo.h"

#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qv {

class FormOficina : public QWidget {
    Q_OBJECT
public:
    QLineEdit* txtCntr = nullptr;
    QLabel *lblTpCntr = nullptr, *lblTara = nullptr, *lblCliente = nullptr, *lblStatus = nullptr, *lblTipoCarga = nullptr;
    QTableView* grdAvarias = nullptr;

protected:
    FormOficina(QWidget* parent, const QString& nome, const QString& titulo);

    // The number box and the unit's labels in rows 0 and 1 of `grade`, a grid of `quadro`. The box takes
    // at most `maximoNumero` characters (0: any length, the look-up then judging a longer number).
    void poeUnidade(QWidget* quadro, QGridLayout* grade, int maximoNumero);
    // The tab "Reparos": grdAvarias, read only, over `modelo`.
    void poeAbaReparos(QTabWidget* abas, QAbstractItemModel* modelo);
    // Leaving the number box for `sair` closes the window; for any other control runs `procura`.
    void aoSairDoNumero(QPushButton* sair, std::function<void()> procura);
    // The unit's labels from the visit found; the line's name cut at 30 characters unless `nomeInteiro`.
    // The type label shows the type's code and description, or its code and name (`tipoPeloNome`).
    void mostraUnidade(const dados::VisitaComNomes& v, bool nomeInteiro = true, bool tipoPeloNome = false);
    // The unit's labels emptied (the number box stays).
    void limpaUnidade();
};

}  // namespace qv
