#pragma once

// The pieces every release (gate-out) screen is made of besides the gate blocks of BlocosPortaria.h:
// the release's date and time with their checks, and the release moment's checks against the visit's
// survey, survey-OK and workshop-exit moments. The release screens (shipment, express, road transfer,
// and the export, leasing, sale and rental releases) build them once each and extend them where their
// rules differ.

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qv::db {
class Connection;
}

namespace qv::dados {
struct PreCadastroDaPlaca;
struct VisitaDaLiberacao;
}

namespace qv::portaria {

// The release's date and time: rozDTPSaida ("##/##/####") and rozHora ("##:##"), read together, day
// first, as one moment to the minute.
class BlocoDataLiberacao : public QObject {
    Q_OBJECT
public:
    // The order of the date check when the box loses the focus:
    //   Embarque: leaving it for Limpar or Sair, before any unit was looked up, or on the empty mask
    //             checks nothing; then a wrong date ("Data Invalida !", the focus back);
    //   Transferencia: the empty mask checks nothing; a wrong date is told whatever takes the focus and
    //             whether a unit was looked up or not.
    //   Exportacao: leaving it for Limpar or Sair, or on the empty mask, checks nothing; a wrong date
    //             is told whether a unit was looked up or not, and before any unit a right one enables
    //             Gravar.
    // Then, with the unit's gate-in date known, a release day before it disables Gravar ("Data da
    // Liberação e menor que a data da Entrada !" or the screen's own words, the focus back) and any
    // other day enables it.
    //   SubLeasing: as Transferencia, and before any unit a right date enables Gravar.
    //   Venda: as Transferencia, but the empty mask is told ("Data Invalida !") without taking the
    //             focus back.
    enum class Ordem { Embarque, Transferencia, Exportacao, SubLeasing, Venda };
    BlocoDataLiberacao(QWidget* pai, Ordem ordem, QPushButton* gravar, QWidget* cmdLimpar, QWidget* cmdSair);

    QLineEdit* rozDTPSaida;
    QLineEdit* rozHora;

    // AtualizaDataHora: the server's date and time.
    void atualiza();
    // The server's time only (the date stays).
    void atualizaHora();
    // The workstation's date and time (the shipment release's partial clear).
    void preencheDaEstacao();
    // The release moment; invalid when the boxes do not form one. While they still show the moment
    // `mostra` filled them with (through the form's fill place), that stored moment whole (its seconds
    // kept).
    QDateTime momento() const;
    void mostra(const QDateTime& quando);
    // Both boxes on their empty masks.
    void limpa();
    // Whether the date box shows its empty mask.
    bool dataVazia() const;

    // The unit's gate-in day the date check compares with (strDataEntrada); an invalid date: none.
    void defineEntrada(const QDate& dia) { entrada_ = dia; }
    QDate entrada() const { return entrada_; }
    // The words of the refusal of a release day before the gate-in day (the external export release
    // names the terminal).
    void defineMensagemAntesDaEntrada(const QString& mensagem) { antesDaEntrada_ = mensagem; }

private:
    void confereData(QWidget* novoFoco);
    void confereHora();
    // The boxes now show a moment of the screen's own (the clock, a clear): the fill is forgotten.
    void esqueceGuardado();

    Ordem ordem_;
    QPointer<QPushButton> gravar_;
    QPointer<QWidget> cmdLimpar_, cmdSair_;
    QDate entrada_;
    QString antesDaEntrada_ = QStringLiteral("Data da Liberação e menor que a data da Entrada !");
};

// The export seal (msktLacreExp) of the export releases, checked against the seal stock of a line when
// the box loses the focus: an empty box, or a unit whose type takes no export seal (defineTipoLacre
// false), is not tested; otherwise ValidaLacreArmador with the line `linha` answers (nullopt: no line
// chosen, "Por favor informar o Armador !" and the focus to `semLinha`, the seal kept) and the unit's
// number, and a refused seal is told (its reason) and emptied; with `voltaAoRecusar` the focus returns
// to the box, else it moves on.
class BlocoLacreExportacao : public QObject {
    Q_OBJECT
public:
    BlocoLacreExportacao(QWidget* pai, QLineEdit* txtCntr, std::function<std::optional<qint64>()> linha, QWidget* semLinha,
                         bool voltaAoRecusar);

    QLineEdit* msktLacreExp;

    void defineTipoLacre(bool exige) { tipoLacre_ = exige; }
    bool tipoLacre() const { return tipoLacre_; }
    // The line the last check took the seal under (ArmIdLacre); 0 before any.
    qint64 linhaDoLacre() const { return linha_; }
    void defineLinhaDoLacre(qint64 armId) { linha_ = armId; }
    // The unit's line without a seal length (ARM_LACRE_QTD) caps the box at 20 characters; a line with
    // one leaves the box as it is.
    void limitaPelaLinha(const std::optional<int>& quantidade);

private:
    void confere();

    QPointer<QLineEdit> txtCntr_;
    std::function<std::optional<qint64>()> linhaEscolhida_;
    QPointer<QWidget> semLinha_;
    bool volta_;
    bool tipoLacre_ = false;
    qint64 linha_ = 0;
};

// Whether a truck's release pre-registration may take the unit of type `typeId`: not a refused truck
// ("Veículo com Recusa !": the plate box is emptied), nor one come for another type ("Tipo do Container
// não Bate com o Tipo que o Caminhão veio Retirar !": Gravar is disabled and the focus goes to the
// container box); a truck that names no type takes any.
bool caminhaoServe(const dados::PreCadastroDaPlaca& p, qint64 typeId, QLineEdit* txtPlaca, QLineEdit* txtCntr, QPushButton* gravar);

// An open instruction on the unit stops its release: the instruction is shown and Gravar disabled
// (true). Without one Gravar is enabled again (false).
bool instrucaoPendenteBloqueia(db::Connection& c, const QString& numero, QPushButton* gravar);

class BlocoMotorista;

// A correction shows again what the release recorded for its truck: the carrier, the driver's name and
// CPF (checked as if typed), the remarks and the door and machinery seals. What was not recorded (null
// or blank) empties its box: nothing of the unit shown before is saved over the release.
void mostraMotoristaDaSaida(const dados::VisitaDaLiberacao& v, BlocoMotorista& mot, QPlainTextEdit* obs, QLineEdit* lacrePorta,
                            QLineEdit* lacreMaquina);

// The moments of the visit a release is compared with (invalid: not recorded).
struct PrazosDaVisita {
    QDateTime vistoria, vistoriaOk, reparado;
};

// The look-up's check: the first recorded moment later than the release (both to the minute) gives
// "Data/Hora da Liberação e menor que a Data/Hora Vistoria !" (… Vistoria OK !, … Reparado !); an
// equal moment passes. Empty when the release may follow.
QString recusaDoPrazoNaConsulta(const QDateTime& saida, const PrazosDaVisita& p);
// The save's check: the release must fall in a later minute than each recorded moment, else
// "Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria !" (… Vistoria OK !,
// … do Reparado !). Empty when it does.
QString recusaDoPrazoAoGravar(const QDateTime& saida, const PrazosDaVisita& p);
// A moment cut to the minute.
QDateTime aoMinutoDaLiberacao(const QDateTime& d);

}  // namespace qv::portaria
