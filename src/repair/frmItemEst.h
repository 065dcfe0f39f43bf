#pragma once

// "Cadastro de Reparos da Estimativa": one repair line of the revision open on the estimate screen,
// added or changed. The estimate screen says the mode (modoItem) and the line (its grid's current one)
// and waits, disabled, while the editor is open. Codes of damage, location and paying party are pairs;
// the service comes from the tariff of the estimate's line (or of its third-party line for "T"), each
// entry with its own price-table item. Leaving the quantity prices the line; "&Relacionar" saves it with
// its recalculation, washing row, photo line and log row in one transaction.

#include "common/Vinculador.h"
#include "repair/ControlesItemEst.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class ComboNome;
class ParCodigoNome;
class frmEstimativas;

namespace dados {
struct ResultadoItem;
}

class frmItemEst : public QWidget {
    Q_OBJECT
public:
    explicit frmItemEst(QWidget* parent = nullptr);
    ~frmItemEst() override;

    // Prepares a new line of the open revision.
    void NovoItem();
    // Loads the estimate screen's current line (the "Validar Itens" walk).
    void CarregaItem();

    // State the editor's steps share (names as the estimate screen's neighbours know them).
    bool booCarregaServicos = true;
    QString strSemCalculo = QStringLiteral("T");
    int intProximoItem = 0;
    double dblQuantidade = 0, dblMedida = 0;
    QString strArmCode, strArmCCustoVlReparo, strArmTP, strTpEquip;
    double dblArmPercenTP = 0, dblArmHHTP = 0, dblValorHoraArmadorTP = 0;

    // Controls, by their control names.
    QGroupBox* fraDados = nullptr;
    QLabel *lblItem = nullptr, *TipUnidade = nullptr, *lblStatus = nullptr, *lblArmador = nullptr;
    QLineEdit *txtCodResp = nullptr, *txtCodLocal = nullptr, *txtCodAvaria = nullptr, *txtCodServico = nullptr;
    ComboNome *cboResponsavel = nullptr, *cboLocal = nullptr, *cboAvarias = nullptr, *cboServico = nullptr;
    QLabel *lblTraducao = nullptr, *lblMaterial = nullptr, *lblUnidade = nullptr, *lblTpCalc = nullptr, *lblVlUpg = nullptr;
    QLineEdit *txtComprimento = nullptr, *txtLargura = nullptr, *txtQuantidade = nullptr;
    QCheckBox *chkAdicional = nullptr, *chkValidar = nullptr;
    QRadioButton *optUpgSimples = nullptr, *optUpgFull = nullptr, *optAju = nullptr, *optSold = nullptr, *optNulo = nullptr;
    QLabel* lblFeitoPor = nullptr;
    QLineEdit* txtObservacao = nullptr;
    QLabel *lblQtdHoras = nullptr, *lblTotalHH = nullptr, *lblTotalMat = nullptr, *lblTotal = nullptr;
    QLineEdit *txtQtdHoras = nullptr, *txtVlrHHCobr = nullptr, *txtVlrMatCobr = nullptr;
    QPushButton *cmdGravar = nullptr, *cmdFechar = nullptr;
    ParCodigoNome *parAvaria = nullptr, *parLocal = nullptr, *parResponsavel = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void monta();
    void abre();
    // Loads the line with that id; false when the loading stopped early.
    bool carregaLinha(qint64 itesId, bool daTabela);
    void valoresDoArmador();
    qint64 armadorEstimativa() const;
    qint64 armadorTarifa() const;
    void passoTaxaTP();
    void abreListaServicos();
    void buscaServico();
    void escolheServico(int indice);
    void CalculaPorProcedimento();
    void calculaMaoDeObra();
    void calculaTotal();
    void gravar();
    void posGravacao(const dados::ResultadoItem& r);
    void propoeStatus();
    void adicionaServico(const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId);
    itemest::ConsultaServico servicos();

    QPointer<frmEstimativas> est_;
    Vinculador campos_;
};

}  // namespace qv
