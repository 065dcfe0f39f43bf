#include "pregate/EdicaoPreCadastro.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "shell/frmPrincipal.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace qv::pregate {

QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(60);
    return l;
}

ComboNome* combo(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setAccessibleName(acessivel);
    c->setMinimumWidth(180);
    return c;
}

void habilitaPar(ParCodigoNome* par, bool sim)
{
    par->caixa()->setEnabled(sim);
    par->combo()->setEnabled(sim);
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
    const QDateTime agora = banco().agoraServidor();
    data->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    hora->setText(agora.toString(QStringLiteral("HH:mm")));
}

void confereData(QLineEdit* data)
{
    const QString texto = textoMascarado(data);
    if (texto == QLatin1String("__/__/____") || !QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
        recusa(QStringLiteral("Data Invalida !"), data);
}

std::optional<QString> conferePlaca(QLineEdit* caixa)
{
    const QString placa = semApostrofos(caixa->text().trimmed().toUpper());
    caixa->setText(placa);
    if (ValidaPlaca(placa))
        return placa;
    caixa->clear();
    recusa(QStringLiteral("Placa Invalida !"), caixa);
    return std::nullopt;
}

void ListaEmEspera::suspende(const QString& nome, bool eAtualizar)
{
    atualizar_ = eAtualizar;
    if (frmPrincipal* p = principal())
        lista_ = p->formularioAberto(nome);
    if (!lista_)
        return;
    lista_->setEnabled(false);
    if (atualizar_)
        if (auto* atualiza = lista_->findChild<QWidget*>(QStringLiteral("cmdAtualiza")))
            atualiza->setEnabled(false);
}

void ListaEmEspera::devolve()
{
    if (!lista_)
        return;
    lista_->setEnabled(true);
    if (atualizar_)
        if (auto* atualiza = lista_->findChild<QWidget*>(QStringLiteral("cmdAtualiza")))
            atualiza->setEnabled(true);
}

}  // namespace qv::pregate
