#pragma once

// "Estimativas - Controle": the damage survey and repair estimate of one container visit: finder and
// load, revisions, the lines and their totals per paying party, the save and its follow-up steps, the
// send (Validar), the approval, the photos and the estimate print.
//
// The line editor (frmItemEst) works from outside on what this screen exposes: rscmdReparos (the lines
// shown, with the current one), lngCntr_Id, intCodProprio, booGravar, RefreshGrid(), CalcLavacao(),
// modoItem() (new line or change of the current one), the header controls by name and the tags
// (dynamic property "tag") of cboRevisao (the ESMT_ID a new line is written under), lblClientePrinc
// (owner line id), lblClienteSecund (lessee line id), lblCliente1 (owner ARM_TYPE) and txtCSC (owner
// line code).

#include "common/dados/RetratoLinha.h"
#include "repair/dados/EstimativaTela.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qv {

class ComboNome;
class PainelArquivos;
class ParCodigoNome;
class Preenchimento;
class ProcuraVisitaEstimativa;

// The lines of the revision on screen, as the grid shows them; the current line is the grid's.
class ModeloItensEstimativa : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void define(QList<dados::LinhaDaGrade> linhas);
    const QList<dados::LinhaDaGrade>& linhas() const { return linhas_; }
    int rowCount(const QModelIndex& = {}) const override { return int(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 15; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;
    void sort(int coluna, Qt::SortOrder ordem) override;

private:
    QList<dados::LinhaDaGrade> linhas_;
};

class frmEstimativas : public QWidget {
    Q_OBJECT
public:
    explicit frmEstimativas(QWidget* parent = nullptr);

    // What the line editor reads and calls.
    ModeloItensEstimativa* rscmdReparos = nullptr;
    qint64 lngCntr_Id = 0;
    int intCodProprio = 0;
    bool booGravar = false;
    void RefreshGrid();
    double CalcLavacao() const;
    void MontaFoto();
    enum class ModoItem { Novo, Alteracao };
    ModoItem modoItem() const { return modoItem_; }
    // The line the grid stands on; nullptr when none.
    const dados::LinhaDaGrade* linhaAtual() const;

    // The ESMT_ID of the revision shown (the revision list's tag); 0 while nothing saved is shown.
    qint64 esmtTag() const;
    qint64 crunId() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void monta();
    void procuraVisitas();
    void carregaVisita();
    void escolheRevisao();
    void novaRevisao();
    void novo();
    void gravar();
    void posGravacao(const dados::ResultadoGravacao& r);
    void validar();
    void aprovar();
    void conferirDataAprovacao();
    void conferirDataVistoria();
    void cancelarItem();
    void excluirItem();
    void excluir();
    void abreEditor(ModoItem modo);
    void imprime(bool adicional);
    void defineEsmtTag(qint64 id);
    void habilitaItens(bool sim);
    void mostraEdiEnviado(const QDateTime& quando);
    void layoutDoDono(const QString& tipo);
    bool ehReefer() const;
    QDate dataOriginal() const;

    ModoItem modoItem_ = ModoItem::Novo;
    bool booDataSaida = false;
    bool booMaquinario = false;
    QString strEdiEnviado = QStringLiteral("F");
    QString strTipoCntr, strTipoCodArm, strVistTempoReal, strFotos, strEnergia, strCargasServicos;
    QString dtEntrada_;      // lblDtEntrada as loaded (the gate-in moment)
    bool carregando_ = false;
    // The stored moments of the revision shown: the label and the picker show only their dates, and a
    // save that leaves those dates as shown writes the moments back unchanged.
    QDateTime dtOriginalGuardado_, dtRevisaoGuardado_;
    // The revision shown, as read to show it: its save is refused when another workstation changed or
    // removed it since.
    dados::RetratoLinha retrato_;
    // Where the number boxes the visit and the revision fill from stored rows are filled: while a box
    // still shows its fill the save writes the stored value (a negative amount, decimals the box does not
    // show).
    Preenchimento* preenchimento_ = nullptr;

public:
    // Controls, by their control names.
    QTabWidget *SSTab3 = nullptr, *SSTab2 = nullptr, *SSTab1 = nullptr;
    QComboBox* cboContainer = nullptr;
    QLabel *lblISO = nullptr, *lblDtEntrada = nullptr, *lblPatio = nullptr, *lblAtividade = nullptr, *lblUnid = nullptr,
           *lblTam = nullptr;
    QLineEdit *rozDTManuf = nullptr, *txtMGW = nullptr, *txtCSC = nullptr, *txtCodCarga = nullptr;
    ComboNome *cboMaterial = nullptr, *cboCarga = nullptr, *cboGrade = nullptr, *cboStatus = nullptr, *cboVistoriado = nullptr;
    QGroupBox* fraDono = nullptr;
    QLabel *lblCliente1 = nullptr, *lblClientePrinc = nullptr, *lblCliente2 = nullptr, *lblClienteSecund = nullptr;
    QLineEdit *txtHH = nullptr, *txtFranquia = nullptr, *txtSeguro = nullptr, *txtTara = nullptr, *txtCodGrade = nullptr;
    QLabel* rotSeguro = nullptr;
    QCheckBox* chkPPO = nullptr;
    QPlainTextEdit* rtbCriterio = nullptr;
    QLabel *rotPreparado = nullptr, *lblPreparado = nullptr, *lblDtOriginal = nullptr, *lblCodEstimativa = nullptr, *lblStatusCntr = nullptr,
           *lblStatusNome = nullptr, *lblStatusReefer = nullptr, *rotStatusReefer = nullptr, *lblDtSaida = nullptr, *lblSaida = nullptr,
           *Lbl_Grade = nullptr, *lblNumAdicional = nullptr, *lblDtEnviado = nullptr, *rotOnHire = nullptr;
    QLineEdit *txtReferencia = nullptr, *txtCodStatus = nullptr, *rozDtOnHire = nullptr, *txtGrade = nullptr, *txtVistoriado = nullptr;
    QDateEdit* dtpDtEstimat = nullptr;
    QComboBox* cboRevisao = nullptr;
    QCheckBox *chkPosReparo = nullptr, *chkAuditor = nullptr, *chkAdicional = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QLineEdit *txtVistoriadora = nullptr, *rozDtVistProp = nullptr;
    QGroupBox *Frame7 = nullptr, *Frame8 = nullptr;
    QLineEdit *txtVlrAprov[2] = {}, *txtAprovPor[2] = {}, *txtDocAprov[2] = {}, *rozDtAprovacao[2] = {};
    QLineEdit *txtAprovVistTerc = nullptr, *txtDocVistTerc = nullptr, *txtVlrVistTerc = nullptr, *rozDtVistTerc = nullptr;
    QTableView* DataGrid1 = nullptr;
    QLabel *lblQtdHoras[3] = {}, *lblTotalHH[3] = {}, *lblTotMaterial[3] = {}, *lblTotGeral[3] = {};
    QLabel *lblQtdHorasUpg = nullptr, *lblTotalHHUpg = nullptr, *lblTotMaterialUpg = nullptr, *lblTotGeralUpg = nullptr;
    PainelArquivos* fotos = nullptr;
    QPushButton *cmdVizuAdic = nullptr, *cmdVisualizar = nullptr, *cmdAprovado = nullptr, *cmdEnviado = nullptr, *cmdNovaRev = nullptr,
                *cmdExcluir = nullptr, *cmdGravar = nullptr, *cmdNovo = nullptr, *cmdFechar = nullptr, *cmdIncluir = nullptr,
                *cmdAlterarItem = nullptr, *cmdCancelarItem = nullptr, *cmdExcluirItem = nullptr;
    ProcuraVisitaEstimativa* procuraVisita = nullptr;
    ParCodigoNome *parCarga = nullptr, *parGrade = nullptr, *parStatus = nullptr, *parVistoriado = nullptr;
};

// The value of a control's "tag" (the dynamic property the screen keeps its ids and codes in).
QVariant tagDe(const QWidget* w);
void defineTag(QWidget* w, const QVariant& v);

}  // namespace qv
