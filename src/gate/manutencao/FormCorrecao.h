#pragma once

// The shape of a correction of a recorded visit (gate-in: frmManutEntrada; gate-out: frmManutSaida).
//
// A correction form is bound to the visit it loaded, never to the list's current pick: the factory
// reads the whole visit into a record first (leituraDaCorrecao) and builds the form only when that
// succeeded, so a visit the form cannot show whole is refused with one message and no form. Every
// later action (the save, the EDI buttons, the removals) acts on that CRUN_ID and, inside its
// transaction, takes the visit again (dados::tomaVisitaEmCorrecao): gone or renumbered meanwhile, it
// is refused with nothing written. After a commit the search list (frmManut) is rebuilt.
//
//     registraFormulario("frmManutEntrada", [] {
//         auto e = FormCorrecao::leituraDaCorrecao<dados::EntradaParaCorrecao>(
//             [](db::Connection& c) { return dados::leEntradaParaCorrecao(c, repasse().CrunSelecionado); });
//         return e ? new frmManutEntrada(*e) : nullptr;
//     });

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "gate/manutencao/dados/Correcao.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace qv::manutencao {

class FormCorrecao : public QWidget {
    Q_OBJECT
public:
    FormCorrecao(qint64 crunId, QString numero, QWidget* pai = nullptr);

    // The visit this form was opened for, and its number as loaded.
    qint64 crunId() const { return crunId_; }
    const QString& numeroCarregado() const { return numero_; }

    // Reads what a correction form shows; a refusal (Recusa) or failure is told and gives nullopt.
    template <class R>
    static std::optional<R> leituraDaCorrecao(const std::function<R(db::Connection&)>& le)
    {
        try {
            return le(banco());
        } catch (const Recusa& r) {
            aviso(r.mensagem());
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        return std::nullopt;
    }

    // Rebuilds the visit search list when it is open (after a committed correction).
    static void atualizaListaDeVisitas();

protected:
    // An EDI re-queue button: the question (Yes/No, "Importante !"; none when empty: already asked), then the visit's stamps set to the
    // server's clock in one transaction, with `tambem` (a log row) inside it. A visit gone meanwhile is
    // told and nothing changes. True when the stamps were committed (the caller then empties its boxes).
    bool reprocessaEdi(const QString& pergunta, const QList<dados::CarimboEdi>& carimbos,
                       const std::function<void(db::Connection&)>& tambem = {});
    // A change of its own (unlinking, removal): one transaction that takes the visit first; a refusal
    // is told. True when committed.
    bool gravaNaVisita(const std::function<void(db::Connection&)>& escreve);

private:
    qint64 crunId_;
    QString numero_;
};

}  // namespace qv::manutencao
