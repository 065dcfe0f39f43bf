#include "containers/CamposContainer.h"

#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "registers/ModeloNavegacao.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace qv {

QString falhaNumeroDigitado(const QString& numero)
{
    if (numero.size() != 11)
        return QStringLiteral("Numero errado !");
    return FalhaNumeroCntr(numero, TesteCntr::Completo);
}

bool mesValido(const QString& texto)
{
    bool ok = false;
    const int mes = texto.trimmed().toInt(&ok);
    return ok && mes >= 1 && mes <= 12;
}

bool anoValido(const QString& texto)
{
    bool ok = false;
    const int ano = texto.trimmed().toInt(&ok);
    return ok && ano >= 1 && ano <= 9999 && QDate(ano, 1, 1).isValid();
}

QDate dataFabricacao(const QString& mes, const QString& ano)
{
    if (!mesValido(mes) || !anoValido(ano))
        return {};
    return QDate(ano.trimmed().toInt(), mes.trimmed().toInt(), 1);
}

QString textoDoNumero(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d, 'g', 15) : v.toString().trimmed();
}

QVariant numeroDaCaixa(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<double>());
    return reg::numeroDigitado(texto);
}

void preparaCaixaCntr(QLineEdit* caixa)
{
    caixa->setMaxLength(13);
    alvoF4(caixa);
}

QString aceitaNumeroCntr(QLineEdit* caixa, QWidget* novoFoco, std::initializer_list<const QWidget*> semProcura)
{
    const QString numero = NormalizaCntr(caixa->text());
    if (caixa->text() != numero)
        caixa->setText(numero);
    if (numero.isEmpty() || std::ranges::find(semProcura, novoFoco) != semProcura.end())
        return {};
    if (const QString falha = falhaNumeroDigitado(numero); !falha.isEmpty()) {
        aviso(falha);
        caixa->setFocus(Qt::OtherFocusReason);
        return {};
    }
    CopiaClipboard(caixa);
    return numero;
}

namespace {

void confereAoSair(QLineEdit* caixa, bool (*valido)(const QString&), const QString& mensagem, QPushButton* gravar)
{
    aoPerderFoco(caixa, [=](QWidget*) {
        if (caixa->text().trimmed().isEmpty())
            return;
        if (valido(caixa->text())) {
            gravar->setEnabled(true);
            return;
        }
        gravar->setEnabled(false);
        aviso(mensagem);
        caixa->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace

void confereFabricacaoAoSair(QLineEdit* mes, QLineEdit* ano, QPushButton* gravar)
{
    confereAoSair(mes, mesValido, QStringLiteral("Mes errado !"), gravar);
    confereAoSair(ano, anoValido, QStringLiteral("Ano errado !"), gravar);
}

}  // namespace qv
