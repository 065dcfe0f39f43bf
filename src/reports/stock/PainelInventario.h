#pragma once

#include "reports/frame/FormRelatorio.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace qv {

class ComboComRequisito;
class ParDependente;

// The filter panel of the inventory reports (frmRelInventario, frmRelInvent_Sigla,
// frmRelInvent_Testado), on the report-form frame: the reference date "Data Ref", the depot (required),
// the tabs "Armador", "Status Estrutura" and "Status Maquinário" with the marked lines and the
// structure and machinery statuses found in stock, size, container type, cargo type of the marked
// lines, kind of unit, tested-for class, damage class, units with CA, and "Gerar relatório para Excel".
//
// Visualizar checks the form's own choices, then the depot ("Por favor informar o Deposito !") and the
// lines ("Por favor informe o cliente !"), gathers the choices, and asks the form for its report file,
// window title and selection formula. Each clause names parameter fields and sets their values typed
// (the clause helpers below); the formulas Empresa, DtInicial, TpCarga, Deposito, Testado and
// NOME_CLIENTE are set as values. The report then runs to the preview, or to a workbook with the same
// rows.
class PainelInventario : public FormRelatorio {
    Q_OBJECT
public:
    explicit PainelInventario(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    // What Visualizar gathered, for the form's selection formula.
    struct Escolhas {
        QVariantList linhas;             // ARM_ID of the marked lines, in list order
        QString nomeLinha;               // name of the only marked line; empty for two or more
        qlonglong deposito = 0;
        QString nomeDeposito;            // upper case, trimmed
        QDate referencia;
        QStringList estrutura;           // codes of the marked structure statuses, as stored
        QStringList maquinario;          // codes of the marked machinery statuses, trimmed
        // Some status of the list was marked (its code may no longer be registered).
        bool estruturaMarcada = false, maquinarioMarcado = false;
        QString tamanho;                 // "20", "40" or empty
        QVariant tipo;                   // TYPE_ID when a type is chosen
        QVariant carga;                  // CARG_ID when a cargo type is chosen
        QString nomeCarga;               // the chosen cargo type's name
        int tipoUnidade = -1;            // cboTipoCont: 0 TODOS, 1 REEFER, 2 DRY, 3 GENSET
        int testado = -1;                // cboTestado: 0 24, 1 30, 2 32, 3 34 tons
        bool comCA = false;
        QString classe;                  // "DM1" to "DM5" when an entry is chosen
    };

    QTabWidget* SSTab1 = nullptr;
    QListWidget* lstStatusEstrutura = nullptr;
    QListWidget* lstStatusMaquinario = nullptr;
    QLineEdit* txtCodTipoCntr = nullptr;
    ComboNome* cboTipoCntr = nullptr;
    QLineEdit* txtCodCarga = nullptr;
    ComboComRequisito* cboTipoCarga = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTestado = nullptr;
    ComboNome* cboClass = nullptr;
    QCheckBox* chkCA = nullptr;

protected:
    // The form's own checks before the panel's (false stops Visualizar; the form shows its message).
    virtual bool verificaProprias() { return true; }
    // The selection formula: the form's clauses in its order, their parameters set on the runner.
    virtual QString selecao(const Escolhas& e, report::ControleRelatorio& r) const = 0;
    // Formulas of the form beyond the panel's (NDIAS of the terminal inventory).
    virtual void formulasProprias(const Escolhas&, report::ControleRelatorio&) const {}
    // Which of the panel's formulas the form's reports take: the cargo type (TpCarga) and the name of
    // the only marked line (NOME_CLIENTE).
    virtual bool enviaCarga() const { return true; }
    virtual bool enviaNomeCliente() const { return true; }

    // The reference date at load: yesterday, or today for the inventory by line code.
    virtual QDate dataInicial() const { return QDate::currentDate().addDays(-1); }

    // Clause texts on a view, as the forms append them. Each names its parameter fields and sets them.
    static QString clausulaLinhas(const QString& visao, const Escolhas& e, report::ControleRelatorio& r, const QString& inicio);
    static QString clausulaTamanho(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    static QString clausulaTipo(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    static QString clausulaCarga(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    static QString clausulaDeposito(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    static QString clausulasStatus(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    static QString clausulaTipoUnidade(const QString& visao, const Escolhas& e);
    static QString clausulaCA(const QString& visao, const Escolhas& e);
    static QString clausulaClasse(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    static QString clausulaData(const QString& visao, const Escolhas& e, report::ControleRelatorio& r);
    // The payload clause of the tested-for class: the three higher classes without an upper bound
    // (the twins), or "30 TONELADAS" below 32000 (the terminal inventory).
    static QString clausulaTestado(const QString& visao, const Escolhas& e, bool trintaAte32);
    // "TESTED FOR 24 TONS" and the like, or empty.
    static QString textoTestado(int indice);

    void padroes() override;

private:
    void CarregaStatusEstrutura();
    void CarregaStatusMaquinario();
    void DesmarcaListas();

    ParDependente* carga_ = nullptr;
    ParCodigoNome* tipoCntr_ = nullptr;
};

}  // namespace qv
