// The seal boxes of the seal control screen (frmControleLacres, "Dados do Lacre") through the round trip
// of a stored row (tests/support/IdaEVolta.h): a box opened from the box list and changed with Alterar.

#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "registers/GradeLista.h"
#include "seals/frmControleLacres.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

namespace qv::test {
namespace {

class IdaEVoltaLacres : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        Sessao& s = sessao();
        s.DepotId = 1;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        repasse().ArmadorLacresId = 3;
        repasse().ArmadorLacresCodigo = QStringLiteral("MSC");
        repasse().ArmadorLacresNome = QStringLiteral("MEDITERRANEAN SHIPPING");
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        sessao() = Sessao{};
        repasse() = Repasse{};
    }
};

LinhasIdaEVolta semeiaCaixasDeLacres(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE) VALUES (3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A')"));
    const auto caixa = [&](const QString& ref, const QString& contato, const QDate& criacao, const QString& letras) {
        const qint64 id = c.scalar(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_CONTATO, ALC_LACRE_LETRA, "
                                                  "ALC_DT_CRIACAO) VALUES (3, 1, ?, ?, ?, ?) RETURNING ALC_ID"),
                                   {ref, contato, letras, criacao})
                              .toLongLong();
        // One seal in stock, so the box is listed.
        c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, 1, 1)"),
               {id, letras + QStringLiteral("0001")});
        return id;
    };
    LinhasIdaEVolta l;
    // A: an apostrophe and accents (upper case: the change upper-cases both texts), a user name that
    // starts with blanks (kept), a date at midnight.
    l.a = caixa(QStringLiteral("CX'01 ÁGUA"), QStringLiteral("  JOSÉ D'ÁVILA"), QDate(2026, 1, 5), QStringLiteral("AB"));
    l.b = caixa(QStringLiteral("CX02"), QStringLiteral("ANA"), QDate(2026, 2, 10), QStringLiteral("ZZ"));
    return l;
}

QWidget* mostraCaixaDeLacres(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget*)
{
    auto* f = qobject_cast<frmControleLacres*>(tela);
    reg::GradeLista* g = f->grdLacresDados;
    for (int i = 0; i < g->quantidade(); ++i)
        if (g->linhas().at(i).value(QStringLiteral("ALC_ID")).toLongLong() == id) {
            duploClique(g, i, 1);
            break;
        }
    processa();
    f->tabLacres->setCurrentIndex(0);
    processa();
    return f;
}

const TelaIdaEVolta kTelasLacres[] = {
    {.nome = "CaixaDeLacres",
     .tabela = QStringLiteral("ARMADOR_LACRE"),
     .campoId = QStringLiteral("ALC_ID"),
     .colunas = {QStringLiteral("ALC_DT_CRIACAO"), QStringLiteral("ALC_CONTATO"), QStringLiteral("ALC_REF"), QStringLiteral("ARM_ID"),
                 QStringLiteral("DEPOT_ID"), QStringLiteral("ALC_LACRE_LETRA")},
     .semeia = semeiaCaixasDeLacres,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new frmControleLacres;
         mostra(f);
         processa();
         return f;
     },
     .mostra = mostraCaixaDeLacres,
     .grava = [](ContextoIdaEVolta&, QWidget* ed) { clica(ed, QStringLiteral("cmdAlterarLacre")); },
     .fecha = [](QWidget* tela, QWidget*) { delete tela; },
     .caixas = {{.caixa = QStringLiteral("rozDtCriacao"),
                 .coluna = QStringLiteral("ALC_DT_CRIACAO"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 // A date that is none is told on leaving the box, which then shows today's date: that
                 // is what the change stores.
                 .esperado = [](const QString& t) -> QVariant {
                     return t == QLatin1String("15/03/2026") ? QDate(2026, 3, 15) : QDate::currentDate();
                 },
                 .digita =
                     [](QWidget* ed, const QString& t) {
                         digita(ed, QStringLiteral("rozDtCriacao"), QString(t).remove(QLatin1Char('/')));
                         tecla(ed, QStringLiteral("rozDtCriacao"), Qt::Key_Tab);
                     }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ARMADOR_LACRE SET ALC_CONTATO = 'OUTRO' WHERE ALC_ID = ?"), {a}); },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM ARMADOR_LACRE_ITEM WHERE ALC_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {a});
         },
     .semMarcador = {QStringLiteral("ARM_ID"), QStringLiteral("DEPOT_ID")},
     // A box whose creation date is empty does not open from the list, and the change asks for the
     // reference, the user and a valid date.
     .exigidas = {QStringLiteral("ALC_DT_CRIACAO"), QStringLiteral("ALC_REF"), QStringLiteral("ALC_CONTATO")}},
};

QV_IDA_E_VOLTA(IdaEVoltaLacres)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaLacres)
INSTANTIATE_TEST_SUITE_P(Lacres, IdaEVoltaLacres, combinaIdaEVolta(kTelasLacres), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
