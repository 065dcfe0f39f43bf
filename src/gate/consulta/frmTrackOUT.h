#pragma once

// The read-only detail of one gate-out movement, opened from the tracking list: the release, truck,
// ship and ports, seals, reefer settings, the coupled unit, remarks, the gate-out EDI file and, for a
// reefer, the checklist recorded for the visit; "&Intercambio" reprints the gate-out receipt by the
// print mode. The screen keeps the visit it loaded for its life.

#include "gate/consulta/dados/Tracking.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace qv {

struct LeituraTrackOUT {
    qint64 crunId = 0;
    int atividade = 0;
    dados::VisitaSaidaTrack visita;
    std::optional<dados::AcopladoTrack> acoplado;
    QString arquivoEdi;
    struct Item {
        qint64 id = 0;
        QString titulo;
        bool marcado = false;
    };
    QList<Item> checklist;   // reefers only
};

class frmTrackOUT : public QWidget {
    Q_OBJECT
public:
    // Reads the visit handed over (repasse().CrunSelecionado / AtividadeSelecionada) and builds the
    // screen; a visit that cannot be read whole is told and gives no screen.
    static QWidget* cria();
    explicit frmTrackOUT(const LeituraTrackOUT& l, QWidget* parent = nullptr);

    qint64 visita() const { return crunId_; }
    QLabel* rotulo(const QString& nome) const { return rotulos_.value(nome); }

    // "&Intercambio": "U" the text receipt, "L" the report RelGateOut in the preview, otherwise nothing.
    void reimprime();

private:
    QLabel* valor(QWidget* pai, const QString& nome);
    void preenche(const LeituraTrackOUT& l);

    QTabWidget* SSTab1 = nullptr;
    QCheckBox* chkPDFImpressao = nullptr;
    QTextEdit* rtbObs = nullptr;
    QLineEdit* txtEdiProcessado = nullptr;
    QListWidget* lstProcessos = nullptr;
    QPushButton *cmdImprimir = nullptr, *cmdSair = nullptr;
    QMap<QString, QLabel*> rotulos_;
    qint64 crunId_ = 0;
};

}  // namespace qv
