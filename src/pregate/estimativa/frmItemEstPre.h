#pragma once

// "Pre-Cadastro de Reparos da Estimativa": one line of the pre-estimate open on the pre-registration
// estimate screen, added or changed. The screen hands the editor what it shows (the record below) and
// the mode; the editor keeps the screen disabled while it is open and, after each save, asks it to reload
// its grid and totals. Leaving the quantity prices the line from the tariff of the client line (or of
// its line for third parties, for a "T" line); "&Relacionar" saves it, with its log row and, for a
// washing service, the pre-registration's washing order, in one transaction.

#include "common/Vinculador.h"
#include "pregate/estimativa/PrecoItemPre.h"
#include "repair/ControlesItemEst.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// What the pre-estimate screen shows, as the editor reads it when it opens.
struct AberturaItemPre {
    bool novo = true;            // a new line; else the line `itesId` (the grid's current line)
    qint64 itesId = 0;
    qint64 precadId = 0;         // the receipt pre-registration
    qint64 esmtId = 0;           // the pre-estimate open on the screen
    qint64 armId = 0;            // the client line
    QString armCode;             // its ARM_CODE ("HMM" prices apart)
    bool armador = true;         // a shipping line ("Armador"); false for a lessor
    QString unidade;             // the line's tariff unit (Arm_Und: "MT", "CM", "MM")
    QString tamanho;             // the unit's size ("20", "40")
    qint64 cntrId = 0;           // the unit
    int codProprio = 0;          // Arm_Cod_Proprio: the line's own service codes
    double taxaSeca = 0;         // the dry labour-hour rate shown
    double taxaMaquina = 0;      // the machinery labour-hour rate shown
    QString referencia;          // the container number as shown
};

class frmItemEstPre : public QWidget {
    Q_OBJECT
public:
    // `opener` is disabled while the editor is open; `RefreshGridPre` runs after each save.
    frmItemEstPre(QWidget* opener, AberturaItemPre abertura, std::function<void()> RefreshGridPre);
    ~frmItemEstPre() override;

    // Clears the editor for a new line of the pre-estimate.
    void NovoItem();

    // State the editor's steps share.
    bool booRecarregaServico = true;
    QString strArmTp, strCCustoVlReparo, strTpEquip;
    double dblPercenTp = 0, dblHHTp = 0, dblValorHora = 0;

    // Controls, by their control names.
    QLabel *lblItem = nullptr, *lblStatus = nullptr, *TipUnidade = nullptr, *lblArmador = nullptr;
    QLineEdit *txtCodLocal = nullptr, *txtCodAvaria = nullptr, *txtCodResp = nullptr, *txtCodServico = nullptr;
    ComboNome *cboLocal = nullptr, *cboAvarias = nullptr, *cboResponsavel = nullptr, *cboServico = nullptr;
    QLabel *lblTraducao = nullptr, *lblMaterial = nullptr, *lblUnidade = nullptr, *lblTpCalc = nullptr;
    QLineEdit *txtQuantidade = nullptr, *txtComprimento = nullptr, *txtLargura = nullptr, *txtObservacao = nullptr;
    QCheckBox* chkAdicional = nullptr;
    QLabel *lblQtdHoras = nullptr, *lblTotalHH = nullptr, *lblTotalMat = nullptr, *lblTotal = nullptr;
    QLineEdit *txtQtdHoras = nullptr, *txtVlrHHCobr = nullptr, *txtVlrMatCobr = nullptr;
    QLabel* Label17 = nullptr;
    QRadioButton *optAju = nullptr, *optSold = nullptr, *optNulo = nullptr;
    QPushButton *cmdGravar = nullptr, *cmdNovo = nullptr, *cmdFechar = nullptr;
    ParCodigoNome *parLocal = nullptr, *parAvaria = nullptr, *parResponsavel = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void monta();
    void abre();
    bool carregaLinha(qint64 itesId);
    void valoresDoCliente();
    bool terceiro() const;
    qint64 armadorTarifa() const;
    void taxaTerceiro();
    void adicionaServico(const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId);
    itemest::ConsultaServico servicos();
    void abreListaServicos();
    void buscaServico();
    void escolheServico(int indice);
    void CalculaPorProcedimento();
    void calculaMaoDeObra();
    void calculaTotal();
    void gravar();
    pre::EntradaPrecoPre entradaPreco() const;

    QPointer<QWidget> opener_;
    AberturaItemPre ab_;
    std::function<void()> refresh_;
    Vinculador campos_;
};

// Opens the editor for the screen `opener` (a window of its own when there is no main window).
frmItemEstPre* abreItemEstPre(QWidget* opener, const AberturaItemPre& abertura, std::function<void()> RefreshGridPre);

}  // namespace qv
