#pragma once

// The frame of the two export releases, the internal `frmLibVzExpInt` (activity 17) and the external
// `frmLibVzExp` (activity 11). Each screen lays out its own controls and keeps its own checks' order;
// the frame holds what both do alike:
//
//   - the controls both show (each screen creates them where its grid puts them);
//   - the release in hand (UnidadeExportacao): what the checks accepted for the number on the screen,
//     which each screen extends with its own state;
//   - the steps of the container check that read alike (the number's look-up, the first read of the
//     newest visit, the other gate-out's refusal, the instruction, shipment schedule and time order
//     tests, the booking of a correction), of the booking check (the look-up with its kind, depot and
//     validity tests, the ship and ports, the booking line's balance) and of the save (the unit and
//     booking it may take, the record's shared fields, the save's refusals on the screen's boxes).
//
// A screen's refusals during the booking check differ: the internal release switches Gravar off and
// keeps the focus in the booking box, the external one clears the screen (recusaDoBooking).

#include "common/Preenchimento.h"
#include "gate/BlocosLiberacao.h"
#include "gate/FormPortaria.h"
#include "gate/dados/SaidaExportacao.h"

#include <initializer_list>
#include <optional>

class QCheckBox;
class QLabel;

namespace qv {

class ParCodigoNome;

namespace portaria {

// What the checks accepted for the number on the screen (the names are the save record's).
struct UnidadeExportacao {
    QString numero;
    qint64 CrunIdCntr = 0;
    bool correcao = false;             // a visit this release closed, loaded back
    qint64 TipoCntrId = 0;
    QString TamanhoCntr, CodigoTipoCntr;
    bool TipoLacre = false;
    qint64 ArmIdCntr = 0;              // the unit's own line
    qint64 ArmIdSaida = 0;             // the line of the release (the booking's, once accepted)
    qint64 cargId = 0;
    PrazosDaVisita prazos;
    qint64 BkgId = 0;
    QString bkgNumero;                 // the number BkgId was accepted for
    qint64 navId = 0, portIdDescarga = 0, portIdFinal = 0;
};

}  // namespace portaria

class FormLiberacaoExportacao : public portaria::FormPortaria {
    Q_OBJECT
public:
    // The screen's clear.
    virtual void Limpa() = 0;
    // Release date and time from the server clock.
    void AtualizaDataHora();

    const dados::LiberacaoExportacaoGravada& ultimaGravacao() const { return gravada_; }

protected:
    // How the booking check refuses: the internal release switches Gravar off and puts the focus back
    // into the booking box; the external one clears the screen.
    enum class RecusaDoBooking { FocoNoBooking, LimpaTela };
    FormLiberacaoExportacao(QWidget* pai, const QString& nome, const QString& titulo, RecusaDoBooking recusa);

    // The screen's release in hand (its own state extends UnidadeExportacao).
    virtual portaria::UnidadeExportacao& unidade() = 0;
    const portaria::UnidadeExportacao& unidade() const { return const_cast<FormLiberacaoExportacao*>(this)->unidade(); }
    // Everything accepted for the last number forgotten (every container look-up starts with it).
    virtual void esquece() = 0;

    // The boxes the shared steps fill from a stored row (the visit, its booking) go through the form's
    // fill place (every container look-up starts a new fill, and the save reads what is still shown as
    // stored).
    void poeGuardado(QLineEdit* caixa, const QString& valor, Preenchimento::Modo modo);
    void poeGuardado(QLabel* rotulo, const QString& valor, Preenchimento::Modo modo);
    void poeGuardado(ParCodigoNome* par, const QString& codigo, Preenchimento::Modo modo);

    // The first row of the frame's grid: the container number (F4 pastes the last number into it), its
    // type and its tare.
    void poeUnidade();
    // The shared boxes, at the screen's row of the frame's grid: the code/name pairs of the line, the
    // depot and the exporter (the code box in column 0, its list from column 2, `largura` columns
    // wide), and the two tick boxes "Fixar os dados" and "Imprimir Intercambio" in columns 4 and 5.
    void poeArmador(int linha, int largura);
    void poeDeposito(int linha, int largura);
    void poeCliente(int linha, int largura);
    void poeMarcas(int linha);
    // The end of the constructor: the date from the server, the depots listed with the user's chosen.
    void carregaDepositos();

    // The number in a check's box, upper case, trimmed, without apostrophes, and written back; a null
    // text when there is nothing to check (the focus goes to Limpar or Sair, or the box is empty).
    QString numeroDaCaixa(QLineEdit* caixa, QWidget* novoFoco);

