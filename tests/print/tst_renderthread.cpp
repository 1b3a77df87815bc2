// What a job renders depends on what it was handed when planned, never on the screen or on
// the thread it runs on: texts measured at the job's own resolution, pictures of import
// fields loaded and let go of on the thread that renders.
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "print/printjob.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"
#include "support/threadsync.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vx;
using vx::test::DrawnOp;

namespace {

// Every recorded primitive of every page, as bytes: two jobs that drew the same thing give
// the same bytes.
QByteArray pageBytes(const QList<QList<DrawnOp>> &pages)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const QList<DrawnOp> &page : pages) {
        out << qint32(page.size());
        for (const DrawnOp &op : page)
            out << qint32(op.kind) << op.text << op.at << op.rect << op.line << op.pen
                << op.brush << op.font.toString() << op.image;
    }
    return bytes;
}

// Where the old measuring looked: Qt's default resolution (the screen's, unless pinned to
// 96 as the tests pin it) and the resolution a window chose.
void setScreen(bool pinned, double chosenDpi)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, pinned);
    setScreenDotsPerInch(chosenDpi);
}

// Collects the warnings Qt gives about objects used, stopped or deleted on the wrong
// thread, from any thread, while it lives.
class ThreadWarnings
{
public:
    ThreadWarnings() { s_previous = qInstallMessageHandler(&ThreadWarnings::handle); }
    ~ThreadWarnings() { qInstallMessageHandler(s_previous); }
    QStringList taken()
    {
        const QMutexLocker lock(&s_mutex);
        return std::exchange(s_seen, {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QLatin1String("QObject")) || text.contains(QLatin1String("Timers"))
            || text.contains(QLatin1String("thread"), Qt::CaseInsensitive)) {
            const QMutexLocker lock(&s_mutex);
            s_seen << text;
        }
        s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_seen;
};

} // namespace

