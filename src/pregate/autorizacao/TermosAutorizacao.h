#pragma once

// The two pieces of the import-return authorisation form that deal with term documents: the mail
// "Email / Termo" and the tab "Termo / PDF" with the documents attached to the pre-registration.
//
//     auto* termos = new PainelTermoPdf(this);
//     SSTab1->addTab(termos, "Termo / PDF");
//     termos->carrega(precadId, container);
//
//     // cmdEmailAutorizacao
//     enviaEmailTermo(this, {precadId, armCode, lblArmador->text(), chkTermoDoc->isChecked(),
//                            chkTermoFotos->isChecked(), caminhosFotosMarcadas});

#include <QString>
#include <QStringList>
#include <QWidget>

namespace qv::pregate {

struct DadosEmailTermo {
    qint64 precadId = 0;
    QString armCode;          // trimmed ARM_CODE of the pre-registration's line
    QString armNome;          // the line's name, end of the subject
    bool termoDoc = false;    // "Termo Documentos"
    bool termoFotos = false;  // "Termo Fotos"
    QStringList fotos;        // full paths of the ticked photos, in list order
};

// Prepares the mail and shows it in the desktop mail client. Returns false when nothing was shown
// (a term document missing, the mail client refusing); the user has been told why.
bool enviaEmailTermo(QWidget* janela, const DadosEmailTermo& dados);

// The tab "Termo / PDF": the documents attached to one pre-registration, "&Incluir", preview, zoom,
// "Selecionar Todos", "&Excluir".
class PainelTermoPdf : public QWidget {
    Q_OBJECT
public:
    explicit PainelTermoPdf(QWidget* pai = nullptr);
    // Fills the list from the pre-registration's rows; precadId 0 empties it.
    void carrega(qint64 precadId, const QString& container);
};

}  // namespace qv::pregate
