#pragma once

// Receipt pre-registrations (PRECADRECEB): the trucks announced to bring a container back into the
// depot (import, export and off-hire returns, empties discharged from a ship, road transfers, and
// rental returns that only the outside application creates). One row per truck and unit, open while
// PRECAD_COMPLETED is 'F', closed ('T') by the gate-in of its kind or by the cancel of the open list;
// a closed row is never reopened. The pre-gate survey (PRE_STATUS), the receipt authorisation
// (PRECAD_AUTOR) with the payer of the damage, the pre-estimate, the photos and the documents hang on
// the row until the gate-in copies them onto the new visit.
//
// The outside operational application shares the table: it creates rows of its own (PRECAD_COLETOR
// 'T') and writes the survey date, the damage classification and the refusal (PRECAD_RECUSA).
//
// Here: the typed row and its code lists, the open list with its totals and the cancel, for the open
// list frmPreCadReceb and the edit window frmZIRPreCadReceb. The gate-ins read the rows through the
// gate area's own modules.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// Kind of return (PRECAD_TIPO): the code list TipoPreCadastroRecebimento

struct TipoRecebimento {
    int codigo = 0;        // PRECAD_TIPO
    QString legenda;       // the item of the edit window's kind list
    int atividade = 0;     // ACTVY_ID of the gate-in that uses the row
    QString textoLista;    // what the open list's "Clientes" column shows instead of the client; empty:
                           // the client's name
    bool doCadastro = true;   // offered by the edit window; false: created by the outside application only
};

// The kinds in the order of the edit window's list (0 to 4), then the rental return (5), which only
// the outside application creates.
const QList<TipoRecebimento>& TipoPreCadastroRecebimento();
// The kind of a code; nullopt for a code that is none of them.
std::optional<TipoRecebimento> tipoRecebimento(int codigo);
// The kind a stored row is shown and printed as: a null kind is kind 0.
int tipoMostrado(const std::optional<int>& tipo);
// The gate-in activity (ACTVY_ID) written with a kind of the edit window: 0→3, 1→2, 2→6, 3→1, 4→4
// (and 5→7); 0 for a code that is no kind.
int atividadeDoTipoRecebimento(int tipo);

// ---------------------------------------------------------------------------------------------------
// Receipt authorisation (PRECAD_AUTOR): the code list AutorizacaoRecebimento. Null: no decision yet.

inline const QString kAutorSemAutorizacao = QStringLiteral("F");  // damage charged 'T'/'L', nobody authorised: refused at the gate-in
inline const QString kAutorLivre = QStringLiteral("T");           // no damage line charged 'T' or 'L'
inline const QString kAutorLiberado = QStringLiteral("L");        // authorised (screen, or the rule with the line as payer)
inline const QString kAutorArmador = QStringLiteral("E");         // authorised on the screen with the line as payer

struct AutorizacaoRecebimentoItem {
    QString codigo;
    QString descricao;
};
// The four values in the order above.
const QList<AutorizacaoRecebimentoItem>& AutorizacaoRecebimento();
// Whether the receipt may go ahead as far as the authorisation goes: anything but 'F' (a null is no
// decision yet, which the gate-ins do not refuse).
inline bool recebimentoAutorizado(const std::optional<QString>& autor)
{
    return !autor || *autor != kAutorSemAutorizacao;
}

// ---------------------------------------------------------------------------------------------------
// Payer of the damage: the code list TipoPagador

enum class CadastroPagador {
    Cliente,          // CLIENTES.CLIENTE_ID
    Transportadora,   // TRANSPORT.TRANSP_ID
    Armador,          // ARMADOR.ARM_ID
    Despachante,      // DESPACH.DESP_ID
    Nenhum,           // to be defined: no id
};

struct TipoPagadorItem {
    QString legenda;       // "Importador", "Transportadora", "Armador", "Outros", "À Definir"
    QString clienteTipo;   // PRECAD_CLIENTE_TIPO: 'I', 'T', 'E', 'O', 'D'
    QString tpPagador;     // PRECAD_TP_PAGADOR: '1' to '5'
    CadastroPagador cadastro = CadastroPagador::Nenhum;   // where PRECAD_PAGADOR_ID points
};
const QList<TipoPagadorItem>& TipoPagador();
// The payer of a PRECAD_CLIENTE_TIPO or of a PRECAD_TP_PAGADOR (trimmed, any case); nullopt for none.
std::optional<TipoPagadorItem> pagadorPorClienteTipo(const QString& clienteTipo);
std::optional<TipoPagadorItem> pagadorPorTpPagador(const QString& tpPagador);

// ---------------------------------------------------------------------------------------------------
// The record

