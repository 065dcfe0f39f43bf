/*
 * Fills a copy of a workbook template, either with a row for each selected visit or with missing
 * workshop exit dates for the units it already lists. PlanilhaConfirmacaoReparos settles the date
 * and target path, then gives geraDeModelo a function that does the writing. In sheet mode that
 * function finds the first free row and calls confereLinha and preencheLinha for each visit, the
 * latter reading the repair totals from the database. Column B marks a row as used in both modes,
 * so the listed units must have no gaps.
 */
#include "reports/planilhas/ConfirmacaoReparos.h"

#include "platform/report/Definicao.h"
#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/Mascaras.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

const QString kModelo = QStringLiteral("Confirmacao_de_Reparos.xls");
constexpr int kPrimeiraLinha = 10;
constexpr int kUltimaLinha = 1048576;

// Column numbers count from 1, as in the sheet's own letters: B is 2 and AC is 26 + 3 = 29.
enum Coluna { B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8, I = 9, J = 10, K = 11, O = 15, P = 16, Q = 17, R = 18, V = 22, AC = 29 };

// A text of blanks counts as empty, but a number does not, not even 0.
bool vazia(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

bool positivo(const QVariant& v)
{
    return v.isValid() && !v.isNull() && v.toDouble() > 0;
}

// Codes are compared after trimming but with letter case respected; an empty or unknown code
// becomes "OUTROS".
QString classificacao(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QStringLiteral("CF") || c == QStringLiteral("CA") || c == QStringLiteral("CB"))
        return QStringLiteral("CAFE");
    if (c == QStringLiteral("CG"))
        return QStringLiteral("CARGA GERAL");
    if (c == QStringLiteral("AL"))
        return QStringLiteral("ALIMENTO");
    return QStringLiteral("OUTROS");
}

// Row 1048576 is still accepted and 1048577 throws, which abandons the copy.
void confereLinha(int linha)
{
    if (linha > kUltimaLinha)
        throw planilha::ErroPlanilha(QStringLiteral("Os containers não cabem na planilha (mais de %L1 linhas).").arg(kUltimaLinha));
}

// A line code is data: whatever it holds, the copy stays in "Planilhas".
QString codigoNoNome(const QString& codigo)
{
    QString c = codigo.trimmed();
    for (QChar& ch : c)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':'))
            ch = QLatin1Char('_');
    return c;
}

void preencheLinha(db::Connection& c, planilha::Modelo& m, int l, const dados::VisitaConfirmacaoReparos& v,
                   const OpcoesConfirmacaoReparos& o)
{
    m.escreve(l, B, v.numero.trimmed());
    m.escreve(l, C, (o.tipoIso ? v.iso : v.tipo).trimmed());
    // A null activity converts to 0 and so gives "NAO".
    m.escreve(l, D, v.atividadeEntrada.toInt() == 3 ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    m.escreve(l, E, classificacao(v.classificacao));
    const auto t = dados::totaisConfirmacaoReparos(c, v.crunId, o.tipoReparo);
    const auto sePositivo = [&](int col, const QVariant& x) {
        if (positivo(x))
            m.escreve(l, col, x.toDouble());
    };
    // Written whenever the view has a row: a null amount there cannot become a number, so the run stops
    // with a message naming the unit and the column, and no copy is left.
    const auto seHouver = [&](int col, const QVariant& x) {
        if (!x.isValid() || x.isNull())
            throw planilha::ErroPlanilha(QStringLiteral("A estimativa do container %1 não tem valor para a coluna %2 da planilha.")
                                             .arg(v.numero.trimmed(), planilha::nomeColuna(col)));
        m.escreve(l, col, x.toDouble());
    };
    // Adds to what the cell already holds instead of replacing it, as the other two helpers do.
    const auto somaSePositivo = [&](int col, const std::optional<QVariant>& x) {
        if (x && positivo(*x))
            m.soma(l, col, x->toDouble());
    };
    if (t.normal) {
        sePositivo(F, t.normal->qtdHoras);
        sePositivo(G, t.normal->totMaterial);
    }
    if (t.upgrade) {
        sePositivo(H, t.upgrade->qtdHoras);
        seHouver(I, positivo(t.upgrade->qtdHoras) ? t.upgrade->totMaterial : t.upgrade->damage);
    }
    if (t.lavacaoSimples)
        sePositivo(J, *t.lavacaoSimples);
    if (t.lavacaoQuimica)
        sePositivo(K, *t.lavacaoQuimica);
    if (t.terceiro) {
        // Third-party hours are written even when 0 and stop the run when null, while their
        // material is written only when positive.
        seHouver(O, t.terceiro->qtdHoras);
        sePositivo(P, t.terceiro->totMaterial);
    }
    somaSePositivo(Q, t.lavacaoSimplesTerceiro);
    somaSePositivo(R, t.lavacaoQuimicaTerceiro);
    m.escreve(l, V, o.dataServidor);
    if (v.saidaOficina.isValid() && !v.saidaOficina.isNull())
        m.escreve(l, AC, v.saidaOficina);
}

}  // namespace

