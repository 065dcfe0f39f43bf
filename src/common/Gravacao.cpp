#include "common/Gravacao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/EntradaDoUsuario.h"
#include "common/dados/RetratoLinha.h"
#include "common/Janela.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QMdiSubWindow>

#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace qv {

QString mensagemPadrao(const db::DbError& e)
{
    switch (e.tipo()) {
    case db::TipoErro::Unicidade:
        return QStringLiteral("Registro já cadastrado !");
    case db::TipoErro::ChaveEstrangeira:
        return QStringLiteral("Gravação recusada: um dos cadastros informados não existe mais, ou o registro está em uso !");
    case db::TipoErro::NaoNulo:
        return QStringLiteral("Por favor preencha todos os campos obrigatórios !");
    case db::TipoErro::Verificacao:
        return QStringLiteral("Valor não aceito pelo banco de dados !");
    case db::TipoErro::Bloqueio:
        return QStringLiteral("Os dados estão sendo alterados em outra estação. Aguarde um instante e tente novamente !");
    case db::TipoErro::Serializacao:
        return QStringLiteral("O banco de dados está ocupado com a gravação de outra estação. Tente novamente !");
    case db::TipoErro::Conexao:
        // Lost with the commit on its way, the save may be on the server: saving again blindly could
        // enter it twice.
        if (e.perdidaNoCommit())
            return QStringLiteral("A conexão com o banco de dados caiu ao concluir a gravação. Confira se os dados "
                                  "foram gravados antes de gravar de novo !");
        return QStringLiteral("Sem conexão com o banco de dados. Nada foi gravado; tente novamente !");
    case db::TipoErro::Outro:
        break;
    }
    return {};
}

namespace {

// The last save whose commit lost its answer: the form it was made from. Its next save, when refused
// because the rows are no longer as the form loaded them (or a row is already there), most likely meets
// its own earlier save, not another workstation's.
struct CommitPerdido {
    bool houve = false;
    QPointer<QWidget> form;
};
CommitPerdido& commitPerdido()
{
    static CommitPerdido c;
    return c;
}

// The saves whose commit lost its answer while the server could not be reached, one per form, with
// the way to find each of them: the form's next save asks first.
struct GravacaoAConferir {
    QPointer<QWidget> form;
    std::function<std::optional<bool>(db::Connection&)> procura;
};
QList<GravacaoAConferir>& gravacoesAConferir()
{
    static QList<GravacaoAConferir> l;
    return l;
}

// Whether a save whose commit lost its answer is in the database. Undecided while the server still
// runs the lost session with its transaction open (the link dropped on this side only): the commit sent
// on it may still come to pass, so rows not found yet do not mean the save is not stored; nor does
// waiting for the rows that session holds end before the server lets it go.
enum class AposQueda { Gravada, NaoGravada, ServidorFora, Indecisa, SemComoSaber };
AposQueda procuraAposQueda(db::Connection& c, const std::function<std::optional<bool>(db::Connection&)>& procura)
{
    try {
        // Asked before the rows: once that session is over, what the rows say is final.
        if (c.sessaoPerdidaEmTransacao())
            return AposQueda::Indecisa;
        const std::optional<bool> achada = procura(c);
        return !achada ? AposQueda::SemComoSaber : *achada ? AposQueda::Gravada : AposQueda::NaoGravada;
    } catch (const std::exception&) {
        return AposQueda::ServidorFora;
    }
}

}  // namespace

const QString kTalvezJaGravada =
    QStringLiteral("A gravação anterior desta estação pode já estar no banco de dados (a conexão caiu ao concluí-la). "
                   "Confira se os dados já foram gravados antes de gravar de novo !");

Gravacao::Gravacao(QWidget* formulario, QString titulo) : form_(formulario), titulo_(std::move(titulo)) {}

Gravacao& Gravacao::verifica(std::function<bool()> f)
{
    verifica_ = std::move(f);
    return *this;
}

Gravacao& Gravacao::grava(std::function<void(db::Connection&)> f)
{
    grava_ = std::move(f);
    return *this;
}

Gravacao& Gravacao::aoFim(std::function<void(db::Connection&)> f)
{
    aoFim_ = std::move(f);
    return *this;
}

Gravacao& Gravacao::depois(std::function<void()> f)
{
    depois_ = std::move(f);
    return *this;
}

Gravacao& Gravacao::traduz(db::TipoErro tipo, QString mensagem, QWidget* foco, QString restricao)
{
    traducoes_.append({tipo, std::move(mensagem), foco, std::move(restricao)});
    return *this;
}

