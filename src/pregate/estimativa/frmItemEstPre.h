#pragma once

// "Pre-Cadastro de Reparos da Estimativa": one line of the pre-estimate open on the pre-registration
// estimate screen, added or changed. The screen hands the editor what it shows (the record below) and
// the mode; the editor keeps the screen disabled while it is open and, after each save, asks it to reload
// its grid and totals. Leaving the quantity prices the line from the tariff of the client line (or of
// its line for third parties, for a "T" line); "&Relacionar" saves it, with its log row and, for a
// washing service, the pre-registration's washing order, in one transaction.

#include "pregate/estimativa/PrecoItemPre.h"
#include "repair/FormItemEstimativa.h"

#include <functional>

namespace qv {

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
    std::function<void()> antesDeGravar;   // runs when a save's checks pass, before its write
};

class frmItemEstPre : public FormItemEstimativa {
    Q_OBJECT
public:
    // `opener` is disabled while the editor is open; `RefreshGridPre` runs after each save.
    frmItemEstPre(QWidget* opener, AberturaItemPre abertura, std::function<void()> RefreshGridPre);

    // Clears the editor for a new line of the pre-estimate.
    void NovoItem();

    // State the editor's steps share.
    QString strArmTp, strCCustoVlReparo;
    double dblPercenTp = 0, dblHHTp = 0, dblValorHora = 0;

    // Controls of this editor only, by their control names.
    QLabel* Label17 = nullptr;

private:
    void monta();
    void abre();
    bool carregaLinha(qint64 itesId);
    void valoresDoCliente();
    qint64 armadorDaLinha() const override { return ab_.armId; }
    qint64 cntrId() const override { return ab_.cntrId; }
    bool codigoProprio() const override { return ab_.codProprio != 0; }
    bool reefer() const override { return false; }
    void taxaTerceiro() override;
    void CalculaPorProcedimento() override;
    void calculaMaoDeObra() override;
    void gravar() override;
    pre::EntradaPrecoPre entradaPreco() const;

    AberturaItemPre ab_;
    std::function<void()> refresh_;
};

// Opens the editor for the screen `opener` (a window of its own when there is no main window).
frmItemEstPre* abreItemEstPre(QWidget* opener, const AberturaItemPre& abertura, std::function<void()> RefreshGridPre);

}  // namespace qv
