// Benchmark: each hostile input of the tests through "vellumix --print", as a user would
// run it; prints the exit status, wall and CPU time and the program's peak memory.
#include "childrun.h"
#include "support/hostileinputs.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vx;
using namespace vx::bench;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the generated picture is encoded with QtGui
    QTemporaryDir dir;
    if (!test::writeGeneratedHostileInputs(dir.path())) {
        std::fprintf(stderr, "cannot write the inputs\n");
        return 1;
    }
    std::printf("%-42s %6s %9s %8s %10s\n", "input", "status", "wall (s)", "CPU (s)", "peak (MB)");
    int wrong = 0;
    for (const test::HostileCase &c : test::hostileCases(VX_HOSTILE_DATA, dir.path())) {
        const ChildRun run = runProgram(QStringList{"--print"} + c.arguments +
                                        QStringList{"-o", dir.filePath("out.pdf")});
        std::printf("%-42s %6d %9.2f %8.2f %10.1f\n", qPrintable(c.name), run.status,
                    run.wallMs / 1000.0, run.cpuSeconds, run.peakKiB / 1024.0);
        wrong += run.status != c.status;
    }
    return wrong == 0 ? 0 : 1;
}