Gravacao& Gravacao::traduz(std::function<std::optional<QString>(const db::DbError&)> f)
{
    traducaoPropria_ = std::move(f);
    return *this;
}

Gravacao& Gravacao::falhaSoDescricao(QString titulo)
{
    tituloDescricao_ = std::move(titulo);
    return *this;
}

Gravacao& Gravacao::semAmpulheta()
{
    ampulheta_ = false;
    return *this;
}

Gravacao& Gravacao::procuraGravada(std::function<std::optional<bool>(db::Connection&)> f)
{
    procuraGravada_ = std::move(f);
    return *this;
}

Gravacao& Gravacao::conexao(db::Connection& c)
{
    conexao_ = &c;
    return *this;
}

void Gravacao::mostraRecusa(const db::DbError& e)
{
    // A lost connection is no refusal of the form's data: every form tells it the same way (and a
    // form's own mapping, which may read the database, would only meet the same failure).
    if (e.tipo() == db::TipoErro::Conexao) {
        aviso(mensagemPadrao(e), titulo_);
        return;
    }
    if (traducaoPropria_) {
        std::optional<QString> m;
        try {
            m = traducaoPropria_(e);
        } catch (...) {
            // A mapping that cannot tell falls through to the general ones.
        }
        if (m) {
            aviso(*m, titulo_);
            return;
        }
    }
    for (const TraducaoErro& t : std::as_const(traducoes_)) {
        if (t.tipo != e.tipo())
            continue;
        if (!t.restricao.isEmpty() && !e.descricao().contains(t.restricao, Qt::CaseInsensitive))
            continue;
        aviso(t.mensagem, titulo_);
        if (t.foco)
            t.foco->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString padrao = mensagemPadrao(e);
    if (padrao.isEmpty())
        mostraFalhaDaGravacao(e);
    else
        aviso(padrao, titulo_);
}

void Gravacao::mostraFalhaDaGravacao(const std::exception& e)
{
    if (tituloDescricao_)
        erro(descricaoDaFalha(e), *tituloDescricao_);
    else
        mostraFalha(e, titulo_);
}

bool Gravacao::executa()
{
    // The form stays while its save runs (its questions and messages, the wait for a held row that
    // lets the window paint, the steps after the commit), whatever closes it meanwhile.
    FormularioOcupado ocupadoNaGravacao(form_);
    // A save of this form whose commit lost its answer, the server away since: found out first.
    QList<GravacaoAConferir>& aConferir = gravacoesAConferir();
    aConferir.removeIf([](const GravacaoAConferir& g) { return !g.form; });
    const auto pendente = std::find_if(aConferir.begin(), aConferir.end(), [&](const GravacaoAConferir& g) { return form_ && g.form == form_; });
    if (pendente != aConferir.end()) {
        AposQueda achada = AposQueda::ServidorFora;
        {
            Ampulheta ampulheta;
            try {
                achada = procuraAposQueda(conexao_ ? *conexao_ : banco(), pendente->procura);
            } catch (const std::exception&) {
            }
        }
        if (achada == AposQueda::ServidorFora) {
            aviso(QStringLiteral("Sem conexão com o banco de dados. Nada foi gravado; tente novamente !"), titulo_);
            return false;
        }
        if (achada == AposQueda::Indecisa) {
            // Writing now could store the save twice (or wait for the rows the lost session holds).
            aviso(kConfereAntesDeGravar, titulo_);
            return false;
        }
        aConferir.erase(pendente);
        if (achada == AposQueda::Gravada) {
            // The earlier save is stored: it is over, as if its commit had answered. Its steps after
            // the commit run now (the form leaves its new row: it closes or clears), so the same
            // unchanged screen saved again does not write it a second time.
            aviso(kAnteriorJaGravada, titulo_);
            concluiGravada(conexao_ ? conexao_ : &banco());
            return true;
        }
    }
    if (verifica_) {
        try {
            if (!verifica_())
                return false;
        } catch (const std::exception& e) {
            mostraFalha(e, titulo_);
            return false;
        }
    }
    db::Connection* releLinhas = nullptr;
    if (grava_ || aoFim_) {
        db::Connection* c = conexao_;
        try {
            if (!c)
                c = &banco();
        } catch (const std::exception& e) {
            mostraFalha(e, titulo_);
            return false;
        }
        // Retrying makes sense only from the start of the outermost transaction.
        const bool podeRepetir = !c->inTransaction();
        Ampulheta ampulheta(ampulheta_);
        // A held row is waited for a slice at a time, so the window keeps painting (with the wait
        // cursor) while it waits, instead of freezing inside one statement for the whole wait.
        const int esperaTotal = c->settings().esperaBloqueioMs;
        const bool fatiada = podeRepetir && esperaTotal > kFatiaEsperaMs;
        QElapsedTimer esperando;
        esperando.start();
        struct Restaura {
            db::Connection* c = nullptr;
            ~Restaura()
            {
                if (!c)
                    return;
                try {
                    c->defineEsperaBloqueio(-1);
                } catch (...) {
                }
            }
        } restaura;
        if (fatiada) {
            try {
                c->defineEsperaBloqueio(kFatiaEsperaMs);
                restaura.c = c;
            } catch (const std::exception&) {
                // The connection keeps its whole wait in one statement.
            }
        }
        // While the save waits, the window paints and the input made meanwhile is dropped: held back
        // and run once the wait is over, it would act on a form the save has changed meanwhile (a click
        // on Gravar after the release was stored asking for the container it has just cleared). Once
        // the wait is over, what came in during the last slice is dropped too, before any message of
        // the save can take it.
        std::optional<DescartaEntradaDoUsuario> descarta;
        const auto fimDaEspera = [&] {
            if (!descarta)
                return;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            descarta.reset();
        };
        CommitPerdido& perdido = commitPerdido();
        const bool depoisDoPerdido = perdido.houve && perdido.form == form_;
        perdido = {};
        bool gravadaAposQueda = false;
        QList<dados::RetratoLinha> releituras;
        for (int tentativa = 1; !gravadaAposQueda; ++tentativa) {
            try {
                c->transaction([&] {
                    for (const LinhaConferida& l : std::as_const(linhas_))
                        l.retrato->confere(*c, l.foco);
                    if (grava_)
                        grava_(*c);
                    releituras.clear();
                    for (const LinhaConferida& l : std::as_const(linhas_))
                        releituras.append(l.retrato->releitura(*c));
                    if (aoFim_)
                        aoFim_(*c);
                });
                fimDaEspera();
                for (qsizetype i = 0; i < linhas_.size() && i < releituras.size(); ++i)
                    *linhas_[i].retrato = releituras[i];
                break;
            } catch (const Recusa& r) {
                fimDaEspera();
                ampulheta.restaura();
                prompt().mostra(r.icone(), titulo_, depoisDoPerdido ? kTalvezJaGravada : r.mensagem());
                if (r.foco())
                    r.foco()->setFocus(Qt::OtherFocusReason);
                return false;
            } catch (const db::DbError& e) {
                if (e.tipo() == db::TipoErro::Bloqueio && restaura.c) {
                    qint64 resta = esperaTotal - esperando.elapsed();
                    // Rows held by the session this connection lost, which the server still runs, stay
                    // held until the server ends it: no wait of ours sees them let go.
                    if (resta > 0) {
                        try {
                            if (c->sessaoPerdidaEmTransacao())
                                resta = 0;
                        } catch (const std::exception&) {
                            resta = 0;
                        }
                    }
                    if (resta > 0) {
                        // Nothing was written (the transaction rolled back): paint, then try again,
                        // the last slice cut to what is left of the whole wait.
                        if (resta < kFatiaEsperaMs) {
                            try {
                                c->defineEsperaBloqueio(int(resta));
                            } catch (const std::exception&) {
                            }
                        }
                        if (!descarta && QCoreApplication::instance())
                            descarta.emplace(DescartaEntradaDoUsuario::Opcoes{.poupaJanelaNovaQueEspera = true});
                        QCoreApplication::processEvents(QEventLoop::AllEvents);
                        --tentativa;
                        continue;
                    }
                }
                fimDaEspera();
                if (e.repetivel() && podeRepetir && tentativa < kTentativas) {
                    // Another workstation won the race; wait a moment, a little longer each time and
                    // never in step with it, and run the whole transaction again.
                    QThread::msleep(20 * tentativa + QRandomGenerator::global()->bounded(40));
                    continue;
                }
                const AposQueda achada = e.tipo() == db::TipoErro::Conexao && e.perdidaNoCommit() && procuraGravada_
                                             ? procuraAposQueda(*c, procuraGravada_)
                                             : AposQueda::SemComoSaber;
                if (achada != AposQueda::SemComoSaber) {
                    // The form says how to find its rows: found out now, on a new session, or at
                    // the form's next save while the server stays away.
                    ampulheta.restaura();
                    switch (achada) {
                    case AposQueda::Gravada:
                        informacao(kGravadaAposQueda, titulo_);
                        gravadaAposQueda = true;
                        releLinhas = c;
                        continue;
                    case AposQueda::NaoGravada:
                        aviso(kNaoGravadaAposQueda, titulo_);
                        return false;
                    default:
                        if (form_)
                            aConferir.append({form_, procuraGravada_});
                        aviso(form_ ? kConfereAntesDeGravar : mensagemPadrao(e), titulo_);
                        return false;
                    }
                }
                ampulheta.restaura();
                if (e.tipo() == db::TipoErro::Conexao && e.perdidaNoCommit())
                    perdido = {true, form_};
                if (depoisDoPerdido && e.tipo() == db::TipoErro::Unicidade)
                    aviso(kTalvezJaGravada, titulo_);
                else
                    mostraRecusa(e);
                return false;
            } catch (const std::exception& e) {
                fimDaEspera();
                ampulheta.restaura();
                mostraFalhaDaGravacao(e);
                return false;
            }
        }
    }
    concluiGravada(releLinhas);
    return true;
}

void Gravacao::concluiGravada(db::Connection* releLinhas)
{
    // A save found stored after its commit lost its answer moved no snapshot on: they take the rows
    // as they are stored now, so the form's next save does not take its own change for another
    // workstation's.
    if (releLinhas) {
        for (const LinhaConferida& l : std::as_const(linhas_)) {
            try {
                *l.retrato = l.retrato->releitura(*releLinhas);
            } catch (const std::exception&) {
                // Unreadable now: the next save compares with what it had and tells.
            }
        }
    }
    if (!depois_)
        return;
    // The form stays until its after-commit steps are through, whatever closes it meanwhile.
    FormularioOcupado ocupado(form_);
    try {
        depois_();
    } catch (const std::exception& e) {
        mostraFalha(e, titulo_);
    }
}

namespace {

const char* const kPassosEmCurso = "qvPassosEmCurso";
const char* const kFechaAoTerminar = "qvFechaAoTerminar";

// The form a widget belongs to: the widget right under the main window's child window, or the window.
QWidget* formularioDe(const QWidget* w)
{
    while (w && !w->isWindow() && w->parentWidget() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return const_cast<QWidget*>(w);
}

}  // namespace

FormularioOcupado::FormularioOcupado(QWidget* widget) : form_(formularioDe(widget))
{
    if (form_)
        form_->setProperty(kPassosEmCurso, form_->property(kPassosEmCurso).toInt() + 1);
}

namespace {

// A close that waited for the form's steps is carried out from the event loop, once no message or
// other modal window is up: the handler that ended the last step may still be running (a message
// shown by a check returns into the check), and a form closed under it would be destroyed by the
// next message's own event loop while the handler still uses it.
void fechaQuandoLivre(const QPointer<QWidget>& form, int esperaMs)
{
    QTimer::singleShot(esperaMs, form, [form] {
        if (!form || !form->property(kFechaAoTerminar).toBool() || FormularioOcupado::ocupado(form))
            return;  // no longer asked, or a new step runs: its end carries the close out
        if (QApplication::activeModalWidget()) {
            fechaQuandoLivre(form, 50);
            return;
        }
        form->setProperty(kFechaAoTerminar, QVariant());
        fechaFormulario(form);
    });
}

}  // namespace

FormularioOcupado::~FormularioOcupado()
{
    if (!form_)
        return;
    const int restam = form_->property(kPassosEmCurso).toInt() - 1;
    form_->setProperty(kPassosEmCurso, restam > 0 ? QVariant(restam) : QVariant());
    if (restam <= 0 && form_->property(kFechaAoTerminar).toBool())
        fechaQuandoLivre(form_, 0);
}

bool FormularioOcupado::ocupado(const QWidget* widget)
{
    const QWidget* f = formularioDe(widget);
    return f && f->property(kPassosEmCurso).toInt() > 0;
}

void FormularioOcupado::fechaAoTerminar(QWidget* widget)
{
    if (QWidget* f = formularioDe(widget))
        f->setProperty(kFechaAoTerminar, true);
}

Gravacao& Gravacao::confereLinha(dados::RetratoLinha& retrato, QWidget* foco)
{
    linhas_.append({&retrato, foco});
    return *this;
}

bool gravaNoBanco(const std::function<void(db::Connection&)>& f, const QString& titulo)
{
    return Gravacao(nullptr, titulo).grava(f).executa();
}

bool gravaNoBancoSoDescricao(const std::function<void(db::Connection&)>& f, const QString& titulo)
{
    return Gravacao(nullptr, titulo).grava(f).falhaSoDescricao(titulo).executa();
}

}  // namespace qv
