#pragma once

// The edit form both kinds of ship schedule share (the discharge schedule and the shipment-of-empties
// schedule): the frame "Schedule" with its ship, voyage, line, terminal and port pairs, the tab
// "Containers" with the list of units, their totals per line and type and the buttons that open the
// form of one unit, the tab "Motoristas", and the foot's Imprimir, Gravar and Sair. What differs (the
// fields of each kind, the checks of the save, the recount) is the subclass's; the rest is here once.

#include "common/dados/RetratoLinha.h"
#include "planning/CadeiaSchedule.h"
#include "planning/dados/Schedules.h"
#include "registers/FrmEdicao.h"

#include <QPointer>

#include <functional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}

namespace qv::plan {

class FormEdicaoSchedule : public reg::FrmEdicao, public EdicaoDeSchedule {
    Q_OBJECT
public:
    FormEdicaoSchedule(reg::FrmNavegacao* navegacao, reg::DefinicaoEdicao definicao, dados::TipoSchedule tipo, QWidget* pai = nullptr);

    // EdicaoDeSchedule
    qint64 scheduleId() const override { return id(); }
    QVariant armadorId() const override;
    QString armadorNome() const override;
    QString navioNome() const override;
    QString viagem() const override;
    bool alterandoUnidade() const override { return botaoCntr_ == QLatin1String("cmdAlterar"); }
    QVariant celulaUnidade(int coluna) const override;
    void unidadeGravada(const QString& numero) override
    {
        unidadeProcurada_ = numero;
        listaCntrs();
        unidadeProcurada_.clear();
    }

    QTableWidget* gradeCntrs() const { return grdSche_Cntr; }

protected:
    // A schedule edit form's definition: the program "Schedule", 200 twips down, the browse list left
    // where it stood after a save.
    static reg::DefinicaoEdicao definicaoSchedule(const QString& nome, const QString& titulo, const QString& tabela, const QString& campoId,
                                                  const QString& rotina);

    // What each kind does itself.
    virtual void listaCntrs() = 0;
    virtual void gravar() = 0;
    virtual void imprimir() = 0;
    virtual void excluirCntr() = 0;
    virtual FormularioDaCadeia* criaFormularioCntr() = 0;
    // The voyage test of a new schedule: a schedule already holding what was typed.
    virtual bool viagemCadastrada() = 0;
    // Runs before that test; false skips it (after saying why).
    virtual bool podeTestarViagem() { return true; }

    // Building blocks, in the order a subclass uses them.
    // The frame "Schedule" and its grid.
    QGroupBox* novoQuadro(QGridLayout*& grade);
    // The pairs and boxes every schedule has, each on its row (the voyage beside another field).
    void poeNavio(QGridLayout* grade, int linha, int maximo);
    void poeArmador(QGridLayout* grade, int linha);
    void poeTerminal(QGridLayout* grade, int linha, const QString& rotulo);
    void poeViagem(QGridLayout* grade, int linha);
    void poeId(QGridLayout* grade, int linha, int coluna);

    // The four pairs: the ship and terminal lists refilled with nothing typed only when `listaVaziaCarrega`,
    // the line's list by `condicaoArmador`; the port list never with nothing typed. Also the voyage test.
    void ligaPares(const QString& condicaoArmador, bool listaVaziaCarrega, QLineEdit* txtPorto, ComboNome* cboPorto);
    // The list of units, and the tab's three buttons as a row to place.
    void criaGradeCntrs(QWidget* aba, const QStringList& titulos);
    QLayout* botoesCntr(QWidget* aba);
    // The totals per line and type, and "Total" with lblCntr (returned: the label "Total").
    QLabel* criaTotais(QWidget* aba);
    // The tab "Motoristas": the frame "Relação" with grdMotoristas.
    void poeAbaMotoristas(QTabWidget* abas);
    // The foot: Imprimir at the left, Gravar and Sair at the right (`imprimirPrimeiro`: created, and so
    // reached by Tab, before Gravar).
    QGroupBox* rodape(bool imprimirPrimeiro);
    // Stacks the frame, the tabs and the foot and wires the buttons.
    void montaSchedule(QWidget* quadro, QWidget* abas, QWidget* botoes);

    // Include mode: empty ship and voyage, quantities 0, no id, units not listed yet.
    void carregaInclusao() override;
    // The list of units (rows in the grid's column order, `colunaAtual` made current on the first), the
    // totals per line and type of this kind.
    void mostraCntrs(const QList<QStringList>& linhas, int colunaAtual);
    void mostraMotoristas(const QList<dados::Motorista>& motoristas);
    // The save: `verifica` checks and takes the values, `grava` writes; a repeated schedule is the
    // voyage's message; a save requeries the browse list and closes the form.
    void gravaSchedule(std::function<bool()> verifica, std::function<dados::Gravado(db::Connection&)> grava);
    // A save check's refusal: the message, the focus (when given), false.
    static bool recusa(const QString& texto, QWidget* foco);
    // The header's fields every schedule requires, checked in the order given, each with the kind's own
    // message; `foca`: the focus goes to the field's box.
    enum class Obrigatorio { Navio, Viagem, Armador, Terminal, Porto };
    struct Exigencia {
        Obrigatorio campo;
        QString mensagem;
        bool foca = true;
    };
    bool confereObrigatorios(std::initializer_list<Exigencia> exigencias);
    // Takes the selected unit off after the question `pergunta` + its number (column `colunaNumero`) +
    // " ) ? ", through `exclui`, and lists the units again.
    void excluiCntr(int colunaNumero, const QString& pergunta,
                    std::function<bool(db::Connection&, qint64, const QString&, const QString&)> exclui);
    // Previews a report of the schedule: file, selection on the typed parameter "Schedule", the
    // company's name as "Empresa" and the given formulas, window title.
    void imprimeSchedule(const QString& arquivo, const QString& selecao, const QString& titulo,
                         const QList<std::pair<QString, QString>>& formulas = {});
    // The unit form open over this one, if any.
    QWidget* formularioAberto() const { return cntr_.data(); }
    // The stored schedule's written columns, taken just before an alteration reads it to show it: the
    // save is refused when another workstation changed or removed the schedule since.
    void tiraRetrato(const QString& tabela, const QString& campoId, const QStringList& colunas);

    const dados::TipoSchedule tipo;
    QLineEdit *txtCodNav = nullptr, *txtViagem = nullptr, *txtCodArm = nullptr, *txtTerminal = nullptr, *txtQtd20 = nullptr,
              *txtQtd40 = nullptr;
    ComboNome *cboNavio = nullptr, *cboArm = nullptr, *cboTerminal = nullptr;
    ParCodigoNome *parNavio = nullptr, *parArm = nullptr, *parTerminal = nullptr, *parPorto = nullptr;
    QLabel *lblID = nullptr, *lblCntr = nullptr;
    QTableWidget *grdSche_Cntr = nullptr, *grdTipo = nullptr, *grdMotoristas = nullptr;
    QPushButton *cmdIncluir = nullptr, *cmdAlterar = nullptr, *cmdExcluir = nullptr, *cmdImprimir = nullptr;

private:
    void testaViagem();
    void abreCntr(const QString& botao);

    QLineEdit* txtPorto_ = nullptr;
    dados::RetratoLinha retratoSchedule_;
    QString botaoCntr_;
    QString unidadeProcurada_;   // the saved unit the list stands on when it is read again
    QPointer<QWidget> cntr_;
};

}  // namespace qv::plan
