#pragma once

// The reefer and genset screens: the machinery status with its PTI and seals, the visual check list
// of a visit, the reefer damage value, the yard location, and the genset's fuelling list and entry.
// Each save is one transaction (visit, its side rows, the log row and the estimate charge together).

#include "platform/db/Connection.h"
#include "repair/dados/EstimativasAutomaticas.h"
#include "repair/dados/StatusEstrutura.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::dados {

// What the reefer screens show of a visit beyond VisitaComNomes (texts trimmed, null read as empty).
struct ReeferDaVisita {
    qint64 typeId = 0;
    QString lacreVent, lacreMaquina, ptiRmk, grade, temperatura;
    std::optional<QString> posicao, remocao;  // nullopt: null
    QDateTime dataPti, dtCheckList;          // invalid: null
    std::optional<double> vlrReefer;
    bool armEnergia = false;                 // ARM_ENERGIA 'T': the save offers the power-supply line
    double armPti = 0, armPtiShort = 0;      // rounded to cents, 0 when null
};
std::optional<ReeferDaVisita> reeferDaVisita(db::Connection& c, qint64 crunId);

// TYPE_TIPO of a type, trimmed; nullopt when the type is unknown.
std::optional<QString> tipoDoTipoCntr(db::Connection& c, qint64 typeId);

// ---- machinery status ---------------------------------------------------------------------------

const QStringList& itensStatusMaquinario();
QString codigoStatusMaquinario(int posicao);   // empty outside the list
bool ehResultadoPti(const QString& codigo);     // PO, PE, PS
// The visit reached "PTI OK" before (a STATUS row 'PO').
bool visitaTevePtiOk(db::Connection& c, qint64 crunId);
// The visit's estimate already holds a power-supply ("MCOPU") line.
bool temLinhaPowerSupply(db::Connection& c, qint64 crunId);
// The number of another container whose visit (open or closed) carries this ventilation seal.
std::optional<QString> outroContainerDoLacreVent(db::Connection& c, const QString& numeroCntr, const QString& lacre);

inline const QString kTipoNaoConfereReefer = QStringLiteral("Tipo de Container nao Confere com a Mudança de Status de Reefer !");

struct TrocaStatusMaquinario {
    qint64 crunId = 0;
    int posicao = -1;
    QDateTime momento;            // the typed date and hour
    QString lacreVent, lacreMaquina, rmk;   // as typed
    bool comCA = false;
    bool incluiEnergia = false;   // the user said Yes to the power-supply question
    QString numero;               // the unit, for the seal test
    QString documento, usuario;
    int usuaId = 0;
};
struct ResultadoTrocaMaquinario {
    QString codigo;
    ResultadoMaquinario energia;  // what the power-supply line did (when asked)
};
// Visit, the unit's CA mark, log row, power-supply line and PTI stamps in one transaction. The seal
// and the unit's kind are checked again on the rows as they stand (Recusa).
ResultadoTrocaMaquinario gravaTrocaStatusMaquinario(db::Connection& c, const TrocaStatusMaquinario& t);

// ---- check list ---------------------------------------------------------------------------------

// The items of the check list the visit holds (VISUAL_CHECK ids).
QList<qint64> itensMarcadosDaVisita(db::Connection& c, qint64 crunId);

struct CheckListVisita {
    qint64 crunId = 0;
    QString lacreVent, lacreMaquina, temperatura;
    QDateTime momento;
    QList<QPair<qint64, bool>> itens;   // item id, ticked
    QString documento, usuario;
};
// The visit's values and the listed items (a ticked one added once, keeping its first date; an unticked
// one removed), with the log row, in one transaction.
void gravaCheckList(db::Connection& c, const CheckListVisita& v);

// ---- reefer damage value and yard location ------------------------------------------------------

// "1.000,00" as a number; nullopt when the text is no number in the Brazilian format.
std::optional<double> valorBrasileiro(const QString& texto);
void gravaValorReefer(db::Connection& c, qint64 crunId, std::optional<double> valor, const QString& documento, const QString& usuario);

// Only while the visit is open (Recusa kContainerNaoEstaNoTerminal otherwise).
void gravaLocalizacao(db::Connection& c, qint64 crunId, const QString& remocao, const QString& posicao, const QString& documento,
                      const QString& usuario);

// ---- genset fuelling ----------------------------------------------------------------------------

// The number has a visit of a genset type ("GENS", "GEN").
bool existeGenset(db::Connection& c, const QString& numero);

struct VisitaGenset {
    qint64 crunId = 0;
    QString numero;
    QDateTime dataIn, dataOut;
    std::optional<double> litros;
    QString movSaida;      // the gate-out activity's name, empty when none
    QString container, tipoContainer;
};
// The genset's visits, newest first, with their litres, gate-out and coupled container, in one query.
QList<VisitaGenset> visitasDoGenset(db::Connection& c, const QString& numero);

struct GensetDoAbastecimento {
    qint64 crunId = 0, armId = 0, crunIdCntr = 0;
    QString numero;
    QDate dataIn;
    QString oleo, horimetro, tk01, tk02, tk03, tk04;   // "-" when null
};
std::optional<GensetDoAbastecimento> gensetDoAbastecimento(db::Connection& c, qint64 crunId);

struct SaidaDoContainer {
    QString numero, tipo, tara, placa, motorista, transp, booking, armador, navio, viagem;
    QString portoDesc, portoFinal, intercambio, probe, cliente, payload, carga;
    QDateTime dataOut;
};
std::optional<SaidaDoContainer> saidaDoContainerAcoplado(db::Connection& c, qint64 crunIdCntr);

struct AbastecimentoGenset {
    qint64 crunId = 0, armId = 0;
    QDate data;
    std::optional<double> os, horimetro, oleo, sobra, dif, vlDiesel;
};
std::optional<AbastecimentoGenset> abastecimentoDoGenset(db::Connection& c, qint64 crunId);

// The row (added or rewritten on its key, so two workstations leave one row, the later winning), its
// log row and the diesel charge on the visit's estimate, in one transaction.
void gravaAbastecimento(db::Connection& c, const AbastecimentoGenset& a, const QString& documento, const QString& usuario, int usuaId);
void excluiAbastecimento(db::Connection& c, qint64 crunId);

}  // namespace qv::dados
