// The first sheet of an OpenDocument spreadsheet, read from content.xml as a stream. Only what a cell
// holds is read; styles are not needed, since the cell itself says whether it is a date, a time, a
// number, a truth value or text. Repeat counts are checked before any row or cell is repeated.

#include "platform/workbook/LeituraInterna.h"
#include "platform/workbook/Pacote.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QXmlStreamReader>

#include <cmath>

namespace qv::planilha::detalhe {

namespace {

const QLatin1String kOffice("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QLatin1String kTabela("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QLatin1String kTexto("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// "2024-03-15" -> QDate; "2024-03-16T14:30:00" -> QDateTime, or QDate when the time is midnight.
QVariant dataOds(QStringView v)
{
    if (!v.contains(u'T')) {
        const QDate dia = QDate::fromString(v, Qt::ISODate);
        return dia.isValid() ? QVariant(dia) : QVariant();
    }
    const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!dt.isValid())
        return {};
    return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
}

// An ISO 8601 duration as .ods writes times ("PT14H30M00S", "P1DT2H", "-PT1H"): a QTime within a day,
// otherwise a number of days (as Excel keeps elapsed times).
QVariant horaOds(QStringView v)
{
    qsizetype i = 0;
    const bool negativo = v.startsWith(u'-');
    if (negativo)
        ++i;
    if (i >= v.size() || v[i] != u'P')
        return {};
    ++i;
    bool emHoras = false, algum = false;
    double segundos = 0;
    while (i < v.size()) {
        if (v[i] == u'T') {
            if (emHoras)
                return {};
            emHoras = true;
            ++i;
            continue;
        }
        const qsizetype inicio = i;
        while (i < v.size() && (v[i].isDigit() || v[i] == u'.') && v[i].unicode() < 128)
            ++i;
        if (i == inicio || i >= v.size() || i - inicio > 20)
            return {};
        bool ok = false;
        const double n = v.mid(inicio, i - inicio).toDouble(&ok);
        if (!ok)
            return {};
        const char16_t unidade = v[i].unicode();
        ++i;
        algum = true;
        if (!emHoras && unidade == u'D')
            segundos += n * 86400;
        else if (emHoras && unidade == u'H')
            segundos += n * 3600;
        else if (emHoras && unidade == u'M')
            segundos += n * 60;
        else if (emHoras && unidade == u'S')
            segundos += n;
        else
            return {};  // years, months and weeks have no fixed length
    }
    if (!algum || !std::isfinite(segundos) || segundos > 1e12)
        return {};
    const qint64 ms = std::llround(segundos * 1000);
    if (!negativo && ms < 86400000)
        return QTime::fromMSecsSinceStartOfDay(int(ms));
    return (negativo ? -1.0 : 1.0) * double(ms) / 86400000.0;
}

class LeitorOds {
public:
    LeitorOds(const Pacote& pacote, Entrega& entrega) : pacote_(pacote), entrega_(entrega) {}

    bool le()
    {
        const auto fluxo = pacote_.abre(QStringLiteral("content.xml"), limitesDeParte(false));
        r_.setDevice(fluxo.get());
        bool fim = true;
        while (!r_.atEnd()) {
            if (r_.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (elemento(kTabela, "table")) {
                fim = tabela();
                break;
            }
            // The first table is found under office:document-content / office:body / office:spreadsheet.
            if (!(elemento(kOffice, "document-content") || elemento(kOffice, "body")
                  || elemento(kOffice, "spreadsheet")))
                r_.skipCurrentElement();
        }
        if (r_.hasError())
            falhaXml(caminho(), r_, *fluxo);
        return fim;
    }

private:
    const QString& caminho() const { return entrega_.caminho(); }

    bool elemento(QLatin1String ns, const char* nome) const
    {
        return r_.name() == QLatin1String(nome) && r_.namespaceUri() == ns;
    }

    // table:number-rows-repeated / number-columns-repeated: 1 to the sheet's size.
    qint64 repeticoes(const QXmlStreamAttributes& atributos, const char* nome, qint64 maximo)
    {
        const QStringView v = atributos.value(kTabela, QLatin1String(nome)).trimmed();
        if (v.isEmpty())
            return 1;
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        bool algarismos = !v.isEmpty();
        for (const QChar c : v)
            algarismos = algarismos && c.isDigit() && c.unicode() < 128;
        if ((ok && n > maximo) || (!ok && algarismos))
            foraDaFolha(caminho(), QStringLiteral("table:%1=\"%2\"").arg(QLatin1String(nome)).arg(v.left(32)));
        if (!ok || n < 1)
            ilegivel(caminho(), QStringLiteral("table:%1=\"%2\"").arg(QLatin1String(nome)).arg(v.left(32)));
        return n;
    }

    // The rows of the table, or of a group of rows in it; false when the caller stopped the reading.
    bool tabela()
    {
        while (!r_.atEnd()) {
            const auto tok = r_.readNext();
            if (tok == QXmlStreamReader::EndElement)
                return true;
            if (tok != QXmlStreamReader::StartElement)
                continue;
            if (elemento(kTabela, "table-row")) {
                if (!linha())
                    return false;
            } else if (elemento(kTabela, "table-row-group") || elemento(kTabela, "table-header-rows")
                       || elemento(kTabela, "table-rows")) {
                if (!tabela())
                    return false;
            } else {
                r_.skipCurrentElement();
            }
        }
        return true;
    }

    bool linha()
    {
        const qint64 vezes = repeticoes(r_.attributes(), "number-rows-repeated", limite::kLinhas);
        linha_.celulas.clear();
        coluna_ = 1;
        while (!r_.atEnd()) {
            const auto tok = r_.readNext();
            if (tok == QXmlStreamReader::EndElement)
                break;
            if (tok != QXmlStreamReader::StartElement)
                continue;
            if (elemento(kTabela, "table-cell"))
                celula();
            else if (elemento(kTabela, "covered-table-cell"))
                coberta();
            else
                r_.skipCurrentElement();
        }
        if (r_.hasError())
            return true;
        if (!linha_.celulas.isEmpty()) {
            for (qint64 i = 0; i < vezes; ++i) {
                const qint64 numero = proximaLinha_ + i;
                if (numero > limite::kLinhas)
                    foraDaFolha(caminho(), QStringLiteral("linha %1").arg(numero));
                linha_.numero = int(numero);
                if (!entrega_.entrega(linha_))
                    return false;
            }
        }
        // Empty rows only move the count on; past the sheet's end they hold nothing to refuse.
        proximaLinha_ += vezes;
        return true;
    }

    // A cell under a merged one: it takes its column; what it may still hold is hidden.
    void coberta()
    {
        coluna_ += repeticoes(r_.attributes(), "number-columns-repeated", limite::kColunas);
        r_.skipCurrentElement();
    }

    void celula()
    {
        const QXmlStreamAttributes atributos = r_.attributes();
        const qint64 vezes = repeticoes(atributos, "number-columns-repeated", limite::kColunas);
        QStringView tipo = atributos.value(kOffice, QLatin1String("value-type"));
        if (tipo.isEmpty()) {
            for (const auto& a : atributos) {
                if (a.name() == QLatin1String("value-type"))
                    tipo = a.value();  // calcext:value-type, where a producer wrote only that
            }
        }
        bool temTexto = false;
        const QString texto = textoDaCelula(temTexto);
        if (r_.hasError())
            return;

        QVariant valor;
        auto atributo = [&](const char* nome) { return atributos.value(kOffice, QLatin1String(nome)).trimmed(); };
        if (tipo == QLatin1String("float") || tipo == QLatin1String("percentage") || tipo == QLatin1String("currency")) {
            bool ok = false;
            const double x = atributo("value").toDouble(&ok);
            if (ok)
                valor = x;
        } else if (tipo == QLatin1String("date")) {
            valor = dataOds(atributo("date-value"));
        } else if (tipo == QLatin1String("time")) {
            valor = horaOds(atributo("time-value"));
        } else if (tipo == QLatin1String("boolean")) {
            const QStringView b = atributo("boolean-value");
            if (b.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || b == QLatin1String("1"))
                valor = true;
            else if (b.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || b == QLatin1String("0"))
                valor = false;
        } else if (tipo == QLatin1String("string")) {
            if (atributos.hasAttribute(kOffice, QLatin1String("string-value")))
                valor = atributos.value(kOffice, QLatin1String("string-value")).toString();
            else
                valor = texto;
        } else if (tipo != QLatin1String("void") && temTexto && !texto.isEmpty()) {
            valor = texto;  // a cell without a type that still shows text
        }
        if (!valor.isValid() && temTexto && !texto.isEmpty() && tipo != QLatin1String("void"))
            valor = texto;  // a value the cell's type cannot read: what the cell shows

        if (valor.isValid()) {
            for (qint64 i = 0; i < vezes; ++i) {
                if (coluna_ + i > limite::kColunas)
                    foraDaFolha(caminho(), QStringLiteral("linha %1, coluna %2").arg(proximaLinha_).arg(coluna_ + i));
                linha_.celulas.append({int(coluna_ + i), valor});
            }
        }
        coluna_ += vezes;
    }

    // The cell's paragraphs, one per line; comments (office:annotation) are not part of it. Leaves the
    // reader on the cell's end.
    QString textoDaCelula(bool& temTexto)
    {
        QString texto;
        while (!r_.atEnd()) {
            const auto tok = r_.readNext();
            if (tok == QXmlStreamReader::EndElement)
                break;
            if (tok != QXmlStreamReader::StartElement)
                continue;
            if (elemento(kTexto, "p") || elemento(kTexto, "h")) {
                if (temTexto)
                    texto += u'\n';
                temTexto = true;
                paragrafo(texto);
            } else {
                r_.skipCurrentElement();
            }
        }
        return texto;
    }

    // Appends the text of the element the reader is in (a paragraph, a span, a link) up to its end.
    void paragrafo(QString& texto)
    {
        while (!r_.atEnd()) {
            const auto tok = r_.readNext();
            if (tok == QXmlStreamReader::EndElement)
                return;
            if (tok == QXmlStreamReader::Characters) {
                texto += r_.text();
            } else if (tok == QXmlStreamReader::StartElement) {
                if (elemento(kTexto, "s")) {
                    bool ok = false;
                    const qint64 n = r_.attributes().value(kTexto, QLatin1String("c")).trimmed().toLongLong(&ok);
                    const qint64 espacos = ok && n > 0 ? n : 1;
                    if (espacos > limite::kCaracteresCelula - texto.size())
                        cheia();
                    texto += QString(qsizetype(espacos), u' ');
                    r_.skipCurrentElement();
                } else if (elemento(kTexto, "tab")) {
                    texto += u'\t';
                    r_.skipCurrentElement();
                } else if (elemento(kTexto, "line-break")) {
                    texto += u'\n';
                    r_.skipCurrentElement();
                } else if (elemento(kOffice, "annotation") || elemento(kTexto, "note")) {
                    r_.skipCurrentElement();
                } else {
                    paragrafo(texto);
                }
            }
            if (texto.size() > limite::kCaracteresCelula)
                cheia();
        }
    }

    [[noreturn]] void cheia()
    {
        grandeDemais(caminho(), QStringLiteral("linha %1, coluna %2: o texto passa de %3 caracteres")
                                    .arg(proximaLinha_).arg(coluna_).arg(limite::kCaracteresCelula));
    }

    const Pacote& pacote_;
    Entrega& entrega_;
    QXmlStreamReader r_;
    LinhaLida linha_;
    qint64 proximaLinha_ = 1;
    qint64 coluna_ = 1;
};

}  // namespace

bool leLinhasOds(const Pacote& pacote, Entrega& entrega)
{
    return LeitorOds(pacote, entrega).le();
}

}  // namespace qv::planilha::detalhe
