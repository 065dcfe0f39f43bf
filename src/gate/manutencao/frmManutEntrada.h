#pragma once

// The gate-in correction ("Manutenção (Entrada)"): a supervisor corrects a recorded gate-in, its
// estimate's survey data and approval, its receipt pre-registration's date, re-queues its EDI stamps,
// unlinks a loading truck and removes a repair authorisation or a workshop passage. Built only from a
// visit read whole (dados::leEntradaParaCorrecao) and bound to that visit for its whole life.

#include "gate/manutencao/FormCorrecao.h"
#include "gate/manutencao/dados/Manutencao.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}

namespace qv::manutencao {

class frmManutEntrada : public FormCorrecao {
    Q_OBJECT
public:
    explicit frmManutEntrada(const dados::EntradaParaCorrecao& e, QWidget* pai = nullptr);
    // The registry's factory: the visit of repasse().CrunSelecionado read whole, else told and nullptr.
    static QWidget* cria();
    // The visit's columns the save writes: another workstation's change to any of them since the form
    // read the visit refuses the save.
    static QStringList colunasCorrigidas();

    qint64 EstimativaId() const { return EstimativaId_; }
    int UltimaRevisao() const { return UltimaRevisao_; }
    qint64 PreCadastroId() const { return PreCadastroId_; }

private:
    friend class FormCorrecao;   // the factory fills the form it built
    void monta();
    void preenche(const dados::EntradaParaCorrecao& e);
    void habilita(const QList<QWidget*>& ws, bool sim);
    void mudaAtividade();
    void confereBooking();
    void confereBl();
    void confereDatas(QWidget* caixa);
    void gravar();
    void reprocessa(QPushButton* botao);
    void desvincular();
    void excluiAutorizacao();
    void excluiOficina();

    qint64 EstimativaId_ = 0;
    int UltimaRevisao_ = 9999;
    qint64 PreCadastroId_ = 0;
    // The off-hire authorisation the load showed in the BL box: what a document no authorisation has
    // leaves in the box's tag, never the id an earlier look-up found for another document.
    QString offhireCarregado_;
    QString tipoTipo_;
    // The moment a date box with its hour box gives: the stored one while they still show it.
    QDateTime momentoDe(const QLineEdit* data, const QLineEdit* hora) const;
    // A stored moment shown in a date box with its hour box through the fill place (null: both empty).
    void mostraMomento(QLineEdit* data, QLineEdit* hora, const QDateTime& quando);

    QTabWidget* tabs;
    QLineEdit *txtCntr, *txtAtiv, *txtVlrHandling, *rozHora, *txtBl, *txtBkg, *txtPlaca, *txtRg, *txtMotorista, *rozDTPTI,
        *txtLocal, *txtViagem, *rozDTPEntrada, *rozHoraPre, *txtDoc, *txtEdiProcessado;
    QLineEdit *txtCodArm, *txtDepot, *txtCodTransp, *txtTerminal, *txtLeasing, *txtCodNav, *txtPortoOrig, *txtCodCliente;
    ComboNome *cboArm, *cboDepot, *cboTransp, *cboTerminal, *cboLeasing, *cboNavio, *cboPortoOrig, *cboCliente, *cboAtividade;
    ParCodigoNome *parArm, *parDepot, *parTransp, *parTerminal, *parLeasing, *parNavio, *parPorto, *parCliente;
    QLabel *lblTpCntr, *Label10, *Label11, *lblPlacaCarregada, *lblFotos;
    QCheckBox* chkHandling;
    QDateEdit* DTPEntrada;
    QPlainTextEdit* txtObs;
    QLineEdit *mksDtVistoria, *rozHrVistoria, *txtHH, *txtHHMaq, *txtEdiProcessadoEst, *txtVlrAprov, *txtAprovPor, *txtDocAprov,
        *rozDtAprovacao, *txtEdiProcessadoAutorizado, *txtEdiProcessadoOk, *txtEdiProcessadoVist_Avariado;
    QComboBox* cboRevisao;
    QLineEdit *rozEntrada, *rozEntHora, *rozSaida, *rozSaiHora, *txtEdiProcessadoRep, *txtInicRep, *txtFimRep, *txtEDIPTI, *txtEDIPTIDM;
    QPushButton *cmdReprocEDI, *cmdReprocEDIVist_Avariado, *cmdEstimativaEDI, *cmdEstimativaEDIOK, *cmdReprocEDIAutorizados,
        *cmdReprocEDIOficina, *cmdPTIOK, *cmdPTIDM, *cmdRepFotos, *cmdCalculoHandling, *cmdDesvincular, *cmdExcAut, *cmdExOfic,
        *cmdGravar, *cmdSair;
};

}  // namespace qv::manutencao
