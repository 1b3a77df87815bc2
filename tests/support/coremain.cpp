// The entry point of a test program for code without windows.
#include "support/testrunner.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    vx::test::prepareTestPlatform();
    QGuiApplication app(argc, argv);
    return vx::test::runAll(argc, argv);
}
