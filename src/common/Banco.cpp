/*
 * Holds the connection behind banco() as a plain pointer, apart from the holder that owns it, so
 * usaBanco() can switch to a borrowed connection without closing the owned one.
 */
#include "common/Banco.h"

namespace qv {

namespace {
std::unique_ptr<db::Connection>& dono()
{
    static std::unique_ptr<db::Connection> c;
    return c;
}
db::Connection* g_atual = nullptr;
}  // namespace

db::Connection& banco()
{
    if (!g_atual)
        throw db::DbError(-1, QStringLiteral("Sem conexão com o banco de dados."), {}, {}, db::TipoErro::Conexao);
    return *g_atual;
}

bool temBanco()
{
    return g_atual != nullptr;
}

void defineBanco(std::unique_ptr<db::Connection> c)
{
    // Cleared first, so that while the old connection is being destroyed banco() throws instead of
    // returning it.
    g_atual = nullptr;
    dono() = std::move(c);
    g_atual = dono().get();
}

void usaBanco(db::Connection* c)
{
    g_atual = c;
}

}  // namespace qv
