// Records per second for reading and splitting a large import file, and for reading the
// same records from spreadsheet CSV; the peak memory of each pass, each in its own process;
// indexing both files and going straight to their last record.
#include "merge/importrecords.h"
#include "merge/importsource.h"
#include "merge/recordindex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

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

// The same records as a spreadsheet writes them: a header, quotes only where needed, LF.
bool writeCsvFile(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "Name,City,Street,Street 2,Extra,State,Zip,Note,Code\n";
    for (int i = 1; i <= records; ++i) {
        bytes += "Customer " + QByteArray::number(i) + ",Springfield,";
        bytes += i % 10 == 0 ? "\"12 Main St\nApt " + QByteArray::number(i % 97) + "\","
                             : QByteArray("12 Main St,");
        bytes += ",,IL,62701,,A" + QByteArray::number(i) + "\n";
        if (bytes.size() > (1 << 20)) {
            if (file.write(bytes) != bytes.size())
                return false;
            bytes.clear();
        }
    }
    return file.write(bytes) == bytes.size();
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

// Every record of either kind through the reader the print job uses.
Pass runSource(const QString &path, ImportFileKind kind)
{
    Pass pass;
    QElapsedTimer timer;
    timer.start();
    ImportSource source;
    if (!source.open(path, kind))
        return pass;
    while (const std::optional<ImportRecord> record = source.next()) {
        ++pass.records;
        pass.checksum += record->fields[9].size();
    }
    pass.seconds = timer.nsecsElapsed() / 1e9;
    return pass;
}

// Indexes the file, then goes to its last record and to one in the middle: the time to
// index, and to each jump.
void indexAndJump(const char *name, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    Result<RecordIndex> index = RecordIndex::build(path);
    const double indexSeconds = timer.nsecsElapsed() / 1e9;
    if (!index) {
        std::printf("%-22s cannot index: %s\n", name, qPrintable(index.error().message));
        return;
    }
    double jumps[2] = {};
    const qint64 targets[2] = {index->count(), index->count() / 2};
    for (int i = 0; i < 2; ++i) {
        timer.restart();
        const Result<ImportRecord> r = index->record(targets[i]);
        jumps[i] = timer.nsecsElapsed() / 1e6;
        if (!r)
            std::printf("%-22s record %lld: %s\n", name, static_cast<long long>(targets[i]),
                        qPrintable(r.error().message));
    }
    std::printf("%-22s %7lld records indexed in %7.3f s, peak %7lld kB; to the last record "
                "%.3f ms, to the middle %.3f ms\n",
                name, static_cast<long long>(index->count()), indexSeconds,
                static_cast<long long>(peakMemoryKb()), jumps[0], jumps[1]);
}

// Runs one pass in a child process, so that its peak memory is its own.
void inChild(const char *name, const std::function<Pass()> &work)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const Pass pass = work();
        std::printf("%-22s %7d records in %7.3f s: %10.0f records/s, peak %7lld kB (checksum "
                    "%lld)\n",
                    name, pass.records, pass.seconds, pass.records / pass.seconds,
                    static_cast<long long>(peakMemoryKb()), static_cast<long long>(pass.checksum));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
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
    const QString csv = dir.filePath(QStringLiteral("records.csv"));
    if (!writeCsvFile(csv, records)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(csv));
        return 1;
    }
    std::printf("import file: %d records + 1 empty, %.1f MB; CSV: %.1f MB\n", records,
                QFile(path).size() / 1e6, QFile(csv).size() / 1e6);
    std::printf("peak memory before reading: %lld kB\n", static_cast<long long>(peakMemoryKb()));
    inChild("read only:", [&] { return run(path, false); });
    inChild("read and split:", [&] { return run(path, true); });
    inChild("text import records:", [&] { return runSource(path, ImportFileKind::TextImport); });
    inChild("CSV records:", [&] { return runSource(csv, ImportFileKind::Delimited); });
    std::fflush(stdout);
    for (const auto &[name, file] : {std::pair{"text import index:", path}, std::pair{"CSV index:", csv}}) {
        if (const pid_t pid = fork(); pid == 0) {
            indexAndJump(name, file);
            std::fflush(stdout);
            _exit(0);
        } else {
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }
    return 0;
}
