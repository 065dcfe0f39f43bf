#pragma once

// The export releases: the internal release (activity 17, frmLibVzExpInt) and the external release
// (activity 11, frmLibVzExp, with the truck, its driver and pre-registration, and a genset that may
// leave coupled to a reefer). What their checks read beyond the common release reads of
// Liberacoes.h, the one record both screens hand their save, and the one save.
//
// The save is one transaction (gravaLiberacaoExportacao): the visit of the number on the screen read
// again with what the save must know, the refusals that come before any write (the visit no longer
// in the state the screen loaded, a seal the line may not use, a truck without or above its MGW),
// then the driver, the visit's gate-out columns (with its gate-out stamp), the seal item, the booking
// line (a used-up balance refuses the whole save), the truck's pre-registration and its appointment,
// the instructions, the booking's exporter, the coupled genset's visit with its own booking line, the
// integration rows, the log rows, and last the visit itself, written once. The interchange number is
// drawn just before the visits' writes (so the counter's row is held only to the commit) and both
// visits of a coupled pair carry it; numeraLiberacaoExportacao hands it over in Gravacao::aoFim:
//
//     Gravacao(this)
//         .grava([&](db::Connection& c) { g = dados::gravaLiberacaoExportacao(c, lib); })
//         .aoFim([&](db::Connection& c) { dados::numeraLiberacaoExportacao(c, g); })

#include "gate/dados/PreCadastroEdicao.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The routine and screen names of the export releases' log rows (both releases).
inline const QString kRotinaLiberacaoExportacao = QStringLiteral("Lib.Exportacao - Talvik");
inline const QString kTelaLiberacaoExportacao = QStringLiteral("Lib.Exportacao");

// ---------------------------------------------------------------------------------------------------
// Reads of the checks

// The newest visit of a container number (in any depot, open or closed) with what the export
// release checks test and show of it. Its unit, type, line, cargo and depot must be registered:
// otherwise there is none (nullopt), and an older visit of the number never answers for it. Texts
// are trimmed; a null column is an empty text or an empty optional.
struct VisitaDaExportacao {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    bool aberta = false;                  // CRUN_COMPLETED 'F'
    std::optional<int> atividadeSaida;    // ACTVY_ID_OUT
    QString nomeAtividadeSaida;           // its ACTVY_NOME as stored
    qint64 armId = 0;                     // ARM_ID: the unit's own line
    QString armCode, armNome;             // of that line
    std::optional<int> armLacreQtd;       // ARM_LACRE_QTD
    std::optional<int> armTempoPti;       // ARM_TEMPO_PTI
    std::optional<qint64> armIdSaida;     // ARM_ID_OUT
    QString armCodeSaida;                 // ARM_CODE of ARM_ID_OUT (empty: none)
    std::optional<qint64> bkgId;          // BKG_ID
    QString status, statusMaq;            // CRUN_STATUS, CRUN_STATUS_MAQ
    bool statusMaqNulo = true;            // CRUN_STATUS_MAQ is null (a blank one is a status with no name)
    QDateTime dataEntrada, dataSaida;     // DATA_IN, DATA_OUT
    QDateTime vistoria, vistoriaOk, reparado;   // CRUN_DT_VISTORIA, CRUN_DATAOK, CRUN_OFIC_EST_OUT
    QDate dataPti;                        // CRUN_DATA_PTI
    std::optional<int> intercambioSaida;  // CRUN_INTER_OUT
    std::optional<QString> handlingSaida; // CRUN_HANDLING_OUT (nullopt: null)
    QString observacaoSaida, lacrePorta, lacreMaquina, umidade, temperatura, ventilacao, probe;
    QVariant observacaoGuardada;          // OBS_OUT as stored (a correction shows it whole)
    std::optional<QString> lacreExportacao;   // LACRE_EXPORT (nullopt: null)
    std::optional<qint64> crunIdGenSet;   // CRUN_ID_GENSET
    QVariant payload, tara;               // CNTR_PAYLOAD, CNTR_TARA
    qint64 typeId = 0;
    QString typeTipo, typeCode, typeDesc, typeTam, typeLacre;
    qint64 cargId = 0;
    QString cargNome;
    QString depotCode;
    std::optional<qint64> agIdSaida;      // AG_ID_OUT, when its appointment exists
    QString agNumero;                     // its AG_NUMERO
};
std::optional<VisitaDaExportacao> visitaDaExportacao(db::Connection& c, const QString& numero);

