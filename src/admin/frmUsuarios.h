#pragma once

#include "common/dados/RetratoLinha.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;
namespace reg {
class ModeloNavegacao;
}

class frmZIRUsuarios;

// The user register's browse form: the users that are not deleted (active and deactivated), the
// "Procura" boxes, Novo, Alterar, Excluir and Fechar.
class frmUsuarios : public QWidget {
    Q_OBJECT
public:
    explicit frmUsuarios(QWidget* parent = nullptr);
    ~frmUsuarios() override;

    QTableView* grade() const { return grdUsuarios; }
    reg::ModeloNavegacao* modelo() const { return modelo_; }
    // The open edit form, if any.
    frmZIRUsuarios* edicao() const { return edicao_; }
    // The id of the grid's current row; 0 when none.
    qint64 idAtual() const;
    // Reads the list again and stands on the user with that id (the first row when it is not listed).
    void recarrega(qint64 id = 0);
    // A saved user's values go into the grid's own row (a new user is added at the list's end); the
    // list is not read again and the grid stays on the row it was on.
    void mostraGravado(qint64 id, const QString& login, const QString& nome);
    // The edit form closed: the grid shows the list again (it showed nothing while a new user was
    // entered), on the row it was on.
    void edicaoFechou();

private:
    void poeNaLinha(int linha);
    void novo();
    void alterar();
    void excluir();
    void abreEdicao(qint64 id);
    void procura(QLineEdit* caixa, int coluna, QWidget* novoFoco);

    QLineEdit* txtID;
    QLineEdit* txtLogin;
    QLineEdit* txtNome;
    QTableView* grdUsuarios;
    QPushButton* cmdNovo;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdFechar;
    reg::ModeloNavegacao* modelo_ = nullptr;
    QPointer<frmZIRUsuarios> edicao_;
    int linhaAntesDoNovo_ = -1;
};

// The user register's edit form: a new user (id 0) or the user chosen in the browse form. The save
// asks its questions first and then writes the user, the profile, depot and workshop, the password
// reset, the active flag and the log row in one transaction.
class frmZIRUsuarios : public QWidget {
    Q_OBJECT
public:
    frmZIRUsuarios(frmUsuarios* navegacao, qint64 id, QWidget* parent = nullptr);
    ~frmZIRUsuarios() override;

    qint64 id() const { return id_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void carrega();
    void tiraRetrato(db::Connection& c);
    void listaPerfis();
    void verificaLogin();
    void gravar();

    QLabel* lblID;
    QLineEdit* txtLogin;
    QLineEdit* txtNome;
    QComboBox* cboAcesso;
    QLineEdit* txtDepot;
    ComboNome* cboDepot;
    QLineEdit* txtCodOfic;
    ComboNome* cboOfic;
    QCheckBox* chkSuperUsuario;
    QCheckBox* chkSenha;
    QCheckBox* chkAtivo;
    QCheckBox* chkValorEstimativa;
    QPushButton* cmdGravar;
    QPushButton* cmdFechar;
    ParCodigoNome* depot_ = nullptr;
    ParCodigoNome* oficina_ = nullptr;
    // The stored user's boxes fill through it: a login or name wider than its box is shown and saved
    // back whole while the clerk has not typed into it.
    Preenchimento* preenchimento_ = nullptr;
    QPointer<frmUsuarios> navegacao_;
    qint64 id_ = 0;
    // The user's row as this form showed it: a save over a change another workstation made since is
    // refused.
    dados::RetratoLinha retrato_;
};

}  // namespace qv
