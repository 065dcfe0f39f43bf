#pragma once

// What the receipt pre-registration's edit window (frmZIRPreCadReceb) reads and writes: the stored row
// with what hangs on it (payer, pre-estimate, off-hire criterion, discharge list), the unit's look-ups
// of the container check by kind of return, the off-hire document, the import appointment of the
// requisition box, the save (one transaction) and the re-enabling of the survey.
//
// Texts come back trimmed (empty for null) unless a field says otherwise; optional fields are nullopt
// for a null column where the window tells a null from an empty text.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// The stored row

struct PreCadRecebParaEdicao {
    qint64 id = 0;
    std::optional<int> tipo;                   // PRECAD_TIPO
    QString marca;                             // PRECAD_MARCA
    std::optional<QString> recusa;             // PRECAD_RECUSA (any value: refused)
    QDateTime recusaData;
    QString coletor, tipoAvar;
    bool offHire = false;                      // PRECAD_OFF_HIRE holds any value
    std::optional<QString> preStatus;          // PRE_STATUS
    std::optional<QString> cargCode;
    QString cargNome;
    std::optional<QString> container, bl;
    QDateTime data;                            // PRECAD_DATA
    std::optional<QString> transpCode, typeCode, rg, motor, clienteCode, navCode, portCode, termCode, viagem, armCode;
    std::optional<QString> depotCode;          // as stored (untrimmed)
    QString placa;
    std::optional<QString> autor, clienteTipo, tpPagador;
    std::optional<qint64> pagadorId;
    qint64 clienteId = 0, transpId = 0, armId = 0;
    QDateTime dtAutorizacao;
    QString autContato;
    QString moeda;                             // the line's ARM_MOEDA_ARM
    qint64 agimpId = 0;
    std::optional<QString> agimpNumero;
    std::optional<qint64> hrId;
    QDateTime agimpData;
};

// The row with its carrier, container type and line (a row without one of them is not found), whatever
// its state.
std::optional<PreCadRecebParaEdicao> lePreCadRecebParaEdicao(db::Connection& c, qint64 precadId);


// The payer shown on the authorisation tab.
struct PagadorDoPreCadastro {
    QString nome, cep, cidade, endereco, fax, inscricao, telefone, cnpj, estado;
};
// By the payer code: '1' the row's importer, '2' its carrier, '3' its line, '4' the other party (a
// customs broker of DESPACH, by PRECAD_PAGADOR_ID); nullopt for another code or a missing row.
std::optional<PagadorDoPreCadastro> pagadorDoPreCadastro(db::Connection& c, const PreCadRecebParaEdicao& p);

// The pre-estimate.
struct CabecalhoPreEstimativa {
    QString codigo;
    QDateTime data;
};
std::optional<CabecalhoPreEstimativa> cabecalhoPreEstimativa(db::Connection& c, qint64 precadId);

struct LinhaPreEstimativa {
    qint64 itesId = 0;
    std::optional<int> item;
    QString servCode, localCode, damagCode, respoCode, responsavel;
    std::optional<double> quant, horas, comprimento, largura;
    double material = 0, maoDeObra = 0;        // null read as 0
};
QList<LinhaPreEstimativa> linhasPreEstimativa(db::Connection& c, qint64 precadId);

// One line's details (with its price-table item, location, damage and paying party; nullopt when one
// of them is missing).
struct DetalheLinhaPreEstimativa {
    std::optional<double> quant, comprimento, largura, horas;
    std::optional<QString> localCode, damagCode, servCode, respoCode;
    QString localNome, damagNome, servNome, respoNome;
};
std::optional<DetalheLinhaPreEstimativa> detalheLinhaPreEstimativa(db::Connection& c, qint64 itesId);

// The off-hire criterion of a unit still expected back (OFFHIRE_CNTR without a visit): nullopt when the
// unit has no such row; the row's criterion otherwise (nullopt inside for a null one).
std::optional<std::optional<QString>> criterioOffHire(db::Connection& c, qint64 cntrId);

