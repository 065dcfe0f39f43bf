#include "registers/FrmEdicao.h"
#include "common/Janela.h"

#include "registers/FrmNavegacao.h"
#include "common/Ampulheta.h"
#include "common/Gravacao.h"
#include "common/Preenchimento.h"
#include "shell/Formularios.h"
#include "common/Log.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::reg {

FrmEdicao::FrmEdicao(FrmNavegacao* navegacao, DefinicaoEdicao definicao, QWidget* pai)
    : QWidget(pai), def_(std::move(definicao)), tabela_(def_.tabela, def_.campoId), navegacao_(navegacao)
{
    setObjectName(def_.nome);
    setWindowTitle(def_.titulo);
    // Fixed border: closed only, never maximised or minimised.
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    preenchimento_ = new Preenchimento(this);
}

FrmEdicao::~FrmEdicao()
{
    liberaNavegacao();
}

void FrmEdicao::montaJanela(QWidget* conteudo)
{
    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), botoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdGravar->setAutoDefault(false);
    cmdSair = new QPushButton(QStringLiteral("&Sair"), botoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    cmdSair->setAutoDefault(false);
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    connect(cmdGravar, &QPushButton::clicked, this, &FrmEdicao::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    auto* l = new QVBoxLayout(this);
    l->addWidget(conteudo);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmEdicao::defineId(qint64 id)
{
    id_ = id;
    if (rotuloId)
        rotuloId->setText(id ? QString::number(id) : QString());
}

QVariant FrmEdicao::celula(int coluna) const
{
    return navegacao_ ? navegacao_->celula(coluna) : QVariant();
}

QString FrmEdicao::textoCelula(int coluna) const
{
    return celula(coluna).toString();
}

void FrmEdicao::inicia()
{
    if (iniciado_)
        return;
    iniciado_ = true;
    if (navegacao_ && def_.desabilitaNavegacao)
        navegacao_->setEnabled(false);
    alteracao_ = navegacao_ && navegacao_->modoAlteracao();
    // A repeated code is told as soon as it is typed, on a new row.
    campos.verificaUnicos(tabela_, [this] { return !alteracao_; }, kTituloPadrao);
    id_ = 0;
    if (!alteracao_) {
        carregaInclusao();
        return;
    }
    Ampulheta a(def_.ampulhetaAoCarregar);
    try {
        defineId(celula(0).toLongLong());
        const QStringList escritas = campos.colunasEscritas();
        if (!escritas.isEmpty()) {
            retrato_ = dados::RetratoLinha(def_.tabela, def_.campoId, escritas);
            retrato_.tira(banco(), id_);
            // The fields taken from the browse list show the row as the list read it: when the row
            // changed since (the list is read once), the save must not write those old texts over it.
            for (const CampoDaGrade& g : def_.colunasDaGrade) {
                if (g.valor || g.tambemDaTabela || !navegacao_)
                    continue;
                // Only a list column that shows the field itself (not another column that normally
                // holds the same value).
                const QList<ColunaGrade>& lista = navegacao_->definicao().colunas;
                if (g.coluna >= lista.size() || lista.at(g.coluna).campo.compare(g.campo, Qt::CaseInsensitive) != 0)
                    continue;
                const QVariant guardado = retrato_.valor(g.campo);
                if (guardado.metaType().id() != QMetaType::QString)
                    continue;
                const QString mostrado = textoCelula(g.coluna).trimmed();
                if (guardado.toString().trimmed() != mostrado)
                    retrato_.mostradoComo(g.campo, mostrado);
            }
        }
        carregaAlteracao();
    } catch (const std::exception& e) {
        a.restaura();
        // The form stays open with what was filled so far.
        mostraFalha(e);
    }
}

void FrmEdicao::carregaAlteracao()
{
    QStringList resto = campos.colunas();
    for (const CampoDaGrade& g : def_.colunasDaGrade) {
        if (!g.tambemDaTabela)
            resto.removeIf([&](const QString& c) { return c.compare(g.campo, Qt::CaseInsensitive) == 0; });
        const QString texto = textoCelula(g.coluna).trimmed();
        for (Campo* campo : campos.campos()) {
            if (campo->coluna().compare(g.campo, Qt::CaseInsensitive) != 0)
                continue;
            if (g.valor)
                campo->mostra(g.valor(texto));
            else
                campo->mostraDaLista(texto);
        }
    }
    linhaLida_ = true;
    if (resto.isEmpty())
        return;
    const auto linha = tabela_.le(banco(), id_, resto);
    linhaLida_ = linha.has_value();
    if (linha)
        campos.carrega(*linha);
}

bool FrmEdicao::valida()
{
    return campos.confere(def_.tituloGravar);
}

QList<FrmEdicao::Valor> FrmEdicao::valores()
{
    return campos.valores(!alteracao_);
}

QString FrmEdicao::documento() const
{
    const Campo* c = campos.campo(def_.colunaDocumento);
    if (!c)
        return {};
    if (def_.documentoComoDigitado)
        if (const auto* caixa = qobject_cast<const QLineEdit*>(c->widget()))
            return caixa->text();
    return c->valor().toString();
}

dados::Tabela::Gravado FrmEdicao::gravaLinha(db::Connection& c, const QList<Valor>& valores)
{
    return tabela_.grava(c, id_, valores);
}

void FrmEdicao::gravar()
{
    QList<Valor> vs;
    qint64 gravado = 0;
    QString doc;
    Gravacao(this, def_.tituloGravar)
        .confereLinha(retrato_)
        .verifica([&] {
            if (!valida())
                return false;
            // The log names the code as the box shows it.
            doc = documento();
            vs = valores();
            // The codes a register keeps unique are refused here too, whatever the mode: a changed row
            // may not take another row's code.
            if (const Campo* d = campos.duplicado(banco(), tabela_, id_)) {
                aviso(d->mensagemUnico(), def_.tituloGravar);
                if (d->widget())
                    d->widget()->setFocus(Qt::OtherFocusReason);
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) {
            const dados::Tabela::Gravado g = gravaLinha(c, vs);
            gravado = g.id;
            GravaLog(def_.documentoEhId ? QString::number(g.id) : doc, def_.rotina, g.incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, def_.programa);
        })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation saved the same code in between: told as the register tells a
            // repeated code.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            if (const Campo* d = campos.duplicado(banco(), tabela_, id_)) {
                if (d->widget())
                    d->widget()->setFocus(Qt::OtherFocusReason);
                return d->mensagemUnico();
            }
            return std::nullopt;
        })
        .depois([&] {
            // Saved: from here on a second Gravar changes this same row.
            id_ = gravado;
            if (navegacao_) {
                if (def_.reposiciona)
                    navegacao_->reposiciona(id_);
                else
                    navegacao_->recarrega();
            }
            fechaFormulario(this);
        })
        .executa();
}

void FrmEdicao::liberaNavegacao()
{
    if (!navegacao_)
        return;
    FrmNavegacao* n = navegacao_;
    navegacao_ = nullptr;
    if (def_.desabilitaNavegacao)
        n->setEnabled(true);
    // Back to the browse form the edit form came from.
    ativaFormulario(n);
}

void FrmEdicao::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        liberaNavegacao();
}

}  // namespace qv::reg
