#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

namespace qv::dados {

// What the report forms read besides their pick-lists, and the overdue report's filter rows.

// ARM_TYPE of the active line with that code; nullopt when there is none (an empty text when the
// column is null).
std::optional<QString> tipoDoArmadorAtivo(db::Connection& c, const QString& codigo);

// The shipping lines of a report form's line list, in the order of their ids: every active line, the
// active lines released for the report lists (ARM_INTERNET 'T'), or those without the removed ones.
enum class FiltroLinhas { Ativas, Internet, InternetEmUso };
struct LinhaDaLista {
    qlonglong id = 0;
    QString codigo;
    QString nome;
};
QList<LinhaDaLista> linhasDaLista(db::Connection& c, FiltroLinhas filtro);

// A code/name/id row of the report forms' own pick-lists.
struct ItemDeLista {
    qlonglong id = 0;
    QString codigo;   // trimmed
    QString nome;     // trimmed
};
// The statuses of one kind (STAT_TYPE 'E' structure, 'M' machinery), by name; only those whose name
// begins with `inicio` when it is not empty.
QList<ItemDeLista> tiposDeStatus(db::Connection& c, QChar tipo, const QString& inicio);
// The storage-charging rule (ARM_COB_ARM) of the line of that code (exact, then without regard to case
// and blanks) as text, "0" when null; nullopt when no line has that code.
std::optional<QString> cobrancaDoArmadorPorCodigo(db::Connection& c, const QString& codigo);
// The service-request kinds carried by the line's open visits (those whose name begins with `inicio`
// when it is not empty), by name; and the one of that code, when an open visit of the line carries it.
QList<ItemDeLista> solicitacoesAbertas(db::Connection& c, qlonglong armId, const QString& inicio);
std::optional<ItemDeLista> solicitacaoAbertaPorCodigo(db::Connection& c, qlonglong armId, const QString& codigo);
// The booking of that number (the lowest id when several share it) and its line's code.
struct BookingDaLinha {
    qlonglong id = 0;
    QString codigoArmador;
};
std::optional<BookingDaLinha> bookingDoRelatorio(db::Connection& c, const QString& numero);
// The instruction types in use, by name (those whose name begins with `inicio` when it is not empty),
// and the one in use of that code.
QList<ItemDeLista> tiposDeInstrucao(db::Connection& c, const QString& inicio);
std::optional<ItemDeLista> tipoDeInstrucaoPorCodigo(db::Connection& c, const QString& codigo);

// A booking of that number exists.
bool bookingExiste(db::Connection& c, const QString& numero);

// The distinct cargo texts of the bookings marked as the depot's own, in order; only those that begin
// with `inicio` when it is not empty.
QStringList cargasDeBookingsLocais(db::Connection& c, const QString& inicio);

// CONF_FIRMA of the first configuration row, trimmed and in capitals. Throws when there is no row or
// the column is null.
QString firmaDaConfiguracao(db::Connection& c);

// The activities (name trimmed, id), every one or only those whose name begins with `inicio`, by id.
QList<std::pair<QString, qlonglong>> atividades(db::Connection& c, const QString& inicio);

// A client as the client pick-list of the rental reports shows it: its CNPJ written
// "00.000.000/0000-00", " - " and its name.
struct ClienteDescrito {
    qlonglong id = 0;
    QString codigo;
    QString descricao;   // empty when the CNPJ or the name is missing
};
QString descricaoCliente(const QVariant& cnpj, const QVariant& nome);
// The active clients, by name, those without a description left out.
QList<ClienteDescrito> clientesAtivosDescritos(db::Connection& c);
// The first client, by name, among every client whose name contains `parte`.
std::optional<ClienteDescrito> primeiroClientePorNome(db::Connection& c, const QString& parte);
std::optional<ClienteDescrito> clientePorCodigo(db::Connection& c, const QString& codigo);
QString codigoDoCliente(db::Connection& c, qlonglong id);

// The overdue report's filter rows (MR3_FILTRO). A run's rows carry a key of their own, so that two
// workstations under one login never read or remove each other's rows. One transaction: removes the
// login's rows of runs older than a day (a preview keeps its rows for its print and export), and
// writes one row per chosen line under a new key, which it returns.
QString gravaFiltroMr3(db::Connection& c, const QString& login, const QVariantList& linhas);
// A run with no line chosen leaves the login without filter rows: every row of the login is removed.
void apagaFiltroMr3(db::Connection& c, const QString& login);

}  // namespace qv::dados
