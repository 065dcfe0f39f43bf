#pragma once

#include "common/Preenchimento.h"
#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;

namespace qv {
class Ampulheta;
}

namespace qv::portaria {

// What the two return gate-ins share (the import return frmRecDescImpNew, activity 3, and the export
// return frmRecVzExp, activity 2): the container, truck and date blocks; the container box, its type,
// the line and the tare in the first two rows; the ship with the voyage, the client, the depot, the
// remarks and the interchange label where each screen places them; the container check's frame (the
// number rules, then the screen's own look-up of the unit, then the unit's open instruction); the
// refusals both checks and saves make in the same words; and the end of the save (the receipt, the
// clearing). What each screen asks of the unit and of the truck's pre-registration stays its own.
//
// What the checks accepted (the number, the unit's register row, the visit in hand, the truck's
// pre-registration) is kept here for the number accepted and forgotten as soon as the number changes.
class FormDevolucao : public FormPortaria {
    Q_OBJECT
public:
    // What the checks accepted for the unit on the screen (0 when none).
    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }
    qint64 preCadastroLembrado() const { return precadId_; }

protected:
    // The screen's own values of the family's shape.
    struct Familia {
        QString nome, titulo;
        int atividade = 0;                            // the visit's gate-in activity
        QStringList tiposDeNumeroCurto;               // the types a number of 10 characters or fewer may have
        bool regraDoTipo = true;                      // off: a short number goes with any type
        BlocoMotorista::Ordem ordemMotorista = BlocoMotorista::Ordem::CpfPrimeiro;
        BlocoDataHora::Verificacao verificacaoData = BlocoDataHora::Verificacao::Estrita;
        QString nomeDoArmador;                        // the line list's name column as the screen names it
        // The container block's key filters of the tare and MGW boxes (BlocoContainer::Opcoes).
        QString avisoDaTara;
        bool filtraMgw = true;
    };
    FormDevolucao(QWidget* pai, const Familia& familia);

    // --- building the screen (the first two rows are placed by the constructor)
    // txtCodNav / cboNavio at (linha, 0) and txtViagem (letters and digits) at (linha, 4).
    void poeNavioEViagem(int linha, int larguraViagem);
    // txtCodCliente / cboCliente (listed only after part of a name is typed) at (linha, 0).
    void poeCliente(int linha, const QString& rotulo, const QString& nomeAcessivel);
    // txtDepot / cboDepot, the depots in use, at (linha, coluna).
    void poeDeposito(int linha, int coluna, const QString& rotulo);
    // txtObs (200 characters) on row 10 and lblInter on row 11, captioned "Nº Intercambio".
    void poeObservacaoEIntercambio(const QString& descricaoDoIntercambio, int vaoDoIntercambio);
    // The end of the screen's construction: the focus-loss checks of the container and the plate (the
    // plate's and the CPF's check nothing when the focus goes to Sair), the
    // clearing of Limpar (then the user's depot again), the server's date and time and the user's depot
    // (a failure is told and the screen still opens), "Imprimir Intercambio" ticked, the focus on the
    // container box.
    void abreTela();

    // The screen's own clearing (Limpa, LimpaTelaExp).
    virtual void limpaTela() = 0;
    // Refills the entry date and time from the server's clock.
    void PreencheDataHora();
    // What the checks accepted is forgotten (the number changed, or the save is through).
    virtual void esqueceUnidade();

    // --- the container check
    // The number cleaned and tested (nothing runs when the box is empty or the focus went to Sair),
    // then procuraUnidade, then, when it says the check goes on, the unit's open instruction pops up.
    void procuraContainer(QWidget* novoFoco);
    virtual bool procuraUnidade(const QString& numero, Ampulheta& ampulheta) = 0;
    // A unit on a ship's discharge list is received by the discharge gate-in: told with the ship and
    // voyage, and the screen cleared; true then.
    bool naRelacaoDeDescarga(const QString& numero, Ampulheta& ampulheta);
    // Each pair shown by its code through the fill place, in the order given: a correction empties the
    // pair of an empty code; a pre-fill takes an empty code for no row (the pair is left as the new
    // look-up left it).
    void mostraCodigos(Preenchimento::Modo modo, std::initializer_list<std::pair<ParCodigoNome*, QString>> codigos);

    // --- the truck check (txtPlaca losing the focus)
    virtual void conferePlaca() = 0;
    // The plate has no pre-registration of this return: told, the focus to the driver's name, and a new
    // entry (no visit loaded) cleared.
    void placaSemPreCadastro(const QString& placa, bool novaEntrada);

    // --- the save
    // The pairs both saves ask for, each refused in the same words with the focus on its code box; the
    // screen names the ones it asks for at each point of its order.
    enum class Escolha { Tipo, Armador, Navio, Cliente, Transportadora };
    bool confereEscolhas(std::initializer_list<Escolha> escolhas);
    // The entry is not before the truck's pre-registration: else told and the screen cleared.
    bool confereDataDoPreCadastro(const QDateTime& entrada, qint64 precadId);
    // The fields both saves take alike, after the checks passed: the number written back as saved, and
    // the common gate-in fields with the visit in hand when it is this unit's.
    void preencheDevolucao(dados::EntradaDaTela& d, const QString& numero, const QDateTime& entrada,
                           const NumerosDaUnidade& numeros, const QString& solicitacao);
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    // After the commit: what the checks accepted forgotten, the receipt when "Imprimir Intercambio" is
    // ticked, the screen cleared, the focus on the container box.
    void aposGravar() override;
    // The visit the last save wrote.
    virtual qint64 visitaGravada() const = 0;

    int atividade_;
    BlocoContainer* cntr;
    BlocoMotorista* mot;
    BlocoDataHora* quando;

    QLineEdit* txtCodArm;
    QLineEdit* txtCodNav = nullptr;
    QLineEdit* txtViagem = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    QLineEdit* txtDepot = nullptr;
    QCheckBox* chkHandling = nullptr;
    QCheckBox* chkImpress = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QLabel* lblInter = nullptr;

    ParCodigoNome* armador_;
    ParCodigoNome* navio_ = nullptr;
    ParCodigoNome* cliente_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;

    // What the checks accepted, for the number they accepted it for.
    QString numeroLembrado_;
    qint64 cntrId_ = 0;        // the unit's register row
    qint64 crunId_ = 0;        // the open visit loaded for correction
    qint64 precadId_ = 0;      // the truck's pre-registration of this return

private:
    QString numeroGravado_;    // the number of the save in progress
};

}  // namespace qv::portaria
