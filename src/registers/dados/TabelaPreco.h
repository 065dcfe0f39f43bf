#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace qv::dados {

// A shipping line's repair price table: its items (REPARO_ARMADOR), each a catalogue service priced
// for the line, with the equipment kinds it applies to (REPARO_TP_EQUIP), the damage locations at
// which it may be used (SERVICO_ARM_LOCAL) and its price steps (REPARO_CALC). An item removed from
// the table keeps its row (REPARM_COMPLETED 'T', SERV_ATIVO 'N').

// The equipment kinds, in the order an item's kinds are written.
const QStringList& tiposEquipamento();

// The items of the line's table for its list, by the service's name: SERV_NOME (the item's own
// description, or the service's name when it has none), REPARM_CODE, SERV_CODE, REPARM_QTD,
// REPARM_TP_EQUIP, REPARM_ID, ARM_ID, SERV_ID, MEASU_NOME, REPARM_TP_CALC, STATUS ("ON"/"OFF"),
// REPARM_MULTIPLICA_HH, REPARM_MULTIPLICA_MAT. `soAtivos`: only the items switched on.
QList<QVariantMap> itensDaTabela(db::Connection& c, qint64 armId, bool soAtivos);
// The price steps of one item of the line (the columns of its grid), by order number, or with
// `porOrdem` false in the order they were stored.
QList<QVariantMap> passosDoItem(db::Connection& c, qint64 armId, qint64 reparmId, bool porOrdem = true);
// Every price step of the line, of all its items, in the order they were stored.
QList<QVariantMap> passosDoArmador(db::Connection& c, qint64 armId);

// One item as the item editor writes it.
struct ItemTabela {
    qint64 id = 0;                 // REPARM_ID; 0 for a new item
    qint64 armId = 0;
    qint64 servId = 0;
    QString codigo;                // REPARM_CODE
    QString codigoIso;             // REPARM_CODE_ARM; empty stores null
    QString descricao;             // REPARM_DESCRICAO
    QString tipoMedida;            // REPARM_TP_CALC: U, Q, C, L, P
    double quantidade = 0;         // REPARM_QTD
    qint64 measuId = 0;            // MEASU_ID
    QDate dataTabela;              // REPARM_DT_ATUA_TABELA
    QString parametro;             // REPARM_PAR_CALC: MED, ADD, UNT, FAT
    bool multiplicaHH = true;      // REPARM_MULTIPLICA_HH_SN
    bool multiplicaMaterial = true;
    QStringList tipos;             // equipment kinds
    QStringList locais;            // location codes at which it may be used
};

// What the item editor loads of an item besides its list row: nullopt when the item is gone or its
// unit of measure is no longer registered.
struct ItemLido {
    QString codigoUnidade;         // MEASU_CODE
    QVariant descricao;            // REPARM_DESCRICAO (null when none)
    QStringList tipos;
    QDate dataTabela;
    QString parametro;
    QString servAtivo;             // SERV_ATIVO
    QVariant codigoIso;            // REPARM_CODE_ARM
};
std::optional<ItemLido> leItem(db::Connection& c, qint64 reparmId);

// True when another item in the line's table (one not removed) prices the service (for any kind or
// location: the editor tells it, and saves).
bool servicoNaTabela(db::Connection& c, qint64 armId, qint64 servId, qint64 excetoItem = 0);

// Writes an item, its kinds and its locations inside the caller's transaction: changes the item of
// the line with its id, or adds it (id 0, or an item gone meanwhile), switched on. Another item of the
// line may price the same service, for the same kinds and locations too (the estimate's line editor
// lists them all). The item's kinds and locations become exactly the given ones. Returns the item's id.
qint64 gravaItem(db::Connection& c, const ItemTabela& item, bool* incluido = nullptr);
// Switches an item off: SERV_ATIVO 'N', its kinds and locations deleted. False when the item is not
// the line's.
bool desativaItem(db::Connection& c, qint64 armId, qint64 reparmId);
// Removes an item from the line's table (switched off and marked removed; its row and its steps stay).
bool removeItemDaTabela(db::Connection& c, qint64 armId, qint64 reparmId);

// One row of the location selection.
struct LocalServico {
    QString local;       // the location's code
    bool selecionado = false;
    QString descricao;   // LOCAL_DESCRICAO's text for the code; empty when none
};
// The database procedure that lists the damage locations for an item: every location code of
// LOCAL_DESCRICAO (and any the item already holds), by code, marked when the item (line, service,
// item) may be used there. With no service (0) nothing is marked.
QList<LocalServico> spc_Show_Local_Servico(db::Connection& c, qint64 servId, qint64 armId = 0, qint64 reparmId = 0);

// One price step.
struct PassoPreco {
    qint64 id = 0;             // REPCALC_ID; 0 for a new step
    qint64 reparmId = 0;
    qint64 armId = 0;
    double quantidade = 0;     // REPCALC_QTD
    double horas = 0;
    double valor = 0;
    double comprimento = 0;
    double largura = 0;
    QString codigo;            // REPARM_CODE; empty stores null
    std::optional<double> maximoUso;   // REP_MAXUSO
    double divisor = 0;
};
// Writes a step inside the caller's transaction: changes the step with that id of that item and
// line, or adds it to the item with the next order number (taken while the item's row is held, so two
// workstations never give one number twice). Returns the step's id; `incluido` tells whether added.
qint64 gravaPasso(db::Connection& c, const PassoPreco& p, bool* incluido = nullptr);
bool excluiPasso(db::Connection& c, qint64 id);
// Whether the price step of that id is stored (a save whose commit lost its answer looks for the step
// it added).
bool passoGravado(db::Connection& c, qint64 id);

// The price-table copy: the database procedure that copies the origin line's items (those in its
// table, with their kinds, locations and price steps) to the destination line, inside the caller's
// transaction with bound values, after removing the destination's own items from its table. With
// `copiaValores` false the steps keep their measures but not their hours and value. Refuses (Recusa)
// the same line as origin and destination. Returns the number of items copied.
int prCopiaTabelaPreco(db::Connection& c, qint64 origem, qint64 destino, bool copiaValores);
// The items the copy would take from a line.
int itensCopiaveis(db::Connection& c, qint64 armId);

}  // namespace qv::dados