struct PreCadastroRecebimento {
    qint64 id = 0;                          // PRECAD_ID
    std::optional<int> tipo;                // PRECAD_TIPO (list above; null is shown as 0)
    std::optional<int> atividade;           // ACTVY_ID
    QDateTime data;                         // PRECAD_DATA; invalid when null
    QDateTime dataInclusao;                 // PRE_DATA_IN; invalid when null
    QString situacao;                       // PRECAD_COMPLETED: "F" open, "T" closed

    // The unit.
    QString container;                      // PRECAD_CONTAINER, trimmed
    std::optional<qint64> cntrId, typeId, armId;
    std::optional<QString> offHire;         // PRECAD_OFF_HIRE: any value ticks "Unidade de OFF-HIRE"
    std::optional<qint64> offhireId;        // OFFHIRE_ID
    QString marca;                          // PRECAD_MARCA: "PA", "PO" or empty
    QString tipoAvaria;                     // TIPO_AVAR

    // Voyage, documents and appointment.
    std::optional<qint64> navId;            // NAV_ID
    QString viagem;                         // VIAGEM
    std::optional<qint64> portId, termId, clienteId;
    QString bl;                             // PRECAD_BL; empty when null
    QDateTime overData;                     // OVER_DATA; invalid when null
    std::optional<qint64> agimpId;          // AGIMP_ID

    // Truck, driver and depot.
    std::optional<qint64> transpId;         // TRANSP_ID
    QString placa;                          // PRECAD_PLACA
    QString motorista;                      // PRECAD_MOTOR
    QString cpf;                            // PRECAD_RG, as stored (rows from elsewhere may carry punctuation)
    std::optional<qint64> motoId, depotId;

    // Survey.
    std::optional<QString> status;          // PRE_STATUS
    QDateTime dataVistoria;                 // DATA_VIST; invalid when null
    std::optional<qint64> cargId;           // CARG_ID

    // Receipt authorisation and payer.
    std::optional<QString> autor;           // PRECAD_AUTOR (AutorizacaoRecebimento)
    std::optional<QString> clienteTipo;     // PRECAD_CLIENTE_TIPO (TipoPagador)
    std::optional<QString> tpPagador;       // PRECAD_TP_PAGADOR (TipoPagador)
    std::optional<qint64> pagadorId;        // PRECAD_PAGADOR_ID
    QDateTime dataInclusaoAutorizacao;      // PRECAD_DT_INCLUSAO
    QDateTime dataAutorizacao;              // PRECAD_DT_AUTORIZACAO
    QString contatoAutorizacao;             // PRECAD_AUT_CONTATO
    QDate dataConfirmacaoPagamento;         // PRECAD_DT_CONFIG_PAG
    std::optional<double> valorAvaria;      // PRECAD_VL_AVARIA

    // Set by the outside application.
    QString coletor;                        // PRECAD_COLETOR: "T" created through the application
    std::optional<QString> recusa;          // PRECAD_RECUSA: any value means refused for the screens
    QDateTime recusaData;                   // PRECAD_RECUSA_DATA
    QString recusaMotivo;                   // PRECAD_RECUSA_MOTIVO

    bool aberto() const { return situacao == QLatin1String("F"); }
    bool recusado() const { return recusa.has_value(); }
    bool viaApp() const { return coletor == QLatin1String("T"); }
    int tipoExibido() const { return tipoMostrado(tipo); }
};

// The row with that id, open or closed; nullopt when there is none.
std::optional<PreCadastroRecebimento> lePreCadastroRecebimento(db::Connection& c, qint64 precadId);

// ---------------------------------------------------------------------------------------------------
// The open list and its totals

// What the list and its totals are narrowed to; an empty or absent value does not narrow.
struct FiltroPreCadReceb {
    bool soColetor = false;            // only rows created through the outside application
    std::optional<qint64> depotId;     // DEPOT_ID
    std::optional<qint64> armId;       // ARM_ID
    QString container;                 // PRECAD_CONTAINER, trimmed by the caller

    bool operator==(const FiltroPreCadReceb&) const = default;
};

// One open receipt pre-registration as the list shows it. Texts trimmed, empty when null.
struct PreCadRecebAberto {
    qint64 id = 0;                     // PRECAD_ID
    QDateTime data;                    // PRECAD_DATA; invalid when null
    QString tempo;                     // time since PRECAD_DATA by the server's clock: "10D 02:00", or
                                       // "00:30" under a whole day; empty when PRECAD_DATA is null
    QString placa;                     // PRECAD_PLACA
    QString container;                 // PRECAD_CONTAINER
    std::optional<QString> autor;      // PRECAD_AUTOR, as stored (not trimmed)
    std::optional<int> tipo;           // PRECAD_TIPO
    std::optional<QString> recusa;     // PRECAD_RECUSA (any value: refused)
    QString coletor;                   // PRECAD_COLETOR, trimmed
    std::optional<QString> status;     // PRE_STATUS, trimmed
    QString transportadora;            // TRANSP_NOME
    QString cliente;                   // CLIENTE_NOME; empty without a client
    std::optional<QString> clienteVip; // CLIENTE_VIP, as stored; nullopt without a client or when null
    QString typeCode;                  // TYPE_CODE
    QString armCode;                   // ARM_CODE
    QString cargCode;                  // CARG_CODE; empty without a cargo
    QString payload;                   // CNTR_PAYLOAD of the unit's register row as text; empty when none

