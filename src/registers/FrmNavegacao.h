#pragma once

#include "common/dados/Tabela.h"
#include "registers/ModeloNavegacao.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace qv::reg {

class FrmEdicao;
class FrmNavegacao;

// A column of the visit table (CNTR_RUN) that may hold a register row's id, and the message that
// refuses the deletion while a visit holds it.
struct UsoRegistro {
    QString coluna;
    QString mensagem;
};

// A search box of the "Procura" frame and the grid column it searches.
struct CaixaProcura {
    QString nome;    // objectName ("txtCodigo")
    QString campo;   // the column's field ("PORT_CODE")
    QString naoEncontrado;   // this box's own not-found message; empty for the definition's
};

// Everything in which one register's browse form differs from another's.
struct DefinicaoNavegacao {
    QString nome;                   // "FrmPorto"
    QString titulo;                 // "Portos - Cadastro"
    QString grade;                  // "grdPorto"
    QString tabela;                 // "PORTOS"
    QString campoId;                // "PORT_ID"
    QString filtro;                 // list condition, e.g. "TERM_COMPLETED IS NULL"; empty for every row
    QList<ColunaGrade> colunas;     // column 0 is always the id
    int colunaOrdem = -1;           // the list's starting order; -1 the id
    QList<CaixaProcura> procuras;   // left to right
    QString naoEncontrado;          // "Porto não encontrado !"
    // A search that fails (the list cannot be read) is shown as a failure and leaves the current row
    // where it was; otherwise it is taken as not found.
    bool falhaDaProcuraMostrada = false;
    // The search boxes keep apostrophes: the typed text is matched as it is (default: they are removed
    // from the box first).
    bool procuraComApostrofos = false;
    // While the list is not open (its load failed), a search only empties its box (default: it acts
    // as on an empty list).
    bool procuraSemListaSoEsvazia = false;
    // The list is the snapshot read at load: searches and header clicks work on those rows, read again
    // only after a removal here or a save in the edit form (a small register's list).
    bool retrato = false;
    bool ordenaPeloCabecalho = true;
    // false for the forms without key handling of their own: Esc does not close them, Enter does not
    // move on from a search box, and the search boxes keep lower case as typed.
    bool teclasDoFormulario = true;
    QString botaoExcluir = QStringLiteral("cmdExcluir");
    int topoTwips = -1;             // -1: centred in the main window's client area
    bool esquerdaPelaTela = false;  // the left edge from the screen's width (not the client area's)

    // Excluir
    int colunaPergunta = 2;         // the cell the question names
    QString pergunta;               // the question up to that cell: " Confirma exclusão do Porto ( "
    bool perguntaSemCelula = false; // the question is the whole text, naming no cell
    QList<UsoRegistro> usos;        // tested in this order before a deletion
    // The deletion: the row deleted outright, or (registers whose removal is logical) these columns set.
    QList<dados::Valor> marcasExclusao;
    // Or a deletion of the register's own (a data module's), run in the same transaction: false when
    // there was nothing to delete (a row already removed, here or on another workstation), and then no
    // log row is written.
    std::function<bool(db::Connection&, qint64 id)> exclui;
    // Set: the log row is written after every confirmed deletion, also when `exclui` found nothing.
    bool registraExclusaoSempre = false;
    bool ampulhetaAoListar = true;   // the busy pointer while the list is read at opening
    bool ampulhetaAoExcluir = true;  // the busy pointer while the deletion writes
    QString registro;               // what one row is called in the refusals ("Porto", "Transportadora")
    // The row is no longer there (another workstation deleted it): this message, nothing written and
    // no log row. Empty: nothing is said.
    QString naoLocalizado;
    bool documentoEhId = false;     // log document: the id (true) or the code of column 1
    QString rotinaExclusao;         // "Porto - Talvik"
    QString programaExclusao;       // "Porto"

    std::function<FrmEdicao*(FrmNavegacao*)> criaEdicao;
};

// The browse form of a register: the grid over the register's list, the "Procura" search boxes,
// heading sort, Incluir, Alterar, Excluir and Sair. Each register's browse form is a subclass that
// only hands its definition over.
class FrmNavegacao : public QWidget {
    Q_OBJECT
public:
    explicit FrmNavegacao(DefinicaoNavegacao definicao, QWidget* pai = nullptr);
    ~FrmNavegacao() override;

    const DefinicaoNavegacao& definicao() const { return def_; }
    ModeloNavegacao* modelo() const { return modelo_; }
    QTableView* grade() const { return grade_; }
    // The open edit form, if any.
    FrmEdicao* edicao() const { return edicao_; }

    // What the edit form reads: the mode (Alterar was the last button pressed) and the cells of the
    // grid's current row, by column position.
    bool modoAlteracao() const;
    int linhaAtual() const;
    QVariant celula(int coluna) const;
    QString textoCelula(int coluna) const;

    // Makes a row the grid's current row (-1 or past the end: none).
    void vaiPara(int linha);
    // Reads the list again and stands on its first row.
    void recarrega();
    // Reads the list again and stands on the row with that id (the first row when it is not there).
    void reposiciona(qint64 id);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega();
    void procuraPelaCaixa(QLineEdit* caixa, int coluna, const QString& naoEncontrado);
    void cabecalho(int coluna);
    void incluir();
    void alterar();
    void excluir();
    void abreEdicao();
    QString usoDoRegistro(qint64 id);

    DefinicaoNavegacao def_;
    ModeloNavegacao* modelo_ = nullptr;
    QTableView* grade_ = nullptr;
    QList<QLineEdit*> caixas_;
    QString botao_;
    QPointer<FrmEdicao> edicao_;
    bool mostrado_ = false;
};

// Shows a form that another form opens: a child window of the main window when the opener is one
// (placed `topoTwips` down the client area and centred across it, or across the screen's width with
// `esquerdaPelaTela`), its own window otherwise.
void mostraFormularioFilho(QWidget* formulario, QWidget* abridor, int topoTwips, bool esquerdaPelaTela = false);

// Screen twips to pixels (15 twips a pixel at the designs' 96 dots per inch).
constexpr int pixels(int twips) { return twips / 15; }

}  // namespace qv::reg
