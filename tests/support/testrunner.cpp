// Runs every registered test class and adds up their failures.
#include "support/testrunner.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

namespace vx::test {
namespace {
std::vector<std::pair<const char *, Factory>> &registry()
{
    static std::vector<std::pair<const char *, Factory>> tests;
    return tests;
}
} // namespace

int registerTest(const char *name, Factory factory)
{
    registry().emplace_back(name, std::move(factory));
    return int(registry().size());
}

int runAll(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int failures = 0;
    for (auto &[name, factory] : registry()) {
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}

} // namespace vx::test

int main(int argc, char **argv) { return vx::test::runAll(argc, argv); }