// ---------------------------------------------------------------------------------------------------
// The container check

// The unit's newest row on the discharge list. With `soComArmador` a row whose line is not registered
// does not count (the container check); the opening reads the row alone.
struct LinhaOverdue {
    QDateTime data;
    std::optional<QString> arquivo, bl, viagem, typeCode, importador, navio;
    QString modalidade, armCode;
    std::optional<qint64> navId;
};
std::optional<LinhaOverdue> overdueDoContainer(db::Connection& c, const QString& numero, bool soComArmador);
// NAV_CODE of a ship id; nullopt when none or null.
std::optional<QString> codigoDoNavio(db::Connection& c, qint64 navId);

// The unit's register row with its type.
struct ContainerRegistrado {
    qint64 id = 0;
    std::optional<QString> tara, payload, typeCode;   // tare and MGW as the boxes show them
    std::optional<double> taraValor, payloadValor;    // and as stored
    QDate fabricacao;
};
std::optional<ContainerRegistrado> containerRegistrado(db::Connection& c, const QString& numero);

// The unit's appointment as V_CONTAINER_NUM_AGENDAMENTO lists it: nullopt without a row; the number
// inside (nullopt for a null number).
std::optional<std::optional<QString>> agendamentoDoContainer(db::Connection& c, const QString& numero);

// The unit's newest closed visit (export return).
struct UltimaSaidaDoContainer {
    std::optional<QString> armCode, navCode, viagem, depotCode, clienteCode;
};
std::optional<UltimaSaidaDoContainer> ultimaSaidaDoContainer(db::Connection& c, const QString& numero);

// OFFHIRE_DOC of the unit's off-hire document not yet used by a gate-in, trimmed: nullopt without one;
// nullopt inside for a null document.
std::optional<std::optional<QString>> documentoOffHireAberto(db::Connection& c, const QString& numero);

// The discharge schedule that lists the unit (discharge).
struct ScheduleDoContainer {
    std::optional<QString> armCode, viagem, portCode, navCode, termCode;
};
std::optional<ScheduleDoContainer> scheduleDoContainer(db::Connection& c, qint64 cntrId);

// Whether the unit has an open receipt pre-registration (with a registered line) / an open visit.
bool preCadastroRecebAberto(db::Connection& c, const QString& numero);
bool visitaAbertaDoContainer(db::Connection& c, const QString& numero);

// The unit's open instruction as the instruction tab shows it.
struct InstrucaoDoContainer {
    std::optional<QString> tipoNome, texto;
    QString ativo, tipoCode;
};
std::optional<InstrucaoDoContainer> instrucaoAbertaDoContainer(db::Connection& c, const QString& numero);

// The off-hire authorisation of a document number (line and lessor registered): its id and the lessor's
// code.
struct ContratoOffHire {
    qint64 offhireId = 0;
    QString leasCode;
};
std::optional<ContratoOffHire> contratoOffHire(db::Connection& c, const QString& documento);
bool containerNoContratoOffHire(db::Connection& c, qint64 offhireId, qint64 cntrId);

// ---------------------------------------------------------------------------------------------------
// The requisition (import appointment)

struct AgendamentoImportacao {
    qint64 id = 0;
    std::optional<int> tipo;                            // AGIMP_TIPO
    std::optional<QString> ofHire;                      // AGIMP_OFHIRE
    QString status, completed;                          // trimmed
    QDateTime dtFaixa;                                  // invalid for null
    bool autorizado = false;                            // AGIMP_AUTOR not null
    std::optional<QString> faixa;                       // HR_FAIXA
    std::optional<QString> container, transpCode, depotCode, armCode, clienteCode, portCode, navCode;
    std::optional<QString> viagem, bl, rg;
    std::optional<QString> placa;                       // as stored
    QDateTime overData;                                 // invalid for null
};
// The appointment with that number (as typed), the view's first row.
std::optional<AgendamentoImportacao> agendamentoImportacao(db::Connection& c, const QString& numero);
// Whether any receipt pre-registration, open or closed, holds the appointment.
bool agendamentoImpUsado(db::Connection& c, qint64 agimpId);
// OVER_MODALIDADE of the unit's newest discharge-list row, trimmed; empty when none.
QString modalidadeDoOverdue(db::Connection& c, const QString& numero);

