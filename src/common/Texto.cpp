/*
 * Text helpers that return new strings and keep no state of their own, apart from a character
 * table built on first use and only read afterwards. The scans work on single UTF-16 units, so a
 * character outside the basic plane counts as two in lengths and widths. The last two functions
 * reach the application's clipboard and so need a running QApplication.
 */
#include "common/Texto.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

#include <cmath>
#include <stdexcept>

namespace qv {

namespace {

const QHash<QChar, QString>& tabelaAcentos()
{
    static const QHash<QChar, QString> t = [] {
        QHash<QChar, QString> m;
        auto put = [&m](const QString& de, const QString& para) {
            for (const QChar c : de)
                m.insert(c, para);
        };
        put(QStringLiteral("áàãâä"), QStringLiteral("a"));
        put(QStringLiteral("ÁÀÃÂÄ"), QStringLiteral("A"));
        put(QStringLiteral("éèêë"), QStringLiteral("e"));
        put(QStringLiteral("ÉÈÊ"), QStringLiteral("E"));
        put(QStringLiteral("íìîï"), QStringLiteral("i"));
        put(QStringLiteral("ÍÌÎ"), QStringLiteral("I"));
        put(QStringLiteral("óòôõö"), QStringLiteral("o"));
        put(QStringLiteral("ÓÒÔÕÖ"), QStringLiteral("O"));
        put(QStringLiteral("úùûü"), QStringLiteral("u"));
        put(QStringLiteral("ÚÙÛÜ"), QStringLiteral("U"));
        put(QStringLiteral("ç"), QStringLiteral("c"));
        put(QStringLiteral("Ç"), QStringLiteral("C"));
        put(QStringLiteral("ÿý"), QStringLiteral("y"));
        put(QStringLiteral("Ý"), QStringLiteral("Y"));
        put(QStringLiteral("ñ"), QStringLiteral("n"));
        put(QStringLiteral("Ñ"), QStringLiteral("N"));
        // These characters map to an empty string, which deletes them. The carriage return is
        // among them but the line feed is not, so CR LF comes out as a lone LF.
        put(QStringLiteral("\u201C\u2019'\u2021\u2022\u2030\u00BB\u00BF\u0081\u008D\r"), QString());
        return m;
    }();
    return t;
}

}  // namespace

int comparaPorCodigo(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = pa[i].unicode();
        char16_t y = pb[i].unicode();
        if (x == y)
            continue;
        if (x >= 0xD800 && y >= 0xD800) {
            // Surrogates (D800-DFFF) move up to F800-FFFF, and E000-FFFF moves down to D800-F7FF,
            // which swaps the two blocks without overlap. U+FF01 becomes F701 and the lead
            // surrogate of U+10000 becomes F800, so U+FF01 sorts first.
            x = x >= 0xE000 ? char16_t(x - 0x800) : char16_t(x + 0x2000);
            y = y >= 0xE000 ? char16_t(y - 0x800) : char16_t(y + 0x2000);
        }
        return x < y ? -1 : 1;
    }
    // With no difference in the shared length, the shorter text sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString aparaEspacos(const QString& s)
{
    qsizetype ini = 0;
    qsizetype fim = s.size();
    while (ini < fim && s.at(ini) == QLatin1Char(' '))
        ++ini;
    // Stopping at `ini` gives an empty result for a text made only of spaces.
    while (fim > ini && s.at(fim - 1) == QLatin1Char(' '))
        --fim;
    return s.mid(ini, fim - ini);
}

QString semApostrofos(QString texto)
{
    texto.remove(QLatin1Char('\''));
    return texto;
}

QString TiraAcentos(const QString& texto)
{
    const auto& t = tabelaAcentos();
    QString out;
    out.reserve(texto.size());
    for (const QChar c : texto) {
        const auto it = t.constFind(c);
        if (it == t.constEnd())
            out += c;
        else
            out += *it;
    }
    return out;
}

int ContaPontos(const QString& texto)
{
    return int(texto.count(QLatin1Char('.')));
}

QString CentralizaTexto(const QString& texto, int largura)
{
    const double meio = (largura - texto.size()) / 2.0;
    // Width 10 with 5 characters gives 2.5, so 2 blanks; with 3 characters 3.5 gives 4. One
    // character too many gives -0.5, which rounds to zero and passes the test below; the final cut
    // then drops the first character.
    const int n = int(std::nearbyint(meio));  // default rounding mode: half to even
    if (n < 0)
        throw std::invalid_argument("CentralizaTexto: texto maior que o campo");
    const QString s = QString(n, QLatin1Char(' ')) + texto;
    return s.right(largura);
}

QString QuebraLinhas(const QString& texto, int largura)
{
    if (texto.isEmpty())
        return {};
    QString out;
    QString linha;
    for (const QChar c : texto) {
        linha += c;
        if (linha.size() >= largura) {
            out += linha + QStringLiteral("\r\n");
            linha.clear();
        }
    }
    // Runs even when `linha` is empty: "abcdef" at width 3 ends with an extra blank line after
    // "def".
    out += linha + QStringLiteral("\r\n");
    return out;
}

// For a control of another type, or null, both casts fail and the clipboard is left with an empty
// text.
void CopiaClipboard(QWidget* controle)
{
    QString texto;
    if (auto* le = qobject_cast<QLineEdit*>(controle))
        texto = le->text();
    else if (auto* cb = qobject_cast<QComboBox*>(controle))
        texto = cb->currentText();
    QClipboard* cb = QApplication::clipboard();
    cb->clear();
    cb->setText(texto);
}

QString textoDoClipboard()
{
    return QApplication::clipboard()->text();
}

}  // namespace qv
