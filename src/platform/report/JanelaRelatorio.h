#pragma once

#include "platform/report/Execucao.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPdfDocument;
class QPdfView;
class QSpinBox;
class QTemporaryFile;
class QToolButton;

namespace qv::report {

// The preview of a report: its pages (drawn once into a temporary PDF), page navigation, zoom, print,
// save as PDF and export of the same rows to a workbook.
class JanelaRelatorio : public QWidget {
    Q_OBJECT
public:
    // pdf: the temporary file with the pages already drawn; the window keeps it while open.
    JanelaRelatorio(std::shared_ptr<Execucao> execucao, std::unique_ptr<QTemporaryFile> pdf, QWidget* pai = nullptr);
    ~JanelaRelatorio() override;

    int paginas() const;
    int paginaAtual() const;
    void vaiParaPagina(int pagina);   // 0-based
    qreal zoom() const;
    QString arquivoPdf() const;
    const Execucao& execucao() const { return *execucao_; }

public slots:
    void imprimir();
    void salvarPdf();
    void exportar();

private:
    void atualiza();
    void defineZoom(qreal z);

    std::shared_ptr<Execucao> execucao_;
    std::unique_ptr<QTemporaryFile> pdf_;
    QPdfDocument* documento_ = nullptr;
    QPdfView* vista_ = nullptr;
    QSpinBox* pagina_ = nullptr;
    QLabel* total_ = nullptr;
    qreal zoom_ = 1.0;
};

}  // namespace qv::report
