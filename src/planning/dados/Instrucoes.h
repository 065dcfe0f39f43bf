#pragma once

// Container instructions (INSTRUCAO): a free text of an instruction type put on a unit, open while
// INST_COMPLETED is 'F' or null, linked to the unit's open visit (CRUN_ID) when there is one. At most
// one open instruction per unit: the screens test it, the saves test it again inside their
// transaction, and the schema holds it (UX_INSTRUCAO_ABERTA).

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace qv::dados {

// The refusal of a second open instruction on a unit.
inline const QString kInstrucaoJaCadastrada = QStringLiteral("Instrução Já Cadastrada !");
inline const QString kInstrucaoNaoExisteMais =
    QStringLiteral("Esta instrução não existe mais (foi excluída em outra estação) !");

// A code/name row of a type list (container types, instruction types).
struct TipoDaLista {
    qint64 id = 0;
    QString codigo;   // trimmed
    QString nome;     // trimmed, as stored
};

// Container types (CNTR_TYPE) by code: the exact code first, then the code in any letter case.
std::optional<TipoDaLista> tipoContainerPorCodigo(db::Connection& c, const QString& codigo);
// The container types whose name begins with `prefixo` (letter case ignored), by name; every type when
// the prefix is empty.
QList<TipoDaLista> tiposContainerPorNome(db::Connection& c, const QString& prefixo);
// Instruction types (TYPE_INSTRUCAO) by code; `soEmUso`: only types not deactivated (TYPE_INS_ATIVO
// null) and not deleted (TYPE_COMPLETED null), as the single-instruction screen offers them.
std::optional<TipoDaLista> tipoInstrucaoPorCodigo(db::Connection& c, const QString& codigo, bool soEmUso);
QList<TipoDaLista> tiposInstrucaoPorNome(db::Connection& c, const QString& prefixo, bool soEmUso);

// A registered unit as the instruction screens show it.
struct UnidadeDaInstrucao {
    qint64 id = 0;
    QString codigoTipo;   // trimmed; empty when the unit has no type
    QVariant tara;        // null when none
};
std::optional<UnidadeDaInstrucao> unidadeRegistrada(db::Connection& c, const QString& numero);

// The INST_ID of the unit's open instruction (INST_COMPLETED 'F' or null) other than `exceto`; nullopt
// when it has none.
std::optional<qint64> instrucaoAbertaDoContainer(db::Connection& c, qint64 cntrId, qint64 exceto = 0);
// The CRUN_ID of the unit's open visit; nullopt when the unit is not in the depot.
std::optional<qint64> visitaAbertaDoNumero(db::Connection& c, const QString& numero);

// One instruction as the edit screen loads it (the unit and its type by inner joins, the instruction
// type by a left join); nullopt when it is no longer there.
struct InstrucaoEditada {
    qint64 id = 0;
    QString numero;
    QVariant tara;
    QDate data;
    QVariant dataGuardada;   // INST_DATA as stored: null, or the moment with its time
    QString texto;
    QString codigoTipoContainer;
    QString codigoTipoInstrucao;   // empty when the instruction has no type
    bool ativa = false;
};
std::optional<InstrucaoEditada> instrucaoParaEdicao(db::Connection& c, qint64 id);

// One instruction as the pop-up shows it (unit, unit type and instruction type by inner joins); nullopt
// when any of them is missing.
struct InstrucaoMostrada {
    qint64 id = 0;
    QString numero;
    QVariant tara;
    QDate data;
    QString texto;
    QString nomeTipoContainer;
    QString nomeTipoInstrucao;
};
std::optional<InstrucaoMostrada> instrucaoParaMostrar(db::Connection& c, qint64 id);

// The text as the instruction screens store it: trimmed, upper case, without apostrophes and accents.
QString textoDeInstrucao(const QString& texto);

// The single-instruction save, inside the caller's transaction: the unit registered or updated (number,
// tare, type, and kind and material from the type), then the instruction inserted (id 0, or a row
// deleted meanwhile) or rewritten, open ('F'), linked to the unit's open visit when it has one. Throws
// Recusa(kInstrucaoJaCadastrada) when the unit has another open instruction. The text is stored as
// textoDeInstrucao() gives it; a text the user left as it was loaded is the stored one, whole (it may be
// longer than the screen takes, or hold what the multiple instruction added), normalised the same way.
struct InstrucaoAGravar {
    qint64 id = 0;             // 0: a new instruction
    QString numero;            // normalised
    double tara = 0;
    qint64 tipoContainerId = 0;
    qint64 tipoInstrucaoId = 0;
    QVariant data;             // the picker's date, or the stored value (null too) while the picker shows it
    bool ativa = true;
    QString texto;             // as typed, or the stored text whole when the box was left as loaded
};
struct InstrucaoGravada {
    qint64 id = 0;
    bool incluida = false;
    qint64 cntrId = 0;
    bool containerIncluido = false;
};
InstrucaoGravada gravaInstrucao(db::Connection& c, const InstrucaoAGravar& i);

// Deletes an instruction; false when it was no longer there.
bool excluiInstrucao(db::Connection& c, qint64 id);

// ---------------------------------------------------------------------------------------------------
// One instruction on a list of units

struct UnidadeDaLista {
    QString numero;        // normalised
    QString codigoTipo;    // TYPE_CODE; a code the register does not know leaves the unit's type as it is
    QVariant tara;         // a number, or invalid when none was given
};

struct InstrucaoMultipla {
    qint64 armadorId = 0;        // the line of the units registered here
    qint64 tipoInstrucaoId = 0;
    QDate data;
    bool ativa = true;
    QString texto;               // as typed
    QString usuario;             // the log rows' user
};

struct ResumoMultipla {
    qint64 unidades = 0;                // distinct numbers processed
    qint64 containersIncluidos = 0;
    qint64 instrucoesIncluidas = 0;
};

// The whole run inside the caller's transaction: the list without repeated numbers (the first one
// listed counts), and for each unit the register row (registered with the line, type, tare and payload 0,
// or given the list's type and, while it has none, the tare and payload 0), its open instruction
// written (a new one with the text without accents, or the open one with the text appended on a new
// line) and linked to its open visit, and two log rows ("Mult.Instrucao - Talvik", programs
// "Container" and "Instrucao"). `andamento` is called after each unit with the units done and the
// total; it may throw to stop the run (the caller's transaction then rolls everything back).
ResumoMultipla gravaInstrucaoMultipla(db::Connection& c, const InstrucaoMultipla& instrucao, const QList<UnidadeDaLista>& unidades,
                                      const std::function<void(qint64 feitas, qint64 total)>& andamento = {});

// The open-instruction browse's rows: each instruction (I) with its unit (C) and the unit's type (T),
// and the condition of an open instruction (not completed: null or 'F').
QString fonteDaListaDeInstrucoes();
QString condicaoDasInstrucoesAbertas();

}  // namespace qv::dados