QString modeloConfirmacaoReparos()
{
    // The depot's own template lives beside the workbooks; without it there is no sheet to fill.
    const QString pasta = report::pastaPlanilhas();
    const QStringList nomes = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    // The outer loop runs over the template names, so their order decides which file wins, not the
    // folder's order. The path returned keeps the spelling found on disk.
    for (const QString& modelo : planilha::nomesDoModelo(kModelo))
        for (const QString& n : nomes)
            if (n.compare(modelo, Qt::CaseInsensitive) == 0)
                return QDir(pasta).filePath(n);
    return QDir(pasta).filePath(kModelo);
}

ResultadoConfirmacaoReparos PlanilhaConfirmacaoReparos(db::Connection& c, const QList<dados::VisitaConfirmacaoReparos>& selecao,
                                                       const OpcoesConfirmacaoReparos& opcoes, const QDateTime& momento)
{
    // Repair-date mode never reads the selection, so an empty one ends the run only in sheet mode.
    if (!opcoes.soDataReparo && selecao.isEmpty())
        return {};
    OpcoesConfirmacaoReparos o = opcoes;
    // The server is asked only when column V will be written and the caller gave no date.
    if (!o.soDataReparo && !o.dataServidor.isValid())
        o.dataServidor = c.agoraServidor().date();

    // A code such as "AB/C" gives a name starting with "P-AB_C-", which keeps the slash from
    // acting as a folder.
    const QString destino = QDir(report::pastaPlanilhas())
                                .filePath(QStringLiteral("P-") + codigoNoNome(o.codigoArmador) + QLatin1Char('-')
                                          + planilha::carimboArquivo(momento) + QStringLiteral(".xlsx"));
    const QString arquivo = planilha::geraDeModelo(modeloConfirmacaoReparos(), destino, [&](planilha::Modelo& m) {
        if (o.soDataReparo) {
            for (int l = kPrimeiraLinha; l <= kUltimaLinha; ++l) {
                const QVariant b = m.valor(l, B);
                if (vazia(b))
                    break;
                if (!vazia(m.valor(l, AC)))
                    continue;   // a repair date already on the sheet is never overwritten
                const QVariant saida = dados::saidaOficinaVisitaMaisNova(c, b.toString().trimmed());
                // A unit without an exit date keeps its blank cell, so a later run can still fill
                // it.
                if (saida.isValid() && !saida.isNull())
                    m.escreve(l, AC, saida);
            }
            return;
        }
        // With units in rows 10 to 12, writing starts at 13. If every row is taken, l ends one
        // past the limit and confereLinha throws on the first visit.
        int l = kPrimeiraLinha;
        while (l <= kUltimaLinha && !vazia(m.valor(l, B)))
            ++l;
        m.escreve(3, D, QStringLiteral("MARVESSA - ") + o.codigoDeposito);
        for (const auto& v : selecao) {
            // Checked before anything is written to the row.
            confereLinha(l);
            preencheLinha(c, m, l, v, o);
            ++l;
        }
    });
    return {arquivo};
}

}  // namespace qv
