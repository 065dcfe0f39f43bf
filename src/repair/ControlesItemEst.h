#pragma once

// The pieces the two repair-line editors (the estimate's and the pre-gate pre-estimate's) build alike:
// the boxes and labels of the line, their grid blocks, the code/name pairs' definitions, the loading of
// a stored line into the boxes and the look-ups of the service list. Each editor keeps its own order of
// rows, captions and steps; these pieces only build or fill what both show the same way.

#include "common/ParCodigoNome.h"
#include "common/Vinculador.h"
#include "repair/FormatosEstimativa.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <functional>

class QGridLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv::itemest {

// The price-table item an entry of the service list stands for: each entry keeps its own.
constexpr int kPapelItem = Qt::UserRole + 2;

QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* buddy = nullptr);
// A sunken label that shows a value.
QLabel* valorRotulo(QWidget* pai, const QString& nome);
QLineEdit* caixa(QWidget* pai, const QString& nome, int largura = 0);
ComboNome* combo(QWidget* pai, const QString& nome);

// A number as the editor's boxes and labels hold it; a text that is no number is a failure the handler
// reports with the field's label.
double numeroDe(const QString& texto, const QString& campo);

// Rows 0 and 1: item, unit of the tariff, status and client.
void montaCabecalho(QWidget* pai, QGridLayout* g, QLabel*& lblItem, QLabel*& TipUnidade, QLabel*& lblStatus, QLabel*& lblArmador);
// One code box and its name list on row `linha`.
void montaPar(QWidget* pai, QGridLayout* g, int linha, const QString& texto, const QString& nomeCaixa, const QString& nomeCombo,
              QLineEdit*& cx, ComboNome*& cb);
// Rows 6 and 7: the service's translation, material and unit (already built).
void posicionaDescricao(QWidget* pai, QGridLayout* g, QLabel* lblTraducao, QLabel* lblMaterial, QLabel* lblUnidade);
// "Feito pôr": its caption and the three options in one row widget, placed on row `linha`.
void montaFeitoPor(QWidget* pai, QGridLayout* g, int linha, QLabel*& legenda, QRadioButton*& optAju, QRadioButton*& optSold,
                   QRadioButton*& optNulo);

struct ValoresItem {
    QLabel *lblQtdHoras = nullptr, *lblTotalHH = nullptr, *lblTotalMat = nullptr, *lblTotal = nullptr;
    QLineEdit *txtQtdHoras = nullptr, *txtVlrHHCobr = nullptr, *txtVlrMatCobr = nullptr;
};
// "Valores Calculados" on row `linha` and "Valores Cobrados" on the next one.
ValoresItem montaValores(QWidget* pai, QGridLayout* g, int linha);

// The code/name pairs' look-ups.
DefinicaoPar definicaoResponsavel();
DefinicaoPar definicaoLocal();
DefinicaoPar definicaoAvaria(const QString& condicao = QString());

// The boxes a stored line fills, in both editors.
struct CamposItem {
    ParCodigoNome *parAvaria, *parResponsavel, *parLocal;
    QLineEdit *txtLargura, *txtComprimento, *txtQuantidade, *txtQtdHoras, *txtVlrHHCobr, *txtVlrMatCobr, *txtObservacao;
    QLabel *lblQtdHoras, *lblTotalHH, *lblTotalMat, *lblTotal, *lblStatus;
    QCheckBox* chkAdicional;
};

QString textoSituacao(const QString& status);

// Fills the boxes with a stored line (any record with the line's stored fields); true when the line can
// no longer change (approved or cancelled).
template <typename Gravada>
bool mostraGravada(const CamposItem& c, const Gravada& g)
{
    c.parAvaria->mostraCodigo(g.damagCode);
    c.parResponsavel->mostraCodigo(g.responsavel);
    c.parLocal->mostraCodigo(g.localCode);
    c.txtLargura->setText(est::valor(g.largura));
    c.txtComprimento->setText(est::valor(g.comprimento));
    c.txtQuantidade->setText(est::valor(g.quantidade));
    c.lblQtdHoras->setText(est::valor(g.horas));
    c.txtQtdHoras->setText(est::valor(g.horas));
    c.lblTotalHH->setText(est::valor(g.vlrHoras));
    c.lblTotalMat->setText(est::valor(g.vlrMaterial));
    c.txtVlrHHCobr->setText(est::valor(g.vlrHhCb));
    c.txtVlrMatCobr->setText(est::valor(g.vlrMatCb));
    c.lblTotal->setText(est::valor(g.vlrHhCb + g.vlrMatCb));
    c.txtObservacao->setText(g.observacao);
    c.lblStatus->setText(textoSituacao(g.status));
    c.chkAdicional->setChecked(g.adicional == QLatin1String("T"));
    return g.status == QLatin1String("A") || g.status == QLatin1String("X");
}

// The service list and the boxes its choice fills, with what each editor asks of its own screen.
struct ConsultaServico {
    ComboNome* cboServico;
    QLineEdit *txtCodServico, *txtCodLocal, *txtQuantidade;
    QLabel *lblTpCalc, *lblMaterial, *lblUnidade, *lblTraducao;
    QPushButton* cmdGravar;
    bool* recarrega;                      // the list reloads from the typed name
    std::function<void()> taxaTerceiro;   // the third-party hour rate, before each look-up
    std::function<qint64()> armadorTarifa;
    std::function<qint64()> cntrId;
    std::function<bool()> codigoProprio;
    std::function<bool()> reefer;
    QString tituloFalha;                  // the title a failed look-up is told under
    bool guardaCodigos = false;           // the material and unit labels keep their codes
};

void adicionaServico(ComboNome* cbo, const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId);
// The list from the typed name, as it opens.
void abreListaServicos(const ConsultaServico& s);
// The tariff's items of the typed service code.
void buscaServico(const ConsultaServico& s);
// The entry `indice` chosen: its material, unit, translation and kind of calculation.
void escolheServico(const ConsultaServico& s, int indice);

// Before pricing: a responsible party chosen (else the warning and the focus on its list); the charged
// boxes open unless the service is "MCOXX", which is not priced; a service and the three measures there.
// False when the line is not to be priced now.
bool podeCalcular(ParCodigoNome* parResponsavel, ComboNome* cboResponsavel, QLineEdit* txtCodServico, ComboNome* cboServico,
                  QLineEdit* txtLargura, QLineEdit* txtComprimento, QLineEdit* txtQuantidade, QLineEdit* txtQtdHoras, QLineEdit* txtVlrHHCobr,
                  QLineEdit* txtVlrMatCobr);

// The save's checks of the responsible code (a cancellation has its own button) and of the four lists;
// false after the warning, with the focus on what is missing.
bool escolhasConferidas(QLineEdit* txtCodResp, QComboBox* cboServico, QComboBox* cboAvarias, QComboBox* cboLocal, QComboBox* cboResponsavel);
// The save's check that every bound box holds what its column takes; false after the warning, with the
// focus on the box.
bool camposConferidos(const Vinculador& campos);

// The charged total from the charged hours and material; empty while either is no number.
void calculaTotal(QLineEdit* txtVlrHHCobr, QLineEdit* txtVlrMatCobr, QLabel* lblTotal);

}  // namespace qv::itemest
