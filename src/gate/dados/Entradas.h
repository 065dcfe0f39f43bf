#pragma once

// The steps every gate-in save shares besides the visit itself (gate/dados/Visitas.h): the unit's
// register row, the driver found by CPF, the link of the unit's open instruction to the new visit and
// the closing of the receipt pre-registration the truck came with. Writers run inside the caller's
// transaction.

#include "common/Gravacao.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Visitas.h"
#include "platform/db/Connection.h"
#include "registers/dados/Handling.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// What every gate-in screen takes from its fields for its save; each gate-in's own record adds its fields.
struct EntradaDaTela {
    QString numero;            // cleaned: upper case, trimmed, no apostrophes
    qint64 crunIdTela = 0;     // the open visit the container check loaded for correction; 0 for a new one
    QDateTime entrada;         // entry date and time, to the minute
    qint64 depotId = 0, typeId = 0, transpId = 0, armId = 0;
    QVariant tara, mgw;        // numbers (null when the box is empty)
    bool mantemTara = false;   // no tare read from the screen: a registered unit keeps its own
    QDate fabricacao;          // first day of the month of manufacture
    QString cpf, motorista, placa;
    QString solicitacao;       // the service request (SOLIC_SERV_IN); empty for none
    QString observacao;
    bool handlingLivre = false;
    QString usuario;           // the login written on the log rows
};

// What a gate-in save wrote, as the screen and the numbering take it; each movement's record adds its own.
struct EntradaGravada {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    qint64 precadId = 0;                      // the pre-registration the visit used; 0 for none
    bool incluida = false;                    // a new visit (else the open one was corrected)
    std::optional<int> intercambioDaVisita;   // the visit's number as written (a new visit's, or the corrected one's)
    int intercambio = 0;                      // set by numeraEntradaGravada
};
// The visit gravaEntrada wrote, kept in the save's record; handed back for the save's log rows.
VisitaGravada guardaVisita(EntradaGravada& g, const VisitaGravada& v);
// The visit's interchange number (the one it has, or the counter's next for a corrected visit without
// one), set in `g.intercambio`: last in the transaction (Gravacao::aoFim).
int numeraEntradaGravada(db::Connection& c, EntradaGravada& g);
// A whole save in one transaction of its own: `grava` (the movement's writes), then the number.
template <class Grava>
auto salvaEntrada(db::Connection& c, Grava grava)
{
    return c.transaction([&] {
        auto g = grava();
        numeraEntradaGravada(c, g);
        return g;
    });
}

// The receipt pre-registration a return gate-in comes with: the refusals its truck check and its save
// tell alike.
inline const QString kSemAutorizacaoRecebimento = QStringLiteral("Container sem Autorização de Recebimento !");
inline const QString kContainerComRecusa = QStringLiteral("Container com Recusa !");
inline const QString kAguardandoVistoriaPreCadastro = QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !");
inline const QString kSemEstimativaFinalizada = QStringLiteral("Container sem Estimativa Finalizada !");
inline const QString kEntradaAntesDoPreCadastro = QStringLiteral("Data/Hora da Entrada e menor que a Data/Hora do Pre-Cadastro !");

// What of a receipt pre-registration decides whether the unit may come in on it.
struct SituacaoPreCadastro {
    QString autorizacao;          // PRECAD_AUTOR, trimmed ("" when null)
    QString recusa;               // PRECAD_RECUSA, trimmed
    QString status;               // PRE_STATUS, trimmed
    int itensPreEstimativa = 0;   // damage lines recorded at the pre-gate
};
// The refusal of a pre-registration, in the order the checks tell them (the authorisation first); empty
// when it may be used. The entry's date is judged apart (entradaAntesDoPreCadastro).
QString falhaDoPreCadastro(const SituacaoPreCadastro& s);
// Whether an entry at that moment would be earlier than the pre-registration (both to the minute); a
// pre-registration without a date never is.
bool entradaAntesDoPreCadastro(const QDateTime& entrada, const QDateTime& dataPreCadastro);

// The unit's register row as a gate-in writes it (CONTAINER, one row per number).
struct UnidadeDaEntrada {
    QString numero;       // CNTR_NUMERO
    qint64 typeId = 0;    // TYPE_ID; the type's size goes to CNTR_TAM, its kind to CNTR_TYPE and MATER_ID
    QVariant tara;        // CNTR_TARA (a null is written 0)
    QVariant payload;     // CNTR_PAYLOAD (a null is written 0)
    QDate fabricacao;     // CNTR_MFR_DATE, the first day of the month (an invalid date leaves it)
    // A screen without an MGW box leaves a registered unit's payload as it is (a new row gets 0).
    bool mantemPayload = false;
    // No tare read from the screen (a box left as it was filled): a registered unit keeps its tare.
    bool mantemTara = false;
};
struct UnidadeDaEntradaGravada {
    qint64 cntrId = 0;
    bool incluida = false;
    QString typeTipo;     // TYPE_TIPO of the type, trimmed ("S" dry, "R" reefer)
    QVariant typeTam;     // TYPE_TAM of the type
};
// Changes the row registered under the number, or adds it. A dry type ("S") makes the unit "CON" and,
// while it has no material, material 13; a reefer ("R") "REF" and material 2; another kind leaves both.
UnidadeDaEntradaGravada gravaUnidadeDaEntrada(db::Connection& c, const UnidadeDaEntrada& u);
// The same for a save that has read, in this transaction, the type's kind and size (TYPE_TIPO trimmed
// and TYPE_TAM; empty for an unknown type) and whether the number is registered: a registered unit's
// row is changed, another's added (and one that another workstation registered meanwhile is changed).
UnidadeDaEntradaGravada gravaUnidadeDaEntrada(db::Connection& c, const UnidadeDaEntrada& u, const QString& typeTipo, const QVariant& typeTam,
                                              bool registrada);

