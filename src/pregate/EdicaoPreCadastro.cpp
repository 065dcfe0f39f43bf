/*
 * Supplies the building blocks of the pre-registration edit windows: labelled controls placed on a
 * grid, definitions of the register pairs, and the checks and conversions applied to what is
 * typed. Controls get object names as they are built, so other code can find them by name. Most
 * checks follow one pattern: normalise or parse the text, and on failure show a message, put the
 * focus back on the box and return false or nothing. The list that opened a window is held
 * disabled through a guarded pointer until it is given back.
 */
#include "pregate/EdicaoPreCadastro.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Ampulheta.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "gate/dados/PreCadastroEdicao.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/frmPrincipal.h"

#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace qv::pregate {

namespace {

// A sunken panel that shows a value: never narrower than 60 pixels, and as wide as the value it shows
// (an explicit minimum width would let the layout cut a longer name).
class PainelDeValor : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return comPiso(QLabel::minimumSizeHint()); }
    QSize sizeHint() const override { return comPiso(QLabel::sizeHint()); }

private:
    // The floor is applied to both size hints, so a text needing 40 pixels gets 60 and one needing
    // 140 keeps 140.
    static QSize comPiso(QSize s)
    {
        s.setWidth(std::max(s.width(), 60));
        return s;
    }
};

// A name list whose box is as wide as the name it shows (a terminal's, a client's), never narrower
// than 180 pixels.
class ListaDeNomes : public ComboNome {
public:
    explicit ListaDeNomes(QWidget* pai) : ComboNome(pai)
    {
        // The size hints depend on the current text, so the layout must be told to ask again;
        // otherwise the box would keep the width of the earlier name.
        connect(this, &QComboBox::currentTextChanged, this, [this] { updateGeometry(); });
    }
    QSize minimumSizeHint() const override { return comNome(ComboNome::minimumSizeHint()); }
    QSize sizeHint() const override { return comNome(ComboNome::sizeHint()); }

private:
    QSize comNome(QSize s) const
    {
        QStyleOptionComboBox opcao;
        initStyleOption(&opcao);
        const QSize texto(fontMetrics().horizontalAdvance(currentText()), fontMetrics().height());
        // The style adds its own frame and arrow to the bare text width. The widest of the three
        // wins: the base hint, the 180 floor and the room the current name needs.
        s.setWidth(std::max({s.width(), 180, style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, texto, this).width()}));
        return s;
    }
};

}  // namespace

QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new PainelDeValor(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// The grid must already belong to a widget, since the new panel takes its parent from there.
QLabel* painel(QGridLayout* g, int linha, int coluna, const QString& titulo, const char* nome, int vao)
{
    QLabel* l = rotulo(g->parentWidget(), nome);
    poeCampo(g, linha, coluna, titulo, l, vao);
    return l;
}

void poePaineis(QGridLayout* g, int linha, int porLinha, std::initializer_list<Painel> paineis)
{
    int i = 0;
    for (const Painel& p : paineis) {
        // Titles and panels take alternate columns. With linha 2 and porLinha 3, the fifth panel
        // (i = 4) lands in row 2 + 4 / 3 = 3 and column 2 * 1 = 2. The assignment goes through a
        // reference, so it sets the caller's own pointer. porLinha must not be zero.
        p.alvo = painel(g, linha + i / porLinha, 2 * (i % porLinha), QString::fromUtf8(p.titulo), p.nome);
        ++i;
    }
}

QLineEdit* caixa(QGridLayout* g, int linha, int coluna, const QString& titulo, const char* nome, int maximo, int vao)
{
    QLineEdit* c = novaCaixa(g->parentWidget(), QString::fromLatin1(nome), maximo);
    poeCampo(g, linha, coluna, titulo, c, vao);
    return c;
}

ComboNome* combo(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* c = new ListaDeNomes(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setAccessibleName(acessivel);
    return c;
}

void poePar(QGridLayout* g, int linha, int coluna, const QString& titulo, const CaixaComLista& d, QLineEdit*& caixa_,
            ComboNome*& lista)
{
    // The code box is created before the list, so Qt's default tab order goes from the code to the
    // name.
    caixa_ = caixa(g, linha, coluna, titulo, d.caixa, d.maximo);
    lista = combo(g->parentWidget(), d.lista, d.acessivel);
    g->addWidget(lista, linha, coluna + 2, 1, d.vao);
}

namespace {

DefinicaoPar soComTexto(DefinicaoPar d, bool sim = true)
{
    d.soComTexto = sim;
    return d;
}

}  // namespace

DefinicaoPar parTransportadora()
{
    // The filter works by null: a carrier with any value in TRANSP_ATIVO is left out. Clients
    // follow the same rule, while depots use 1 as their active mark.
    return soComTexto({QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"),
                       QStringLiteral("TRANSP_ID"), QStringLiteral("TRANSP_ATIVO is null")});
}

DefinicaoPar parTerminal()
{
    return soComTexto({QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"),
                       QStringLiteral("TERM_ID"), QStringLiteral("TERM_COMPLETED is null")});
}

DefinicaoPar parPorto()
{
    return soComTexto({QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID")});
}

DefinicaoPar parCliente(bool sim)
{
    return soComTexto({QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"),
                       QStringLiteral("CLIENTE_ID"), QStringLiteral("CLIENTE_ATIVO is null")},
                      sim);
}

DefinicaoPar parDeposito(bool soAbertos)
{
    // soComTexto is not set here, so the depot list keeps the default of DefinicaoPar, unlike the
    // other pairs.
    return {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID"),
            soAbertos ? QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null") : QStringLiteral("DEPOT_ATIVO is not null")};
}

void habilitaPar(ParCodigoNome* par, bool sim)
{
    par->caixa()->setEnabled(sim);
    par->combo()->setEnabled(sim);
}

std::optional<qint64> idEscolhido(const ParCodigoNome* par)
{
    // Without this test a pair with no choice could be converted to 0 and be taken for a real id.
    if (!par->temEscolha())
        return std::nullopt;
    return par->id().toLongLong();
}

void mostraSeHouver(ParCodigoNome* par, const std::optional<QString>& codigo)
{
    // A missing value leaves the pair as it was; it does not clear it. The two overloads below do
    // the same, though a text that is present but empty does empty the box or panel.
    if (codigo)
        par->mostraCodigo(*codigo);
}

void mostraSeHouver(QLineEdit* caixa, const std::optional<QString>& texto)
{
    if (texto)
        caixa->setText(*texto);
}

void mostraSeHouver(QLabel* painel, const std::optional<QString>& texto)
{
    if (texto)
        painel->setText(*texto);
}

bool recusa(const QString& mensagem, QWidget* foco)
{
    aviso(mensagem);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

void mostraDataHora(QLineEdit* data, QLineEdit* hora)
{
    // The clock is read once for both boxes, so the date and hour cannot come from either side of
    // midnight.
    const QDateTime agora = banco().agoraServidor();
    data->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    hora->setText(agora.toString(QStringLiteral("HH:mm")));
}

void mostraMomento(const QDateTime& momento, QLineEdit* data, QLineEdit* hora)
{
    data->setText(momento.toString(QStringLiteral("dd/MM/yyyy")));
    hora->setText(momento.toString(QStringLiteral("HH:mm")));
}

void mostraMomento(const QDateTime& momento, QLabel* data, QLabel* hora)
{
    data->setText(momento.toString(QStringLiteral("dd/MM/yyyy")));
    hora->setText(momento.toString(QStringLiteral("HH:mm")));
}

QDateTime momento(const QLineEdit* data, const QLineEdit* hora)
{
    // An unreadable date gives an invalid moment, but a good date with an unreadable hour gives
    // midnight, as QDateTime does. That is why momentoParaGravar tests the two parts separately.
    return QDateTime(QDate::fromString(data->text(), QStringLiteral("dd/MM/yyyy")),
                     QTime::fromString(hora->text(), QStringLiteral("HH:mm")));
}

void mostraFaixa(QLabel* titulo, QLabel* faixa, const QString& texto)
{
    titulo->show();
    faixa->show();
    faixa->setText(texto.isEmpty() ? QStringLiteral("-") : texto);
}

void confereData(QLineEdit* data)
{
    const QString texto = textoMascarado(data);
    // Parsing also refuses dates that do not exist, such as 31/02/2024.
    if (texto == QLatin1String("__/__/____") || !QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
        recusa(QStringLiteral("Data Invalida !"), data);
}

std::optional<QDateTime> momentoParaGravar(QLineEdit* data, QLineEdit* hora)
{
    // The date is tested first, so when both boxes are wrong the user hears about the date and the
    // focus goes there.
    const QDate d = QDate::fromString(data->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        recusa(QStringLiteral("Data Invalida !"), data);
        return std::nullopt;
    }
    const QTime h = QTime::fromString(hora->text(), QStringLiteral("HH:mm"));
    if (!h.isValid()) {
        recusa(QStringLiteral("Hora Invalida !"), hora);
        return std::nullopt;
    }
    return QDateTime(d, h);
}

bool numeroDaCaixa(QLineEdit* caixa, const QString& rotulo, std::optional<double>& valor)
{
    // Clearing first keeps an old value from surviving a blank or refused box. True with valor
    // empty means blank, true with a value means a number was read, and false means refused.
    valor.reset();
    const QString texto = caixa->text().trimmed();
    if (texto.isEmpty())
        return true;
    valor = leNumeroSemSinal(texto);
    if (valor)
        return true;
    return recusa(QStringLiteral("Por favor informe um número válido em ") + rotulo + QStringLiteral(" !"), caixa);
}

std::optional<QString> conferePlaca(QLineEdit* caixa)
{
    const QString placa = semApostrofos(caixa->text().trimmed().toUpper());
    // The box is rewritten before the check, so what it shows and what is returned are the same
    // text: " abc-1234 " becomes "ABC-1234". The dash goes later, in placaParaGravar, which gives
    // "ABC1234".
    caixa->setText(placa);
    if (ValidaPlaca(placa))
        return placa;
    caixa->clear();
    recusa(QStringLiteral("Placa Invalida !"), caixa);
    return std::nullopt;
}

QString maiusculas(const QLineEdit* caixa)
{
    return semApostrofos(caixa->text().trimmed().toUpper());
}

QString placaParaGravar(const QLineEdit* placa)
{
    return maiusculas(placa).remove(QLatin1Char('-'));
}

QString cpfSemPontuacao(QString cpf)
{
    // For example, "111.222.333-44" becomes "11122233344". Other characters, letters included,
    // stay.
    for (const QChar ch : {QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('/'), QLatin1Char(' '), QLatin1Char(',')})
        cpf.remove(ch);
    return cpf;
}

bool aceitaCpf(QLineEdit* cpf, const QString& mensagem)
{
    if (ValidaCPF(cpf->text()))
        return true;
    aviso(mensagem);
    // Yes keeps the number in the box although ValidaCPF refused it, so true here does not mean a
    // valid CPF.
    if (pergunta(QStringLiteral("Deseja continuar com o Numero ( ") + cpf->text().trimmed() + QStringLiteral(" ) ? ")))
        return true;
    cpf->clear();
    cpf->setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<qint64> procuraMotorista(QLineEdit* cpf, QLineEdit* nome, QWidget* gravar, bool procuraSeBloqueado)
{
    Ampulheta ampulheta;
    const bool bloqueado = reg::MotoristaBloqueado(cpf->text());
    // Only the block decides this button: a CPF that is not registered ends with nothing returned
    // but leaves the button enabled.
    gravar->setEnabled(!bloqueado);
    if (bloqueado) {
        cpf->clear();
        if (!procuraSeBloqueado)
            return std::nullopt;
    }
    const auto motorista = dados::motoristaAtivoPorCpf(banco(), cpf->text());
    if (!motorista) {
        // The hourglass is taken down before the message, which waits for the user.
        ampulheta.restaura();
        aviso(QStringLiteral("CPF Não Cadastrado !"));
        cpf->clear();
        return std::nullopt;
    }
    // A null name leaves the box as it was; a blank one empties it.
    if (motorista->second)
        nome->setText(*motorista->second);
    return motorista->first;
}

void ListaEmEspera::suspende(const QString& nome, bool eAtualizar)
{
    atualizar_ = eAtualizar;
    if (frmPrincipal* p = principal())
        lista_ = p->formularioAberto(nome);
    if (!lista_)
        return;
    // Disabling the list already greys its children. The button is also disabled in its own right,
    // which in Qt outlasts the parent being enabled again, so devolve has to enable it by name.
    lista_->setEnabled(false);
    if (atualizar_)
        if (auto* atualiza = lista_->findChild<QWidget*>(QStringLiteral("cmdAtualiza")))
            atualiza->setEnabled(false);
}

void ListaEmEspera::devolve()
{
    // The guarded pointer turns null if the list was destroyed meanwhile. This can run twice, from
    // the window's close event and from the destructor; the second run just sets the same state
    // again.
    if (!lista_)
        return;
    lista_->setEnabled(true);
    if (atualizar_)
        if (auto* atualiza = lista_->findChild<QWidget*>(QStringLiteral("cmdAtualiza")))
            atualiza->setEnabled(true);
}

}  // namespace qv::pregate
