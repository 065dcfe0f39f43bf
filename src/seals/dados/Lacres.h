#pragma once

// The seal stock a shipping line keeps at a depot (ARMADOR_LACRE boxes, ARMADOR_LACRE_ITEM numbered
// seals, ARMADOR_LACRE_RETIRADA loose withdrawals): every read and write of the seal control screen, the
// rules of a seal number range, and the procedures behind the seal reports.
//
// Every write is one transaction with its log row, and tests again inside it what another workstation
// may have changed since the screen looked (a seal still available, a box still free of used seals), so
// a refusal (Recusa, with the screen's message) rolls the whole operation back.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <variant>

namespace qv::dados {

// ---- Seal numbers ---------------------------------------------------------------------------------

// A run of seal numbers as the range frame types it.
struct FaixaLacres {
    QString inicial;          // as typed
    QString final_;           // as typed
    QString base;             // the step, as typed
    QString letrasIniciais;   // letters before the digits
    QString letrasFinais;     // letters after the digits
};

// A range that passed its checks.
struct FaixaValida {
    qint64 inicial = 0;
    qint64 final_ = 0;
    int passo = 1;
    int largura = 0;
    QString letras;           // the range's letters (empty without letters)
    bool letrasNoInicio = true;
};

// The largest seal number and step the stock takes.
inline constexpr qint64 kMaiorNumeroLacre = 2147483647;
inline constexpr int kMaiorPasso = 32767;

// The width of a range: the longer of the two typed limits, trimmed.
int larguraFaixa(const QString& inicial, const QString& final_);
// The seal text of n: the letters before or after n padded with "0" to the width.
QString textoLacre(qint64 n, int largura, const QString& letrasIniciais, const QString& letrasFinais);
// The numbers of a range: a, a + s, ... while not past b (never overflows).
QList<qint64> numerosDaFaixa(qint64 inicial, qint64 final_, int passo);
// The range as the log and the withdrawal name it: L + initial + F + "-" + L + final + F, the letters
// of the one letter field that holds text, the numbers trimmed as typed ("AB1-AB10", "100XY-200XY").
QString textoDaFaixa(const QString& inicial, const QString& final_, const QString& letrasIniciais, const QString& letrasFinais);
// The step typed in "Base" as a 16-bit whole number (nearest, halves to even); nullopt when not a number.
std::optional<double> valorNumerico(const QString& texto);
int arredondaPar(double v);
// Checks a range include, in the screen's order, before anything is read: the message of the first
// failure (and what it concerns), or the valid range.
struct FalhaFaixa {
    enum class Campo { Letras, Base, Referencia, Inicial, Final, Ordem };
    Campo campo;
    QString mensagem;
};
std::variant<FaixaValida, FalhaFaixa> confereFaixa(const FaixaLacres& f, const QString& referencia);
// A plain whole number of digits (leading zeros allowed), as the number fields take it.
std::optional<qint64> numeroDigitado(const QString& texto);
// The numeric value of a loose withdrawal's number field, as its row stores it: any whole number in the
// workstation's format (below 0 or beyond the largest seal number too: no seal carries it, so the look-up
// finds none), nullopt for a text that is no number or no whole one.
std::optional<qint64> numeroDaRetirada(const QString& texto);

// ---- Lines and boxes --------------------------------------------------------------------------------

struct LinhaArmador {
    qint64 id = 0;
    QString codigo;
    QString nome;
};
// The lines not removed (ARM_COMPLETED null), in id order.
QList<LinhaArmador> armadoresDosLacres(db::Connection& c);

// The boxes of a line at a depot, ordered by reference, each with its balance (available items at the
// depot); only those with a balance unless todas. Fields: ALC_ID, ALC_DT_CRIACAO, ALC_REF, ALC_CONTATO,
// ALC_LACRE_LETRA, ALC_LACRE_INI, ALC_LACRE_FIN, SALDO.
QList<QVariantMap> caixasDoArmador(db::Connection& c, qint64 armId, int depotId, bool todas);

// One row of the seal lists.
struct LinhaLacre {
    QString armador;      // ARM_CODE
    QString data;         // "DD/MM/YYYY HH:NN" or empty
    QString caixa;        // ALC_REF
    QString lacre;
    QString container;
    QString atividade;
};
// The items of a box at a depot, in ITE_ID order.
QList<LinhaLacre> lacresDaCaixa(db::Connection& c, qint64 alcId, int depotId);
// The items of a depot by container number and/or full seal text (empty: no condition), any line.
QList<LinhaLacre> consultaLacres(db::Connection& c, int depotId, const QString& cntr, const QString& lacre);
// Whether a seal item of the depot holds the container (and the seal text, when given).
bool containerTemLacre(db::Connection& c, int depotId, const QString& cntr, const QString& lacre);

// A box as its fields hold it. Both texts are stored upper-cased; the reference is also trimmed, since
// the range and duplicate look-ups find a box by its trimmed reference; the contact keeps its blanks.
struct Caixa {
    QString referencia;
    QString contato;
    QDate criacao;
};
// The box of the line at the depot with that reference (trimmed), if any.
std::optional<qint64> caixaPorReferencia(db::Connection& c, qint64 armId, int depotId, const QString& referencia);
// Inserts a box and its log row; the unique index refuses a reference the line already has at the
// depot (a workstation that included it meanwhile). Returns the new ALC_ID.
qint64 incluiCaixa(db::Connection& c, qint64 armId, int depotId, const Caixa& cx, const QString& usuario);
// Rewrites the box alcId of the depot, with its log row. Recusa "Referência não cadastrada !" when the
// box is gone; "Referência já cadastrada !" when another box of the line at the depot has the reference.
void alteraCaixa(db::Connection& c, qint64 alcId, int depotId, const Caixa& cx, const QString& usuario);
// Whether an item of the box at the depot is used or withdrawn.
bool caixaTemLacresUsados(db::Connection& c, qint64 alcId, int depotId);
// Deletes the box with its items and writes the log row. Recusa when the box is gone or, tested here,
// when an item at the depot is used or withdrawn.
void excluiCaixa(db::Connection& c, qint64 alcId, int depotId, const QString& referencia, const QString& usuario);

// ---- Ranges -------------------------------------------------------------------------------------------

// The first seal text of the range already registered at the depot (in boxes with the range's letters
// when it has any), with whether it belongs to another line: one query over the depot's seal texts.
struct LacreRepetido {
    QString lacre;
    bool outroArmador = false;
};
std::optional<LacreRepetido> lacreJaCadastrado(db::Connection& c, qint64 armId, int depotId, const FaixaValida& f);
// Registers the range in the box of the reference (its letters written when the range has some) and the
// log row; returns the box. Recusa "Referência não cadastrada !" when the box is gone; the unique index
// refuses a seal text registered meanwhile.
qint64 incluiFaixa(db::Connection& c, qint64 armId, int depotId, const QString& referencia, const FaixaValida& f,
                   const QString& rotina, const QString& usuario);
// The box of the first available item numbered within [a, b] in the line's box of that reference at the
// depot (with those letters when given).
std::optional<qint64> caixaDaFaixa(db::Connection& c, qint64 armId, int depotId, const QString& referencia, const QString& letras,
                                   qint64 a, qint64 b);
// Deletes the available items of the box numbered within [a, b] at the depot, and the log row. Recusa
// "Numeração de Lacres não cadastrada ou já utilizada !" when none is left to delete.
void apagaFaixa(db::Connection& c, qint64 alcId, int depotId, qint64 a, qint64 b, const QString& referencia,
                const QString& rotina, const QString& usuario);

// ---- Unlinking -----------------------------------------------------------------------------------------

struct LacreVinculado {
    qint64 alcId = 0;
    std::optional<qint64> crunId;
};
std::optional<LacreVinculado> lacreDoContainer(db::Connection& c, int depotId, const QString& cntr, const QString& lacre);
// Frees the box's items with that container and seal text and empties the visit's export seal, with
// the log row.
void desvinculaLacre(db::Connection& c, const LacreVinculado& v, int depotId, const QString& cntr, const QString& lacre,
                     const QString& usuario);

// ---- Loose withdrawal ---------------------------------------------------------------------------------

// The seal item of each number of a range: of the line's boxes at the depot, with the box letters when
// given; the first (by ITE_ID) of each number.
struct ItemLacre {
    qint64 iteId = 0;
    qint64 alcId = 0;
    qint64 numero = 0;
    QString lacre;
    std::optional<qint64> atividade;
};
QMap<qint64, ItemLacre> itensDaRetirada(db::Connection& c, qint64 armId, int depotId, const QString& letras, qint64 a, qint64 b);
// The check pass of a withdrawal over the items found, number by number from a to b: the message of the
// first number without an item or with letters on the wrong side, else "Numeração de Lacres já retirada
// ou usada !" when any item is withdrawn or used; nullopt when the range may be withdrawn.
std::optional<QString> confereRetirada(const QMap<qint64, ItemLacre>& itens, qint64 a, qint64 b, const QString& letrasIniciais,
                                       const QString& letrasFinais);

struct Retirada {
    qint64 armId = 0;
    int depotId = 0;
    QString letras;        // the box letters to match (empty: any)
    qint64 inicial = 0;
    qint64 final_ = 0;
    QString nome;
    QString empresa;
    QString obs;
    QString faixa;         // the range text, the log row's document
    QString usuario;
    QDateTime quando;      // the workstation's clock
};
// Marks every item of the range withdrawn (only while available: else Recusa "Numeração de Lacres já
// retirada ou usada !" and nothing stays written), inserts the withdrawal row and the log row. Returns
// the box of the last item marked (nullopt when no number had an item).
std::optional<qint64> gravaRetirada(db::Connection& c, const Retirada& r);
// Frees the items of the range still withdrawn loose, inserts the cancellation row ('S') and the log row.
// Recusa "Numeração de Lacres não retiradas !" when none is withdrawn any more.
std::optional<qint64> cancelaRetirada(db::Connection& c, const Retirada& r);

// CONF_FIRMA of the first configuration row, trimmed; empty when none.
QString firmaDoComprovanteLacres(db::Connection& c);

// The procedures of the seal reports (spRelLacresSaida, spRelLacresRetirados, spRelLacresEstoque).
void registraProcedimentosLacres();

}  // namespace qv::dados
