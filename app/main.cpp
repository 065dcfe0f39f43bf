#include "shell/Teclado.h"
#include "shell/frmLogin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false);
    qv::instalaConvencoesTeclado();

    auto* login = new qv::frmLogin;
    QObject::connect(login, &qv::frmLogin::encerrar, &app, [](int codigo) { QApplication::exit(codigo); });
    if (!login->carrega(QApplication::applicationDirPath()))
        return 1;
    login->show();
    return app.exec();
}
