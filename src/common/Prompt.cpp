#include "common/Prompt.h"

#include "common/Banco.h"
#include "common/Falha.h"
#include "common/Gravacao.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <stdexcept>

namespace qv {

namespace {

// A message waits for the user; shown while a transaction is open it would hold the rows the
// transaction locked, on every workstation, for as long as the user takes to answer. The program never
// does that: a save checks and asks first, writes, and speaks after the commit.
void recusaComTransacaoAberta(const QString& texto)
{
    if (temBanco() && banco().inTransaction())
        throw std::logic_error(("Mensagem com uma transação aberta: " + texto).toStdString());
}

// A message box takes the activation from the window the clerk is in, and closing it does not always
// give it back (the offscreen platform leaves no window active, a window manager may activate another
// one): the check that showed the message then puts the focus in its box, but the box never gets the
// keyboard (typed letters still reach it, Esc and the other form keys find no focused widget). The
// window that was active before the box is made active again once it closes, so the focus the check
// gives is real focus.
class VoltaAJanela {
public:
    VoltaAJanela() : janela_(QApplication::activeWindow()) {}
    ~VoltaAJanela()
    {
        if (!janela_ || !janela_->isVisible() || QApplication::activeWindow() == janela_)
            return;
        janela_->activateWindow();
    }
    VoltaAJanela(const VoltaAJanela&) = delete;
    VoltaAJanela& operator=(const VoltaAJanela&) = delete;

private:
    QPointer<QWidget> janela_;
};

class CaixaDeMensagem final : public Prompt {
public:
    void mostra(Icone icone, const QString& titulo, const QString& texto) override
    {
        recusaComTransacaoAberta(texto);
        VoltaAJanela volta;
        QMessageBox box(icone == Icone::Erro          ? QMessageBox::Critical
                        : icone == Icone::Informacao  ? QMessageBox::Information
                        : icone == Icone::Pergunta    ? QMessageBox::Question
                        : icone == Icone::Nenhum      ? QMessageBox::NoIcon
                                                      : QMessageBox::Warning,
                        titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
        // A busy pointer left by the handler must not hide the message.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        box.exec();
    }

    bool pergunta(const QString& titulo, const QString& texto, bool padraoSim) override
    {
        return pergunta(QMessageBox::Question, titulo, texto, padraoSim);
    }

    bool perguntaSemIcone(const QString& titulo, const QString& texto, bool padraoSim) override
    {
        return pergunta(QMessageBox::NoIcon, titulo, texto, padraoSim);
    }

private:
    bool pergunta(QMessageBox::Icon icone, const QString& titulo, const QString& texto, bool padraoSim)
    {
        recusaComTransacaoAberta(texto);
        VoltaAJanela volta;
        QMessageBox box(icone, titulo, texto, QMessageBox::NoButton, QApplication::activeWindow());
        QPushButton* sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        box.setDefaultButton(padraoSim ? sim : nao);
        box.setEscapeButton(nao);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        box.exec();
        return box.clickedButton() == sim;
    }
};

CaixaDeMensagem g_caixa;
Prompt* g_prompt = nullptr;

}  // namespace

Prompt& prompt()
{
    return g_prompt ? *g_prompt : g_caixa;
}

Prompt* definePrompt(Prompt* p)
{
    Prompt* anterior = g_prompt;
    g_prompt = p;
    return anterior;
}

namespace {

// A message is answered inside the handler that shows it, which goes on once it is answered: the
// form the user is in (where the focus is) stays while the message is up, whatever closes it
// meanwhile, and closes once the handler is through (FormularioOcupado).
class MensagemNoFormulario {
public:
    MensagemNoFormulario() : ocupado_(QApplication::focusWidget()) {}

private:
    FormularioOcupado ocupado_;
};

}  // namespace

void aviso(const QString& texto, const QString& titulo)
{
    MensagemNoFormulario m;
    prompt().mostra(Icone::Aviso, titulo, texto);
}
void informacao(const QString& texto, const QString& titulo)
{
    MensagemNoFormulario m;
    prompt().mostra(Icone::Informacao, titulo, texto);
}
void erro(const QString& texto, const QString& titulo)
{
    MensagemNoFormulario m;
    prompt().mostra(Icone::Erro, titulo, texto);
}
void mensagem(const QString& texto, const QString& titulo)
{
    MensagemNoFormulario m;
    prompt().mostra(Icone::Nenhum, titulo, texto);
}
bool pergunta(const QString& texto, const QString& titulo, bool padraoSim)
{
    MensagemNoFormulario m;
    return prompt().pergunta(titulo, texto, padraoSim);
}
bool perguntaSemIcone(const QString& texto, const QString& titulo, bool padraoSim)
{
    MensagemNoFormulario m;
    return prompt().perguntaSemIcone(titulo, texto, padraoSim);
}

namespace {

// A failure's number before its description; a check of the program's own (number -1, or no number
// at all) has none to show.
QString numeroAntesDaDescricao(int numero, const QString& descricao)
{
    return numero < 0 ? descricao : QString::number(numero) + descricao;
}

}  // namespace

QString textoDaFalha(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) {
        if (d->tipo() == db::TipoErro::Conexao)
            return kSemConexao;
        return numeroAntesDaDescricao(d->numero(), d->descricao());
    }
    if (const auto* f = dynamic_cast<const Falha*>(&e))
        return numeroAntesDaDescricao(f->numero, f->descricao);
    return QString::fromUtf8(e.what());
}

QString descricaoDaFalha(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->tipo() == db::TipoErro::Conexao ? kSemConexao : d->descricao();
    if (const auto* f = dynamic_cast<const Falha*>(&e))
        return f->descricao;
    return QString::fromUtf8(e.what());
}

void mostraFalha(const std::exception& e, const QString& titulo)
{
    erro(textoDaFalha(e), titulo);
}

}  // namespace qv
