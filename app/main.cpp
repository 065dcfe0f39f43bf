#include "admin/FormulariosAdmin.h"
#include "containers/FormulariosContainers.h"
#include "gate/FormulariosPortaria.h"
#include "planning/Planejamento.h"
#include "pregate/FormulariosPregate.h"
#include "registers/Cadastros.h"
#include "repair/Reparo.h"
#include "reports/FormulariosRelatorios.h"
#include "reports/frmRelLacres.h"
#include "seals/Lacres.h"
#include "shell/Formularios.h"
#include "shell/TraducaoQt.h"
#include "common/Teclado.h"
#include "shell/frmLogin.h"
#include "shell/frmPrincipal.h"
#include "platform/relogio/FusoHorario.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool definida(const char* variavel)
{
    const char* v = std::getenv(variavel);
    return v && *v;
}

// Whether a window can be shown: a display (X11 or Wayland), or a platform chosen explicitly (by
// QT_QPA_PLATFORM or the -platform argument, e.g. offscreen). Without one Qt would end the program
// with its own platform-plugin error.
bool temSessaoGrafica(int argc, char** argv)
{
    if (definida("DISPLAY") || definida("WAYLAND_DISPLAY") || definida("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!temSessaoGrafica(argc, argv)) {
        std::fputs("Quorvel: não há sessão gráfica (DISPLAY e WAYLAND_DISPLAY não estão definidas).\n"
                   "O Quorvel é um programa de janelas: inicie-o numa sessão gráfica. Numa máquina sem tela,\n"
                   "inicie-o sob um servidor X virtual, por exemplo: xvfb-run ./Quorvel\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    // Local dates read without checking the zone file at every conversion, its changes followed.
    qv::relogio::acompanhaFusoDoSistema();
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);
    qv::instalaTraducaoQt();   // Qt's own dialogs (files, printing) in Portuguese
    qv::instalaConvencoesTeclado();

    // The forms each area offers to the menu and to the other forms.
    qv::registraFormulariosShell();
    qv::registraFormulariosCadastros();
    qv::registraFormulariosAdmin();
    qv::registraFormulariosContainers();
    qv::registraFormulariosPlanejamento();
    qv::registraFormulariosPortaria();
    qv::registraFormulariosPregate();
    qv::registraFormulariosReparo();
    qv::registraFormulariosRelatorios();
    qv::registraFormulariosLacres();
    qv::registraRelatoriosLacres();

    auto* login = new qv::frmLogin;
    const auto sai = [](int codigo) { QApplication::exit(codigo); };
    QObject::connect(login, &qv::frmLogin::encerrar, &app, sai);
    QObject::connect(login, &qv::frmLogin::principalAberta, &app, [&app, sai](qv::frmPrincipal* principal) {
        QObject::connect(principal, &qv::frmPrincipal::encerrar, &app, sai);
    });
    if (!login->carrega(QApplication::applicationDirPath()))
        return 1;
    login->show();
    return app.exec();
}
