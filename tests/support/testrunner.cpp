// Runs every registered test class and adds up their failures.
#include "support/testrunner.h"

#include "objects/edithistory.h"

#include <QGuiApplication>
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

void failOnUnnamedChangesToTheForm()
{
    setUnnamedChangeHandler([] {
        if (settingUpDepth == 0)
            QTest::qFail("a change to the form outside a named step", __FILE__, __LINE__);
    });
}

void prepareTestPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

int runAll(int argc, char **argv)
{
    int failures = 0;
    // VX_TEST_CLASS=Name runs one class alone, with the usual test function arguments;
    // "A,B" runs those classes, "!A,B" every class but those (so that one program can be
    // several test entries that run side by side).
    QString chosen = qEnvironmentVariable("VX_TEST_CLASS");
    const bool allBut = chosen.startsWith(u'!');
    if (allBut)
        chosen.remove(0, 1);
    const QStringList names = chosen.split(u',', Qt::SkipEmptyParts);
    failOnUnnamedChangesToTheForm();
    for (auto &[name, factory] : registry()) {
        if (!names.isEmpty() && names.contains(QLatin1String(name)) == allBut)
            continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}

} // namespace vx::test
