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
//         return FormCorrecao::criaDaVisitaEscolhida<frmManutEntrada>(dados::leEntradaParaCorrecao);
//     });
//
// Both corrections check their activity, plate and driver boxes alike, keep Gravar off while a
// check fails, and test the corrected moment the same way before the save: those steps live here,
// each with the form's boxes (and where they differ, the form's rule) as arguments.

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/dados/RetratoLinha.h"
#include "gate/manutencao/dados/Correcao.h"
#include "shell/Repasse.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qv {
class Preenchimento;
class ComboNome;
class ParCodigoNome;
}

namespace qv::manutencao {

class FormCorrecao : public QWidget {
    Q_OBJECT
public:
    // `nome` is the form's objectName, `titulo` its caption.
    FormCorrecao(qint64 crunId, QString numero, const QString& nome, const QString& titulo, QWidget* pai = nullptr);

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

    // What a failure while the form fills its boxes from the visit (the code checks it runs read the
    // registers) leaves: no form at all, or the form open with what it filled until then.
    enum class FalhaAoPreencher { NaoAbre, FicaAberta };

    // The registry's factory of a correction form: the visit of repasse().CrunSelecionado read whole by
    // `le`, then the form built on it and filled (Form::preenche); a visit that cannot be read is told
    // and gives nullptr. A failure while filling is told as a failure and leaves what `falha` says.
    // Just before that read the visit's columns the form's save writes (Form::colunasCorrigidas()) are
    // taken, so that the save refuses when another workstation changed them since.
    template <class Form, class R>
    static QWidget* criaDaVisitaEscolhida(R (*le)(db::Connection&, qint64), FalhaAoPreencher falha)
    {
        const qint64 crunId = repasse().CrunSelecionado;
        dados::RetratoLinha retrato(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), Form::colunasCorrigidas());
        auto r = leituraDaCorrecao<R>([crunId, le, &retrato](db::Connection& c) {
            retrato.tira(c, crunId);
            return le(c, crunId);
        });
        if (!r)
            return nullptr;
        auto* f = new Form(*r);
        static_cast<FormCorrecao*>(f)->retrato_ = retrato;
        try {
            f->preenche(*r);
        } catch (const std::exception& e) {
            mostraFalha(e);
            if (falha == FalhaAoPreencher::NaoAbre) {
                delete f;
                return nullptr;
            }
        }
        return f;
    }

    // Rebuilds the visit search list when it is open (after a committed correction).
    static void atualizaListaDeVisitas();

protected:
    // The visit as the form read it to show it: the save hands it to Gravacao::confereLinha.
    dados::RetratoLinha retrato_;
    // Where the load (Form::preenche) fills every box from the stored visit, and the save reads the
    // stored value back whole while a box still shows it.
    Preenchimento* preenchimento_;

    // An EDI re-queue button: the question (Yes/No, "Importante !"; none when empty: already asked), then the visit's stamps set to the
    // server's clock in one transaction, with `tambem` (a log row) inside it. A visit gone meanwhile is
    // told and nothing changes. True when the stamps were committed (the caller then empties its boxes).
    bool reprocessaEdi(const QString& pergunta, const QList<dados::CarimboEdi>& carimbos,
                       const std::function<void(db::Connection&)>& tambem = {});
    // A change of its own (unlinking, removal): one transaction that takes the visit first; a refusal
    // is told. True when committed.
    bool gravaNaVisita(const std::function<void(db::Connection&)>& escreve);

    // The row of Gravar and Sair (at the left) added to `raiz`; Sair closes the form. Gravar is the
    // button the checks below switch.
    QPair<QPushButton*, QPushButton*> barraGravarSair(QBoxLayout* raiz);
    // A check that switches Gravar decides it alone: disabled when it fails, enabled when it passes,
    // whatever an earlier check decided (the check run last decides).
    void marcaFalha(bool falhou);
    // A reload enables Gravar.
    void limpaFalhas();

    // The activity chosen in the combo (its item data), 0 when none is.
    static int atividadeEscolhida(const ComboNome* cbo);
    // The combo's drop-down: the activities `lista` gives for the text typed, none selected.
    static void preencheAtividades(ComboNome* cbo, QList<QPair<int, QString>> (*lista)(db::Connection&, const QString&));
    // The activity code box on losing the focus: a code outside the form's kind (`daCorrecao` false)
    // gives "Atividade não Relacionado para Entrada !", one ATIVIDADES does not hold "Atividade não
    // Cadastrada !" (both empty the combo and the box); a valid one becomes the combo's single entry,
    // selected.
    static void confereAtividade(QLineEdit* txtAtiv, ComboNome* cbo, bool (*daCorrecao)(int));
    // The activity chosen in the combo when it differs from the code box's: written into the (then
    // disabled) box and answered; 0, nothing changed, when there is none or it is the same.
    static int novaAtividade(QLineEdit* txtAtiv, const ComboNome* cbo);

    // The plate box on losing the focus: normalised; an invalid plate gives "Placa Invalida !" and is
    // emptied (the focus goes back to it when `voltaFoco`).
    static void conferePlaca(QLineEdit* txtPlaca, bool voltaFoco);
    // The driver's CPF box on losing the focus: cleaned of punctuation; an invalid CPF is refused; a
    // blocked driver keeps Gravar disabled (check "motorista") and is emptied; an active driver with
    // that CPF puts his name and id in `txtMotorista`.
    void confereCpf(QLineEdit* txtRg, QLineEdit* txtMotorista);

    // A pick-list pair the save needs: `mensagem` when it holds no choice.
    static bool exigido(ParCodigoNome* par, const QString& mensagem);
    // The corrected moment of the visit's movement, the date picker with the time box, as the save
    // checks it: a time that is no time gives `horaInvalida` (focus to the time box), a moment after the
    // server's current minute `futuro` (focus to the picker), and with a pre-registration
    // (`precadId` above 0) a moment its rule `depoisDoPreCadastro` refuses `antesDoPreCadastro`. False
    // then; the moment goes into `momento` either way.
    struct MomentoCorrigido {
        QDateEdit* data;
        QLineEdit* hora;
        QString horaInvalida, futuro, antesDoPreCadastro;
        qint64 precadId;
        bool (*depoisDoPreCadastro)(db::Connection&, qint64, const QDateTime&);
    };
    bool confereMomento(const MomentoCorrigido& m, QDateTime& momento) const;
    // The moment a date box and a time box show together, or the stored one they were filled with
    // while both still show it (its seconds kept).
    QDateTime momentoMostrado(const QWidget* data, const QWidget* hora, const QDateTime& lido) const;
    // A text box as the save reads it: the stored text whole while the box still shows it, else `lido`.
    QString guardadoOuLido(const QWidget* caixa, const QString& lido) const;

    // The wiring of the boxes checked alike: the activity combo's drop-down (the activities of `lista`)
    // and its choice (`muda`), the plate box (`placaVoltaFoco` as conferePlaca) and the CPF box.
    void ligaCamposComuns(ComboNome* cboAtividade, QList<QPair<int, QString>> (*lista)(db::Connection&, const QString&),
                          std::function<void()> muda, QLineEdit* txtPlaca, bool placaVoltaFoco, QLineEdit* txtRg,
                          QLineEdit* txtMotorista);

private:
    // The driver the CPF check found: a new check first empties the name it wrote and the clerk has
    // not typed over, and forgets its id.
    Preenchimento* motoristaDoCpf_;
    qint64 crunId_;
    QString numero_;
    QPushButton* gravar_ = nullptr;
};

}  // namespace qv::manutencao
