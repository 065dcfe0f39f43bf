#include "planning/ListaDeContainers.h"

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

// A cell's text as a divergence line repeats it: a long one cut.
QString corta(const QString& t)
{
    return t.size() <= kCaracteresNaDivergencia ? t : t.left(kCaracteresNaDivergencia) + QStringLiteral("...");
}

bool soDigitos(const QString& t)
{
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

std::optional<MotivoRecusa> falhaDoNumero(const QString& n)
{
    if (n.isEmpty())
        return MotivoRecusa::SemNumero;
    if (n.size() != 11 || !ValidaPrefixoCntr(n.left(4)) || !soDigitos(n.mid(4, 6)))
        return MotivoRecusa::NumeroInvalido;
    const QChar ultimo = n.at(10);
    if (!ultimo.isDigit() || ultimo.unicode() > 127 || ultimo.digitValue() != DigitoCntr(n))
        return MotivoRecusa::DigitoInvalido;
    return std::nullopt;
}

}  // namespace

QString LinhaRecusada::texto() const
{
    switch (motivo) {
    case MotivoRecusa::SemNumero:
        return QStringLiteral("Linha %1 - Sem Numero !").arg(linha);
    case MotivoRecusa::NumeroInvalido:
        return numero + QStringLiteral(" - Numero Invalido !");
    case MotivoRecusa::DigitoInvalido:
        return numero + QStringLiteral(" - Digito Invalido !");
    case MotivoRecusa::SemTipo:
        return numero + QStringLiteral(" - Sem Tipo/ISO !");
    case MotivoRecusa::TipoInvalido:
        return numero + QStringLiteral(" - ") + tipo + QStringLiteral(" - Tipo Invalido !");
    case MotivoRecusa::Repetido:
        return numero + QStringLiteral(" - Container Repetido na Planilha !");
    case MotivoRecusa::JaRelacionado:
        return numero + QStringLiteral(" - Container já relacionado !");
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

LeituraDaPlanilha leListaDeContainers(db::Connection& c, const QString& caminho, const QSet<QString>& jaListados,
                                      qsizetype maximo, const std::function<bool(qint64)>& continua)
{
    LeituraDaPlanilha r;
    QSet<QString> vistos;
    // The sheet's few type codes, looked up once each.
    QHash<QString, std::optional<dados::TipoDaLista>> tipos;
    bool parou = false;
    if (continua && !continua(0))
        return {};
    planilha::leiaLinhas(caminho, [&](const planilha::LinhaLida& l) {
        const QString numero = numeroDaCelula(l.valor(1));
        const QString tipo = textoDaCelula(l.valor(2)).trimmed();
        // A row of blanks only (spaces in a cell) is not a row of the list.
        if (numero.isEmpty() && tipo.isEmpty() && textoDaCelula(l.valor(1)).trimmed().isEmpty()) {
            bool outro = false;
            for (const planilha::CelulaLida& cel : l.celulas)
                outro = outro || (cel.coluna > 2 && !textoDaCelula(cel.valor).trimmed().isEmpty());
            if (!outro)
                return true;
        }
        ++r.linhas;
        const auto recusa = [&](MotivoRecusa m) {
            if (r.recusadas.size() < kRecusasGuardadas)
                r.recusadas.append({l.numero, corta(numero), corta(tipo), m});
            else
                ++r.outrasRecusadas;
        };
        if (const std::optional<MotivoRecusa> f = falhaDoNumero(numero)) {
            recusa(*f);
        } else if (tipo.isEmpty()) {
            recusa(MotivoRecusa::SemTipo);
        } else {
            auto t = tipos.constFind(tipo);
            if (t == tipos.constEnd())
                t = tipos.insert(tipo, dados::tipoContainerPorCodigo(c, tipo));
            if (!*t)
                recusa(MotivoRecusa::TipoInvalido);
            else if (jaListados.contains(numero))
                recusa(MotivoRecusa::JaRelacionado);
            else if (vistos.contains(numero))
                recusa(MotivoRecusa::Repetido);
            else if (r.aceitos.size() >= maximo) {
                r.excedeu = true;
                return false;
            } else {
                vistos.insert(numero);
                r.aceitos.append({l.numero, numero, (*t)->id, (*t)->codigo, (*t)->nome});
            }
        }
        if (continua && (r.linhas & 0xFF) == 0 && !continua(r.linhas)) {
            parou = true;
            return false;
        }
        return true;
    });
    if (parou)
        return {};
    return r;
}

}  // namespace qv::plan
