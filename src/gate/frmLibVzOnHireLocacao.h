#pragma once

#include "gate/BlocosLiberacao.h"
#include "gate/FormPortaria.h"
#include "gate/dados/SaidaLocacao.h"

class QCheckBox;
class QLabel;

namespace qv {

namespace portaria {
class BlocoMotorista;
}

// The rental release ("Liberação de Equipamentos - Locação"): a container, genset or transformer of a
// rental contract handed to the client's truck (activity 19), with the contract's billing month and a
// genset's fuelling and coupled container.
//
// Checks as fields lose the focus: the unit (by number or reference; its newest visit decides between a
// new release, the correction of a release made here, or a refusal), the contract (the unit on an open
// item, its renter and booking, its end), the booking (its contract), the coupled container (it must
// have left), the truck (its one 'LOC' pre-registration fills carrier, plate, CPF and contract) and the
// driver. The release date and time start empty and are typed. Gravar writes everything in one
// transaction, then prints the receipt and clears the screen (or keeps the truck with "Fixar os dados").
class frmLibVzOnHireLocacao : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmLibVzOnHireLocacao(QWidget* pai = nullptr);

    // The clear of the release fields (Limpar runs it after emptying the unit and its labels).
    void Limpa();

    // What the checks accepted (0 when none).
    qint64 visitaLembrada() const { return crunId_; }
    bool emCorrecao() const { return modo_ == Modo::Correcao; }
    bool genset() const { return genset_; }
    qint64 contratoAceito() const { return cttId_; }
    qint64 acopladoLembrado() const { return acopladoCrunId_; }
    qint64 preCadastroLembrado() const { return precadId_; }
    const dados::LocacaoLiberada& ultimaGravacao() const { return gravada_; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    enum class Modo { Nenhum, Nova, Correcao };

    void procuraEquipamento(QWidget* novoFoco);
    void mostraUnidade(const dados::EquipamentoDaLocacao& e);
    void carregaNova(const dados::EquipamentoDaLocacao& e);
    void carregaCorrecao(const dados::EquipamentoDaLocacao& e);
    void confereContrato(QWidget* novoFoco);
    void confereBooking();
    void confereAcoplado();
    void conferePlaca();
    void esqueceUnidade();
    void esqueceContrato();
    void limpaTudo();

    portaria::BlocoMotorista* mot;
    portaria::BlocoDataLiberacao* data;

    QLineEdit* txtCntr;
    QLineEdit* txtNContrato;
    QLineEdit* txtNBooking;
    QLineEdit* txtLacreTerm;
    QLineEdit* txtLacreMaqui;
    QLineEdit* txtAbastecimento;
    QLineEdit* txtHorimetro;
    QLineEdit* txtCntrAcoplado;
    QLineEdit* txtLacreTanque;
    QLineEdit* txtSolicServ;
    QPlainTextEdit* txtObs;
    QCheckBox* chkFixa;
    QCheckBox* chkImpress;
    QCheckBox* chkHandling;
    QLabel* lblTpCntr;
    QLabel* lblTara;
    QLabel* lblArmador;
    QLabel* lblCliente;
    QLabel* lblInter;

    // What the unit look-up found, for the number it shows.
    QString numeroLembrado_;
    Modo modo_ = Modo::Nenhum;
    qint64 crunId_ = 0;
    qint64 cntrId_ = 0;
    qint64 armId_ = 0;
    QString tamanho_;
    bool genset_ = false;
    // The contract the contract check accepted (64-bit ids), and the coupled visit the coupled-unit
    // check accepted for the number in its box.
    qint64 cttId_ = 0;
    qint64 filId_ = 0;
    qint64 acopladoCrunId_ = 0;
    QString acopladoLembrado_;
    // The truck's pre-registration, for the plate it came with.
    QString placaDoPreCadastro_;
    qint64 precadId_ = 0;
    // The driver the last save recorded, kept with "Fixar os dados" while the CPF box is empty.
    qint64 motoIdFixo_ = 0;

    dados::LiberacaoLocacao liberacao_;
    dados::LocacaoLiberada gravada_;
};

}  // namespace qv
