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

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace qv {
class PainelArquivos;
}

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
//
// The attachments: the line's standard term documents, kept in the depot's photo folder with "_FOTOS"
// read as "_TERMOS", one sub-folder per line code ("ONE": its one document when "Termo Documentos" is
// ticked; "ROZ": its five documents always), then the ticked photos when "Termo Fotos" is ticked (lines
// "ONE", "ROZ" and "LOG" only). The body lists the pre-estimate lines with their values.
bool enviaEmailTermo(QWidget* janela, const DadosEmailTermo& dados);

// The terms folder of the mail: the depot's photo folder with every "_FOTOS" made "_TERMOS".
QString pastaTermosEmail(const QString& pastaFotos);

// The tab "Termo / PDF": the documents attached to one pre-registration, "&Incluir", preview, zoom,
// "Selecionar Todos", "&Excluir". Attached files are copied into the depot's term folder under
// {yyyy}/{mm}/{dd}/{container} (the pre-registration's date) as "{container}_{id}_{server time}.{ext}".
class PainelTermoPdf : public QWidget {
    Q_OBJECT
public:
    explicit PainelTermoPdf(QWidget* pai = nullptr);
    // Fills the list from the pre-registration's rows; precadId 0 empties it.
    void carrega(qint64 precadId, const QString& container);

    // The file choice of "&Incluir": the chosen files' local paths, empty when the user gives up. A
    // file dialog unless replaced (tests).
    std::function<QStringList(QWidget* pai)> escolheArquivos;

    // The handlers of the tab's buttons.
    void inclui();
    void exclui();
    void zoom();

    PainelArquivos* painel() const { return arquivos_; }

private:
    void atualizaContagem();
    void habilitaExclusao(bool sim);

    PainelArquivos* arquivos_ = nullptr;
    QPushButton* incluir_ = nullptr;
    QPushButton* excluir_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QLabel* lblPdf_ = nullptr;
    qint64 precadId_ = 0;
    QString container_;
    std::optional<QDateTime> data_;
};

}  // namespace qv::pregate
