#pragma once

#include "platform/report/Execucao.h"

class QIODevice;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace qv::report {

// Lays a report out on pages: the header on every page (company, title, depot, period, page number and
// the moment of the run), the column headings, the rows with their group lines and totals. Rows are
// drawn as they come from the database and each page is handed to the device when it is full, so a
// report of any size is drawn in bounded memory. Throws Cancelado when the progress says so.
qint64 desenha(const Execucao& e, QPagedPaintDevice& dispositivo, Progresso* progresso = nullptr);

// The report as a PDF file. Throws ErroRelatorio (kErroSaida) when the file cannot be written.
qint64 geraPdf(const Execucao& e, const QString& caminho, Progresso* progresso = nullptr);
// The report as PDF into an open device (the preview's temporary file).
qint64 geraPdf(const Execucao& e, QIODevice& destino, Progresso* progresso = nullptr);

// The report on a printer already chosen (name, copies); the orientation comes from the definition.
qint64 imprime(const Execucao& e, QPrinter& impressora, Progresso* progresso = nullptr);

// Progress of a long run in a window with a Cancel button; it appears only when the run takes a while.
class ProgressoJanela : public Progresso {
public:
    explicit ProgressoJanela(QWidget* pai, const QString& texto = QStringLiteral("Gerando o relatório..."));
    ~ProgressoJanela() override;
    void inicia(qint64 total) override;
    bool avanca(qint64 feitas) override;
    void termina() override;

private:
    struct Dados;
    Dados* d_;
};

}  // namespace qv::report
