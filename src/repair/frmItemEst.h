#pragma once

// "Cadastro de Reparos da Estimativa": one repair line of the revision open on the estimate screen,
// added or changed. The estimate screen says the mode (modoItem) and the line (its grid's current one)
// and waits, disabled, while the editor is open. Codes of damage, location and paying party are pairs;
// the service comes from the tariff of the estimate's line (or of its third-party line for "T"), each
// entry with its own price-table item. Leaving the quantity prices the line; "&Relacionar" saves it with
// its recalculation, washing row, photo line and log row in one transaction.

#include "repair/FormItemEstimativa.h"

#include <QPointer>

class QGroupBox;

namespace qv {

class frmEstimativas;

namespace dados {
struct ResultadoItem;
}

class frmItemEst : public FormItemEstimativa {
    Q_OBJECT
public:
    explicit frmItemEst(QWidget* parent = nullptr);

    // Prepares a new line of the open revision.
    void NovoItem();
    // Loads the estimate screen's current line (the "Validar Itens" walk).
    void CarregaItem();

    // State the editor's steps share (names as the estimate screen's neighbours know them).
    QString strSemCalculo = QStringLiteral("T");
    int intProximoItem = 0;
    double dblQuantidade = 0, dblMedida = 0;
    QString strArmCode, strArmCCustoVlReparo, strArmTP;
    double dblArmPercenTP = 0, dblArmHHTP = 0, dblValorHoraArmadorTP = 0;

    // Controls of this editor only, by their control names.
    QGroupBox* fraDados = nullptr;
    QLabel* lblVlUpg = nullptr;
    QCheckBox* chkValidar = nullptr;
    // A free text about the kind of repair, stored nowhere; its list beside it does nothing.
    QLineEdit* txtTpRep = nullptr;
    QComboBox* cboTpRep = nullptr;
    QRadioButton *optUpgSimples = nullptr, *optUpgFull = nullptr;
    QLabel* lblFeitoPor = nullptr;

private:
    void monta();
    void abre();
    void locaisDaLinha();
    // Loads the line with that id; false when the loading stopped early.
    bool carregaLinha(qint64 itesId, bool daTabela);
    void valoresDoArmador();
    qint64 armadorEstimativa() const;
    qint64 armadorDaLinha() const override { return armadorEstimativa(); }
    qint64 cntrId() const override;
    bool codigoProprio() const override;
    bool reefer() const override;
    void taxaTerceiro() override;
    void CalculaPorProcedimento() override;
    void calculaMaoDeObra() override;
    void gravar() override;
    void posGravacao(const dados::ResultadoItem& r);
    // False (after the message) when the deductible is no number.
    bool propoeStatus();

    QPointer<frmEstimativas> est_;
};

}  // namespace qv
