#pragma once

// Helpers of the report tests: a report output that keeps what it receives, the engine's prints caught
// as PDFs, and reading PDF text back.

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Execucao.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Relatorio.h"
#include "support/ImprimeQt.h"

#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace qv::test {

// Keeps every event of a report walk as text lines: "G0 title", "L v1 | v2", "T0 label | totals", "TG ...".
class ColetaRelatorio : public report::Saida {
public:
    void inicio(const report::Execucao& e) override
    {
        cabecalho.clear();
        for (const auto& l : e.cabecalho())
            cabecalho.append(l.texto);
    }
    void grupo(int nivel, const QString& titulo) override { eventos.append(QStringLiteral("G%1 %2").arg(nivel).arg(titulo)); }
    void linha(const QVariantList& valores) override
    {
        linhas.append(valores);
        QStringList t;
        for (const QVariant& v : valores)
            t.append(report::formata(v));
        eventos.append(QStringLiteral("L ") + t.join(QStringLiteral(" | ")));
    }
    void rodape(int nivel, const QString& rotulo, const QVariantList& totais) override
    {
        QStringList t;
        for (const QVariant& v : totais)
            t.append(report::formata(v));
        eventos.append((nivel < 0 ? QStringLiteral("TG ") : QStringLiteral("T%1 ").arg(nivel)) + rotulo + QStringLiteral(" | ") +
                       t.join(QStringLiteral(" | ")));
    }
    void fim() override { terminou = true; }

    QStringList cabecalho;
    QStringList eventos;
    QList<QVariantList> linhas;
    bool terminou = false;
};

// The report engine's direct prints (the printer of a report run) written to PDFs in a folder of their
// own while the object lives, their paths appended to `destino` in print order; no progress window. The
// engine's hooks as they were are put back at the end.
class CapturaRelatorios {
public:
    explicit CapturaRelatorios(QStringList& destino) : antes_((report::CSTRELATORIO(), report::ganchos()))
    {
        report::ganchos().progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
        report::ganchos().configuraImpressora = [this, &destino](QPrinter& impressora) {
            destino.append(pasta_.filePath(QStringLiteral("relatorio%1.pdf").arg(destino.size() + 1)));
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(destino.last());
        };
    }
    ~CapturaRelatorios() { report::ganchos() = antes_; }
    CapturaRelatorios(const CapturaRelatorios&) = delete;
    CapturaRelatorios& operator=(const CapturaRelatorios&) = delete;

private:
    report::GanchosRelatorio antes_;
    QTemporaryDir pasta_;
};

// The lines of `linhas` from the first one that begins with `de` up to the one before the first (after
// it) that begins with `ate`.
inline QStringList trecho(const QStringList& linhas, const QString& de, const QString& ate)
{
    qsizetype i = 0;
    while (i < linhas.size() && !linhas[i].startsWith(de))
        ++i;
    qsizetype j = i + 1;
    while (j < linhas.size() && !linhas[j].startsWith(ate))
        ++j;
    return linhas.mid(i, j - i);
}

// The text of a PDF as pdftotext reads it (layout kept); empty when the tool fails.
inline QString textoDoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the pages a preview window shows.
inline QString textoDaPrevia(const report::JanelaRelatorio& janela)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("previa.pdf"));
    janela.gravaPdf(pdf);
    return textoDoPdf(pdf);
}

}  // namespace qv::test