    bool recusado() const { return recusa.has_value(); }
    bool viaApp() const { return coletor == QLatin1String("T"); }
    // Whether every refresh of the list decides the row's receipt authorisation again
    // (AutorizacaoAutomaticaPreCad): not refused, and a survey under way past the estimate (a status set
    // and none of "WS", "WE" and "OK").
    bool decideAutorizacao() const
    {
        return !recusado() && status && *status != QLatin1String("WS") && *status != QLatin1String("WE") &&
               *status != QLatin1String("OK");
    }
    // The "Clientes" column: the client for import and export returns, the kind's text for the others
    // (empty for a kind the list has no text for).
    QString textoCliente() const;
};

// The open rows (PRECAD_COMPLETED 'F') that have a carrier, a container type and a shipping line,
// narrowed by the filter, by PRECAD_DATA (undated first) and then PRECAD_AUTOR (null first). The
// elapsed time is worked out by the database up to its own clock, or up to `agora` when given (a
// moment of the server's clock, as tests fix it).
QList<PreCadRecebAberto> preCadastrosRecebimentoAbertos(db::Connection& c, const FiltroPreCadReceb& filtro,
                                                        const std::optional<QDateTime>& agora = std::nullopt);

// The elapsed time as the list shows it, from whole minutes: "<days>D HH:MM", or "HH:MM" under a day.
QString textoTempoDecorrido(qint64 minutos);

// One group of the totals. Texts trimmed.
struct TotalPreCadReceb {
    QString armCode;                   // empty in the totals per type
    QString typeCode, typeNome;
    qint64 qtd = 0;
    // The value by field name (ARM_CODE, TYPE_CODE, TYPE_NOME, QTD), as the totals grids are bound; an
    // invalid QVariant for another name.
    QVariant campo(const QString& nome) const;
};

// Open rows with a container type, per type (a row without a line counts here), by type code.
QList<TotalPreCadReceb> totaisRecebimentoPorTipo(db::Connection& c, const FiltroPreCadReceb& filtro);
// Open rows with a container type and a line, per line and type, by line code.
QList<TotalPreCadReceb> totaisRecebimentoPorArmador(db::Connection& c, const FiltroPreCadReceb& filtro);
// The number of open rows with a container type (a row without a carrier or a line counts too).
qint64 totalGeralRecebimento(db::Connection& c, const FiltroPreCadReceb& filtro);

// The open list and its three totals under the same filter, from one read of the open rows with a
// container type (the list's rows flagged among them), when the database orders texts by code point
// (SQLite; PostgreSQL with the C, POSIX or C.UTF-8 collation): the totals, group by group and in the
// same order, are what totaisRecebimentoPorTipo, totaisRecebimentoPorArmador and
// totalGeralRecebimento read. Under another collation only the list is given, and the caller reads
// the totals with those three.
struct AbertosComTotais {
    QList<PreCadRecebAberto> linhas;   // as preCadastrosRecebimentoAbertos gives them
    bool comTotais = false;            // whether the three below were worked out from the read
    QList<TotalPreCadReceb> porTipo, porArmador;
    qint64 totalGeral = 0;
    FiltroPreCadReceb filtro;          // what the read was narrowed to
};
AbertosComTotais preCadastrosRecebimentoAbertosComTotais(db::Connection& c, const FiltroPreCadReceb& filtro,
                                                         const std::optional<QDateTime>& agora = std::nullopt);

// ---------------------------------------------------------------------------------------------------
// Cancelling

enum class CancelamentoRecebimento {
    Cancelado,       // the row was open and is now closed, its damage and washing rows deleted, logged
    JaFechado,       // the row was closed meanwhile (its gate-in, another workstation): nothing changed
    NaoEncontrado,   // no such row: nothing changed
};

// Cancels an open receipt pre-registration inside the caller's transaction: closes the row only while
// it is still open (one conditional UPDATE), deletes its damage (PRECAD_AVAIMP) and washing
// (PRECAD_LAVAG) rows and writes the log row "Pre-Import - Talvik" / "Exclusao" with the container
// number the clerk confirmed. The row itself, its pre-estimate, photos and documents stay.
CancelamentoRecebimento cancelaPreCadastroRecebimento(db::Connection& c, qint64 precadId, const QString& container,
                                                      const QString& usuario);

}  // namespace qv::dados
