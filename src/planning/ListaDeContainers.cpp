#include "planning/ListaDeContainers.h"

#include "common/Texto.h"
#include "common/Validadores.h"
#include "planning/dados/Instrucoes.h"
#include "platform/workbook/LeituraPlanilha.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace qv::plan {

namespace {

// A cell's text: numbers written whole (a type code such as 2210 typed as a number).
QString textoDaCelula(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return v.toString();
}

// The characters the register keeps of a number (CONTAINER.CNTR_NUMERO): a longer one could not be
// saved, and would stop the whole list's save.
constexpr qsizetype kCaracteresDoNumero = 15;

// The only test of a number read from a sheet is its check digit: the last character must be the ISO
// 6346 digit of the first ten, whatever the owner, the length or the form of the rest. A number too
// short for the digit (fewer than four characters, none included) and one ending in a letter do not
// match.
std::optional<MotivoRecusa> falhaDoNumero(const QString& n)
{
    if (n.size() < 4)
        return MotivoRecusa::DigitoInvalido;
    const QChar ultimo = n.back();
    if (!ultimo.isDigit() || ultimo.unicode() > 127 || ultimo.digitValue() != DigitoCntr(n))
        return MotivoRecusa::DigitoInvalido;
    if (n.size() > kCaracteresDoNumero)
        return MotivoRecusa::NumeroInvalido;
    return std::nullopt;
}

}  // namespace

QString LinhaRecusada::texto() const
{
    switch (motivo) {
    case MotivoRecusa::DigitoInvalido:
        return numero + QStringLiteral(" - Digito Invalido !");
    case MotivoRecusa::NumeroInvalido:
        return numero + QStringLiteral(" - Numero Invalido !");
    case MotivoRecusa::SemTipo:
        return numero + QStringLiteral(" - Sem Tipo/ISO !");
    case MotivoRecusa::TipoInvalido:
        return numero + QStringLiteral(" - ") + tipo + QStringLiteral(" - Tipo Invalido !");
    }
    return {};
}

QString numeroDaCelula(const QVariant& celula)
{
    QString n = textoDaCelula(celula).toUpper().trimmed();
    n.remove(QLatin1Char(' '));
    n.remove(QStringLiteral("\r\n"));
    n.remove(QStringLiteral("\u00A0\u00A0\u00A0"));
    n.remove(QLatin1Char('-'));
    return n;
}

qint64 contaLinhasDaLista(const QString& caminho)
{
    qint64 n = 0;
    try {
        planilha::leiaLinhas(caminho, [&](const planilha::LinhaLida& l) {
            if (l.numero != n + 1 || aparaEspacos(textoDaCelula(l.valor(1))).isEmpty())
                return false;
            ++n;
            return true;
        });
    } catch (...) {
        // A file damaged further down is counted up to the damage (the reading tells the failure); one
        // that gave no row is refused whole.
        if (n == 0)
            throw;
    }
    return n;
}

LeituraDaPlanilha leListaDeContainers(db::Connection& c, const QString& caminho, qsizetype maximo,
                                      const std::function<bool(qint64)>& continua)
{
    LeituraDaPlanilha r;
    // The sheet's few type codes, looked up once each.
    QHash<QString, std::optional<dados::TipoDaLista>> tipos;
    bool parou = false;
    if (continua && !continua(0))
        return {};
    // The reader hands over only the rows that hold a value: a row number skipped is an empty row, which
    // ends the list as a blank column-A cell does.
    int proxima = 1;
    try {
        planilha::leiaLinhas(caminho, [&](const planilha::LinhaLida& l) {
            if (l.numero != proxima || aparaEspacos(textoDaCelula(l.valor(1))).isEmpty())
                return false;
            ++proxima;
            ++r.linhas;
            const QString numero = numeroDaCelula(l.valor(1));
            const QString tipo = textoDaCelula(l.valor(2)).trimmed();
            const auto recusa = [&](MotivoRecusa m) { r.recusadas.append({l.numero, numero, tipo, m}); };
            if (const std::optional<MotivoRecusa> f = falhaDoNumero(numero)) {
                recusa(*f);
            } else if (tipo.isEmpty()) {
                recusa(MotivoRecusa::SemTipo);
            } else {
                auto t = tipos.constFind(tipo);
                if (t == tipos.constEnd())
                    t = tipos.insert(tipo, dados::tipoContainerPorCodigo(c, tipo));
                if (!*t) {
                    recusa(MotivoRecusa::TipoInvalido);
                } else if (r.aceitos.size() >= maximo) {
                    r.excedeu = true;
                    return false;
                } else {
                    r.aceitos.append({l.numero, numero, (*t)->id, (*t)->codigo, (*t)->nome});
                }
            }
            if (continua && (r.linhas & 0xFF) == 0 && !continua(r.aceitos.size())) {
                parou = true;
                return false;
            }
            return true;
        });
    } catch (...) {
        // What was read before a failure further down stays; a file that gave no row is refused whole.
        if (r.linhas == 0)
            throw;
        r.falha = std::current_exception();
    }
    if (parou)
        return {};
    return r;
}

}  // namespace qv::plan
