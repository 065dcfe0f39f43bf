#pragma once

#include "common/Prompt.h"
#include "platform/db/Connection.h"

namespace qv::dados {
class RetratoLinha;
}

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

namespace qv {

// A refusal found inside the save's transaction (a rule checked again there, on rows another
// workstation may have changed since the form checked them): the transaction is rolled back and the
// message shown, with the focus on the field, after the rollback.
class Recusa : public std::exception {
public:
    explicit Recusa(QString mensagem, QWidget* foco = nullptr, Icone icone = Icone::Aviso)
        : mensagem_(std::move(mensagem)), texto_(mensagem_.toStdString()), foco_(foco), icone_(icone) {}
    const char* what() const noexcept override { return texto_.c_str(); }
    const QString& mensagem() const { return mensagem_; }
    QWidget* foco() const { return foco_; }
    Icone icone() const { return icone_; }

private:
    QString mensagem_;
    std::string texto_;
    QPointer<QWidget> foco_;
    Icone icone_;
};

// How one kind of database refusal is told on a form: a refusal of that kind (and, when `restricao` is
// given, whose engine text names that constraint or column) shows `mensagem`, and the focus goes to
// `foco`. The form's own words instead of the engine's.
struct TraducaoErro {
    db::TipoErro tipo = db::TipoErro::Outro;
    QString mensagem;
    QPointer<QWidget> foco;
    QString restricao;
};

// The words a refusal of the database gets when the form gave none of its own (never the engine's
// English text). A lost connection always gets its own words, whatever the form maps: nothing was
// saved.
QString mensagemPadrao(const db::DbError& e);

// The one save of every form, in three phases:
//   1. checks and questions (verifica): messages and yes/no, nothing written; false stops the save;
//   2. the writes (grava), in one transaction on the program's connection, with the data modules and
//      the shared writers (log, integration queue, counters) inside it; a deadlock or serialisation
//      failure runs the phase again from its start, a few times, before the user is told; a Recusa
//      thrown inside rolls everything back and shows its message; no message is ever shown while the
//      transaction is open;
//      shared counters go last (aoFim), so their row is held only for the commit;
//   3. after the commit (depois): the receipt, the next form, the form's own state.
// It owns the busy pointer, the rollback and the mapping of database refusals to the form's messages.
//
//     Gravacao(this)
//         .verifica([&] { return campos.confere(); })
//         .grava([&](db::Connection& c) { dados::gravaX(c, ...); GravaLog(...); })
//         .depois([&] { fechaFormulario(this); })
//         .traduz(db::TipoErro::Unicidade, QStringLiteral("Porto já Cadastrado !"), txtCode)
//         .executa();
class Gravacao {
public:
    explicit Gravacao(QWidget* formulario, QString titulo = kTituloPadrao);

    Gravacao& verifica(std::function<bool()> f);
    // The writes. The function may run more than once (after a retryable failure): it reads what it
    // writes from the form or from values taken in phase 1, and keeps no state of its own across runs.
    Gravacao& grava(std::function<void(db::Connection&)> f);
    // Writes that hold a row every workstation shares (a counter: the interchange number, an estimate
    // number): run last in the transaction, after every other write, so the shared row stays locked
    // only for the commit. Same rules as grava.
    Gravacao& aoFim(std::function<void(db::Connection&)> f);
    Gravacao& depois(std::function<void()> f);
    Gravacao& traduz(db::TipoErro tipo, QString mensagem, QWidget* foco = nullptr, QString restricao = {});
    // A mapping of the form's own, tried before the TraducaoErro list: return the message (and move the
    // focus yourself), or nullopt to fall through. It runs after the rollback, and may read the database.
    Gravacao& traduz(std::function<std::optional<QString>(const db::DbError&)> f);
    // A failure the save turns into none of its own texts is shown as its description alone (error
    // icon, under `titulo`) instead of number and description: the screens whose save says so.
    Gravacao& falhaSoDescricao(QString titulo = kTituloPadrao);
    // The pointer stays normal while the save writes (the screens whose handler shows no hourglass).
    Gravacao& semAmpulheta();
    // How to find this save in the database should its commit lose its answer (the link to the
    // server dropped while the commit was on its way, so the server may or may not have stored it):
    // answers true when the rows the writes made are there, found by their key or number, false when
    // they are not, nullopt when this save cannot be told by its rows (it changed rows that were there
    // before: saving it again does no harm, and the general message is shown). For the saves whose
    // rows no unique key would keep from being written twice. After such a loss the save
    // asks it at once: stored, the clerk is told so and the steps after the commit run; not stored,
    // the clerk is told to save again. When the server cannot be reached yet, the form's next save asks
    // it before anything else: stored, the clerk is told so, nothing is written again and the steps
    // after the commit run then (the form leaves its new row, so a further Gravar does not write it
    // twice; executa answers true); not stored, that save goes on. So it may run after executa() has returned: it keeps by value what it reads
    // (a key the writes only learn is handed in a shared value they fill in).
    Gravacao& procuraGravada(std::function<std::optional<bool>(db::Connection&)> f);
    // The connection (tests and tools; the program's connection by default).
    Gravacao& conexao(db::Connection& c);
    // A stored row this save writes over, as the screen read it to show it: inside the transaction,
    // before the writes, the row is read again and held, and a change or removal by another workstation
    // since then refuses the save (nothing written, the focus on `foco`). After the commit the snapshot
    // becomes the row as this save left it. A snapshot not taken (a new row) is not compared. May be
    // given more than once (a header and its line); the snapshot must outlive executa().
    Gravacao& confereLinha(dados::RetratoLinha& retrato, QWidget* foco = nullptr);

