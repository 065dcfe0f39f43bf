#include "support/BancoDeTeste.h"

#include "platform/db/Migrations.h"
#include "shell/Sessao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <cerrno>

namespace qv::test {

namespace {

QString hashDasMigracoes()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const auto& m : db::migracoesEmbutidas()) {
        h.addData(m.nome.toUtf8());
        h.addData(m.sql.toUtf8());
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

// Migrating a database for every test costs more than copying one: the first test process builds a
// migrated SQLite file per schema version (keyed by the migrations' text) and the others copy it.
QString modeloSqlite()
{
    const auto ms = db::migracoesEmbutidas();
    const QString modelo = QDir(QDir::tempPath()).filePath(QStringLiteral("quorvel-teste-%1.db").arg(hashDasMigracoes()));
    if (QFile::exists(modelo))
        return modelo;
    const QString temp = modelo + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate());
    {
        db::ConnectionSettings s;
        s.engine = db::Engine::SQLite;
        s.arquivo = temp;
        auto c = db::Connection::open(s);
        db::aplicaMigracoes(*c, ms);
    }
    if (!QFile::rename(temp, modelo))  // another process won the race: use its file
        QFile::remove(temp);
    return modelo;
}

}  // namespace

QString servidorDeTeste()
{
    return QString::fromLocal8Bit(qgetenv("QUORVEL_TEST_PG")).trimmed();
}

namespace {

// PostgreSQL: the schema is migrated once into a template database per schema version; every test then
// gets a copy of it (CREATE DATABASE ... TEMPLATE), far faster than migrating each time.
QString modeloPostgres(const db::ConnectionSettings& servidor)
{
    const QString modelo = QStringLiteral("quorvel_modelo_%1").arg(hashDasMigracoes());
    auto m = db::Connection::open(servidor);
    const auto existe = [&] {
        return m->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {modelo}).toInt() > 0;
    };
    if (existe())
        return modelo;
    // One process builds it; the others wait on the lock and then find it.
    m->exec(QStringLiteral("SELECT pg_advisory_lock(?)"), {qint64(0x51756f72)});
    try {
        if (!existe()) {
            const QString temp = modelo + QStringLiteral("_em_construcao");
            m->execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(temp));
            m->execRaw(QStringLiteral("CREATE DATABASE %1").arg(temp));
            {
                auto s = servidor;
                s.banco = temp;
                auto c = db::Connection::open(s);
                db::aplicaMigracoes(*c, db::migracoesEmbutidas());
            }
            m->execRaw(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(temp, modelo));
        }
    } catch (...) {
        m->exec(QStringLiteral("SELECT pg_advisory_unlock(?)"), {qint64(0x51756f72)});
        throw;
    }
    m->exec(QStringLiteral("SELECT pg_advisory_unlock(?)"), {qint64(0x51756f72)});
    return modelo;
}

// A test process that crashed or was killed (timeout, Ctrl-C) never drops its database; on a server of
// this machine, drop those of processes that no longer exist, once per process, so that repeated runs
// do not fill the disk. The name carries the creating process id.
void limpaBancosOrfaos(db::Connection& m, const db::ConnectionSettings& servidor)
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    if (servidor.servidor != QLatin1String("127.0.0.1") && servidor.servidor != QLatin1String("localhost"))
        return;
    static const QRegularExpression nome(QStringLiteral("^quorvel_t_([0-9]+)_[0-9a-f]+$"));
    QStringList bancos;
    auto q = m.exec(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE 'quorvel_t_%'"));
    while (q.next())
        bancos << q.value(0).toString();
    for (const QString& banco : bancos) {
        const auto r = nome.match(banco);
        if (!r.hasMatch())
            continue;
        const pid_t pid = static_cast<pid_t>(r.captured(1).toLongLong());
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        try {
            m.execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        } catch (const db::DbError&) {
            // another process swept it first
        }
    }
}

}  // namespace

std::unique_ptr<BancoDeTeste> BancoDeTeste::cria(db::Engine engine, bool comEsquema)
{
    std::unique_ptr<BancoDeTeste> b(new BancoDeTeste);
    if (engine == db::Engine::SQLite) {
        b->pasta_ = std::make_unique<QTemporaryDir>();
        b->parametros_.engine = db::Engine::SQLite;
        b->parametros_.arquivo = b->pasta_->filePath(QStringLiteral("teste.db"));
        if (comEsquema && !QFile::copy(modeloSqlite(), b->parametros_.arquivo))
            throw db::DbError(-1, QStringLiteral("não foi possível copiar o banco modelo"));
        QFile(b->parametros_.arquivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
        const QString texto = servidorDeTeste();
        if (texto.isEmpty())
            return nullptr;
        const db::ConnectionSettings servidor = db::parametrosPostgres(texto);
        b->servidor_ = servidor;
        b->banco_ = QStringLiteral("quorvel_t_%1_%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 0, 16);
        const QString modelo = comEsquema ? modeloPostgres(servidor) : QString();
        {
            auto m = db::Connection::open(servidor);
            limpaBancosOrfaos(*m, servidor);
            if (modelo.isEmpty())
                m->execRaw(QStringLiteral("CREATE DATABASE %1").arg(b->banco_));
            else
                m->execRaw(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(b->banco_, modelo));
        }
        b->parametros_ = servidor;
        b->parametros_.banco = b->banco_;
    }
    b->conexao_ = db::Connection::open(b->parametros_);
    return b;
}

BancoDeTeste::~BancoDeTeste()
{
    conexao_.reset();
    if (!banco_.isEmpty()) {
        try {
            auto c = db::Connection::open(servidor_);
            c->execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco_));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "banco de teste %s não apagado: %s\n", qPrintable(banco_), e.what());
        } catch (...) {
            std::fprintf(stderr, "banco de teste %s não apagado\n", qPrintable(banco_));
        }
    }
}

std::unique_ptr<db::Connection> BancoDeTeste::outraConexao() const
{
    return db::Connection::open(parametros_);
}

void TesteBanco::SetUp()
{
    banco_ = BancoDeTeste::cria(GetParam(), comEsquema);
    if (!banco_)
        GTEST_SKIP() << "sem servidor PostgreSQL de teste (QUORVEL_TEST_PG)";
    if (comEsquema && comConfiguracao)
        banco_->conexao().exec(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_INTERCAMBIO) VALUES (0)"));
    usaBanco(&banco_->conexao());
}

void TesteBanco::TearDown()
{
    usaBanco(nullptr);
    banco_.reset();
}

std::string nomeDoMotor(const ::testing::TestParamInfo<db::Engine>& info)
{
    return info.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

QStringList TesteBanco::linhasDoLog() const
{
    QStringList r;
    auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK ORDER BY LOGS_ID"));
    while (q.next())
        r << QStringLiteral("%1|%2|%3|%4|%5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                  q.value(3).toString(), q.value(4).toString());
    return r;
}

}  // namespace qv::test
