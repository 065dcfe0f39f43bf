#pragma once

// "Pre-Cadastro Estimativa da Unidade Avariada": the damage survey of a returning unit at the pre-gate,
// against its open receipt pre-registration: finder and unit load, revisions, header, the lines with
// their totals, the save and "Novo", the photos and the print.
//
// The line editor is opened through EditorItemPre.h with the mode and a record of this screen's values
// (valoresParaItem); it calls back RefreshGridPre through that record. The EIR button cmdeEIR is shown
// here for the lines whose code is "ROZ"; its query is wired by the EIR layer.

#include "common/dados/RetratoLinha.h"
#include "pregate/estimativa/EditorItemPre.h"
#include "repair/dados/EstimativaTela.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qv {

class ComboNome;
class Preenchimento;
class PainelArquivos;
class ParCodigoNome;
class ProcuraVisitaEstimativa;

// The lines of the revision on screen in the grid's fourteen columns (0 the line number as five digits
// or more, 2 the service code, 13 the line id).
class ModeloItensPre : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void define(QList<dados::LinhaDaGrade> linhas);
    const QList<dados::LinhaDaGrade>& linhas() const { return linhas_; }
    int rowCount(const QModelIndex& = {}) const override { return int(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 14; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;

private:
    QList<dados::LinhaDaGrade> linhas_;
};

class frmEstimativasPre : public QWidget {
    Q_OBJECT
public:
    explicit frmEstimativasPre(QWidget* parent = nullptr);

    // What the line editor and the EIR layer read.
    ModeloItensPre* rscmdReparos = nullptr;
    qint64 lngCntr_Id = 0;
    int intCodProprio = 0;
    bool booGravar = false;
    void RefreshGridPre();
    // The pre-registration chosen (0 when none), the revision shown (0 while none is stored), the line.
    qint64 precadId() const;
    qint64 esmtTag() const;
    qint64 armId() const;
    // The grid's current line; nullptr when none.
    const dados::LinhaDaGrade* linhaAtual() const;
    // The record the line editor opens with.
    TelaPreParaItem valoresParaItem(ModoItemPre modo);
    void abreEditor(ModoItemPre modo);

    // The handlers (tests call them as the buttons do).
    void gravar();
    void novo();
    void excluirItem();

private:
    void monta();
    void carregaUnidade();
    void listaRevisoes(qint64 precadId);
    void escolheRevisao();
    void defineEsmtTag(qint64 id);
    void habilitaItens(bool sim);
    bool ehReefer() const { return strTipoTipo_ == QLatin1String("R"); }

    QString strTipoTipo_;
    QString armCode_, armType_;
    bool carregando_ = false;
    // The original moment of the revision shown, as stored: the label shows only its date.
    QDateTime dtOriginal_;
    QDateTime dtRevisao_;   // the revision moment as stored (or last saved), seconds included
    // The revision shown, as read to show it: its save is refused when another workstation changed or
    // removed it since.
    // The stored revision's boxes fill through it: while a box shows the stored value, the save writes
    // that value (a reference wider than its box, a rate the box shows with a sign it would refuse).
    Preenchimento* preenchimento_;
    // The surveyor a revision's look-up put in its pair: the next revision chosen, or the next unit,
    // empties it first when the clerk did not choose it, so a revision without a surveyor never takes
    // the one of the revision shown before.
    Preenchimento* revisao_;
    dados::RetratoLinha retrato_{QStringLiteral("PRE_ESTIMATIVAS"), QStringLiteral("ESMT_ID"),
                                 {QStringLiteral("ESMT_CODIGO"), QStringLiteral("ESMT_REFERENCIA"), QStringLiteral("ESMT_DT_ORIGINAL"),
                                  QStringLiteral("ESMT_DT_REVISAO"), QStringLiteral("USUA_ID"), QStringLiteral("FUNC_ID"),
                                  QStringLiteral("ARM_ID"), QStringLiteral("ESMT_VLR_HORA"), QStringLiteral("ESMT_FRANQUIA"),
                                  QStringLiteral("ESMT_STATUS"), QStringLiteral("CONDIT_ID")}};

public:
    // Controls, by their control names.
    QTabWidget *SSTab2 = nullptr, *SSTab1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame6 = nullptr;
    QComboBox* cboContainer = nullptr;
    QLabel *lblISO = nullptr, *lblDtEntrada = nullptr, *lblUnid = nullptr, *lblTam = nullptr;
    QLineEdit *rozDTManuf = nullptr, *txtMGW = nullptr, *txtCSC = nullptr, *txtCodCarga = nullptr, *txtTara = nullptr;
    ComboNome *cboMaterial = nullptr, *cboCarga = nullptr, *cboStatus = nullptr, *cboVistoriado = nullptr;
    QLineEdit *txtVistoriado = nullptr, *txtCodStatus = nullptr, *txtReferencia = nullptr;
    QComboBox* cboRevisao = nullptr;
    QDateTimeEdit* dtpDtEstimat = nullptr;
    QLabel *lblCodEstimativa = nullptr, *lblDtOriginal = nullptr, *lblPreparado = nullptr, *lblStatusReefer = nullptr,
           *rotStatusReefer = nullptr, *lblStatusNome = nullptr, *lblStatusCntr = nullptr;
    QLabel *lblCliente1 = nullptr, *lblClientePrinc = nullptr, *lblModalidade = nullptr, *rotHHMaq = nullptr;
    QLineEdit *txtHH = nullptr, *txtHHMaq = nullptr, *txtFranquia = nullptr;
    QTableView* DataGrid1 = nullptr;
    QLabel *lblQtdHoras[3] = {}, *lblTotalHH[3] = {}, *lblTotMaterial[3] = {}, *lblTotGeral[3] = {};
    QLabel *lblQtdHorasUpg = nullptr, *lblTotalHHUpg = nullptr, *lblTotMaterialUpg = nullptr, *lblTotGeralUpg = nullptr;
    PainelArquivos* fotos = nullptr;
    QPushButton *cmdeEIR = nullptr, *cmdFechar = nullptr, *cmdNovo = nullptr, *cmdGravar = nullptr, *cmdExcluir = nullptr,
                *cmdVisualizar = nullptr, *cmdIncluir = nullptr, *cmdAlterarItem = nullptr, *cmdExcluirItem = nullptr;
    ProcuraVisitaEstimativa* procura = nullptr;
    ParCodigoNome *parCarga = nullptr, *parStatus = nullptr, *parVistoriado = nullptr;
};

}  // namespace qv
