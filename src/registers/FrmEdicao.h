#pragma once

#include "common/Campos.h"
#include "common/Prompt.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv::reg {

class FrmNavegacao;

// A code box tested against the table when it loses the focus, in include mode only.
struct VerificaCodigo {
    QString caixa;                 // objectName of the box
    QString coluna;                // the column it must not repeat
    QString mensagem;              // "Porto já Cadastrado !"
    bool tiraApostrofos = true;    // removes the box's apostrophes (and shows it without them) first
    bool reescreve = false;        // then writes the sought text (trimmed, capitals) back into the box
};

// Everything in which one register's edit form differs from another's in the common steps.
struct DefinicaoEdicao {
    QString nome;                  // "frmZIRPortos"
    QString titulo;                // "Cadastro de Portos"
    QString tabela;                // "PORTOS"
    QString campoId;               // "PORT_ID"
    QString rotina;                // log routine of the save: "Porto - Talvik"
    QString programa;              // log program of the save: "Porto"
    QString tituloGravar = QStringLiteral("Importante");   // title of the save's messages
    bool desabilitaNavegacao = true;   // the browse form takes no input while this form is open
    bool reposiciona = true;           // after a save the grid stands on the saved row (else its first)
    int topoTwips = 300;
    QList<VerificaCodigo> codigos;
};

// The edit form of a register: include (id 0) or alter (the grid's current row), checks, and a save
// that writes the row and its log row in one transaction and then puts the browse grid on the saved
// row. Each register's edit form is a subclass that builds its fields and says how they are filled,
// checked and written.
class FrmEdicao : public QWidget {
    Q_OBJECT
public:
    FrmEdicao(FrmNavegacao* navegacao, DefinicaoEdicao definicao, QWidget* pai = nullptr);
    ~FrmEdicao() override;

    const DefinicaoEdicao& definicao() const { return def_; }
    // Load: disables the browse form, takes the mode from it and fills the fields.
    void inicia();
    bool alteracao() const { return alteracao_; }
    // The id of the row being edited; 0 for a new row until it is saved.
    qint64 id() const { return id_; }
    FrmNavegacao* navegacao() const { return navegacao_; }
    // The browse form is going away: a later save still writes the row.
    void esqueceNavegacao() { navegacao_ = nullptr; }

protected:
    struct Valor {
        QString coluna;
        QVariant valor;   // a null QVariant writes null
    };

    // Fills the fields in alter mode (the grid's cells, the row read by id). May throw DbError.
    virtual void carregaAlteracao() = 0;
    virtual void carregaInclusao() {}
    // The save's checks, in order, each with its message and focus; false stops the save.
    virtual bool valida() = 0;
    // The columns the save writes, from the fields (normalising the boxes the register rewrites). A
    // column left out keeps its value on a changed row and is null on a new one.
    virtual QList<Valor> valores() = 0;
    // The log row's document.
    virtual QString documento() const = 0;

    // Building blocks for the subclasses.
    QVariant celula(int coluna) const;
    QString textoCelula(int coluna) const;
    void defineId(qint64 id);
    // The buttons frame (cmdGravar, cmdSair) under the given content; call once the fields exist.
    void montaJanela(QWidget* conteudo);
    QLabel* rotuloId = nullptr;      // the id label (lblID, lblTpID, ...)
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;

    void closeEvent(QCloseEvent* e) override;

private:
    void gravar();
    void verificaCodigo(const VerificaCodigo& v, QLineEdit* caixa);
    bool mostraDuplicado(const QList<Valor>& valores);
    void liberaNavegacao();

    DefinicaoEdicao def_;
    QPointer<FrmNavegacao> navegacao_;
    bool alteracao_ = false;
    bool iniciado_ = false;
    qint64 id_ = 0;
};

}  // namespace qv::reg