// ---------------------------------------------------------------------------------------------------
// The save

// What the window hands its save, taken from the boxes in the checks phase.
struct PreCadRecebDaTela {
    qint64 precadId = 0;        // 0: a new row
    int tipo = 0;               // PRECAD_TIPO, 0 to 4
    QString container;          // upper case, trimmed
    std::optional<double> tara; // blank: 0 is written
    std::optional<double> payload;   // blank: left as stored
    QDate fabricacao;           // invalid: left as stored
    qint64 typeId = 0, armId = 0, transpId = 0, depotId = 0;
    std::optional<qint64> navId, clienteId, portId, termId;
    QString placa, motorista, cpf, viagem, bl, marca;
    QDateTime data;             // an alteration's date and hour; a new row takes the server's
    QDateTime overData;         // invalid: not written
    qint64 offhireId = 0;       // kind 2 only
    qint64 agimpId = 0;
    bool offHire = false;       // "Unidade de OFF-HIRE"
    QString usuario;
};

struct PreCadRecebGravado {
    qint64 id = 0;
    bool inclusao = false;
    qint64 cntrId = 0;
    qint64 motoId = 0;
    QDateTime data;             // PRECAD_DATA as written
};

// The messages of the rules the save checks again inside its transaction (kContainerComAgendamento is
// the container check's alert only).
inline const QString kAgendamentoImpJaCadastrado = QStringLiteral("Agendamento Já Cadastrado !");
inline const QString kContainerJaNoPreCadastro = QStringLiteral("Container Já no Pre-Cadastro !");
inline const QString kContainerComAgendamento =
    QStringLiteral("Container contem Autorização de Devolução de Equipamento ! \r\n"
                   "Por favor, solicite o documento de Autorização de Devolução de Equipamento impresso e digite o numero.");
inline const QString kPreCadRecebEncerrado = QStringLiteral("Pré-Cadastro já encerrado, não pode ser alterado !");

inline const QString kRotinaPreImport = QStringLiteral("Pre-Import - Talvik");
inline const QString kRotinaHabVistoria = QStringLiteral("Hab.Vistoria - Talvik");
inline const QString kTelaPreImport = QStringLiteral("Pre-Import");

// The whole save, inside the caller's transaction: the appointment and the unit's duplicates checked
// again (Recusa with the window's message), the driver, the cargo class "OU" of a new row, the unit's
// register row, the row (new, or the stored row's registration columns while it is still open), both
// log rows, the appointment marked used and, with "Unidade de OFF-HIRE" ticked, the off-hire
// instruction.
PreCadRecebGravado gravaPreCadastroRecebimento(db::Connection& c, const PreCadRecebDaTela& p);
// The same in a transaction of its own (tests and benchmarks).
PreCadRecebGravado salvaPreCadastroRecebimento(db::Connection& c, const PreCadRecebDaTela& p);

// "Habilitar a Vistoria", inside the caller's transaction: while the row is open, back to 'WS' with the
// survey date, the authorisation and the payer emptied, the pre-estimate deleted and the log row
// written. False, with nothing written, when the row is closed or gone.
bool habilitaVistoria(db::Connection& c, qint64 precadId, const QString& documento, const QString& usuario);

// The company heading of the printed pre-estimate (first configuration row; empty texts without one).
struct CabecalhoEmpresa {
    QString nome, endereco, cep, telefones;
};
CabecalhoEmpresa cabecalhoEmpresa(db::Connection& c);

}  // namespace qv::dados
