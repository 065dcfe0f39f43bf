/*
 * Picks a line's layout by its code and runs it over a copy of its template. The layout object
 * carries state between the calls: consulta stores the rows, which linha then reads by index, and
 * in the ZIM layout cabecalho sets the row counter that linha advances and fechamento uses. The
 * order query, heading, rows, closing therefore has to stay.
 */
#include "reports/planilhas/MovimentoDiario.h"

#include "platform/report/Definicao.h"
#include "platform/report/Execucao.h"
#include "platform/report/Formula.h"
#include "platform/workbook/Mascaras.h"
#include "reports/planilhas/Leiautes.h"

#include <QDir>

namespace qv {

std::unique_ptr<LeiauteMovimento> leiauteMovimentoDiario(const QString& codigo)
{
    if (codigo == QStringLiteral("CMA"))
        return leiautes::resumoCma();
    if (codigo == QStringLiteral("HPL"))
        return leiautes::diarioHpl();
    if (codigo == QStringLiteral("ZIM"))
        return leiautes::inventarioZim();
    if (codigo == QStringLiteral("NDS"))
        return leiautes::estoqueNds();
    return nullptr;
}

ResultadoMovimento geraMovimentoDiario(db::Connection& c, LeiauteMovimento& leiaute, EntradaMovimento entrada, const QDateTime& momento,
                                       report::Progresso* progresso)
{
    // Dates the caller left invalid are filled in here: the server's clock for dataServidor, the
    // date of `momento` for hoje.
    if (!entrada.dataServidor.isValid())
        entrada.dataServidor = c.agoraServidor().date();
    if (!entrada.hoje.isValid())
        entrada.hoje = momento.date();

    // The first candidate name that is found wins; later names are skipped once modelo is set.
    QString modelo;
    for (const QString& nome : planilha::nomesDoModelo(leiaute.mascara()))
        if (modelo.isEmpty())
            modelo = planilha::localizaMascara(report::pastaPrograma(), nome);
    // Fallback path under the layout's own name, used when no candidate was found.
    const QString procurado = QDir(QDir(report::pastaPrograma()).filePath(QStringLiteral("Mascaras"))).filePath(leiaute.mascara());
    const QString destino =
        QDir(report::pastaPlanilhas()).filePath(QStringLiteral("MovDia") + planilha::carimboArquivo(momento) + QStringLiteral(".xlsx"));

    const qsizetype linhas = leiaute.consulta(c, entrada);
    ResultadoMovimento r;
    r.preenchida = linhas > 0;
    r.arquivo = planilha::geraDeModelo(modelo.isEmpty() ? procurado : modelo, destino, [&](planilha::Modelo& m) {
        // With no rows, neither heading nor closing is written.
        if (!linhas)
            return;
        leiaute.cabecalho(m, entrada);
        if (progresso)
            progresso->inicia(linhas);
        for (qsizetype i = 0; i < linhas; ++i) {
            leiaute.linha(m, i);
            // The screen is drawn again between rows; a Progresso that answers false stops the run.
            if (progresso && !progresso->avanca(i + 1))
                throw report::Cancelado();
        }
        leiaute.fechamento(m, entrada);
        if (progresso)
            progresso->termina();
    });
    return r;
}

}  // namespace qv
