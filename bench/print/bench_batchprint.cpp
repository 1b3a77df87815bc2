// Benchmark: 1,000 and 10,000 import records (or the counts given as arguments), from a
// text import file and from the same records as spreadsheet CSV, merged onto Small Labels
// and written to a PDF by "vellumix --print"; prints labels per second, wall time and the
// program's peak memory. Then the same counts of labels with one QR code each from a CSV
// file, against the same labels with a Code 39 bar code. Each merge is set against the Qt
// floor: the time Qt itself takes to draw the same primitives (one sheet's, as the job draws
// them, on as many pages) into a PDF, in this process.
// Last, one process against --jobs 2 (slices side by side, joined) for 20,000 and 100,000
// records, and one process on labels of only the shared floor program's primitives (a box,
// three texts and a Code 39), side by side with that program (drawing them with QPdfWriter
// alone) when VELLUMIX_FLOOR names it.
#include "benchforms.h"
#include "childrun.h"
#include "formfile/formfilereader.h"
#include "print/batchprint.h"
#include "print/pagetarget.h"
#include "print/pdfpagetarget.h"
#include "print/printjob.h"
#include "recordingtarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using namespace vx;
using namespace vx::bench;

namespace {

// The same records as a spreadsheet exports them: a header line, quotes only where a
// field holds a comma, LF line ends.
bool writeCsvFile(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "Name,Street,City,Zip\n";
    for (int n = 1; n <= records; ++n) {
        bytes += "Customer " + QByteArray::number(n) + "," + QByteArray::number(n % 900 + 1)
            + " Market Street,\"Springfield, IL\"," + QByteArray::number(62701 + n % 97) + "-"
            + QByteArray::number(1000 + n % 8999) + "\n";
        if (bytes.size() > (1 << 20)) {
            file.write(bytes);
            bytes.clear();
        }
    }
    file.write(bytes);
    return true;
}

// One code a record: a serial that Code 39 and QR both encode.
bool writeCodeFile(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "Code\n";
    for (int n = 1; n <= records; ++n)
        bytes += "VX-" + QByteArray::number(n).rightJustified(6, '0') + "\n";
    return file.write(bytes) == bytes.size();
}

// The Qt floor: the first sheet of the job recorded as primitives (texts, rectangles, lines,
// shapes), then drawn again into a PDF on as many pages as the job prints. Seconds, or -1.
double floorSeconds(const QString &form, const QString &import, int pages, const QString &pdf)
{
    FormDocument document;
    if (!ReadFormFile(document, form))
        return -1;
    QString messages;
    QTextStream stream(&messages);
    StreamPrompts prompts(stream);
    test::RecordingTarget sheet({12240, 15840}, {360, 360});
    PrintControls controls;
    controls.Filepanel = import;
    controls.Sheets = QStringLiteral("1");
    PrintJob job(document, prompts);
    if (job.run(controls, sheet) != PrintOutcome::Printed || sheet.pages.isEmpty())
        return -1;
    const QList<test::DrawnOp> ops = sheet.pages.first();

    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    const int dpi = PdfPageTarget::DefaultResolution; // as the program writes its PDF
    writer.setResolution(dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        setTwipsTransform(painter, dpi, {360, 360});
        for (const test::DrawnOp &op : ops) {
            painter.setPen(op.pen);
            painter.setBrush(op.brush);
            switch (op.kind) {
            case test::DrawnOp::Text:
                painter.setFont(op.font);
                painter.drawText(op.at, op.text);
                break;
            case test::DrawnOp::Rect:
            case test::DrawnOp::Path:
                painter.drawRect(op.rect);
                break;
            case test::DrawnOp::Ellipse:
                painter.drawEllipse(op.rect);
                break;
            case test::DrawnOp::Line:
                painter.drawLine(op.line);
                break;
            case test::DrawnOp::Image:
                painter.drawImage(op.rect, op.image);
                break;
            }
        }
    }
    painter.end();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the form writer's text sizes
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("smalllabels.frm"));
    if (!writeForm(form)) {
        std::fprintf(stderr, "cannot write the form\n");
        return 1;
    }
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {1000, 10000};
    std::printf("%-5s %-8s %6s %9s %8s %10s %11s %9s %9s %6s\n", "file", "records", "sheets",
                "wall (s)", "CPU (s)", "labels/s", "peak (MB)", "PDF (MB)", "floor (s)", "ratio");
    for (const int records : counts)
    for (const bool csv : {false, true}) {
        const QString import = dir.filePath(
            QStringLiteral("records-%1.%2").arg(records).arg(csv ? "csv" : "txt"));
        const QString pdf = dir.filePath(QStringLiteral("labels-%1.pdf").arg(records));
        if (!(csv ? writeCsvFile(import, records) : writeImportFile(import, records)))
            return 1;
        const ChildRun run = runProgram({QStringLiteral("--print"), form, QStringLiteral("-i"),
                                         import, QStringLiteral("-o"), pdf,
                                         QStringLiteral("--paper"), QStringLiteral("letter"),
                                         QStringLiteral("--jobs"), QStringLiteral("1")});
        if (run.status != 0) {
            std::fprintf(stderr, "vellumix exited with %d\n", run.status);
            return 1;
        }
        const double seconds = run.wallMs / 1000.0;
        const int sheets = (records + 29) / 30;
        const double floor = floorSeconds(form, import, sheets, dir.filePath("floor.pdf"));
        std::printf("%-5s %-8d %6d %9.2f %8.2f %10.0f %11.1f %9.1f %9.2f %6.2f\n",
                    csv ? "csv" : "text", records, sheets, seconds, run.cpuSeconds,
                    records / seconds, run.peakKiB / 1024.0,
                    QFileInfo(pdf).size() / (1024.0 * 1024.0), floor, seconds / floor);
    }

