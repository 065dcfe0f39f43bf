/*
 * Checks container numbers, CNPJ and CPF registrations, number plates and dates. For containers,
 * FalhasNumeroCntr takes the number apart, runs the tests its mode selects and gathers the
 * messages in a list; FalhaNumeroCntr keeps the first. The check-digit functions share a weighted
 * sum modulo 11 and differ in their letter values. Letters are expected in upper case, which
 * NormalizaCntr provides for containers. Most results are just returned, but ValidaData also shows
 * a message itself.
 */
#include "common/Validadores.h"

#include "common/Prompt.h"
#include "common/Banco.h"
#include "common/dados/Containers.h"
#include "common/Texto.h"

#include <QDate>

#include <stdexcept>

namespace qv {

namespace {

// Accepts ASCII digits only, where QChar::isDigit would let digits of other scripts through and
// break the subtraction in valorDigito.
bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
int valorDigito(QChar c) { return digito(c) ? c.unicode() - '0' : 0; }

// Remainder that stays in 0..10 also for a negative sum (a prefix character below "A" counts negative).
int resto11(long long soma)
{
    // The % operator keeps the sign of the sum in C++: -5 gives -5, which becomes 6.
    long long r = soma % 11;
    return int(r < 0 ? r + 11 : r);
}

// Units of the container type "TRAFO" are exempt from the form tests (only where the caller hands the
// full number over).
bool unidadeTrafo(const QString& numeroCompleto)
{
    // An empty full number means no exemption is asked for, and the database is not consulted.
    if (numeroCompleto.isEmpty())
        return false;
    QString numero = numeroCompleto.trimmed();
    numero.remove(QLatin1Char('\''));
    const auto codigo = dados::codigoTipoDoContainer(banco(), numero);
    return codigo && *codigo == QLatin1String("TRAFO");
}

}  // namespace

// Refuses digits only, so letters, signs and blanks pass, and so does a prefix shorter than four
// characters.
bool ValidaPrefixoCntr(const QString& prefixo, const QString& numeroCompleto)
{
    if (unidadeTrafo(numeroCompleto))
        return true;
    for (int i = 0; i < 4 && i < prefixo.size(); ++i)
        if (digito(prefixo[i]))
            return false;
    return true;
}

// The seven places are the six of the serial and the check digit. A shorter text passes if what it
// holds is digits; the missing check digit is caught by the digit test in FalhasNumeroCntr.
bool ValidaNumeroCntr(const QString& serie, const QString& numeroCompleto)
{
    if (unidadeTrafo(numeroCompleto))
        return true;
    for (int i = 0; i < 7 && i < serie.size(); ++i)
        if (!digito(serie[i]))
            return false;
    return true;
}

int DigitoCntr(const QString& numero)
{
    if (numero.isEmpty())
        return 0;
    if (numero.size() < 4)
        throw std::invalid_argument("número de container com menos de quatro caracteres");
    long long soma = 0;
    for (int i = 0; i < 10 && i < numero.size(); ++i) {
        long long valor;
        if (i < 4) {
            // ISO 6346 letter values: A = 10 and on, leaving out the multiples of 11.
            const int c = int(numero[i].unicode()) - 64;
            // A is 10, B to K are 12 to 21, L to U are 23 to 32, V to Z are 34 to 38.
            valor = c == 1 ? c + 9 : c <= 11 ? c + 10 : c <= 21 ? c + 11 : c + 12;
        } else {
            valor = valorDigito(numero[i]);
        }
        // The weight doubles with each place, from 1 to 512. CSQU305438 sums to 441 for the
        // letters and 5744 for the digits; 6185 leaves remainder 3, the check digit.
        soma += valor * (1LL << i);
    }
    const int r = resto11(soma);
    // A remainder of 10 does not fit in one place and is written as 0.
    return r == 10 ? 0 : r;
}

// Same weights as DigitoCntr with another letter table, so the two can disagree: HLCU000000 sums
// to 4 + 0 + 8 + 72 = 84 here, digit 7, while DigitoCntr gets 372, digit 9. Lower-case letters lie
// above "Z" and throw.
QString DigitoCntrTabela(const QString& numero)
{
    if (numero.size() < 4)
        throw std::invalid_argument("número de container com menos de quatro caracteres");
    long long soma = 0;
    for (int i = 0; i < 10 && i < numero.size(); ++i) {
        int valor = 0;
        if (i < 4) {
            const char16_t c = numero[i].unicode();
            if (c > 90)
                throw std::invalid_argument("caractere fora da tabela de letras do dígito");
            switch (c) {
            case u'C': valor = 2; break;
            case u'H': valor = 4; break;
            case u'U': valor = 9; break;
            default: valor = 0; break;  // "L" and every other character count 0
            }
        } else {
            valor = valorDigito(numero[i]);
        }
        soma += valor * (1LL << i);
    }
    const int r = resto11(soma);
    return QString::number(r == 10 ? 0 : r);
}

QString NormalizaCntr(const QString& texto, ApostrofosCntr apostrofos)
{
    QString t = texto.toUpper().trimmed();
    if (apostrofos == ApostrofosCntr::Tira)
        t.remove(QLatin1Char('\''));
    return t;
}

// Failures come in the order prefix, serial, check digit, and the same message appears twice when
// both prefix and serial fail. The TRAFO exemption covers the first two tests only; the check
// digit is still compared.
QStringList FalhasNumeroCntr(const QString& numero, TesteCntr teste, const QString& numeroCompleto)
{
    static const QString numeroErrado = QStringLiteral("Número errado !");
    static const QString digitoErrado = QStringLiteral("Digito errado !");

    const bool forma = teste != TesteCntr::SoDigito && teste != TesteCntr::SoDigitoIso;
    const bool serie = teste == TesteCntr::Completo || teste == TesteCntr::CompletoIso || teste == TesteCntr::SoForma;
    const bool confereDigito = teste != TesteCntr::SoForma;
    // The Iso modes use DigitoCntr for every prefix; the other modes that test the digit send HLCU
    // numbers to DigitoCntrTabela.
    const bool isoSempre = teste == TesteCntr::CompletoIso || teste == TesteCntr::SoDigitoIso;

    QStringList falhas;
    if (forma && !ValidaPrefixoCntr(numero.left(4), numeroCompleto))
        falhas.append(numeroErrado);
    if (serie && !ValidaNumeroCntr(numero.mid(4, 7), numeroCompleto))
        falhas.append(numeroErrado);
    if (confereDigito) {
        const QString informado = numero.mid(10, 1);
        if (!isoSempre && numero.left(4) == QLatin1String("HLCU")) {
            if (DigitoCntrTabela(numero) != informado)
                falhas.append(digitoErrado);
        } else {
            // A check-digit place that does not hold a digit is a wrong digit, whatever the sum.
            if (informado.isEmpty() || !digito(informado[0]) || DigitoCntr(numero) != valorDigito(informado[0]))
                falhas.append(digitoErrado);
        }
    }
    return falhas;
}

QString FalhaNumeroCntr(const QString& numero, TesteCntr teste, const QString& numeroCompleto)
{
    const QStringList falhas = FalhasNumeroCntr(numero, teste, numeroCompleto);
    return falhas.isEmpty() ? QString() : falhas.first();
}

bool ValidaCNPJ(const QString& texto)
{
    // Only spaces are trimmed: any other blank counts in the length.
    const QString cnpj = aparaEspacos(texto);
    if (cnpj.size() != 14)
        return false;
    // Computes the check digit over the first `quantos` places. For 112223330001 the sum is 102,
    // remainder 3, digit 8; with that 8 added the second sum is 120, remainder 10, digit 1.
    // Remainders 0 and 1 give 0, since 11 - r would need two places.
    auto digitoVerificador = [&](int quantos) {
        // Weights 5..2 then 9..2 for the first digit, 6..2 then 9..2 for the second.
        int peso = quantos == 12 ? 5 : 6;
        int soma = 0;
        for (int i = 0; i < quantos; ++i) {
            soma += valorDigito(cnpj[i]) * peso;
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int r = soma % 11;
        return r > 1 ? 11 - r : 0;
    };
    // The typed digits are compared as numbers, so a non-digit in their place reads 0.
    return valorDigito(cnpj[12]) == digitoVerificador(12) && valorDigito(cnpj[13]) == digitoVerificador(13);
}

// Rewrites the caller's string and also returns it. It cuts by position, so it needs the 14 bare
// characters: 11222333000181 becomes 11.222.333/0001-81, and a text already formatted would be cut
// in the wrong places.
QString FormataCNPJ(QString& cnpj)
{
    const QString t = cnpj;
    cnpj = t.mid(0, 2) + QLatin1Char('.') + t.mid(2, 3) + QLatin1Char('.') + t.mid(5, 3) + QLatin1Char('/') +
           t.mid(8, 4) + QLatin1Char('-') + t.mid(12, 2);
    return cnpj;
}

bool ValidaCPF(const QString& cpf)
{
    if (cpf.size() != 11)
        return false;
    for (QChar c : cpf)
        if (!digito(c))
            return false;
    // Eleven equal digits satisfy the check-digit arithmetic, so they have to be refused
    // separately.
    if (cpf == QString(11, cpf[0]))
        return false;
    // Weights fall from quantos + 1 to 2. The tenth place takes the computed first digit, not the
    // typed one. 111444777 sums to 162, remainder 8, digit 3; then 204, remainder 6, digit 5.
    auto dv = [&](int quantos, int primeiro) {
        int soma = 0;
        for (int i = 0; i < quantos; ++i)
            soma += (i < 9 ? valorDigito(cpf[i]) : primeiro) * (quantos + 1 - i);
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    const int d1 = dv(9, 0);
    const int d2 = dv(10, d1);
    return cpf.right(2) == QString::number(d1) + QString::number(d2);
}

bool ValidaPlaca(const QString& placa)
{
    if (placa.size() != 7 && placa.size() != 8)
        return false;
    auto letra = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    for (int i = 0; i < 3; ++i)
        if (!letra(placa[i]))
            return false;
    // The fifth place may be a digit or a letter, so both ABC1234 and ABC1D23 pass.
    return digito(placa[3]) && (digito(placa[4]) || letra(placa[4])) && digito(placa[5]) && digito(placa[6]);
}

bool ValidaData(const QString& data, const QString& hora)
{
    Q_UNUSED(hora);
    bool ok = data != QLatin1String("__/__/____");
    if (ok) {
        // The calendar is checked as well as the layout: 31/02/2026 gives an invalid date.
        const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
        ok = d.isValid();
    }
    if (!ok)
        erro(QStringLiteral("Data invalida !"));
    return ok;
}

}  // namespace qv
