#include "registers/Cadastros.h"
#include "reports/FormulariosRelatorios.h"
#include "shell/Formularios.h"
#include "shell/TraducaoQt.h"
#include "common/Teclado.h"
#include "shell/frmLogin.h"
#include "shell/frmPrincipal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);
    qv::instalaTraducaoQt();   // Qt's own dialogs (files, printing) in Portuguese
    qv::instalaConvencoesTeclado();

    // The forms each area offers to the menu and to the other forms.
    qv::registraFormulariosShell();
    qv::registraFormulariosCadastros();
    qv::registraFormulariosRelatorios();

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