    // The cores: one process, two in slices, one on the floor's own labels, and the shared
    // floor for the same records.
    const QByteArray floorProgram = qgetenv("VELLUMIX_FLOOR");
    const QString floorForm = dir.filePath(QStringLiteral("floorlabels.frm"));
    if (!writeFloorForm(floorForm)) {
        std::fprintf(stderr, "cannot write the floor's form\n");
        return 1;
    }
    std::printf("\n%-8s %-10s %9s %8s %11s %9s %9s\n", "records", "run", "wall (s)", "CPU (s)",
                "peak (MB)", "vs one", "vs floor");
    const QList<int> large = argc > 1 ? counts : QList<int>{20000, 100000};
    for (const int records : large) {
        const QString import = dir.filePath(QStringLiteral("cores-%1.txt").arg(records));
        if (!writeImportFile(import, records))
            return 1;
        double floor = 0;
        if (!floorProgram.isEmpty()) {
            const ChildRun f = runProgram({QString::number(records), dir.filePath("floor.pdf")},
                                          floorProgram);
            floor = f.status == 0 ? f.wallMs / 1000.0 : 0;
        }
        double one = 0;
        for (const char *jobs : {"1", "2"}) {
            const ChildRun run = runProgram({QStringLiteral("--print"), form, QStringLiteral("-i"),
                                             import, QStringLiteral("-o"),
                                             dir.filePath(QStringLiteral("cores.pdf")),
                                             QStringLiteral("--paper"), QStringLiteral("letter"),
                                             QStringLiteral("--jobs"), QLatin1String(jobs)});
            if (run.status != 0) {
                std::fprintf(stderr, "vellumix --jobs %s exited with %d\n", jobs, run.status);
                return 1;
            }
            const double seconds = run.wallMs / 1000.0;
            if (one == 0)
                one = seconds;
            std::printf("%-8d %-10s %9.2f %8.2f %11.1f %9.2f %9.2f\n", records,
                        jobs[0] == '1' ? "one" : "--jobs 2", seconds, run.cpuSeconds,
                        run.peakKiB / 1024.0, seconds / one, floor > 0 ? seconds / floor : 0.0);
        }
        // One process on labels of the floor's primitives alone: what the two programs'
        // times are worth side by side, the PostNET code and crop marks set aside.
        const ChildRun same = runProgram({QStringLiteral("--print"), floorForm,
                                          QStringLiteral("-i"), import, QStringLiteral("-o"),
                                          dir.filePath(QStringLiteral("cores.pdf")),
                                          QStringLiteral("--paper"), QStringLiteral("letter"),
                                          QStringLiteral("--jobs"), QStringLiteral("1")});
        if (same.status != 0) {
            std::fprintf(stderr, "vellumix on the floor's labels exited with %d\n", same.status);
            return 1;
        }
        std::printf("%-8d %-10s %9.2f %8.2f %11.1f %9.2f %9.2f\n", records, "floor's",
                    same.wallMs / 1000.0, same.cpuSeconds, same.peakKiB / 1024.0,
                    same.wallMs / 1000.0 / one, floor > 0 ? same.wallMs / 1000.0 / floor : 0.0);
        if (floor > 0)
            std::printf("%-8d %-10s %9.2f\n", records, "floor", floor);
    }

    std::printf("\n%-8s %-8s %9s %8s %10s %11s %9s\n", "code", "records", "wall (s)", "CPU (s)",
                "labels/s", "peak (MB)", "PDF (MB)");
    for (const int records : counts) {
        const QString import = dir.filePath(QStringLiteral("codes-%1.csv").arg(records));
        if (!writeCodeFile(import, records))
            return 1;
        for (const char *tag : {"barcode", "qrcode:M"}) {
            const QString codeForm = dir.filePath(QStringLiteral("code.frm"));
            const QString pdf = dir.filePath(QStringLiteral("codes-%1.pdf").arg(records));
            if (!writeCodeForm(codeForm, QString::fromLatin1(tag)))
                return 1;
            const ChildRun run = runProgram({QStringLiteral("--print"), codeForm,
                                             QStringLiteral("-i"), import, QStringLiteral("-o"),
                                             pdf, QStringLiteral("--paper"),
                                             QStringLiteral("letter")});
            if (run.status != 0) {
                std::fprintf(stderr, "vellumix exited with %d\n", run.status);
                return 1;
            }
            const double seconds = run.wallMs / 1000.0;
            std::printf("%-8s %-8d %9.2f %8.2f %10.0f %11.1f %9.1f\n",
                        tag[0] == 'b' ? "Code 39" : "QR", records, seconds, run.cpuSeconds,
                        records / seconds, run.peakKiB / 1024.0,
                        QFileInfo(pdf).size() / (1024.0 * 1024.0));
        }
    }
    return 0;
}
