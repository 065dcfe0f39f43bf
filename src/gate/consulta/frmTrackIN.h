#pragma once

// The read-only detail of one gate-in movement, opened from the tracking list: the gate-in data, the
// workshop, deactivation and approval dates, the newest estimate revision with its lines and totals,
// the photos and documents of the visit, and the reprint of its gate-in receipt. The screen keeps the
// visit it loaded for its life; every action acts on that visit.

#include "gate/consulta/dados/ConsultaCntr.h"
#include "gate/consulta/dados/Tracking.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace qv {

class PainelArquivos;

// Everything the screen shows, read before it is built.
struct LeituraTrackIN {
    qint64 crunId = 0;
    int atividade = 0;
    dados::VisitaConsulta visita;
    dados::EntradaTrack entrada;
    QString numero;
    std::optional<QString> onHire, criterio;
    std::optional<dados::RevisaoConsulta> revisao;
    std::optional<dados::RevisaoTrack> revisaoTrack;
    QList<dados::LinhaDaGrade> linhas;
    QList<arquivos::ArquivoArmazenado> fotos;
    QList<dados::DocumentoTrack> documentos;
};

class frmTrackIN : public QWidget {
    Q_OBJECT
public:
    // Reads the visit handed over (repasse().CrunSelecionado / AtividadeSelecionada) and builds the
    // screen; a visit that cannot be read whole is told and gives no screen. An open visit reserved for
    // a booking shows that warning first.
    static QWidget* cria();
    explicit frmTrackIN(const LeituraTrackIN& l, QWidget* parent = nullptr);

    qint64 visita() const { return crunId_; }
    QLabel* rotulo(const QString& nome) const { return rotulos_.value(nome); }
    PainelArquivos* fotos() const { return fotos_; }
    PainelArquivos* documentos() const { return documentos_; }

    // "&Intercambio": one copy of the gate-in receipt of the visit loaded.
    void reimprime();
    // "Imprimir Estimativa": the revision shown, with the lines the print options choose.
    void imprimeEstimativa();

private:
    QLabel* valor(QWidget* pai, const QString& nome);
    void preenche(const LeituraTrackIN& l);
    void preencheEstimativa(const LeituraTrackIN& l);
    QString corpoEmail() const;

    QTabWidget* SSTab1 = nullptr;
    QTextEdit* rtbObs = nullptr;
    QCheckBox* chkPDFImpressao = nullptr;
    QLabel *Label10 = nullptr, *Label32 = nullptr, *Label25 = nullptr, *Label4 = nullptr, *lblPosicao = nullptr, *lblDpp = nullptr,
           *lblAdicional = nullptr, *lblimp = nullptr;
    QRadioButton *optImpEstNormal = nullptr, *optImpEstUpg = nullptr, *optImpEstNormalUpg = nullptr;
    QTableWidget* grdAvarias = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdImprimir = nullptr, *cmdSair = nullptr;
    PainelArquivos* fotos_ = nullptr;
    PainelArquivos* documentos_ = nullptr;
    QMap<QString, QLabel*> rotulos_;
    qint64 crunId_ = 0;
    qint64 esmtId_ = 0;   // the tag of lblRevisao
    QString numero_;
};

}  // namespace qv
