#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace qv::dados {

// A shipping line's smaller tables, each kept from the line's edit form: transport values per
// terminal and size, washing rules, cargo types, cargo service defaults, partner lines and
// reefer-service providers; and the notices a line attaches to a port. The saves that refuse a
// repeated row hold the line's row first, so two workstations cannot both add the same row.

// --- transport values (ARMADOR_TRANSPORTE)
// ARM_TRANSP_ID, TERM_CODE, TERM_NOME, ARM_TRANSP_TAM, ARM_TRANSP_VLR of the line.
QList<QVariantMap> transportesDoArmador(db::Connection& c, qint64 armId);
// The line's value for the terminal of that code and that size; nullopt when it has none.
std::optional<qint64> transporteDoArmador(db::Connection& c, qint64 armId, const QString& codigoTerminal, const QString& tamanho);
struct ValorTransporte {
    qint64 id = 0;            // the row opened for change (not written by the save); 0 when including
    qint64 armId = 0;
    qint64 termId = 0;
    QString tamanho;          // "20" or "40"
    double valor = 0;
};
// Writes a transport value on the combination of line, terminal and size, in either mode: the row of
// that combination is changed when it exists, added otherwise; a change of terminal or size leaves the
// row that was opened as it was. Returns the row's id; `incluido` whether added.
qint64 gravaTransporte(db::Connection& c, const ValorTransporte& v, bool* incluido = nullptr);
bool excluiTransporte(db::Connection& c, qint64 armId, qint64 id);

// --- washing rules (LAVACAO_ARMADOR, read through V_Lavacao_Armador)
QList<QVariantMap> lavacoesDoArmador(db::Connection& c, qint64 armId);
// The item of the line's price table that prices a service, by the service's code or its id: the
// service's id and the item's id; nullopt when the table has none (the first when several).
struct ServicoDaTabela {
    qint64 servId = 0;
    qint64 reparmId = 0;
};
std::optional<ServicoDaTabela> servicoDaTabelaPorCodigo(db::Connection& c, qint64 armId, const QString& codigo);
std::optional<ServicoDaTabela> servicoDaTabelaPorId(db::Connection& c, qint64 armId, qint64 servId);
bool existeLavacao(db::Connection& c, qint64 armId, qint64 servId, int tamanho, const QString& tipo);
struct Lavacao {
    qint64 armId = 0, servId = 0, reparmId = 0, damagId = 0, localId = 0;
    int tamanho = 0;          // 20 or 40
    QString tipo;             // 'Q' chemical, 'S' simple
};
// Adds a rule. A second rule of the same line, service, size and kind is told only when the service
// code is left (existeLavacao); the save itself adds it.
qint64 gravaLavacao(db::Connection& c, const Lavacao& l);
bool excluiLavacao(db::Connection& c, qint64 id);

// --- cargo types (ARMADOR_CARGA, read through V_ARMADOR_CARGA)
QList<QVariantMap> cargasDoArmador(db::Connection& c, qint64 armId);
// Links a cargo type; one already linked is refused (Recusa "Carga já relacionada !").
qint64 gravaCarga(db::Connection& c, qint64 armId, qint64 cargId);
bool excluiCarga(db::Connection& c, qint64 armId, qint64 cargId);

// --- cargo service defaults (ARMADOR_SERVICOS, read through V_ARMADOR_SERVICOS)
QList<QVariantMap> cargasServicosDoArmador(db::Connection& c, qint64 armId);
// An item of the line's price table as the service list offers it.
struct ItemDoServico {
    qint64 servId = 0;
    qint64 reparmId = 0;
    QString descricao;        // the item's description, trimmed
    QString codigo;           // the code a pick writes into the service box (see each read)
};
// The line's items of the service of that code that may be used at the location whose code begins
// with `prefixoLocal` (its first two characters), by item id; each carries the service's code.
QList<ItemDoServico> itensDoServicoNoLocal(db::Connection& c, qint64 armId, const QString& codigoServico, const QString& prefixoLocal);
// Every item of the line's table that has a description, by description; `filtro` narrows the
// descriptions (contains, case ignored). Each carries the item's own code on the line's table
// (REPARM_CODE), not its service's code.
QList<ItemDoServico> itensDaTabelaComDescricao(db::Connection& c, qint64 armId, const QString& filtro = {});
// The line's items of that service (by id) that may be used at the location, by item id, in the
// same order as itensDoServicoNoLocal.
QList<qint64> itensDoServicoIdNoLocal(db::Connection& c, qint64 armId, qint64 servId, const QString& prefixoLocal);
struct CargaServico {
    qint64 armId = 0, cargId = 0, servId = 0, reparmId = 0, respoId = 0, localId = 0, damagId = 0;
};
// Adds a default; one equal in all seven values is refused (Recusa "Carga/Serviço já relacionados !").
qint64 gravaCargaServico(db::Connection& c, const CargaServico& s);

// --- partner lines (ARMADOR_PARCEIRO)
QList<QVariantMap> parceirosDoArmador(db::Connection& c, qint64 armId);
// Links a partner, dated by the server's clock; a partner already linked is refused (Recusa
// "Armador já relacionado !").
qint64 gravaParceiro(db::Connection& c, qint64 armId, qint64 parceiroId);
bool excluiParceiro(db::Connection& c, qint64 id);

// --- reefer-service providers (ARMADOR_REEFER_SERVICE)
QList<QVariantMap> reeferDoArmador(db::Connection& c, qint64 armId);
qint64 gravaReefer(db::Connection& c, qint64 armId, qint64 refId);
bool excluiReefer(db::Connection& c, qint64 id);
// Whether the provider link of that id is stored (a save whose commit lost its answer looks for the
// link it added).
bool reeferGravado(db::Connection& c, qint64 id);

// --- port restrictions (RESTRICAO_PORTOS)
// Whether the line has a notice for the port (another notice than `exceto`).
bool RestricaoPortoArmador(db::Connection& c, qint64 armId, qint64 portId, qint64 exceto = 0);
// Whether the notice of that id is still there with that line and port.
bool restricaoComPar(db::Connection& c, qint64 id, qint64 armId, qint64 portId);
bool excluiRestricao(db::Connection& c, qint64 id);
// What the notice shows: the line's and the port's codes and names, the text and the date.
struct AvisoRestricao {
    QString armCodigo, armNome, portCodigo, portNome;
    QVariant texto;           // RESTRI_TEXTO (null when none)
    QDateTime data;           // RESTRI_DATA (invalid when none)
};
std::optional<AvisoRestricao> avisoRestricao(db::Connection& c, qint64 armId, qint64 portId);

}  // namespace qv::dados
