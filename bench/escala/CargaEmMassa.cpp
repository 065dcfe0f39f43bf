#include "escala/CargaEmMassa.h"

#include <QSqlDriver>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace qv::escala {

namespace {

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t diasDoCivil(std::int64_t a, unsigned m, unsigned d)
{
    a -= m <= 2;
    const std::int64_t era = (a >= 0 ? a : a - 399) / 400;
    const unsigned ano = unsigned(a - era * 400);
    const unsigned diaDoAno = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned diaDaEra = ano * 365 + ano / 4 - ano / 100 + diaDoAno;
    return era * 146097 + std::int64_t(diaDaEra) - 719468;
}

void civilDosDias(std::int64_t z, int& a, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned diaDaEra = unsigned(z - era * 146097);
    const unsigned ano = (diaDaEra - diaDaEra / 1460 + diaDaEra / 36524 - diaDaEra / 146096) / 365;
    const unsigned diaDoAno = diaDaEra - (365 * ano + ano / 4 - ano / 100);
    const unsigned mp = (5 * diaDoAno + 2) / 153;
    d = int(diaDoAno - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    a = int(std::int64_t(ano) + era * 400 + (m <= 2));
}

const std::int64_t kDia2000 = diasDoCivil(2000, 1, 1);

// The PostgreSQL loads open at once, in the order they were made: the first one streams.
std::vector<CargaEmMassa*>& fila()
{
    static std::vector<CargaEmMassa*> f;
    return f;
}

std::int64_t divPiso(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

template <class T>
T* alcaDoDriver(db::Connection& c, const char* tipo)
{
    const QVariant v = c.database().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), tipo) != 0)
        throw db::DbError(-1, QStringLiteral("A conexão não expõe o acesso direto ao banco (%1).").arg(QLatin1String(tipo)));
    return *static_cast<T* const*>(v.constData());
}

}  // namespace

std::string textoDia(Dia d)
{
    int a, m, dd;
    civilDosDias(d + kDia2000, a, m, dd);
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, dd);
    return b;
}

std::string textoInstante(Instante t)
{
    const std::int64_t d = divPiso(t, 86400);
    const std::int64_t s = t - d * 86400;
    int a, m, dd;
    civilDosDias(d + kDia2000, a, m, dd);
    char b[24];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", a, m, dd, int(s / 3600), int(s / 60 % 60), int(s % 60));
    return b;
}

Instante instanteDe(int ano, int mes, int dia, int hora, int minuto, int segundo)
{
    return (diasDoCivil(ano, unsigned(mes), unsigned(dia)) - kDia2000) * 86400 + hora * 3600 + minuto * 60 + segundo;
}

int diaDaSemana(Instante t)
{
    // 2000-01-01 was a Saturday (7).
    const std::int64_t d = divPiso(t, 86400);
    return int(((d % 7) + 7 + 6) % 7) + 1;
}

