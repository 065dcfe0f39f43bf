#pragma once

// The gate screens' round trip: a logged-in master clerk of depot 1, the keyboard conventions and the
// gate's forms registered; and the clerk's way to a unit, its number typed in `txtCntr` and the box left.

#include "common/Teclado.h"
#include "gate/FormulariosPortaria.h"
#include "shell/Sessao.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

namespace qv::test {

class IdaEVoltaDaPortaria : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        sessao() = Sessao{};
        sessao().UsuarioLogin = QStringLiteral("CLERK");
        sessao().DepotId = 1;
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
        registraFormulariosPortaria();
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        sessao() = Sessao{};
    }
};

inline QWidget* digitaContainer(QWidget* tela, const QString& numero)
{
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    return tela;
}

}  // namespace qv::test
