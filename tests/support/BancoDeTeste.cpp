#include "support/BancoDeTeste.h"

#include "platform/db/Migrations.h"
#include "shell/Sessao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace qv::test {

namespace {

// Migrating a database for every test costs more than copying one: the first test process builds a
// migrated SQLite file per schema version (keyed by the migrations' text) and the others copy it.
QString modeloSqlite()
{
    const auto ms = db::migracoesEmbutidas();
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const auto& m : ms) {
        h.addData(m.nome.toUtf8());
        h.addData(m.sql.toUtf8());
    }
    const QString modelo = QDir(QDir::tempPath())
                               .filePath(QStringLiteral("quorvel-teste-%1.db").arg(QString::fromLatin1(h.result().toHex().left(16))));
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

db::ConnectionSettings parametrosDoServidor(const QString& texto)
{
    db::ConnectionSettings s;
    s.engine = db::Engine::PostgreSQL;
    const QStringList partes = texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& p : partes) {
        const int i = p.indexOf(QLatin1Char('='));
        if (i < 0)
            continue;
        const QString k = p.left(i), v = p.mid(i + 1);
        if (k == QLatin1String("host"))
            s.servidor = v;
        else if (k == QLatin1String("port"))
            s.porta = v.toInt();
        else if (k == QLatin1String("dbname"))
            s.banco = v;
        else if (k == QLatin1String("user"))
            s.usuario = v;
        else if (k == QLatin1String("password"))
            s.senha = v;
    }
    return s;
}

}  // namespace

QString servidorDeTeste()
{
    return QString::fromLocal8Bit(qgetenv("QUORVEL_TEST_PG")).trimmed();
}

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
        b->parametros_ = parametrosDoServidor(texto);
        b->esquema_ = QStringLiteral("t_%1_%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 0, 16);
        {
            auto c = db::Connection::open(b->parametros_);
            c->execRaw(QStringLiteral("CREATE SCHEMA %1").arg(b->esquema_));
        }
        b->parametros_.esquema = b->esquema_;
    }
    auto c = db::Connection::open(b->parametros_);
    if (comEsquema && engine == db::Engine::PostgreSQL)
        db::aplicaMigracoes(*c, db::migracoesEmbutidas());
    b->conexao_ = std::move(c);
    return b;
}

BancoDeTeste::~BancoDeTeste()
{
    conexao_.reset();
    if (!esquema_.isEmpty()) {
        try {
            auto s = parametros_;
            s.esquema.clear();
            auto c = db::Connection::open(s);
            c->execRaw(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(esquema_));
        } catch (...) {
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

}  // namespace qv::test
