#pragma once

#include "planning/FormDocumentoLeasing.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QTabWidget;

namespace qv::plan {

// What the unit dialog applies to a unit: the reservation's lessor, grade and year rule, as the
// reservation screen holds them when the dialog opens.
struct RegrasDaReserva {
    qint64 onhireId = 0;
    qint64 leasId = 0;            // 0: no lessor chosen
    QString leasNome;
    QString gradeCodigo;          // empty: no grade chosen
    bool segrega = false;
    int ano = 0;
    int situacao = 0;
};

// The on-hire / sale reservation ("Cadastro da Reserva de ON-Hire / Venda"): a reservation looked up
// by its number (or prepared as a new one under it), its header, its units (attached visits) and its
// quantities per type, kept through the dialogs frmBkgTpCntrOnHire and frmOnHireTpCntr.
class frmZIROnHire : public FormDocumentoLeasing {
    Q_OBJECT
public:
    explicit frmZIROnHire(QWidget* pai = nullptr);

    // Columns of the units grid and of the types grid.
    enum ColunaUnidade { UnCrunId = 0, UnOnHireId, UnNumero, UnCodigo, UnNome, UnSaida, ColunasUnidade };
    enum ColunaTipo { TpLinhaId = 0, TpVazia, TpCodigo, TpNome, TpQtd, TpSaido, TpSaldo, TpTipoId, ColunasTipo };

    // The grids: reset to their headings and one blank row; filled from the database.
    void Mostra_Tipos() override;
    void Lista_Cntr() override;
    void Mostra_Tipos_Qtd();
    void Lista_Tipos_Qtd();

    qint64 reservaId() const { return dblOnHireId; }
    QTableWidget* tipos() const { return msfStatus_Tipo; }
    // A unit the dialog accepted, listed before the blank row until Gravar stores it.
    void adicionaUnidade(qint64 crunId, const QString& numero, const QString& codigo, const QString& nome);
    // The segregation settings, refused with their message when incomplete; the rules when complete.
    std::optional<RegrasDaReserva> regras(bool avisa, const QString& titulo);

    // The expiry labels for a lessor's reservation days (invalid: none) on `hoje`: (lblTempo, lblSitDatExp).
    static QPair<QString, QString> situacaoDaExpiracao(const QVariant& dias, const QDate& expira, const QDate& hoje);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void carrega(const QString& numero) override;
    void segregacao(bool sim);
    void verificaAno();
    void gravar() override;
    void apagar() override;
    void incluirTipo(bool alteracao);
    void excluirTipo();
    void abreUnidade(bool alteracao) override;
    void excluirUnidade() override;
    void limpaDocumento() override;

    // The reservation's ONHIRE_ID, 0 while none is identified.
    qint64& dblOnHireId = id_;

    QRadioButton* optSegSim = nullptr;
    QRadioButton* optSegNao = nullptr;
    QButtonGroup* segregacao_ = nullptr;
    QLineEdit* rozDtFab = nullptr;
    QComboBox* cboSituacao = nullptr;
    QLineEdit* txtCodGrade = nullptr;
    ComboNome* cboGrade = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTableWidget* msfStatus_Tipo = nullptr;
    QPushButton* cmdIncTipoCntr = nullptr;
    QPushButton* cmdAltTipoCntr = nullptr;
    QPushButton* cmdExcTipoCntr = nullptr;
    QLabel* lbl20in = nullptr;
    QLabel* lbl40in = nullptr;
    QLabel* lbl20out = nullptr;
    QLabel* lbl40out = nullptr;

    ParCodigoNome* parGrade_ = nullptr;
};

}  // namespace qv::plan
