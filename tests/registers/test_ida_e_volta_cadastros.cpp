// The registers' edit forms through the round trip of a stored row (tests/support/IdaEVolta.h).

#include "registers/FrmPorto.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "shell/Sessao.h"

#include <QPushButton>

namespace qv::test {
namespace {

class IdaEVoltaCadastros : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("TESTE");
    }
};

// A browse form, and the row a search box finds opened with Alterar (the edit form shown before is
// closed with Sair first).
std::function<QWidget*(ContextoIdaEVolta&, QWidget*, qint64, QWidget*)> alteraPelaProcura(QString caixa, QString sql)
{
    return [caixa, sql](ContextoIdaEVolta& ctx, QWidget* tela, qint64 id, QWidget* anterior) -> QWidget* {
        if (anterior)
            clica(anterior, QStringLiteral("cmdSair"));
        processa();
        auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
        digita(nav, caixa, ctx.c.scalar(sql, {id}).toString());
        foca(nav, nav->definicao().grade);
        clica(nav, QStringLiteral("cmdAlterar"));
        QWidget* e = nav->edicao();
        if (e)
            mostra(e);
        return e;
    };
}

void fechaCadastro(QWidget* tela, QWidget* editor)
{
    delete editor;
    delete tela;
}

const TelaIdaEVolta kTelasCadastros[] = {
    {.nome = "Portos",
     .tabela = QStringLiteral("PORTOS"),
     .campoId = QStringLiteral("PORT_ID"),
     .colunas = {QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME")},
     .semeia =
         [](ContextoIdaEVolta& x) {
             LinhasIdaEVolta l;
             l.a = x.c.scalar(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID")).toLongLong();
             l.b = x.c.scalar(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIO', 'RIO DE JANEIRO') RETURNING PORT_ID")).toLongLong();
             return l;
         },
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new FrmPorto; mostra(f); return f; },
     .mostra = alteraPelaProcura(QStringLiteral("txtCodigo"), QStringLiteral("SELECT PORT_CODE FROM PORTOS WHERE PORT_ID = ?")),
     .fecha = fechaCadastro,
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE PORTOS SET PORT_NOME = 'SANTOS NOVO' WHERE PORT_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM PORTOS WHERE PORT_ID = ?"), {a}); }},
};

QV_IDA_E_VOLTA(IdaEVoltaCadastros)
INSTANTIATE_TEST_SUITE_P(Cadastros, IdaEVoltaCadastros, combinaIdaEVolta(kTelasCadastros), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
