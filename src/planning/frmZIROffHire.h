#pragma once

#include <QDate>
#include <QPair>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::plan {

// The off-hire authorisation ("Cadastro de Atutorização de Off-Hire"): a lessor's permission to have
// units returned here until its expiry, with the units expected back (kept through frmTpCntrOffHire and
// stored by Gravar).
class frmZIROffHire : public QWidget {
    Q_OBJECT
public:
    explicit frmZIROffHire(QWidget* pai = nullptr);

    enum Coluna { ColOffHireId = 0, ColCntrId, ColEntrada, ColNumero, ColTipo, ColDescricao, ColTara, ColOnHire, ColLinhaId, ColCriterio, Colunas };

    void Mostra_Tipos();
    void Lista_Cntr();

    qint64 autorizacaoId() const { return dblOffHireId; }
    QTableWidget* unidades() const { return msfStatus; }
    static int linhas(const QTableWidget* grade);
    // A unit the dialog accepted, listed before the blank row until Gravar stores it.
    void adicionaLinha(const QStringList& colunas);

    // The validity labels for a lessor's off-hire days (invalid: none) on `hoje`: (lblTempo, lblSitDatExp).
    static QPair<QString, QString> situacaoDaValidade(const QVariant& dias, const QDate& expira, const QDate& hoje);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void procura();
    void mostraDiasDoLeasing();
    void mostraValidade(const QDate& expira);
    void marca(int linha, int coluna);
    void gravar();
    void apagar();
    void abreUnidade(bool alteracao);
    void excluirLinha();
    void LimpaTela();
    QString celula(int linha, int coluna) const;

    qint64 dblOffHireId = 0;
    int intLinhaMarcada = -1;

    QLineEdit* txtNContrato = nullptr;
    QLabel* lblId = nullptr;
    QLabel* lblSituacao = nullptr;
    QLineEdit* txtLeasing = nullptr;
    ComboNome* cboLeasing = nullptr;
    QLineEdit* txtContrato = nullptr;
    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QDateEdit* dtpDoc = nullptr;
    QCheckBox* chkApelido = nullptr;
    QLineEdit* txtApeReserva = nullptr;
    QCheckBox* chkDpp = nullptr;
    QDateEdit* dtpExp = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QLabel* lblTempo = nullptr;
    QLabel* lblSitDatExp = nullptr;
    QTableWidget* msfStatus = nullptr;
    QPushButton* cmdIncluir = nullptr;
    QPushButton* cmdAlterar = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;
    QPushButton* cmdApagar = nullptr;

    ParCodigoNome* leasing_ = nullptr;
    ParCodigoNome* armador_ = nullptr;
};

}  // namespace qv::plan
