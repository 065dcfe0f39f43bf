#pragma once

#include "common/ParCodigoNome.h"
#include "planning/dados/Instrucoes.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace qv {
class Preenchimento;
}

namespace qv::plan {

// A type entered as a code box and a name list, as the instruction screens enter container types and
// instruction types: leaving the box looks the code up (its own not-found message: the box and the
// list's text are emptied and the box takes the focus back); opening the list fills it with the types
// whose name begins with what is typed in it (every type, by name, when nothing is); choosing a name
// writes its code into the box.
class ParTipo : public QObject {
    Q_OBJECT
public:
    struct Definicao {
        std::function<std::optional<dados::TipoDaLista>(db::Connection&, const QString& codigo)> porCodigo;
        std::function<QList<dados::TipoDaLista>(db::Connection&, const QString& prefixo)> porNome;
        QString naoCadastrado;    // "Tipo de Conteiner não Cadastrado !"
    };

    ParTipo(QLineEdit* caixa, ComboNome* combo, Definicao definicao);

    // The code lookup (also what leaving the box runs). Nothing for an empty box. Found: the list holds
    // that one type, its name in upper case, chosen, and the box its code trimmed and in upper case.
    // Not found: the message, both emptied. True when found.
    bool busca();
    // Puts a code in the box and looks it up (a form's load).
    bool mostraCodigo(const QString& codigo);
    void limpa();

    // A pre-fill of a new row from a unit's register row, through the form's fill place. novaConsulta
    // stands for the place's own at each unit typed: the type the previous unit's row put in the pair
    // goes with the rest of that fill, unless the clerk typed over it. preencheNovaLinha shows the
    // row's type; an empty code (the unit has no type row) leaves the pair as novaConsulta left it.
    void novaConsulta(Preenchimento& preenchimento);
    void preencheNovaLinha(Preenchimento& preenchimento, const QString& codigo);

    bool temEscolha() const;
    qint64 id() const;
    QString codigo() const;

private:
    QPointer<QLineEdit> caixa_;
    QPointer<ComboNome> combo_;
    Definicao def_;
    bool preenchido_ = false;   // the pair shows what a register row's pre-fill put there
};

}  // namespace qv::plan
