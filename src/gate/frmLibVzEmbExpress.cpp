/*
 * Supplies the express variant of the shipment release: its own name, title and line filter go to
 * the base form, which calls these overrides while it takes up a unit, loads a correction, checks
 * a plate, clears and saves. The code keeps no state of its own and works on the base's boxes,
 * with "Fixar os dados" deciding what outlives a unit.
 */
#include "gate/frmLibVzEmbExpress.h"

#include "common/Banco.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv {

frmLibVzEmbExpress::frmLibVzEmbExpress(QWidget* pai)
    : frmLibVzEmb(pai, {QStringLiteral("frmLibVzEmbExpress"), QStringLiteral("Liberação para Embarque Vazios - Express"),
                        QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")})
{
}

void frmLibVzEmbExpress::horaAoTomarUnidade()
{
    if (!chkFixa->isChecked())
        data->atualizaHora();
}

void frmLibVzEmbExpress::dataDaCorrecao(const dados::VisitaDaLiberacao& v)
{
    // A stored release without a moment empties the date, so the previous unit's cannot stay.
    if (v.dataSaida.isValid())
        data->mostra(v.dataSaida);
    else
        data->limpa();
}

void frmLibVzEmbExpress::cpfDaCorrecao(const dados::VisitaDaLiberacao& v)
{
    if (!v.cpfSaida.isEmpty())
        preenchimento_->preenche(txtRg, v.cpfSaida, Preenchimento::Modo::Correcao);
}

void frmLibVzEmbExpress::placaSemPreCadastro(const QString& placa)
{
    // The truck may leave without one: the save records it. The schedule's list only fills an empty
    // driver.
    if (navio_->temEscolha() && txtRg->text().trimmed().isEmpty())
        preencheDaEscala(placa);
}

void frmLibVzEmbExpress::limpar()
{
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmLibVzEmbExpress::limpaAposGravar()
{
    for (QLineEdit* c : {txtCntr, txtLacreTerm, txtLacreMaqui, txtMotorista, txtPlaca, txtRg})
        c->clear();
    armador_->limpa();
    lblInter->clear();
    lblTpCntr->clear();
    lblTara->clear();
    txtNBooking->setEnabled(true);
    chkHandling->setChecked(false);
    // With the box ticked, booking, ship, ports, carrier, remarks and moment stay for the next
    // unit.
    if (chkFixa->isChecked())
        return;
    data->atualiza();
    txtDoc->clear();
    txtNBooking->clear();
    navio_->limpa();
    porto_->limpa();
    terminal_->limpa();
    mot->transportadora->limpa();
    txtCodNav->clear();
    txtViagem->clear();
    txtObs->clear();
}

}  // namespace qv
