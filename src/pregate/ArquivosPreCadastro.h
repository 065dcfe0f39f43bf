#pragma once

// The tabs "Fotos" and "PDF" of the receipt pre-registration's edit window: the photos (FOTOS) and
// documents (PDF) recorded for the pre-registration by other programs, on the shared file panel
// (common/PainelArquivos.h). The photo mail carries the pre-estimate lines; the photos' PDF is
// named after the window's container number (its "txtCntr" box when it has one).
//
//     auto* arquivos = new ArquivosPreCadastro(this);
//     SSTab1->addTab(arquivos->abaFotos(), "Fotos");
//     SSTab1->addTab(arquivos->abaPdf(), "PDF");
//     arquivos->carrega(precadId, cntr);   // at the opening of an existing pre-registration

#include <QObject>
#include <QString>

class QWidget;

namespace qv {
class PainelArquivos;
}

namespace qv::pregate {

class ArquivosPreCadastro : public QObject {
    Q_OBJECT
public:
    // janela: the edit window (parent of the tabs, owner of the messages).
    explicit ArquivosPreCadastro(QWidget* janela);

    QWidget* abaFotos() const;   // LvwImg, Image1, ChkAll, cmdCria_Foto_PDF, CmdZoomFoto, cmdSalvar, ...
    QWidget* abaPdf() const;     // LvwPDF, WebBrowser, PicBox, ChkAllPDF, CmdZoomPDF, cmdSalvarPDF, ...

    // Fills both lists from the pre-registration's rows (precadId 0 empties them); `container` names
    // the photos' PDF when the window has no "txtCntr" box. A failed read throws: the opening tells it
    // and stops.
    void carrega(qint64 precadId, const QString& container);
    // Both tabs as at a new pre-registration.
    void limpa();
    // The pre-registration the photo mail reads its lines for, without filling the lists again (after
    // a new pre-registration is saved).
    void definePreCadastro(qint64 precadId) { precadId_ = precadId; }

    PainelArquivos* painelFotos() const { return fotos_; }
    PainelArquivos* painelPdf() const { return pdf_; }

    // The photo mail's text: one line a pre-estimate line, "LOCAL - SERVIÇO - 2x - 1.234,50" ended by
    // CR LF (values in the Brazilian form); empty without lines.
    static QString corpoEmailFotos(qint64 precadId);

private:
    QWidget* janela_;
    PainelArquivos* fotos_ = nullptr;
    PainelArquivos* pdf_ = nullptr;
    qint64 precadId_ = 0;
    QString container_;
};

}  // namespace qv::pregate