    // --- the container check
    // The look-up of the number in txtCntr when the box loses the focus: `habilita` enabled again,
    // nothing for Limpar or Sair or an empty box, the number normalised and its format told, the
    // release forgotten, then the newest visit. None: "Container não Cadastrado !" (nullopt).
    std::optional<dados::VisitaDaExportacao> procuraVisita(QWidget* novoFoco, std::initializer_list<QWidget*> habilita);
    // The first read of the newest visit, whatever its state: the seal rules, the lines, the survey and
    // repair moments, the depot. `linhaSemSaida` is the release's line when the visit has none.
    void tomaVisita(const dados::VisitaDaExportacao& v, qint64 linhaSemSaida);
    // A visit another gate-out closed (activity not in `permitidas`) is refused with its activity's name,
    // the booking box and Gravar off (true); otherwise both are enabled (false).
    bool saiuPorOutraSaida(const dados::VisitaDaExportacao& v, std::initializer_list<int> permitidas);
    // The status rules of an open visit (ConferenciasExportacao.h), told: false when the unit is
    // refused. A refusal clears the screen (the number box too when `limpaNumero`) and puts the focus
    // back into the number; a reefer without a machinery status only switches the booking box and
    // Gravar off. `avisoRecusa`: the lines whose units the rule lets go with a warning are refused.
    bool confereStatusEstrutura(const dados::VisitaDaExportacao& v, bool avisoRecusa, bool limpaNumero);
    bool confereStatusMaquinario(const dados::VisitaDaExportacao& v, bool limpaNumero);
    // The unit's tare, type and MGW labels.
    void mostraUnidade(const dados::VisitaDaExportacao& v);
    // The last tests of an open visit: an open instruction (the pop-up, the clear, and Gravar off when
    // `gravarDesligadoNaInstrucao`) or the shipment schedule stop it (false); then the survey and repair
    // moments against the release moment: a refusal told, and false (the internal release goes on
    // after it all the same).
    bool confereFilaDaUnidade(bool gravarDesligadoNaInstrucao);
    // The booking of a visit loaded for correction, shown (ship, ports, voyage, exporter, client, cargo).
    // None: the number goes, "Container não Cadastrado !" (nullopt).
    std::optional<dados::BookingDaExportacao> carregaBookingDaCorrecao(const dados::VisitaDaExportacao& v);
    // A correction's finished, active instruction, shown.
    void mostraInstrucaoDaCorrecao(qint64 crunId);

    // --- the booking check
    // The look-up of the number in txtNBooking when the box loses the focus: nothing for Limpar or Sair
    // or an empty box; the number normalised; no container: "Favor digitar o numero do Container !";
    // then the booking, its kind (export only), the depots of its lines (an error message for each
    // other depot) and its validity (a warning). Nullopt when refused (already told).
    std::optional<dados::BookingDaExportacao> procuraBooking(QWidget* novoFoco);
    // A refusal of the booking check, told as the screen refuses (see RecusaDoBooking).
    void recusaDoBooking(const QString& mensagem);
    // The cargo class the booking's line may ask for; false when refused.
    bool confereClassificacao(const dados::BookingDaExportacao& b);
    // The ship and the two ports of the booking, with their ids.
    void mostraBooking(const dados::BookingDaExportacao& b);
    // The booking's line of the unit's type at the user's depot: none or a zero balance refuses (false).
    bool confereSaldo(const dados::BookingDaExportacao& b);

    // --- the save
    // The unit the container check accepted for the number on the screen, and a valid release date;
    // false (told) otherwise.
    bool confereUnidadeNaGravacao();
    // The booking the booking check accepted for the number on the screen; false (told) otherwise.
    bool confereBookingNaGravacao();
    // The record's fields both releases fill alike, from the release in hand and the shared boxes.
    void preencheRegistro(dados::LiberacaoExportacao& l) const;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;

    portaria::BlocoDataLiberacao* data = nullptr;
    portaria::BlocoLacreExportacao* lacre = nullptr;

    QLineEdit* txtCntr = nullptr;
    QLineEdit* txtNBooking = nullptr;
    QCheckBox* chkFixa = nullptr;
    QCheckBox* chkImpress = nullptr;
    QLineEdit* txtCodArm = nullptr;
    QLineEdit* txtDepot = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    QCheckBox* chkHandling = nullptr;
    QLineEdit* txtLacreTerm = nullptr;
    QLineEdit* msktLacreExp = nullptr;
    QLineEdit* txtLacreMaq = nullptr;
    QLineEdit* txtTemp = nullptr;
    QLineEdit* txtUmidade = nullptr;
    QLineEdit* txtVentilacao = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QLabel* lblTpCntr = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblInter = nullptr;
    QLabel* lblNavio = nullptr;
    QLabel* lblViagem = nullptr;
    QLabel* lblPortoDesc = nullptr;
    QLabel* lblPortoFinal = nullptr;
    QLabel* lblProbe = nullptr;
    QLabel* lblPayLoad = nullptr;
    QLabel* lblExp = nullptr;
    QLabel* lblCarga = nullptr;
    QLabel* lblArmador = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ParCodigoNome* cliente_ = nullptr;

    dados::LiberacaoExportacao liberacao_;
    dados::LiberacaoExportacaoGravada gravada_;

private:
    RecusaDoBooking recusaDoBooking_;
};

}  // namespace qv
