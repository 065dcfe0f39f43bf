#include "platform/relogio/FusoHorario.h"
#include "support/TelaX.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qv::test::x::iniciaServidorSePedido();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // As the program does: the zone file read once, its changes followed.
    qv::relogio::acompanhaFusoDoSistema();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
