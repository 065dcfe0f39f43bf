#pragma once

#include "common/Vinculador.h"
#include "common/dados/RetratoLinha.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace qv {

class ComboNome;
class ParCodigoNome;
class frmZIRConf;

// The list of the configuration rows (one per depot, in principle): Incluir, Alterar, Sair.
class frmConf : public QWidget {
    Q_OBJECT
public:
    explicit frmConf(QWidget* parent = nullptr);

    QTableView* grade() const { return grdConfig; }
    frmZIRConf* edicao() const { return edicao_; }
    // Reads the list again (the edit form's save requeries it).
    void recarrega();

private:
    void abreEdicao(int id);

    QTableView* grdConfig;
    QStandardItemModel* modelo_;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdSair;
    QPointer<frmZIRConf> edicao_;
};

// The edit form of a configuration row: the company data, the copy counts, printer and folders, the
// export receipt's text, the mobile message and the targets. The save writes the row with the edited
// id and the chosen depot (a new row when the depot has none under that id) and its log row in one
// transaction.
class frmZIRConf : public QWidget {
    Q_OBJECT
public:
    frmZIRConf(frmConf* lista, int id, QWidget* parent = nullptr);
    ~frmZIRConf() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void carrega();
    void gravar();
    QLineEdit* caixa(QWidget* pai, const QString& nome, int maximo);

    Vinculador campos;
    QPointer<frmConf> lista_;
    int id_ = 0;
    ParCodigoNome* depot_ = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QLabel* lbIntercambio = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;
    // Boxes that show 0 when the stored value is null.
    QList<QLineEdit*> zeroSeNulo_;
    // The row as this form showed it: a save over another workstation's change since is refused.
    dados::RetratoLinha retrato_;
};

}  // namespace qv
