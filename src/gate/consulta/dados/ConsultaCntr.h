#pragma once

// The reads of the container inquiry (frmConsCntr) and of the screens that show a visit the same way
// (tracking): the open visit of a number, its gate-in data, on-hire and off-hire references, its
// newest estimate revision with the totals of its lines per paying party, and its photos.
//
//     const qint64 crun = dados::visitaAbertaDoNumero(banco(), numero).value_or(0);   // planning/dados/Instrucoes.h
//     if (auto v = dados::leVisitaConsulta(banco(), crun)) ...               // nullopt: joined rows missing
//     const auto totais = dados::totaisDaConsulta(dados::linhasDaRevisao(banco(), esmtId, crun));

#include "platform/arquivos/ArquivosFotos.h"
#include "platform/db/Connection.h"
#include "platform/db/Leitor.h"
#include "repair/dados/EstimativaTela.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// The visit with its container, type, line, structure status, cargo and depot (all required) and its
// optional references (leasing company, port, ship, client, carrier, machinery status, terminal,
// off-hire authorisation, grade). Texts are trimmed; a missing optional reference reads empty.
struct VisitaConsulta {
    qint64 crunId = 0;
    int atividade = 0;                   // ACTVY_ID_IN
    QString numero;                      // CNTR_NUMERO of the unit
    QString tara, payload, tipoCodigo, tipoDescricao, armador, leasing, porto, navio, cliente, transportadora,
        statusEstrutura, statusMaquinario, terminal, offhireDoc, grade, carga, depot, depotFotos;
    QDateTime entrada;                   // DATA_IN
    QString placa, motorista, obs, viagem, intercambio, marca, posicao;
    bool temStatusMaquinario = false;    // CRUN_STATUS_MAQ not null
    bool temPosicao = false;             // CRUN_POSICAO not null
    QDateTime oficinaEntrada, oficinaSaida, pti, ok, sticker;
    qint64 precadId = 0;                 // PRECAD_ID_IN, 0 for null
};
// Whether a visit whose depot row is missing is read (the depot's columns empty) or not found: the
// inquiry requires the depot, the gate-in detail does not.
enum class DepositoDaVisita { Obrigatorio, PodeFaltar };
std::optional<VisitaConsulta> leVisitaConsulta(db::Connection& c, qint64 crunId, DepositoDaVisita deposito = DepositoDaVisita::Obrigatorio);

// The on-hire authorisation number of the visit (first ONHIRE_CNTR row); empty when none.
std::optional<QString> onHireDaVisita(db::Connection& c, qint64 crunId);
// The off-hire criterion of the visit (first OFFHIRE_CNTR row); nullopt when none or null.
std::optional<QString> criterioOffHireDaVisita(db::Connection& c, qint64 crunId);

// The newest revision (highest ESMT_REVISAO) of the visit with its two approvals.
struct RevisaoConsulta {
    qint64 esmtId = 0;
    QString codigo;
    QDateTime revisao, original;
    QDateTime aprovadoEm;
    QString docAprovacao, aprovadoPor;
    double valorAprovado = 0;
    QDateTime aprovadoLesseeEm;
    QString docAprovacaoLessee, aprovadoPorLessee;
    double valorAprovadoLessee = 0;
};
std::optional<RevisaoConsulta> revisaoDaConsulta(db::Connection& c, qint64 crunId);

// The totals an inquiry shows of a revision's lines (the estimate screen's own groups differ: there
// "S" pays with the lessee). Each group is a TotalGrupo: hours, labour, material and their sum.
struct TotaisConsulta {
    TotalGrupo proprietario;   // ordinary lines paid by "O", "I" or "S"
    TotalGrupo lessee;         // ordinary lines paid by "U"
    TotalGrupo upgrade;        // additional lines ("T"), whoever pays
    TotalGrupo combinado() const
    {
        return {proprietario.horas + lessee.horas, proprietario.maoDeObra + lessee.maoDeObra, proprietario.material + lessee.material};
    }
};
// A cancelled line ("X") counts nowhere, nor does a line whose paying party or additional mark belongs
// to no group. The tracking detail also leaves out a line without status, and a line without paying
// party or charged "C" (an upgrade line too); the inquiry counts them.
enum class LinhaSemStatus { Conta, Ignora };
TotaisConsulta totaisDaConsulta(const QList<LinhaDaGrade>& linhas, LinhaSemStatus semStatus = LinhaSemStatus::Conta);

// The photos an inquiry lists for a visit: those of its receipt pre-registration (precadId > 0), those
// of the visit, and, when the depot has a photo folder, the visit's checklist photos below it. Each
// set is distinct in itself; a photo of both the pre-registration and the visit comes twice.
QList<arquivos::ArquivoArmazenado> fotosDaConsulta(db::Connection& c, qint64 precadId, qint64 crunId, const QString& pastaFotosDepot);

// A decimal column as the workstation writes a number, without grouping ("2200", "2200,5"); empty
// when null: what the inquiry's and the tracking's labels show of a stored tare or payload.
QString numeroDaEstacao(const db::Leitor& l, const QString& coluna);

}  // namespace qv::dados
