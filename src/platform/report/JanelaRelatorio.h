#pragma once

#include "platform/report/Execucao.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPdfDocument;
class QPdfView;
class QSpinBox;
class QFile;
class QToolButton;

namespace qv::report {

// The preview of a report: its pages (drawn once into a temporary PDF), page navigation, zoom, print,
// save as PDF and export of the same rows to a workbook.
class JanelaRelatorio : public QWidget {
    Q_OBJECT
public:
    // pdf: the open temporary file with the pages already drawn (usually without a name left on the
    // disk: see ControleRelatorio::executa); the window reads it while open.
    JanelaRelatorio(std::shared_ptr<Execucao> execucao, std::unique_ptr<QFile> pdf, QWidget* pai = nullptr);
    ~JanelaRelatorio() override;

    int paginas() const;
    int paginaAtual() const;
    void vaiParaPagina(int pagina);   // 0-based
    qreal zoom() const;
    // Writes the pages shown to a file (what "Salvar PDF" does). Throws ErroRelatorio.
    void gravaPdf(const QString& destino) const;
    const Execucao& execucao() const { return *execucao_; }

public slots:
    void imprimir();
    void salvarPdf();
    void exportar();

private:
    // A path that opens the pages' file.
    QString caminhoPdf() const;
    void atualiza();
    void defineZoom(qreal z);

    std::shared_ptr<Execucao> execucao_;
    std::unique_ptr<QFile> pdf_;
    QPdfDocument* documento_ = nullptr;
    QPdfView* vista_ = nullptr;
    QSpinBox* pagina_ = nullptr;
    QLabel* total_ = nullptr;
    qreal zoom_ = 1.0;
};

}  // namespace qv::report