// The name of a structure or machinery status (STAT_NOME trimmed and upper-cased), "??????" when the
// code has none.
QString nomeDoStatusNaSaida(db::Connection& c, const QString& codigo);

// An export booking with its cargo class, client, ship, both ports and line (required rows: a booking
// that lacks one of them is not found). Texts trimmed.
struct BookingDaExportacao {
    qint64 bkgId = 0;
    QString numero;
    std::optional<int> tipo;              // BKG_TIPO; 0 is export
    qint64 armId = 0;
    QString armCode, armNome, armConCarga;   // the line's ARM_CODE, ARM_NOME and ARM_CON_CARGA
    QDate validade;                       // BKG_VALIDADE (invalid: none)
    std::optional<QString> testado;       // BKG_TESTADO (nullopt: null)
    qint64 cargId = 0;
    QString cargNome;
    QString viagem, temperatura, umidade, ventilacao, exportador;   // VIAGEM, BKG_TEMP, BKG_UMID, BKG_VENT, BKG_EXPORTADOR
    QVariant gwt;                         // BKG_GWT
    QString clienteCode;
    qint64 navId = 0;
    QString navNome;
    qint64 portIdDescarga = 0, portIdFinal = 0;   // PORT_ID_DEST_OUT, PORT_ID_DESC_OUT
    QString portNomeDescarga, portNomeFinal;
};
// By number (as the screen cleaned it; the first of several bookings of that number), for the booking
// checks, which need the booking's line row; or by id, for a correction's load, which reads a booking
// whose line row is missing too.
std::optional<BookingDaExportacao> bookingDaExportacao(db::Connection& c, const QString& numero);
std::optional<BookingDaExportacao> bookingDaExportacaoPorId(db::Connection& c, qint64 bkgId);

// The depots of the booking's lines (DEPOT_ID above 0), with their codes and names.
struct DepositoDoBooking {
    qint64 depotId = 0;
    QString code, nome;
};
QList<DepositoDoBooking> depositosDoBooking(db::Connection& c, qint64 bkgId);

// The booking's line of a type in a depot: nullopt when there is none; its balance otherwise (an
// empty optional inside for a null balance).
std::optional<std::optional<int>> saldoDaLinhaDoBooking(db::Connection& c, qint64 bkgId, qint64 typeId, qint64 depotId);

// Whether the booking has any export appointment, whatever its status: bookingTemAgendamento
// (gate/dados/PreCadastroEdicao.h).

// The export appointment of a requisition number, with its booking's number (both trimmed at the
// right).
struct AgendamentoDaRequisicao {
    qint64 agId = 0;
    QString status;
    QString bkgNumero;
};
std::optional<AgendamentoDaRequisicao> agendamentoDaRequisicao(db::Connection& c, const QString& numero);

// The first completed instruction of a visit, when it is active: its INST_ID (the pop-up of a release
// loaded for correction).
std::optional<qint64> instrucaoConcluidaAtivaDaVisita(db::Connection& c, qint64 crunId);

// ---------------------------------------------------------------------------------------------------
// The release record

