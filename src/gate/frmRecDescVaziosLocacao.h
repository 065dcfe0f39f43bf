#pragma once

#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"
#include "gate/dados/EntradaLeasing.h"

class QCheckBox;
class QLabel;

namespace qv {

// The rental return ("Devolução de Equipamentos - Locação"): rental equipment that left under a rental
// contract comes back. The equipment check finds the unit by number or reference, its latest contract and
// its open visit (loaded for correction); the truck check takes the truck's receipt pre-registration;
// Gravar opens the visit (activity 7), ends the contract item, records the status rows and hands the
// pre-registration over in one transaction, then prints the receipt by the print mode.
class frmRecDescVaziosLocacao : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmRecDescVaziosLocacao(QWidget* pai = nullptr);
    void Limpa();

    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }
    qint64 contratoLembrado() const { return cttId_; }
    qint64 preCadastroLembrado() const { return precadId_; }
    qint64 ultimaVisitaGravada() const { return ultimaGravada_; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    void aposGravar() override;

private:
    void PreencheDataHora();
    void procuraEquipamento(QWidget* novoFoco);
    void carregaVisita(qint64 crunId, const QString& numero);
    void confereContrato(QWidget* novoFoco);
    void conferePlaca();
    void mostraEquipamento(const dados::EquipamentoLocacao& e);
    void esquece();
    void limpar();

    portaria::BlocoMotorista* mot;
    portaria::BlocoDataHora* quando;
    QLineEdit* txtCntr;
    QLineEdit* txtNContrato;
    QLineEdit* txtDepot;
    QLineEdit* txtDoc;
    QCheckBox* chkHandling;
    QCheckBox* chkFixa;
    QCheckBox* chkImpress;
    QPlainTextEdit* txtObs;
    QLabel* lblArmador;
    QLabel* lblTpCntr;
    QLabel* lblTara;
    QLabel* lblInter;
    ParCodigoNome* deposito_;

    // What the checks accepted, for the unit on screen; forgotten when the number changes.
    QString numeroLembrado_;
    qint64 cntrId_ = 0, crunId_ = 0, typeId_ = 0, cttId_ = 0, armId_ = 0, precadId_ = 0;
    qint64 ultimaGravada_ = 0;

    dados::DevolucaoLocacao devolucao_;
    dados::EntradaLeasingGravada gravada_;
};

}  // namespace qv
