#pragma once

#include "common/dados/RetratoLinha.h"
#include "repair/FormOficina.h"
#include "repair/TelaOficina.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;
class VisitaGuardada;

// "Entrada e Saida do Container da Oficina (Estrutura)": the workshop entry and exit of a unit whose
// repair was authorised, its work order and workshop; the exit makes the unit available.
class frmEntSaiOfic : public FormOficina {
    Q_OBJECT
public:
    explicit frmEntSaiOfic(QWidget* parent = nullptr);

    // What the look-up found that the save and the print use; each look-up starts from an empty one.
    struct Estado {
        bool visitaEncerrada = false;
        QDateTime dataSaidaTerminal;      // the closed visit's gate-out (seconds kept)
        QDateTime dataAutorizacaoReparo;  // to the minute
        QString armadorLavImpReparo, armadorBoxPtiOk, armadorReparoTP, tipoEquipamento;
        int qtdItensRespOutros = 0;
        QString temItemRespTerceiro, temItemRespOutros;   // "T"/"F", "" when no estimate was read
        qint64 esmtId = 0;                // the revision shown (0: none)
        QDateTime vistoria;               // its survey moment, to the minute
        // The passage as stored (seconds kept): the boxes show it to the minute, and a save that leaves
        // them as shown writes these back.
        QDateTime entradaGuardada, saidaGuardada;
    };
    const Estado& estado() const { return estado_; }
    qint64 visitaGuardada() const;

    QLineEdit* txtWorder;
    QLabel* Label21;
    QLabel* lblDtSaida;
    QLineEdit *rozEntrada, *rozEntHora, *rozSaida, *rozSaiHora;
    QLineEdit* txtCodOfic;
    ComboNome* cboOfic;
    QLabel *lblVistoria, *lblNumero, *lblRevisao, *lblDtOriginal;
    oficina::LinhaTotais totDono, totLessor, totUpgrade, totGeral;
    QPushButton *cmdPrint, *cmdGravar, *cmdLimpar, *cmdSair;

private:
    void monta();
    void procura();
    void limpaCampos();
    void LimpaTela();
    void grava();
    void imprime();
    void verificaEntrada(QWidget* novo);
    void verificaEntHora(QWidget* novo);
    void verificaSaida(QWidget* novo);
    void verificaSaiHora(QWidget* novo);
    void avisa(const QString& texto, QWidget* foco = nullptr);

    Estado estado_;
    // The visit shown, as read to show it: its save is refused when another workstation changed its
    // passage or its work order since.
    // The work order the look-up shows, kept whole for the save.
    Preenchimento* fill_ = nullptr;
    dados::RetratoLinha retrato_{QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"),
                                 {QStringLiteral("CRUN_WORKORDER"), QStringLiteral("CRUN_OFIC_EST_IN"), QStringLiteral("CRUN_OFIC_EST_OUT"),
                                  QStringLiteral("OFIC_ID")}};
    VisitaGuardada* visita_ = nullptr;
    ParCodigoNome* parOfic_ = nullptr;
    oficina::ModeloLinhasReparo* linhas_ = nullptr;
};

}  // namespace qv