    // Runs the three phases. True when the writes were committed (even if an after-commit step failed).
    bool executa();

    // How many times the writes are tried on a retryable failure.
    static constexpr int kTentativas = 4;
    // A row another workstation holds is waited for in slices of this many milliseconds, the window
    // repainted between them, up to the connection's whole lock wait (ESPERA BLOQUEIO of Quorvel.ini).
    // A slice outlasts PostgreSQL's deadlock check (deadlock_timeout, 1 s by default), so that a true
    // deadlock is still found and run again as one, not taken for a plain wait.
    static constexpr int kFatiaEsperaMs = 1200;

private:
    void mostraRecusa(const db::DbError& e);
    void mostraFalhaDaGravacao(const std::exception& e);
    // What follows a stored save: the snapshots read again from `releLinhas` (a save found stored
    // after a lost commit answer; nullptr: the commit moved them on), then the steps after the commit.
    void concluiGravada(db::Connection* releLinhas);

    QPointer<QWidget> form_;
    QString titulo_;
    std::function<bool()> verifica_;
    std::function<void(db::Connection&)> grava_;
    std::function<void(db::Connection&)> aoFim_;
    std::function<void()> depois_;
    QList<TraducaoErro> traducoes_;
    std::function<std::optional<QString>(const db::DbError&)> traducaoPropria_;
    std::function<std::optional<bool>(db::Connection&)> procuraGravada_;
    bool ampulheta_ = true;
    db::Connection* conexao_ = nullptr;
    std::optional<QString> tituloDescricao_;
    struct LinhaConferida {
        dados::RetratoLinha* retrato;
        QPointer<QWidget> foco;
    };
    QList<LinhaConferida> linhas_;
};

// Keeps a form from going while a step it started runs: the steps after a save (the receipt with its
// printer dialog, the report run with its progress window) and any print a form starts. A close
// asked meanwhile, by any road (Sair, Esc, the main window closing, desktop automation, the program
// itself), waits: the main window asks `ocupado` before it lets a child window close, and the form then
// closes as soon as the last such step of it ends. Nested steps count.
//
//     FormularioOcupado ocupado(this);
//     ImprimeIntercambio(crunId, Intercambio::Entrada, {.pai = this});
class FormularioOcupado {
public:
    // Any widget of the form (the form itself, one of its controls); nullptr does nothing.
    explicit FormularioOcupado(QWidget* widget);
    ~FormularioOcupado();
    FormularioOcupado(const FormularioOcupado&) = delete;
    FormularioOcupado& operator=(const FormularioOcupado&) = delete;

    // True while a step of the form of that widget runs.
    static bool ocupado(const QWidget* widget);
    // A close asked while the form is busy: it closes (fechaFormulario) when its last step ends.
    static void fechaAoTerminar(QWidget* widget);

private:
    QPointer<QWidget> form_;
};

// What the clerk is told about a save whose commit lost its answer, once the form has found out.
inline const QString kGravadaAposQueda =
    QStringLiteral("A conexão com o banco de dados caiu ao concluir a gravação, mas os dados foram gravados !");
inline const QString kNaoGravadaAposQueda =
    QStringLiteral("A conexão com o banco de dados caiu ao concluir a gravação e os dados não foram gravados. Tente novamente !");
inline const QString kConfereAntesDeGravar =
    QStringLiteral("A conexão com o banco de dados caiu ao concluir a gravação. Antes de gravar de novo, esta tela confere "
                   "se os dados já foram gravados !");
inline const QString kAnteriorJaGravada =
    QStringLiteral("A gravação anterior desta tela já está no banco de dados (a conexão caiu ao concluí-la): nada foi gravado "
                   "de novo !");

// A shorter form for a change with no checks or after-steps of its own: the writes in one transaction,
// with the same retries, busy pointer and messages. True when committed.
bool gravaNoBanco(const std::function<void(db::Connection&)>& f, const QString& titulo = kTituloPadrao);
// The same, a failure shown as its description alone under `titulo` (Gravacao::falhaSoDescricao).
bool gravaNoBancoSoDescricao(const std::function<void(db::Connection&)>& f, const QString& titulo = kTituloPadrao);

}  // namespace qv