class RenderThread : public QObject
{
    Q_OBJECT
private slots:
    // Texts that are measured while printing (a rotated field's box, a numbering that runs
    // past its label) come out the same whatever the screen does during the job.
    void textsMeasureAtTheJobsResolution_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::newRow("96 dpi") << 96.0;
        QTest::newRow("120 dpi") << 120.0;
        QTest::newRow("192 dpi") << 192.0;
    }
    void textsMeasureAtTheJobsResolution()
    {
        QFETCH(double, dpi);
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addRotated(document, QStringLiteral("*NUMBERING* Parcel 7"), 300, 100);
        test::addRotated(document, QStringLiteral("*NUMBERING* Box 1"), 200, 200, 90);
        // Runs past the label's right edge at some numbers, depending on the measure.
        test::addText(document, QStringLiteral("*NUMBERING* 9999990"), 3000, 900);
        const auto restore = qScopeGuard([] { setScreen(true, 0); });

        struct Pass
        {
            QByteArray pages;
            QStringList said;
        };
        // The screen changes as the job runs: before it, and at each sheet.
        const auto print = [&](const std::function<void(int)> &screenAtSheet) {
            test::ScriptedPrompts prompts;
            test::RecordingTarget target;
            PrintJob job(document, prompts);
            job.setTextMeasure(TextMeasure(dpi));
            job.sheetStarted = [&](int sheet, int) { screenAtSheet(sheet); };
            PrintControls controls;
            controls.Sheets = QStringLiteral("3");
            screenAtSheet(0);
            const PrintOutcome outcome = job.run(controls, target);
            setScreen(true, 0);
            QList<QString> said;
            for (const auto &asked : prompts.asked)
                said << asked.text;
            return std::pair{outcome, Pass{pageBytes(target.pages), said}};
        };
        const auto [steadyOutcome, steady] = print([](int) { setScreen(true, 0); });
        QCOMPARE(steadyOutcome, PrintOutcome::Printed);
        QVERIFY(!steady.pages.isEmpty());
        const auto [movedOutcome, moved] = print([](int sheet) {
            // Sheets 0 and 2: Qt's own resolution (the screen's); 1 and 3 a chosen one.
            setScreen(false, sheet % 2 == 0 ? 0 : sheet == 1 ? 144 : 72);
        });
        QCOMPARE(movedOutcome, PrintOutcome::Printed);
        QCOMPARE(moved.said, steady.said);
        QVERIFY(moved.pages == steady.pages);
    }

    // A picture field naming an animated vector picture prints from a job on its own
    // thread, and nothing it made is stopped or deleted by another thread.
    void animatedPictureOnTheJobsThread()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile svg(dir.filePath(QStringLiteral("blink.svg")));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                  "<rect x='0' y='0' width='20' height='20' fill='red'>"
                  "<animate attributeName='x' from='0' to='20' dur='1s' "
                  "repeatCount='indefinite'/>"
                  "<animateTransform attributeName='transform' type='rotate' "
                  "from='0 10 10' to='360 10 10' dur='1s' repeatCount='indefinite'/>"
                  "</rect></svg>");
        svg.close();
        QFile records(dir.filePath(QStringLiteral("records.txt")));
        QVERIFY(records.open(QIODevice::WriteOnly));
        records.write("\"blink.svg\",\"Ann\"\r\n\"blink.svg\",\"Bob\"\r\n");
        records.close();

        ThreadWarnings warnings;
        {
            FormDocument document;
            document.setCurrentFormat(test::smallLabels());
            test::addImage(document, QStringLiteral("*Import*[1]"), 100, 100, 600, 300);
            // The form's own copy of the picture is the window's: loaded here.
            test::addImage(document, svg.fileName(), 800, 100, 600, 300);
            test::ScriptedPrompts prompts;
            test::RecordingTarget target;
            PrintControls controls;
            controls.Filepanel = records.fileName();
            auto job = std::make_unique<PrintJob>(document, prompts);
            QVERIFY(job->plan(controls, target));
            PrintOutcome outcome = PrintOutcome::Refused;
            auto thread = std::make_unique<test::WorkerThread>(
                [&] { outcome = job->render(target); });
            thread->start();
            QVERIFY(thread->wait(60000));
            thread.reset();
            job->report();
            QCOMPARE(outcome, PrintOutcome::Printed);
            QCOMPARE(prompts.asked.size(), 0);
            // Both pictures of both labels drew something.
            int drawn = 0;
            for (const DrawnOp &op : target.pages.value(0))
                drawn += op.brush.color() == QColor(Qt::red) ? 1 : 0;
            QCOMPARE(drawn, 4);
            job.reset(); // the job's pictures go with it, here on the window's thread
        }
        QCoreApplication::processEvents();
        QCOMPARE(warnings.taken(), QStringList());
    }

    // A workbook's or a database's records are read on and let go of by the thread that
    // renders, the table opened on the window's: the job prints every record, and Qt says
    // nothing of objects or connections used on the wrong thread.
    void tablesAreReadOnTheJobsThread_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table"); // the second: the first holds notes
        QTest::newRow("XLSX") << "addresses-openpyxl.xlsx" << "Addresses";
        QTest::newRow("ODS") << "addresses-libreoffice.ods" << "Addresses";
        QTest::newRow("SQLite") << "addresses.sqlite" << "addresses";
    }
    void tablesAreReadOnTheJobsThread()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        ThreadWarnings warnings;
        {
            FormDocument document;
            document.setCurrentFormat(test::smallLabels());
            test::addText(document, QStringLiteral("*Import*[1]"), 100, 100);
            test::ScriptedPrompts prompts;
            test::RecordingTarget target;
            PrintControls controls;
            controls.Filepanel = QStringLiteral(VX_TEST_DATA "/merge/tables/") + file;
            controls.Sheets = QStringLiteral("...");
            controls.Sheet = table;
            auto job = std::make_unique<PrintJob>(document, prompts);
            QVERIFY(job->plan(controls, target));
            PrintOutcome outcome = PrintOutcome::Refused;
            auto thread =
                std::make_unique<test::WorkerThread>([&] { outcome = job->render(target); });
            thread->start();
            QVERIFY(thread->wait(60000));
            thread.reset();
            job->report();
            QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.value(0).text));
            QCOMPARE(outcome, PrintOutcome::Printed);
            QCOMPARE(job->labelsPrinted(), 50);
            job.reset();
        }
        QCoreApplication::processEvents();
        QCOMPARE(warnings.taken(), QStringList());
    }
};

VX_TEST(RenderThread)
#include "tst_renderthread.moc"