// What either export release screen hands its save, taken from the screen after its checks passed.
// The names of the form's own state are kept. Texts as typed (the save normalises them).
struct LiberacaoExportacao {
    int atividade = 0;                 // kSaidaExportacao (11, external) or kSaidaExportacaoInterna (17)
    QString numero;                    // the container number on the screen (the log's document)
    qint64 CrunIdCntr = 0;             // the visit the container check loaded
    bool correcao = false;             // loaded as released by this release (else an open visit)
    QDateTime saida;                   // the release moment, to the minute
    qint64 TipoCntrId = 0;             // the unit's type: the booking line that moves
    QString TamanhoTipoCntr;           // its TYPE_TAM (the handling price)
    QString CodigoTipoCntr;            // its TYPE_CODE
    qint64 ArmIdCntr = 0;              // the unit's own line (ARM_ID): the handling price's line
    qint64 ArmIdLacre = 0;             // the line the export seal is validated and taken under (0: ArmIdCntr)
    qint64 ArmIdSaida = 0;             // the line of the release (ARM_ID_OUT)
    QString codigoArmador;             // the line code on the screen (which integration rows go)
    bool TipoLacre = false;            // the type takes an export seal
    qint64 BkgId = 0;
    QString bkgNumero;                 // as shown (the balance refusal)
    qint64 navId = 0;
    QString viagem;
    qint64 portIdDescarga = 0;         // PORT_ID_DEST_OUT
    qint64 portIdFinal = 0;            // PORT_ID_DESC_OUT
    qint64 cargId = 0;
    qint64 clienteId = 0;              // the exporter (CLIENTE_ID_OUT, and the booking's client)
    QVariant payload;                  // internal: the booking's gross weight for CRUN_PAYLOAD (invalid: unchanged)
    QString probe;                     // external: "S"/"N" (empty: "N")
    QString observacao;
    QString lacrePorta, lacreExportacao, lacreMaquina, lacreVent, lacreLona;
    QString umidade, ventilacao, temperatura;
    bool handlingLivre = false;
    qint64 AgendamentoId = 0;          // internal: the requisition's appointment (0: none)
    // External: the truck and its driver.
    qint64 transpId = 0;
    qint64 precadId = 0;               // the truck's pre-registration the screen holds (0: found by plate)
    QString placa, cpf, motorista, solicitacao;
    // External: the genset coupled to the reefer (CrunIdGenSet 0: none).
    qint64 CrunIdGenSet = 0;
    qint64 TipoGenSetId = 0;
    QString numeroGenSet, oleo, horimetro;
    QString tanque1Lacre1, tanque1Lacre2, tanque2Lacre1, tanque2Lacre2;
    QString usuario;
};

struct LiberacaoExportacaoGravada {
    qint64 crunId = 0;
    qint64 crunIdGenSet = 0;           // the coupled genset's visit written (0 none)
    bool nova = false;                 // a new release (else a correction)
    std::optional<int> saldo;          // the unit's booking line's new balance; nullopt when none moved
    qint64 precadId = 0;               // the truck's pre-registration recorded (0 none)
    qint64 agId = 0;                   // the appointment whose balance moved (0 none)
    double valorHandling = 0;          // CRUN_VL_OUT of a new release
    std::optional<int> intercambioAtual;   // the visit's number before the save drew one
    int intercambio = 0;               // the number both visits carry (numeraLiberacaoExportacao)
};

// The refusals of the save's own checks, in the screens' words.
inline const QString kVeiculoSemMgw = QStringLiteral("Veiculo sem informação do MGW !");
inline const QString kMgwAbaixoDoSolicitado = QStringLiteral("Container ou caminhão com a capacidade do MGW abaixo do solicitado !");

// Every write of the save inside the caller's transaction (see the top of this file). The visit is
// read again: one no longer of this number, or no longer in the state the screen loaded (released
// meanwhile, or by another activity), is refused with Recusa kVisitaNaoEstaMaisAberta. A used-up
// booking line of the unit's or the genset's type: Recusa kSaldoBooking. Nothing is written then.
LiberacaoExportacaoGravada gravaLiberacaoExportacao(db::Connection& c, const LiberacaoExportacao& l);
// The gate-out interchange number both visits carry: the visit's own when it had one, else the
// counter's next, drawn by the save just before its last writes.
int numeraLiberacaoExportacao(db::Connection& c, LiberacaoExportacaoGravada& g);
// The whole save in one transaction of its own.
LiberacaoExportacaoGravada salvaLiberacaoExportacao(db::Connection& c, const LiberacaoExportacao& l);

// ---------------------------------------------------------------------------------------------------
// Reads of the external release's screen

// What the external release shows of a visit beyond visitaDaExportacao: its truck, driver, carrier,
// service order, vent and tarpaulin seals, its type's line code, and the photo folder of its depot.
// Texts trimmed.
struct SaidaExternaDaVisita {
    QString placa, motorista, cpf, rg;    // PLACA_OUT, MOTOR_OUT, MOTO_CPF of MOTO_ID_OUT, CRUN_RG_OUT
    QString transpCode;                   // TRANSP_CODE of TRANSP_ID_OUT
    QString solicitacao;                  // SOLIC_SERV_OUT
    std::optional<QString> lacreVent;     // LACRE_VENT (nullopt: null)
    QString lacreLona;                    // LACRE_LONA
    QString typeCodArm;                   // TYPE_COD_ARM
    QString pastaFotos;                   // DEPOT_FOTOS_PATH of the visit's depot
    qint64 precadId = 0;                  // PRECAD_ID_OUT (0: none)
};
SaidaExternaDaVisita saidaExternaDaVisita(db::Connection& c, qint64 crunId);

