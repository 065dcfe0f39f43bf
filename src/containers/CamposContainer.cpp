/*
 * Checks and formats what is typed for container numbers, manufacture dates and decimal numbers.
 * The text functions work without widgets; the box functions apply them as focus leaves, show the
 * message and bring the focus back.
 */
#include "containers/CamposContainer.h"

#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "registers/ModeloNavegacao.h"

#include <QLineEdit>
#include <QPushButton>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

// An empty result means the number is valid. The length is tested first, so FalhaNumeroCntr only
// receives 11 characters.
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

namespace {

// The year a typed manufacture year names; 0 when it names none. A year of one or two digits is read
// the way a date text reads it: "00" to "49" are 2000 to 2049, "50" to "99" are 1950 to 1999.
int anoDaCaixaFabricacao(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const int ano = t.toInt(&ok);
    if (!ok || ano < 0 || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return 0;
    // The count of characters decides, not the value: "05" is 2005 and "75" is 1975, but "005" is
    // the year 5.
    if (t.size() <= 2)
        return ano < 50 ? 2000 + ano : 1900 + ano;
    return ano >= 1 && ano <= 9999 ? ano : 0;
}

}  // namespace

bool anoValido(const QString& texto)
{
    return anoDaCaixaFabricacao(texto) != 0;
}

// The day is fixed at the first: "3" and "24" give 1 March 2024. If either text fails, the date is
// invalid.
QDate dataFabricacao(const QString& mes, const QString& ano)
{
    if (!mesValido(mes) || !anoValido(ano))
        return {};
    return QDate(anoDaCaixaFabricacao(ano), mes.trimmed().toInt(), 1);
}

QString textoDoNumero(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads "0.3".
    return ok ? QString::number(d, 'g', 15) : v.toString().trimmed();
}

// An empty box gives a null of type double, and unreadable text an invalid QVariant. Callers must
// tell them apart with isValid(), since isNull() is true for both.
QVariant numeroDaCaixa(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<double>());
    const std::optional<double> n = leNumero(texto);
    if (!n || !std::isfinite(*n))
        return {};
    return *n;
}

QString numeroComoNaCaixa(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v.toString().trimmed();
    QLocale local;
    // Without grouping, 1234.5 shows as "1234,5" in a comma locale, not "1.234,5".
    local.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
    return local.toString(d, 'g', 15);
}

void preencheNumero(Preenchimento& lugar, QLineEdit* caixa, const QVariant& v)
{
    // The place keeps the box's length for typing only, so a longer stored number is shown whole.
    lugar.preenche(caixa, v, Preenchimento::Modo::Correcao, numeroComoNaCaixa(v));
}

void preparaCaixaCntr(QLineEdit* caixa)
{
    caixa->setMaxLength(13);
    alvoF4(caixa);
}

// An empty result covers an empty box, a move to a widget in semProcura and a rejected number.
// Only a number that passes is copied to the clipboard and returned.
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
    // The handler copies the pointers, so the button must live as long as the box can lose focus.
    aoPerderFoco(caixa, [=](QWidget*) {
        // Only a box left empty passes unchecked: blanks are no month or year.
        if (caixa->text().isEmpty())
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
