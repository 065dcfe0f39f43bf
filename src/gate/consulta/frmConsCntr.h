#pragma once

// "Consulta de Containers": the open visit of one container, read only. Leaving the number box looks
// the visit up and fills the gate-in data, workshop and approval dates, the newest estimate revision
// with its lines and totals, and the photo list (pre-registration, visit and checklist photos) with its
// actions. "Imprimir Estimativa" prints that revision through the one estimate report.
//
// The gate-in fields (mostraVisita) and the totals (mostraTotais) are public so that the tracking
// screens show a visit the same way.

#include "gate/consulta/dados/ConsultaCntr.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

#include <functional>

namespace qv {

class PainelArquivos;

// The value label of a screen by its control name, or null when the screen has none of that name.
using RotuloPorNome = std::function<QLabel*(const QString&)>;
// Writes the gate-in fields that the inquiry and the tracking detail share (type, line, leasing
// company, dates, ship, ports, client by activity, statuses, workshop and PTI dates) from a visit.
void mostraCamposEntrada(const dados::VisitaConsulta& v, const RotuloPorNome& rotulo);
// The photo mail's text: one line per line of the visit's newest revision.
QString corpoEmailEstimativa(qint64 crunId);
// Writes the four totals rows ("(0)" owner, "(1)" lessor, "(2)" both, and the upgrade row, whose
// labels end in `sufixoUpgrade`), each value as `formata` writes it.
void mostraTotaisConsulta(const dados::TotaisConsulta& t, const RotuloPorNome& rotulo, const QString& sufixoUpgrade,
                          const std::function<QString(double)>& formata);

class frmConsCntr : public QWidget {
    Q_OBJECT
public:
    explicit frmConsCntr(QWidget* parent = nullptr);

    // The look-up of the number in txtCntr (what leaving the box runs; `novoFoco` cmdSair skips it).
    void procura(QWidget* novoFoco = nullptr);

    // The visit on display (0 before any), its number, and the gate-in activity of that visit.
    qint64 visitaMostrada() const { return crunId_; }
    QString numeroMostrado() const { return numero_; }
    int atividadeSelecionada() const { return atividade_; }
    PainelArquivos* fotos() const { return fotos_; }

    // The value label of a field by its control name ("lblTara"): every field this screen fills.
    QLabel* rotulo(const QString& nome) const { return rotulos_.value(nome); }
    // Writes the gate-in fields of the tab "Cadastro" (and the workshop and PTI dates) from a visit.
    void mostraVisita(const dados::VisitaConsulta& v);
    // Writes the four totals rows from a revision's lines.
    void mostraTotais(const dados::TotaisConsulta& t);

private:
    QLabel* valor(QWidget* pai, const QString& nome);
    void esvazia();
    void limpa();
    void mostraRevisao(qint64 crunId);
    void imprimeEstimativa();
    QString corpoEmail() const;

    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtCntr = nullptr;
    QTextEdit* rtbObs = nullptr;
    QLabel *Label10 = nullptr, *Label32 = nullptr, *Label25 = nullptr, *lblPosicao = nullptr;
    QTableWidget* grdAvarias = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdLimpar = nullptr, *cmdSair = nullptr;
    PainelArquivos* fotos_ = nullptr;
    QMap<QString, QLabel*> rotulos_;
    qint64 crunId_ = 0;
    qint64 esmtId_ = 0;   // the tag of lblRevisao
    int atividade_ = 0;
    QString numero_;
};

}  // namespace qv