// An open export pre-registration ("EXP", 'F') of a truck, with its carrier and booking (required
// rows, as is the booking's cargo class). Texts trimmed.
struct PreCadastroSaidaExportacao {
    qint64 precadId = 0;
    QString recusa;                       // PRECAD_RECUSA
    std::optional<qint64> typeId;         // TYPE_ID (none: any type)
    QString transpCode, motorista, cpf, solicitacao;
    std::optional<QString> probe, genset; // PRECAD_PROBE, PRECAD_GENSET
    std::optional<qint64> agId;
    QString agNumero;                     // AG_NUMERO of that appointment (empty: none)
    double payload = 0;                   // PRECAD_PAYLOAD (null: 0)
    QString bkgNumero;
};
// By id when `precadId` is above 0 (whatever the plate), else every open one of the plate (oldest
// first).
QList<PreCadastroSaidaExportacao> preCadastrosExportacao(db::Connection& c, qint64 precadId, const QString& placa);
// The open export pre-registration of a plate for a booking; 0 when none.
qint64 preCadastroExportacaoDoBooking(db::Connection& c, const QString& placa, qint64 bkgId);

// The plate and driver of the first pre-registration of a booking and type, whatever its state, kind
// or depot (a truck the booking check proposes); nullopt when none.
struct CaminhaoDoBooking {
    QString placa, motorista;
};
std::optional<CaminhaoDoBooking> caminhaoDoBookingExportacao(db::Connection& c, qint64 bkgId, qint64 typeId);

// A genset's visit: by number among the open ones, or by id (the genset coupled to a release).
struct GenSetDaExportacao {
    qint64 crunId = 0;
    QString numero;
    std::optional<QString> status;        // CRUN_STATUS trimmed (nullopt: null)
    std::optional<QString> statusMaq;     // CRUN_STATUS_MAQ (nullopt: null)
    qint64 typeId = 0;
    QString typeCode, typeNome;
    QString oleo, horimetro;              // CRUN_OLEO, CRUN_HORIMETRO as numbers ("0" when empty)
    QVariant oleoGuardado, horimetroGuardado;   // the same as stored (null: none)
    QString tanque1Lacre1, tanque1Lacre2, tanque2Lacre1, tanque2Lacre2;
};
std::optional<GenSetDaExportacao> genSetAbertoDaExportacao(db::Connection& c, const QString& numero);
std::optional<GenSetDaExportacao> genSetDaVisita(db::Connection& c, qint64 crunId);
// The booking's line of the genset's type in any depot (the first): nullopt when none; its balance
// (empty inside for a null one).
std::optional<std::optional<int>> saldoDoGenSetNoBooking(db::Connection& c, qint64 bkgId, qint64 typeId);
// The genset's fuelling record: hour meter and oil level as numbers ("0" when empty); nullopt when none.
struct AbastecimentoDoGenSet {
    QString horimetro, oleo;
};
std::optional<AbastecimentoDoGenSet> abastecimentoDoGenSet(db::Connection& c, qint64 crunId);

// The trucks in the yard: the depot's open export pre-registrations that the collector took in hand,
// one row per container loaded on them (PRECAD_ID_OUT), longest waiting first, with how long each has
// waited by the server's clock. `placa` (not empty) keeps one plate. Read at once, in one statement.
struct CaminhaoNoPatio {
    qint64 precadId = 0;
    QString container, typeCode;
    QDateTime data;
    QString tempo;                        // "1D 02:00", "00:40"
    QString placa, transportadora, armador, booking, cliente;
};
QList<CaminhaoNoPatio> caminhoesNoPatio(db::Connection& c, qint64 depotId, const QString& placa);

// The checklist items recorded for a visit (VISUAL_CHECK ids).
QList<qint64> itensDoCheckListDaVisita(db::Connection& c, qint64 crunId);

// The photos of a visit: its FOTOS rows, then, when its depot has a photo folder, its checklist
// photos under that folder (without its "\_FOTOS" part).
QList<arquivos::ArquivoArmazenado> fotosDaLiberacaoExportacao(db::Connection& c, qint64 crunId, const QString& pastaFotosDepot);

}  // namespace qv::dados
