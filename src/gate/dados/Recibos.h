#pragma once

// What the gate documents read: the visit of an interchange receipt with its joined registers, the
// depot of the header, the carrier's company number, the estimate lines of a gate-in, the genset of an
// export, the receipt pre-registration of a survey ticket and the depot configuration they use.
// Read only; nothing here writes.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// A column that may be null: nullopt for null, the stored text otherwise (blanks kept).
using TextoOpcional = std::optional<QString>;

enum class SentidoRecibo { Entrada, Saida };

// The depot of a receipt's header (DEPOSITOS).
struct DepositoRecibo {
    TextoOpcional apelido;     // DEPOT_RAZAO_APELIDO
    TextoOpcional endereco;    // DEPOT_END
    TextoOpcional cidade;      // DEPOT_CID - DEPOT_ESTADO - DEPOT_CEP (null when any part is null)
    TextoOpcional telefones;   // DEPOT_TEL
    QString enderecoQr;        // the EIR web address of the receipt's direction, trimmed; empty when null
    QString cnpj;              // DEPOT_CNPJ without ".", "-" and "/"; empty when null
};
std::optional<DepositoRecibo> depositoDoRecibo(db::Connection& c, std::optional<qint64> depotId, SentidoRecibo sentido);

// The carrier's company number as digits (TRANSP_CNPJ, else the first web registration of kind 0 of the
// carrier), without ".", "-", "/" and blanks; empty when there is none or no carrier.
QString cnpjTransportadora(db::Connection& c, std::optional<qint64> transpId);

// The visit of a gate-in receipt; nullopt when the visit, its unit, the unit's type, its carrier or its
// shipping line is missing.
struct VisitaEntradaRecibo {
    std::optional<qint64> depotId;
    std::optional<int> atividade;        // ACTVY_ID_IN
    QString numero;                      // CRUN_NUMERO
    std::optional<qint64> intercambio;   // CRUN_INTER_IN
    QDateTime data;                      // DATA_IN (invalid when null)
    QString viagem, observacao, placa, motorista;   // VIAGEM_IN, OBS_IN, PLACA_IN, MOTOR_IN
    TextoOpcional bl, lacreExport;       // CRUN_BL, LACRE_EXPORT
    TextoOpcional tara, mgw;             // CNTR_TARA, CNTR_PAYLOAD as text
    QString tipoCodigo, tipoNome;        // TYPE_CODE, TYPE_NOME
    qint64 transpId = 0;
    QString transportadora;              // TRANSP_NOME
    QString armador;                     // ARM_NOME of the visit's line
    QString navio, cliente, terminal;    // NAV_NOME, CLIENTE_NOME, TERM_NOME
    TextoOpcional porto;                 // PORT_NOME
    TextoOpcional booking, bookingTemp, bookingUmid, bookingVent;
    QString leasing;                     // ARM_NOME of LEAS_ID_IN
    TextoOpcional offHire;               // OFFHIRE_DOC
    TextoOpcional cpf;                   // MOTO_CPF
};
std::optional<VisitaEntradaRecibo> visitaEntradaRecibo(db::Connection& c, qint64 crunId);

// The visit's current estimate (ESMT_ULT_REV 1); nullopt when there is none.
std::optional<qint64> estimativaAtual(db::Connection& c, qint64 crunId);

enum class ClasseServico { Lavacao, Estrutura };
struct LinhaEstimativaRecibo {
    QString servico;                  // SERV_CODE
    QString descricao;                // REPARM_DESCRICAO
    std::optional<double> comprimento, largura;
    QString responsavel;              // RESPO_CODE
};
// The estimate's lines of one service class: washing (SERV_TIPO 'L') or structure damage ('E', service
// "MCOXX" left out), in the order of the estimate's items.
QList<LinhaEstimativaRecibo> linhasEstimativaRecibo(db::Connection& c, qint64 crunId, qint64 esmtId, ClasseServico classe);

// The visit of a gate-out receipt; nullopt when the visit, its unit, the unit's type, its shipping line
// or its depot is missing.
struct VisitaSaidaRecibo {
    std::optional<qint64> depotId;
    std::optional<int> atividade;        // ACTVY_ID_OUT
    QString numero;
    std::optional<qint64> intercambio;   // CRUN_INTER_OUT
    QDateTime data;                      // DATA_OUT
    TextoOpcional viagem;
    QString observacao, placa, motorista;
    TextoOpcional lacrePorta, lacreExport, lacreMaquina, lacreVent, lacreLona, lacreLonaTerminal;
    TextoOpcional temperatura, umidade, ventilacao, solicitacaoServico;
    std::optional<qint64> gensetId, leasId, armIdSaida, transpId, bookingArmId;
    TextoOpcional tara, mgw;
    QString tipoCodigo, tipoNome, tipoTipo;
    QString armador, navio, cliente, transportadora, terminal, leasing;
    TextoOpcional porto, booking, onHire, agendamento, cpf, status;
};
std::optional<VisitaSaidaRecibo> visitaSaidaRecibo(db::Connection& c, qint64 crunId);

// A shipping line or lessor by id; nullopt when there is none.
struct ArmadorRecibo {
    QString nome, codigo;
};
std::optional<ArmadorRecibo> armadorRecibo(db::Connection& c, std::optional<qint64> armId);

// The genset coupled to a unit (its own visit); nullopt when there is none.
struct GensetRecibo {
    QString numero;
    TextoOpcional oleo, horimetro;
    TextoOpcional tanque1Lacre1, tanque1Lacre2, tanque2Lacre1, tanque2Lacre2;
};
std::optional<GensetRecibo> gensetRecibo(db::Connection& c, std::optional<qint64> crunIdGenset);

// The visit of the second gate-out layout; nullopt when the visit, its unit, the unit's type, its
// carrier, its gate-out line, its own line or its depot is missing.
struct VisitaSaidaModelo2 {
    std::optional<qint64> depotId;
    std::optional<int> atividade;
    QString numero;
    std::optional<qint64> intercambio;
    QDateTime data;
    QString viagem, observacao, placa, motorista;
    TextoOpcional lacrePorta, lacreExport, solicitacaoServico, onHireBooking, onHireDoc, cpf, booking;
    std::optional<qint64> leasId, armIdSaida;
    TextoOpcional tara;
    QString tipoNome, navio, porto, cliente, transportadora, armadorSaida, terminal, deposito;
    TextoOpcional nomeLeasing;   // ARM_NOME of the visit's own line
};
std::optional<VisitaSaidaModelo2> visitaSaidaModelo2(db::Connection& c, qint64 crunId);

// The receipt pre-registration of a survey ticket; nullopt when it, its type, its line, its depot or
// its carrier is missing.
struct PreCadastroTicket {
    QString container;
    QDateTime data;
    std::optional<int> tipo;   // PRECAD_TIPO
    TextoOpcional offHire, bl, marca, motorista, placa, porto, agendamento, navio, tara, mgw;
    QString viagem, cliente, tipoCodigo, tipoNome, armadorCodigo, armadorNome, deposito, transportadora;
    QDate fabricacao;          // CNTR_MFR_DATE (invalid when null or the unit is not registered)
};
std::optional<PreCadastroTicket> preCadastroTicket(db::Connection& c, qint64 precadId);

// A number as the documents print a stored value: a whole number without decimals, otherwise with a
// decimal comma and no more decimals than it has ("2200", "2,5"); nullopt for null.
TextoOpcional numeroComoTexto(const QVariant& v);
QString numeroComoTexto(double v);

}  // namespace qv::dados
