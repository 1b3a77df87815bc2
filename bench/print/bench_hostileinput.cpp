// Benchmark: each hostile input of the tests through "vellumix --print", as a user would
// run it; prints the exit status, wall and CPU time and the program's peak memory.
#include "childrun.h"
#include "support/hostileinputs.h"

#include <QFile>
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
    // Too large for the tests: a 207 MB spreadsheet file with no line break, and the same
    // bytes as a text import file, printed and checked; what a record cannot use is read
    // over, not kept.
    const QByteArray chunk = QByteArray("abcdefgh,").repeated(100000);
    for (const char *name : {"row.csv", "row.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 230; ++i)
            file.write(chunk);
    }
    const QString form = dir.filePath("row.frm");
    if (!test::hostile::write(form, test::hostile::formHeader() + "*TEXT*\r\n1\r\n*Import*[1]\r\n" +
                                         test::hostile::textProperties(false)))
        return 1;
    for (const char *name : {"row.csv", "row.txt"}) {
        const QString row = dir.filePath(QString::fromLatin1(name));
        for (const bool check : {false, true}) {
            const QStringList arguments =
                check ? QStringList{"--check", form, "-i", row}
                      : QStringList{"--print", form, "-i", row, "-o", dir.filePath("out.pdf")};
            const ChildRun run = runProgram(arguments);
            const QString label =
                QStringLiteral("a 207 MB line in %1%2").arg(name, check ? ", checked" : "");
            std::printf("%-42s %6d %9.2f %8.2f %10.1f\n", qPrintable(label), run.status,
                        run.wallMs / 1000.0, run.cpuSeconds, run.peakKiB / 1024.0);
            wrong += run.status != 0;
        }
    }
    return wrong == 0 ? 0 : 1;
}
