#include "gate/manutencao/FormCorrecao.h"

#include "common/Ampulheta.h"
#include "gate/manutencao/frmManut.h"
#include "shell/frmPrincipal.h"

namespace qv::manutencao {

FormCorrecao::FormCorrecao(qint64 crunId, QString numero, QWidget* pai)
    : QWidget(pai), crunId_(crunId), numero_(std::move(numero))
{
}

void FormCorrecao::atualizaListaDeVisitas()
{
    frmPrincipal* p = principal();
    if (!p)
        return;
    if (auto* lista = qobject_cast<frmManut*>(p->formularioAberto(QStringLiteral("frmManut")))) {
        lista->Mostra_Grid();
        lista->Lista_Grid();
    }
}

bool FormCorrecao::reprocessaEdi(const QString& pergunta, const QList<dados::CarimboEdi>& carimbos,
                                 const std::function<void(db::Connection&)>& tambem)
{
    if (!pergunta.isEmpty() && !qv::pergunta(pergunta))
        return false;
    bool achou = false;
    const bool gravou = gravaNoBanco([&](db::Connection& c) {
        achou = dados::carimbaEdi(c, crunId_, carimbos);
        if (!achou)
            return;
        if (tambem)
            tambem(c);
    });
    if (gravou && !achou) {
        aviso(dados::kVisitaCorrigidaNaoExiste);
        return false;
    }
    return gravou && achou;
}

bool FormCorrecao::gravaNaVisita(const std::function<void(db::Connection&)>& escreve)
{
    return Gravacao(this).grava(escreve).executa();
}

}  // namespace qv::manutencao