// The driver the screen brought (CPF and name), registered inside the save's transaction with what it
// read of him (GravaMotorista).
qint64 gravaMotoristaDaEntrada(db::Connection& c, const EntradaDaTela& d, const std::optional<MotoristaRegistrado>& lido);

// The visit's fields every gate-in fills alike from its screen: the movement, the unit, the depot, the
// line and the entry moment; a reefer by its type's kind ("R"). The movement adds the rest.
EntradaVisita visitaDaEntrada(const EntradaDaTela& d, int atividade, qint64 cntrId, const QString& typeTipo);

// The active driver (MOTO_ATIVO and MOTO_COMPLETED empty) with that CPF, as cleaned for the register.
struct MotoristaAtivo {
    qint64 id = 0;
    std::optional<QString> nome;   // right-trimmed; none when the row has none
};
std::optional<MotoristaAtivo> motoristaAtivo(db::Connection& c, const QString& cpf);
// The same among the rows with that CPF whose MOTO_ATIVO is empty, whatever MOTO_COMPLETED holds.
std::optional<MotoristaAtivo> motoristaNaoDesativado(db::Connection& c, const QString& cpf);
// The same among every driver row with that CPF, deactivated ones too (the oldest row).
std::optional<MotoristaAtivo> motoristaDoCpf(db::Connection& c, const QString& cpf);

// Links the unit's first open instruction (INST_COMPLETED 'F' or empty) to the visit and marks it 'F'.
// True when an instruction was linked.
bool vinculaInstrucaoAVisita(db::Connection& c, const QString& numero, qint64 crunId);
// Whether the unit has an instruction vinculaInstrucaoAVisita would link, as an SQL condition (EXISTS)
// for a save that reads it with other things in one statement; the number is appended to `params`.
QString condicaoInstrucaoPendente(const QString& numero, QVariantList& params);

// What a gate-in save reads in its one statement before it writes, whatever the movement: the open
// visit, the driver by CPF, whether the unit is registered, its type's kind and size, the line's
// handling value for that size and whether an instruction waits for the unit. A movement's own
// record adds what else it reads.
struct LidoDaEntrada {
    std::optional<VisitaAberta> aberta;
    std::optional<MotoristaRegistrado> motorista;
    bool registrada = false;
    QString typeTipo;
    QVariant typeTam;
    double valorHandling = 0;
    bool faixaSemValor = false;   // the band that covers the entry has no value
    bool instrucao = false;
    // The handling value a new visit stores: a band without a value stops the save.
    double handling() const
    {
        if (faixaSemValor)
            throw Recusa(kFaixaHandlingSemValor);
        return valorHandling;
    }
};
// The first columns of that statement as the return gate-ins select them: TYPE_TIPO, TYPE_TAM (of the
// type joined as T), CNTR_ID, HAND_VALOR, HAND_SEM_VALOR and INSTRUCAO, each followed by ", "; the values are appended
// to `params`.
QString colunasDaEntrada(const EntradaDaTela& d, QVariantList& params);
// Takes those columns, with MOTO_ID / MOTO_NOME and the open visit's (consultaVisitaAberta), from
// the statement's row.
void leLidoDaEntrada(const db::Leitor& l, LidoDaEntrada& r);

// A receipt pre-registration a gate-in finds by the truck's plate, as every such look-up reads it; each
// kind's record adds its codes.
struct PreCadastroDeRecebimento {
    qint64 precadId = 0;
    QString autorizacao;     // PRECAD_AUTOR, trimmed; null stays empty, `autorizacaoNula` tells
    bool autorizacaoNula = true;
    QString recusa;          // PRECAD_RECUSA, trimmed
    QString status;          // PRE_STATUS, trimmed
    std::optional<QString> motorista;   // PRECAD_MOTOR, trimmed; nullopt when null
    std::optional<QString> cpf;         // PRECAD_RG, trimmed; nullopt when null
    QDateTime data;          // PRECAD_DATA (invalid when null)
};
// Reads PRECAD_ID, PRECAD_AUTOR, PRECAD_RECUSA, PRE_STATUS, PRECAD_MOTOR, PRECAD_RG and PRECAD_DATA.
void lePreCadastroDeRecebimento(const db::Leitor& l, PreCadastroDeRecebimento& p);

// Closes a receipt pre-registration used by a gate-in: PRECAD_COMPLETED 'T' on that row, only while
// it is still open ('F') and names the unit. True when it was closed now.
bool fechaPreCadastroReceb(db::Connection& c, qint64 precadId, const QString& numero);

}  // namespace qv::dados
