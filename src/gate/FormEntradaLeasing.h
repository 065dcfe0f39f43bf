#pragma once

#include "common/Preenchimento.h"
#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"
#include "gate/dados/EntradaLeasing.h"
#include "gate/dados/Visitas.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;

namespace qv::portaria {

// What the on-hire and off-hire gate-ins share: the unit (short numbers only "GENS", no F4), the line
// and lessor pairs, the depot, the truck and its driver, the date picker DTPEntrada with the time box
// rozHora from the server's clock, and the unit check up to what each screen does with an accepted unit:
// an open visit of another activity is refused, one of the screen's own activity is loaded for
// correction. A new visit is dated with the picked day at the server's time of day; a correction with the
// picked day and the typed time.
class FormEntradaLeasing : public FormPortaria {
    Q_OBJECT
public:
    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }
    qint64 ultimaVisitaGravada() const { return ultimaGravada_; }

protected:
    FormEntradaLeasing(QWidget* pai, const QString& nome, const QString& titulo, int atividade);

    // The server's date and time in the picker and the time box.
    void PreencheDataHora();
    // The end of the screen's construction: the server's date and time filled (a failure is told and
    // the screen still opens), the focus on the container box.
    void abreTela();
    // The unit check: number rules, then the open visit (refused or loaded through carregaVisita), or
    // the register row and novaEntrada; then the instruction pop-up.
    void procuraContainer(QWidget* novoFoco);
    virtual void carregaVisita(const dados::EntradaRegistrada& e) = 0;
    virtual void novaEntrada(const QString& numero) = 0;
    // What the check accepted is forgotten when the number changes.
    virtual void esquece();
    // The entry moment of the save: a new visit the picked day at the server's time, a correction the
    // picked day and the typed time; invalid (and told) when the typed time is not one.
    bool momentoDaEntrada(QDateTime& entrada);
    // The number rules of the unit check ("Número errado !", "Digito errado !", "Numero errado !");
    // empty when the number passes.
    QString falhaDoNumero(const QString& numero) const;
    // The unit's stored tare shown through the fill place: a correction's null empties the box, the
    // register row's null leaves it (after the new look-up it holds only what the clerk typed).
    void mostraTara(const QVariant& tara, Preenchimento::Modo modo);
    // The tare box read in the workstation's number format: text that is no number is refused ("Por
    // favor informe um número válido em Tara !"); a blank box, or one left as the check filled it,
    // reads no tare, and the save keeps the unit's.
    bool confereTara();
    // The checks both saves make in their own order.
    bool confereDataDaEntrada(const QString& numero);
    bool confereNumeroCurto(const QString& numero);
    bool confereMotorista();
    // The first checks both saves make: the entry date against the unit's last movement (when a number
    // is typed), a number typed, a short number only for a generator set.
    bool confereNumero(const QString& numero);
    // The last checks both saves make, in this order: the carrier, the line, the driver and the entry
    // moment; then the number is written back as the save takes it.
    bool confereTransporteEMomento(const QString& numero, QDateTime& entrada);
    // The fields both saves take alike; what the last save wrote is forgotten.
    void preencheComuns(dados::EntradaDaTela& e, const QString& numero, const QDateTime& entrada, qint64 armId);
    // The interchange number, drawn last in the save's transaction.
    void numeraMovimento(db::Connection& c) override;
    // The common part of the loaded visit.
    void mostraVisitaComum(const dados::EntradaRegistrada& e);

    int atividade_;
    BlocoContainer* cntr;
    BlocoMotorista* mot;
    QLineEdit* txtCntr;
    QLineEdit* txtTpCntr;
    QLineEdit* txtTara;
    QLineEdit* txtCodArm;
    QLineEdit* txtLeasing;
    QLineEdit* txtDepot;
    QLineEdit* txtMarca;
    QLineEdit* txtSolicServ;
    QLineEdit* rozHora;
    QDateEdit* DTPEntrada;
    QCheckBox* chkHandling;
    QCheckBox* chkImpress;
    QPlainTextEdit* txtObs;
    QLabel* lblInter;
    ParCodigoNome* armador_;
    ParCodigoNome* leasing_;
    ParCodigoNome* deposito_;

    QString numeroLembrado_;
    qint64 cntrId_ = 0;
    qint64 crunId_ = 0;
    qint64 ultimaGravada_ = 0;
    QVariant taraDaTela_;       // the tare confereTara read (invalid: none typed)
    dados::EntradaLeasingGravada gravada_;
};

}  // namespace qv::portaria
