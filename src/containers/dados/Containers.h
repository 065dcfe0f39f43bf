#pragma once

#include <QStringList>

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The container register (CONTAINER) as the container records screens read and write it: one row per
// unit number (the database keeps the number unique), never deleted.

// A registered unit with its type and material codes. Ids and numbers are null (std::nullopt, a null
// QVariant) where the row holds none.
struct UnidadeRegistrada {
    qint64 cntrId = 0;
    QString numero;
    QVariant tara;             // CNTR_TARA
    QVariant payload;          // CNTR_PAYLOAD
    QDate fabricacao;          // CNTR_MFR_DATE (first day of the month)
    QString tipoEquipamento;   // CNTR_TYPE: "CON", "GEN", "REF", "TNK", "TLR"
    std::optional<qint64> typeId;
    QString typeCode;          // trimmed
    QString typeTipo;          // TYPE_TIPO, trimmed: "S" dry, "R" reefer
    QVariant typeTam;          // TYPE_TAM
    std::optional<qint64> materId;
    QString materCode;         // trimmed
    QString csc;
    QString ca;                // CNTR_CA
    QDateTime dtAquisicao;
    QVariant valorAquisicao;
    QVariant taxaAquisicao;
    QString obsAquisicao;
    QString referencia;        // CNTR_REF
    QString nacionalizado;
    QString nfCompra;
    QDate nfEmissao;
    QString fornecedor;
};

// The unit registered under the number (compared whole), with its type and material when it has them;
// nullopt when the number is not registered.
std::optional<UnidadeRegistrada> leUnidade(db::Connection& c, const QString& numero);
// The CNTR_ID of the number's row; nullopt when it has none.
std::optional<qint64> idDaUnidade(db::Connection& c, const QString& numero);
// Whether any unit number begins with the text.
bool existeNumeroComPrefixo(db::Connection& c, const QString& prefixo);

// A container type as the writers of the register use it.
struct TipoDeContainer {
    qint64 id = 0;
    QString codigo;   // TYPE_CODE, trimmed
    QString tipo;     // TYPE_TIPO, trimmed
    QVariant tamanho; // TYPE_TAM
};
std::optional<TipoDeContainer> leTipoDeContainer(db::Connection& c, qint64 typeId);

// The rule every writer of a unit for a chosen type applies: a dry type ("S") makes the unit "CON" and,
// while it has no material, material 13; a reefer type ("R") makes it "REF" and, while it has none,
// material 2; any other kind leaves both as they are.
void aplicaRegraDoTipo(db::Connection& c, qint64 cntrId, const QString& typeTipo);

// What the register screen writes of a unit.
struct CadastroContainer {
    QString numero;
    QVariant tara;
    qint64 typeId = 0;
    QDate fabricacao;
    QString tipoEquipamento;
    qint64 materId = 0;
    QString csc;
    QVariant payload;
    bool ca = false;
};

struct CadastroGravado {
    qint64 cntrId = 0;
    bool incluida = false;
};

// Writes the register row of a unit, inside the caller's transaction. With an id (the unit the screen
// loaded) the row with that id is changed; a row deleted meanwhile is added again. Without one a row is
// added, unless the number is registered already (another workstation registered it since the screen
// looked): then Recusa "Container já cadastrado !", nothing written.
CadastroGravado gravaCadastro(db::Connection& c, qint64 cntrId, const CadastroContainer& u);
// The register row's columns the register's save writes (what a snapshot of the shown row compares).
QStringList colunasDoCadastroContainer();

// The name of a status code (STAT_NOME of STATUS_TYPE, trimmed); nullopt when the code has no row.
std::optional<QString> nomeDoStatus(db::Connection& c, const QString& codigo);

}  // namespace qv::dados
