#include "registers/FrmEdicao.h"

#include "registers/FrmNavegacao.h"
#include "common/Ampulheta.h"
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
    : QWidget(pai), def_(std::move(definicao)), navegacao_(navegacao)
{
    setObjectName(def_.nome);
    setWindowTitle(def_.titulo);
    // Fixed border: closed only, never maximised or minimised.
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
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
    for (const VerificaCodigo& v : def_.codigos) {
        auto* caixa = findChild<QLineEdit*>(v.caixa);
        if (caixa)
            aoPerderFoco(caixa, [this, v, caixa](QWidget*) { verificaCodigo(v, caixa); });
    }
    id_ = 0;
    if (!alteracao_) {
        carregaInclusao();
        return;
    }
    Ampulheta a;
    try {
        defineId(celula(0).toLongLong());
        carregaAlteracao();
    } catch (const std::exception& e) {
        a.restaura();
        // The form stays open with what was filled so far.
        mostraFalha(e);
    }
}

void FrmEdicao::verificaCodigo(const VerificaCodigo& v, QLineEdit* caixa)
{
    QString texto = caixa->text();
    if (v.tiraApostrofos) {
        texto.remove(QLatin1Char('\''));
        caixa->setText(texto);
    }
    if (alteracao_ || texto.isEmpty())
        return;
    const QString valor = texto.trimmed().toUpper();
    if (v.reescreve)
        caixa->setText(valor);
    try {
        if (banco().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(def_.tabela, v.coluna), {valor}).isValid()) {
            aviso(v.mensagem);
            caixa->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

bool FrmEdicao::mostraDuplicado(const QList<Valor>& valores)
{
    // The codes a register keeps unique are also unique in the database: a code that the focus-loss
    // test did not see (a changed row, another workstation's new row) is refused there. Tell it as
    // the register tells a repeated code.
    for (const VerificaCodigo& v : def_.codigos) {
        for (const Valor& val : valores) {
            if (val.coluna.compare(v.coluna, Qt::CaseInsensitive) != 0 || val.valor.isNull() ||
                val.valor.toString().isEmpty())
                continue;
            bool repetido = false;
            try {
                repetido = banco()
                               .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ? LIMIT 1")
                                           .arg(def_.tabela, v.coluna, def_.campoId),
                                       {val.valor, id_})
                               .isValid();
            } catch (...) {
            }
            if (repetido) {
                aviso(v.mensagem, def_.tituloGravar);
                if (auto* caixa = findChild<QLineEdit*>(v.caixa))
                    caixa->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
}

void FrmEdicao::gravar()
{
    if (!valida())
        return;
    Ampulheta a;
    QList<Valor> vs;
    qint64 novoId = 0;
    try {
        vs = valores();
        db::Connection& c = banco();
        c.transaction([&] {
            const bool existe = id_ != 0 &&
                                c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(def_.tabela, def_.campoId), {id_})
                                    .isValid();
            QStringList colunas;
            QVariantList params;
            for (const Valor& v : vs) {
                colunas << v.coluna;
                params << v.valor;
            }
            QString atividade;
            if (existe) {
                QStringList sets;
                for (const QString& col : colunas)
                    sets << col + QStringLiteral(" = ?");
                params << id_;
                c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(def_.tabela, sets.join(QStringLiteral(", ")), def_.campoId),
                       params);
                novoId = id_;
                atividade = QStringLiteral("Alteracao");
            } else {
                // A new row, or a changed row that another workstation deleted meanwhile: added again.
                QStringList marcas;
                for (int i = 0; i < colunas.size(); ++i)
                    marcas << QStringLiteral("?");
                novoId = c.scalar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                                      .arg(def_.tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")),
                                           def_.campoId),
                                  params)
                             .toLongLong();
                atividade = QStringLiteral("Inclusao");
            }
            GravaLog(documento(), def_.rotina, atividade, sessao().UsuarioLogin, def_.programa);
        });
    } catch (const std::exception& e) {
        a.restaura();
        if (!mostraDuplicado(vs))
            mostraFalha(e, def_.tituloGravar);
        return;
    }
    // Saved: from here on a second Gravar changes this same row.
    id_ = novoId;
    try {
        if (navegacao_) {
            if (def_.reposiciona)
                navegacao_->reposiciona(id_);
            else
                navegacao_->recarrega();
        }
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e, def_.tituloGravar);
        return;
    }
    a.restaura();
    fechaFormulario(this);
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
    if (auto* sub = qobject_cast<QMdiSubWindow*>(n->parentWidget())) {
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    } else if (n->isVisible()) {
        n->activateWindow();
    }
}

void FrmEdicao::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        liberaNavegacao();
}

}  // namespace qv::reg
