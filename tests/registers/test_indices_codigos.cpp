// The repair code registers' grids read only by index: every order a heading offers, every search box,
// and the reposition on an id, over the rows still in use, on both engines.
#include "registers/frmCompo.h"
#include "registers/frmCondi.h"
#include "registers/frmDamage.h"
#include "registers/frmLocAvarias.h"
#include "registers/frmMaterial.h"
#include "registers/frmRepair.h"
#include "registers/frmServicos.h"
#include "registers/frmUnidades.h"
#include "registers/ModeloNavegacao.h"
#include "support/BancoDeTeste.h"
#include "support/Planos.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

class IndicesDosCodigos : public TesteDePlanos {};

TEST_P(IndicesDosCodigos, EveryOrderSearchAndPositionOfEveryList)
{
    const QList<DefinicaoNavegacao> registros{
        definicaoNavegacao(listaMateriais()), definicaoNavegacao(listaUnidades()),   definicaoNavegacao(listaComponentes()),
        definicaoNavegacao(listaLocaisAvarias()), definicaoNavegacao(listaAvarias()), definicaoNavegacao(listaReparos()),
        definicaoNavegacao(listaCondicoes()), definicaoNavegacao(listaServicos())};
    if (GetParam() == db::Engine::PostgreSQL) {
        // Enough rows (two-letter codes fit every list) for the planner to weigh its choices, a tenth of
        // them deactivated; then no whole-table pass allowed.
        for (const DefinicaoNavegacao& d : registros)
            db().execRaw(QStringLiteral("INSERT INTO %1 (%2, %3, %4) SELECT chr(97 + g / 26 % 26) || chr(97 + g % 26), "
                                        "'N' || (g * 7919 % 1009), CASE WHEN g % 10 = 0 THEN 'T' END FROM generate_series(0, 599) g")
                             .arg(d.tabela, d.colunas.at(1).expressao, d.colunas.at(2).expressao, d.filtro.section(QLatin1Char(' '), 0, 0)));
        db().execRaw(QStringLiteral("ANALYZE"));
        db().execRaw(QStringLiteral("SET enable_seqscan = off"));
    }
    using L = ModeloNavegacao::Leitura;
    const QString n = QString::number(ModeloNavegacao::kLinhasPorBloco);
    for (const DefinicaoNavegacao& d : registros) {
        SCOPED_TRACE(d.nome.toStdString());
        ModeloNavegacao m(&db(), d.tabela, d.campoId, d.filtro, d.colunas, d.colunaOrdem);
        for (int ordem = 0; ordem < d.colunas.size(); ++ordem) {
            SCOPED_TRACE(ordem);
            m.ordenaPor(ordem);
            // Ordered by the id itself, a block reads on from the id alone.
            const bool porId = m.sqlBloco(L::depois, true).count(QLatin1Char('?')) == 2;
            const QString k = ordem == 0 ? QStringLiteral("7") : QStringLiteral("'K'");
            confereBloco(m.sqlBloco(L::inicio), {n}, false);
            confereBloco(m.sqlBloco(L::fim), {n}, false);
            for (L l : {L::depois, L::aPartir, L::antes}) {
                if (porId) {
                    confereBloco(m.sqlBloco(l), {QStringLiteral("7"), n}, true);
                } else {
                    confereBloco(m.sqlBloco(l, true), {k, QStringLiteral("7"), n}, true);
                    confereBloco(m.sqlBloco(l, false), {k, n}, true);
                }
            }
            confereFaixa(m.sqlChaveDoId(), {QStringLiteral("7")});
            for (const CaixaProcura& cp : d.procuras)
                confereFaixa(m.sqlProcura(m.coluna(cp.campo)), {QStringLiteral("'K'"), QStringLiteral("'L'")});
        }
    }
}

QV_NOS_DOIS_BANCOS(IndicesDosCodigos);

}  // namespace
