#pragma once

// The shape of every gate screen (gate-ins and gate-outs): a frame holding the fields, a frame of
// buttons (Gravar and Sair at the left, Limpar at the right), the blocks of BlocosPortaria.h, the code
// and name pairs of the registers, the keyboard conventions, and one save:
//
//   Gravar -> confereGravacao()      checks and questions, nothing written; takes every value the
//                                    writes need into the form's own record
//          -> gravaMovimento(c)      one transaction: every write of the movement (data modules)
//          -> numeraMovimento(c)     last in the transaction: the interchange number
//          -> aposGravar()           after the commit: the receipt, the clearing
//
// with the database's refusals told in the form's words (traduzRecusa). A gate screen then holds only
// its own fields and rules.

#include "common/ParCodigoNome.h"
#include "gate/dados/Entradas.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv::portaria {

class BlocoContainer;
class BlocoDataHora;
class BlocoMotorista;

class FormPortaria : public QWidget {
    Q_OBJECT
public:
    // The receipt a gate screen prints after its commit (the print mode, the copies and the printer are
    // the gate documents'): the kinds of ImprimeIntercambio.
    enum class Recibo { Entrada, EntradaLocacao, EntradaLeasing, Saida, SaidaVendaLocacao, SaidaModelo2 };

protected:
    FormPortaria(QWidget* pai, const QString& nome, const QString& titulo, const QString& moldura = QStringLiteral("Recebimento"));

    // --- building the screen
    QGroupBox* fraRecebimento;
    QGridLayout* grade;
    QPushButton* cmdGravar;
    QPushButton* cmdSair;
    QPushButton* cmdLimpar;

    // A text box with its label (the label is its buddy) at (linha, coluna) of the frame's grid.
    QLineEdit* caixa(const QString& nome, int largura, int linha, int coluna, const QString& rotulo, int vao = 1);
    // Places a control created elsewhere (a block's) with its label.
    void poe(QWidget* controle, int linha, int coluna, const QString& rotulo, int vao = 1);
    // A name combo at (linha, coluna), and the pair it makes with its code box.
    ParCodigoNome* par(QLineEdit* codigo, const QString& nomeCombo, int linha, int coluna, DefinicaoPar definicao,
                       const QString& nomeAcessivel, int vao = 2);
    QCheckBox* marca(const QString& nome, const QString& texto, int linha, int coluna, int vao = 1);
    QPlainTextEdit* observacao(const QString& nome, int limite, int linha, int coluna, const QString& rotulo, int vao);
    // The order Enter and Tab walk the controls in.
    void ordem(std::initializer_list<QWidget*> controles);

    // --- the save
    void gravar();
    virtual bool confereGravacao() = 0;
    virtual void gravaMovimento(db::Connection& c) = 0;
    virtual void numeraMovimento(db::Connection& c) { Q_UNUSED(c); }
    virtual std::optional<QString> traduzRecusa(const db::DbError& e)
    {
        Q_UNUSED(e);
        return std::nullopt;
    }
    virtual void aposGravar() = 0;

    // A check of the save that fails: its message (warning, "Importante !") and the focus on the field
    // (none: the focus stays). Always false, so a check reads `return recusa(...)`.
    static bool recusa(const QString& mensagem, QWidget* foco = nullptr);

    // Checks of the save that every gate-in form makes in the same words, each called where the form's
    // own order puts it; false after the refusal was told.
    // A time of day to the minute, as the date and time boxes show it.
    static QDateTime aoMinuto(const QDateTime& d);
    // The driver: CPF typed and valid (an invalid one is cleared), name, plate typed and valid.
    static bool confereMotoristaAoGravar(BlocoMotorista& mot);
    // Tare and MGW typed, the manufacture date typed and valid (an invalid one is cleared).
    static bool confereTaraMgwFabricacao(BlocoContainer& cntr);
    // The entry's date and time: valid, and not after the server's current minute.
    static bool confereEntradaAoGravar(BlocoDataHora& quando, QDateTime& entrada);
    // The unit's number as saved (only generator sets may be short) and its tare and MGW as numbers.
    struct NumerosDaUnidade {
        QVariant tara, mgw;
    };
    static std::optional<NumerosDaUnidade> confereNumerosDaUnidade(BlocoContainer& cntr, const QString& numero);

    // The fields every gate-in form saves alike, taken from its blocks and boxes into its save record
    // (after the checks passed); the form then adds its own.
    struct CamposDaEntrada {
        const ParCodigoNome& deposito;
        const ParCodigoNome& armador;
        const BlocoContainer& cntr;
        const BlocoMotorista& mot;
        const NumerosDaUnidade& numeros;
        QString solicitacao;
        const QPlainTextEdit& observacao;
        const QCheckBox& handling;
    };
    static void preencheEntrada(dados::EntradaDaTela& e, const QString& numero, qint64 crunIdTela, const QDateTime& entrada,
                                const CamposDaEntrada& campos);

    // The visit's receipt after a committed save (the screen calls it when "Imprimir Intercambio" is
    // ticked). A print that fails is told and never undoes the save; the receipt can be printed again.
    void imprimeRecibo(qint64 crunId, Recibo recibo);
};

}  // namespace qv::portaria