CargaEmMassa::CargaEmMassa(db::Connection& c, const QString& tabela, const QStringList& colunas)
    : c_(c), tabela_(tabela), colunas_(int(colunas.size()))
{
    if (!c.inTransaction())
        throw db::DbError(-1, QStringLiteral("A carga em massa roda dentro de uma transação."));
    // Table and column names are the generator's own text.
    const QString lista = colunas.join(QStringLiteral(", "));
    if (c.engine() == db::Engine::PostgreSQL) {
        pg_ = alcaDoDriver<pg_conn>(c, "pg_conn*");
        sqlCopy_ = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(tabela, lista).toUtf8();
        buffer_.reserve(1 << 20);
        fila().push_back(this);
        if (fila().front() == this)
            abreCopy();
    } else {
        lite_ = alcaDoDriver<sqlite3>(c, "sqlite3*");
        QStringList marcas;
        for (int i = 0; i < colunas_; ++i)
            marcas << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, lista, marcas.join(QLatin1Char(','))).toUtf8();
        if (sqlite3_prepare_v2(lite_, sql.constData(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            falhaSqlite("prepare");
    }
    aberta_ = true;
}

CargaEmMassa::~CargaEmMassa()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
    if (pg_) {
        if (copiando_) {
            // An abandoned load: the COPY is ended with an error, so the transaction rolls back.
            PQputCopyEnd(pg_, "carga interrompida");
            while (PGresult* r = PQgetResult(pg_))
                PQclear(r);
        }
        auto& f = fila();
        f.erase(std::remove(f.begin(), f.end(), this), f.end());
    }
}

void CargaEmMassa::abreCopy()
{
    PGresult* r = PQexec(pg_, sqlCopy_.constData());
    const bool ok = PQresultStatus(r) == PGRES_COPY_IN;
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (!ok)
        throw db::DbError(-1, QStringLiteral("COPY %1: %2").arg(tabela_, erro));
    copiando_ = true;
}

void CargaEmMassa::passaAVez()
{
    // This load is done: the next one in line opens its COPY and sends what it kept; one that was
    // ended meanwhile is finished too, and so on.
    auto& f = fila();
    f.erase(std::remove(f.begin(), f.end(), this), f.end());
    while (!f.empty()) {
        CargaEmMassa* proxima = f.front();
        proxima->abreCopy();
        if (!proxima->encerrada_) {
            proxima->enviaPg(false);
            return;
        }
        proxima->enviaPg(true);
        f.erase(f.begin());
    }
}

void CargaEmMassa::falhaSqlite(const char* onde)
{
    throw db::DbError(sqlite3_extended_errcode(lite_),
                      QStringLiteral("%1 (%2): %3").arg(tabela_, QLatin1String(onde), QString::fromUtf8(sqlite3_errmsg(lite_))));
}

void CargaEmMassa::proximaColuna()
{
    if (coluna_ >= colunas_)
        throw db::DbError(-1, QStringLiteral("%1: valores demais na linha %2.").arg(tabela_).arg(linhas_ + 1));
    if (pg_ && coluna_ > 0)
        buffer_ += '\t';
    ++coluna_;
}

CargaEmMassa& CargaEmMassa::nulo()
{
    proximaColuna();
    if (pg_)
        buffer_ += "\\N";
    else if (sqlite3_bind_null(stmt_, coluna_) != SQLITE_OK)
        falhaSqlite("bind");
    return *this;
}

CargaEmMassa& CargaEmMassa::inteiro(std::int64_t v)
{
    proximaColuna();
    if (pg_) {
        char b[24];
        const int n = std::snprintf(b, sizeof b, "%lld", static_cast<long long>(v));
        buffer_.append(b, std::size_t(n));
    } else if (sqlite3_bind_int64(stmt_, coluna_, v) != SQLITE_OK) {
        falhaSqlite("bind");
    }
    return *this;
}

CargaEmMassa& CargaEmMassa::centavos(std::int64_t v)
{
    proximaColuna();
    if (pg_) {
        char b[32];
        const std::int64_t a = v < 0 ? -v : v;
        const int n = std::snprintf(b, sizeof b, "%s%lld.%02lld", v < 0 ? "-" : "", static_cast<long long>(a / 100),
                                    static_cast<long long>(a % 100));
        buffer_.append(b, std::size_t(n));
    } else if (sqlite3_bind_double(stmt_, coluna_, double(v) / 100.0) != SQLITE_OK) {
        falhaSqlite("bind");
    }
    return *this;
}

CargaEmMassa& CargaEmMassa::texto(std::string_view v)
{
    proximaColuna();
    if (pg_) {
        for (const char ch : v) {
            switch (ch) {
            case '\\': buffer_ += "\\\\"; break;
            case '\t': buffer_ += "\\t"; break;
            case '\n': buffer_ += "\\n"; break;
            case '\r': buffer_ += "\\r"; break;
            default: buffer_ += ch;
            }
        }
    } else if (sqlite3_bind_text(stmt_, coluna_, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        falhaSqlite("bind");
    }
    return *this;
}

void CargaEmMassa::fimDaLinha()
{
    if (coluna_ != colunas_)
        throw db::DbError(-1, QStringLiteral("%1: linha %2 com %3 valores de %4.").arg(tabela_).arg(linhas_ + 1).arg(coluna_).arg(colunas_));
    coluna_ = 0;
    ++linhas_;
    if (pg_) {
        buffer_ += '\n';
        if (copiando_ && buffer_.size() >= (1u << 20))
            enviaPg(false);
    } else {
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            falhaSqlite("step");
        sqlite3_reset(stmt_);
    }
}

void CargaEmMassa::enviaPg(bool fim)
{
    if (!buffer_.empty() && PQputCopyData(pg_, buffer_.data(), int(buffer_.size())) != 1)
        throw db::DbError(-1, QStringLiteral("COPY %1: %2").arg(tabela_, QString::fromUtf8(PQerrorMessage(pg_))));
    buffer_.clear();
    if (!fim)
        return;
    aberta_ = false;
    copiando_ = false;
    if (PQputCopyEnd(pg_, nullptr) != 1)
        throw db::DbError(-1, QStringLiteral("COPY %1: %2").arg(tabela_, QString::fromUtf8(PQerrorMessage(pg_))));
    QString erro;
    while (PGresult* r = PQgetResult(pg_)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK && erro.isEmpty())
            erro = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
    }
    if (!erro.isEmpty())
        throw db::DbError(-1, QStringLiteral("COPY %1: %2").arg(tabela_, erro));
}

std::int64_t CargaEmMassa::termina()
{
    if (coluna_ != 0)
        throw db::DbError(-1, QStringLiteral("%1: a última linha não terminou.").arg(tabela_));
    if (pg_ && aberta_) {
        if (!copiando_) {
            // Another load streams: this one goes when its turn comes.
            encerrada_ = true;
            return linhas_;
        }
        enviaPg(true);
        passaAVez();
    }
    if (stmt_) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    aberta_ = false;
    return linhas_;
}

void IndicesSuspensos::suspende(const QStringList& tabelas)
{
    QStringList indices, chaves, remocoes, cargas;
    for (const QString& tabela : tabelas) {
        if (c_.engine() == db::Engine::PostgreSQL) {
            // The tables the suspended triggers keep are filled from their content once the rows are
            // in, before the indexes are built (their own indexes are dropped with those of the
            // tables listed: the list names them after their source). The plate trigrams of the
            // gate-ins go in their index's order, a trigram's rows together on the table's pages.
            if (tabela.compare(QLatin1String("CNTR_RUN_PLACA_IN_TRIGRAMAS"), Qt::CaseInsensitive) == 0)
                cargas << QStringLiteral("INSERT INTO CNTR_RUN_PLACA_IN_TRIGRAMAS (TRIGRAMA, DATA_IN, CRUN_ID, PLACA) "
                                         "SELECT TRIGRAMA, DATA_IN, CRUN_ID, PLACA FROM CNTR_RUN_PLACA_IN_TRIGRAMAS_CONTEUDO "
                                         "ORDER BY TRIGRAMA, DATA_IN DESC, CRUN_ID DESC");
            // Indexes that back no constraint (the primary keys stay), and the table's foreign keys.
            db::Leitor l = c_.le(QStringLiteral(
                                     "SELECT i.relname AS NOME, pg_get_indexdef(i.oid) AS DEF FROM pg_index x "
                                     "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
                                     "WHERE t.relname = lower(?) AND t.relnamespace = current_schema()::regnamespace "
                                     "AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = x.indexrelid) ORDER BY i.relname"),
                                 {tabela});
            while (l.proxima()) {
                remocoes << QStringLiteral("DROP INDEX %1").arg(l.texto(QStringLiteral("NOME")));
                indices << l.texto(QStringLiteral("DEF"));
            }
            db::Leitor f = c_.le(QStringLiteral("SELECT k.conname AS NOME, pg_get_constraintdef(k.oid) AS DEF FROM pg_constraint k "
                                                "JOIN pg_class t ON t.oid = k.conrelid "
                                                "WHERE t.relname = lower(?) AND t.relnamespace = current_schema()::regnamespace "
                                                "AND k.contype = 'f' ORDER BY k.conname"),
                                 {tabela});
            while (f.proxima()) {
                const QString nome = f.texto(QStringLiteral("NOME"));
                remocoes << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, nome);
                chaves << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3").arg(tabela, nome, f.texto(QStringLiteral("DEF")));
            }
            // The generator writes what the tables' triggers would (the unit's type on each visit):
            // they would only look up, row by row, tables loaded in this same transaction.
            remocoes << QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(tabela);
            chaves << QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(tabela);
        } else {
            // SQLite checks foreign keys only while the pragma is on; the generator turns it off and
            // checks the whole database once at the end. Its indexes are dropped and rebuilt first,
            // its triggers (what the PostgreSQL side disables) recreated afterwards.
            const auto suspende = [&](const char* tipo, QStringList& refaz) {
                db::Leitor l = c_.le(QStringLiteral("SELECT name AS NOME, sql AS DEF FROM sqlite_master "
                                                    "WHERE type = ? AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL ORDER BY name"),
                                     {QString::fromLatin1(tipo), tabela});
                while (l.proxima()) {
                    remocoes << QStringLiteral("DROP %1 %2").arg(QString::fromLatin1(tipo).toUpper(), l.texto(QStringLiteral("NOME")));
                    refaz << l.texto(QStringLiteral("DEF"));
                }
            };
            suspende("index", indices);
            suspende("trigger", chaves);
        }
    }
    QStringList trigramas;
    if (c_.engine() == db::Engine::SQLite) {
        // The full-text tables the dropped triggers kept (the trigram name lists) are filled again
        // from their registers once the rows are in.
        db::Leitor l = c_.le(QStringLiteral("SELECT name AS NOME FROM sqlite_master WHERE type = 'table' "
                                            "AND sql LIKE 'CREATE VIRTUAL TABLE%USING fts5%' ORDER BY name"));
        while (l.proxima()) {
            const QString nome = l.texto(QStringLiteral("NOME"));
            trigramas << QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(nome);
        }
    }
    for (const QString& r : remocoes)
        c_.execRaw(r);
    comandos_ << cargas << indices << chaves << trigramas;
}

}  // namespace qv::escala
