#pragma once

// The import returns refused by the outside operational application: closed receipt pre-registrations
// of kind 0 marked PRECAD_RECUSA 'T' with a refusal date. Read only; every depot's returns.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

struct FiltroRecusas {
    std::optional<QDateTime> de, ate;   // PRECAD_DATA within [de, ate] (both given or neither)
    QString container;                  // PRECAD_CONTAINER equal to it; empty: any
};

// One row of the list.
struct RecusaListada {
    qint64 precadId = 0;
    QString data;            // PRECAD_DATA as "yyyy-MM-dd HH:mm:ss"
    QString container, tipo, armador, placa, transportadora, cliente;   // TYPE_CODE, ARM_CODE, TRANSP_NOME, CLIENTE_NOME
};

// The refused returns the filter finds (their line, unit register row, its type, carrier and importer
// all present), oldest first.
QList<RecusaListada> recusasDevolucao(db::Connection& c, const FiltroRecusas& f);

// One refused return as the detail shows it (texts trimmed, null as empty).
struct RecusaDetalhe {
    qint64 precadId = 0;
    QDateTime data;
    QString container, tipoNome, armNome, moeda, transportadora, motorista, placa, navio, viagem, porto, importador;
    QString cargaCodigo, cargaNome, marca, motivo;
    qint64 armId = 0;
    QString tara, mgw;
};

// The pre-registration with its carrier, own container type, ship, importer, line and unit register row
// (by number); port and cargo type when it has them. nullopt when any of the required rows is missing.
std::optional<RecusaDetalhe> recusaDevolucao(db::Connection& c, qint64 precadId);

// A damage line of the refused return's pre-estimate (service, paying party, location and damage rows
// present).
struct LinhaRecusa {
    qint64 itesId = 0;
    QString item, quantidade, comprimento, largura, horas, local, material, maoDeObra, avaria, servico, responsavelCodigo,
        responsavel;
    double valorMaterial = 0, valorMaoDeObra = 0;   // ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_HH_CB (null: 0)
};
QList<LinhaRecusa> linhasDaRecusa(db::Connection& c, qint64 precadId);

}  // namespace qv::dados
