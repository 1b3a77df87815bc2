// The entry point of a test program that drives windows.
#include "support/testrunner.h"

#include <QApplication>

int main(int argc, char **argv)
{
    vx::test::prepareTestPlatform();
    QApplication app(argc, argv);
    return vx::test::runAll(argc, argv);
}
