#pragma once

#include "common/Campos.h"
#include "common/Prompt.h"
#include "common/Vinculador.h"
#include "common/dados/RetratoLinha.h"
#include "common/dados/Tabela.h"

#include <QList>
#include <functional>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {
class Preenchimento;
}

namespace qv::reg {

class FrmNavegacao;

// A field that alter mode takes from the browse grid's current row: the cell's text, trimmed, shown as
// the list shows the field (a pair's code is looked up as leaving its box does).
struct CampoDaGrade {
    int coluna;       // the grid's column
    QString campo;    // the field's column ("TYPE_CODE")
    // The stored value the cell's text stands for, where the list shows another text (a flag's "SIM").
    std::function<QVariant(const QString&)> valor = {};
    // The field is read by id as well: a row still stored replaces the grid's value with its own.
    bool tambemDaTabela = false;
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
    bool ampulhetaAoCarregar = true;   // the busy pointer while a changed row is read and shown
    bool reposiciona = true;           // after a save the grid stands on the saved row (else its first)
    int topoTwips = 300;
    bool esquerdaPelaTela = false;     // the left edge from the screen's width (else the client area's)
    QString colunaDocumento;           // the field whose value is the log row's document (its code)
    bool documentoEhId = false;        // the log row's document is the saved row's id instead
    // The log row's document is the document field's box as the user left it when Gravar was pressed
    // (before the save normalises it), not the stored value.
    bool documentoComoDigitado = false;
    // Alter mode: these fields come from the browse grid's current row, in this order, and only the
    // rest is read by id; when the grid gives every field the table is not read. A row deleted
    // meanwhile then opens with the grid's values (and its save adds it again).
    QList<CampoDaGrade> colunasDaGrade;
};

// The edit form of a register: include (id 0) or alter (the grid's current row), checks, and a save
// that writes the row and its log row in one transaction and then puts the browse grid on the saved
// row. Each register's edit form is a subclass that builds its widgets and declares each field once in
// `campos` (column, conversion, mandatory message, "já cadastrado" message); the base loads the row by
// id, runs the checks, refuses a repeated unique value at the save as well as on focus loss, writes
// and logs. A subclass overrides the hooks only for what its fields cannot say.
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
    using Valor = dados::Valor;

    // Fills the fields in alter mode: by default the definition's grid fields from the grid, then every
    // other declared field from the row read by id (a row deleted meanwhile leaves those empty; a save
    // adds it again). May throw DbError.
    virtual void carregaAlteracao();
    virtual void carregaInclusao() {}
    // After the base's carregaAlteracao: whether the row was there to be read (true when the grid gave
    // every field and the table was not read).
    bool linhaLida() const { return linhaLida_; }
    // The save's checks, in order, each with its message and focus; false stops the save. By default
    // the declared fields' checks.
    virtual bool valida();
    // The columns the save writes: by default the declared fields'. A column left out keeps its value
    // on a changed row and is null on a new one.
    virtual QList<Valor> valores();
    // The log row's document: by default the value of the definition's colunaDocumento field.
    virtual QString documento() const;
    // Writes the row inside the save's transaction: by default the row of the form's id is changed,
    // or a row added when there is none.
    virtual dados::Tabela::Gravado gravaLinha(db::Connection& c, const QList<Valor>& valores);

    // The fields of the register's row.
    Vinculador campos;
    // The form's fill place (Preenchimento.h): the fields' masked and number boxes fill through it, and
    // so does a subclass's own box whose stored value it shows otherwise than stored.
    Preenchimento* preenchimento() const { return preenchimento_; }
    const dados::Tabela& tabela() const { return tabela_; }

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
    void liberaNavegacao();

    Preenchimento* preenchimento_;
    DefinicaoEdicao def_;
    dados::Tabela tabela_;
    // The changed row's written columns as they stood when the form showed them: the save is refused
    // when another workstation changed or removed the row since.
    dados::RetratoLinha retrato_;
    QPointer<FrmNavegacao> navegacao_;
    bool alteracao_ = false;
    bool iniciado_ = false;
    bool linhaLida_ = false;
    qint64 id_ = 0;
};

}  // namespace qv::reg
