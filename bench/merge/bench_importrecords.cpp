// Records per second for reading and splitting a large import file, and the peak memory.
#include "merge/importrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace vx;

namespace {

// Peak resident memory of this process in kB, from the kernel's status file.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Records as the Merge File Editor writes them; every tenth has a two-line address.
bool writeImportFile(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 1; i <= records; ++i) {
        QByteArray line = "\"Customer " + QByteArray::number(i) + "\",\"Springfield\",";
        line += i % 10 == 0 ? "\"12 Main St\r\nApt " + QByteArray::number(i % 97) + "\","
                            : QByteArray("\"12 Main St\",");
        line += "\"\",\"\",\"IL\",\"62701\",\"\",\"A" + QByteArray::number(i) + "\"\r\n";
        if (file.write(line) != line.size())
            return false;
    }
    return file.write("\r\n") == 2;
}

struct Pass
{
    int records = 0;
    qint64 checksum = 0; // keeps the work from being optimised away
    double seconds = 0;
};

Pass run(const QString &path, bool split)
{
    Pass pass;
    LineReader reader(ImportLineEnds);
    if (!reader.open(path))
        return pass;
    QElapsedTimer timer;
    timer.start();
    while (const auto record = ReadImportRecord(reader)) {
        ++pass.records;
        if (split)
            pass.checksum += SplitImportRecord(*record)[9].size();
        else
            pass.checksum += record->size();
    }
    pass.seconds = timer.nsecsElapsed() / 1e9;
    return pass;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.txt"));
    if (!dir.isValid() || !writeImportFile(path, records)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    const qint64 baseline = peakMemoryKb();
    std::printf("import file: %d records + 1 empty, %.1f MB\n", records, QFile(path).size() / 1e6);
    for (bool split : {false, true}) {
        const Pass pass = run(path, split);
        std::printf("%-16s %7d records in %7.3f s: %10.0f records/s (checksum %lld)\n",
                    split ? "read and split:" : "read only:", pass.records, pass.seconds,
                    pass.records / pass.seconds, static_cast<long long>(pass.checksum));
    }
    std::printf("peak memory (VmHWM): %lld kB before reading, %lld kB after\n",
                static_cast<long long>(baseline), static_cast<long long>(peakMemoryKb()));
    return 0;
}
