// The print history in the window: a job of Print Control stopped part-way is recorded with
// the last record it sent, File > Print History lists it, and its Reprint fills Print
// Control with the rest, which prints every record the stopped job did not. A large job
// into a PDF is printed in slices by processes side by side, which STOP ends all at once.
#include "format/standardformats.h"
#include "formfile/formfilereader.h"
#include "objects/formdocument.h"
#include "print/printcontrol.h"
#include "print/printhistorydialog.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/pdfpages.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"
#include "support/threadsync.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// Asks the window to stop as the second sheet begins, and waits until it has.
class StoppingTarget : public test::RecordingTarget
{
public:
    Printing *window = nullptr;
    bool asked = false;
    bool newPage() override
    {
        if (window && !asked) {
            asked = true;
            test::Semaphore stopped;
            QMetaObject::invokeMethod(window, [this, &stopped] {
                window->requestStop();
                stopped.release();
            }, Qt::QueuedConnection);
            stopped.acquire();
        }
        return RecordingTarget::newPage();
    }
};

const QString Examples = QStringLiteral(VX_TEST_DATA "/../../examples/");

// The records' names in a PDF's text, in the order they are printed.
QList<int> namesIn(const QString &pdf)
{
    QList<int> names;
    static const QRegularExpression name("Name (\\d+)");
    for (const QRegularExpressionMatch &m : name.globalMatch(QString::fromUtf8(test::toolOutput("pdftotext", {pdf, "-"}))))
        names << m.captured(1).toInt();
    return names;
}

// A form of one merged line on Small Labels, never saved, and its data file of names.
struct NamesJob
{
    QTemporaryDir dir;
    FormDocument document;
    QString data = dir.filePath("names.txt");

    explicit NamesJob(int records)
    {
        QFile file(data);
        file.open(QIODevice::WriteOnly);
        for (int i = 1; i <= records; ++i)
            file.write("\"Name " + QByteArray::number(i) + "\"\n");
        document.setCurrentFormat(test::smallLabels());
        document.setFileName(dir.filePath("names.frm"));
        test::addText(document, QStringLiteral("*Import*[1]"), 0, 0);
    }
};

} // namespace

class PrintHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void aStoppedJobIsReprintedFromItsRest()
    {
        QTemporaryDir dir;
        QFile data(dir.filePath("names.txt"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 100; ++i)
            data.write("\"Name " + QByteArray::number(i) + "\"\n");
        data.close();
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        document.setFileName(dir.filePath("names.frm"));
        test::addText(document, QStringLiteral("*Import*[1]"), 0, 0);
        test::ScriptedPrompts prompts;
        AppSettings settings;
        settings.HistoryFile = dir.filePath("history.jsonl");
        Printing window(&document, settings, &prompts);
        // The first job stops on its second sheet; the reprint runs to the end.
        int jobs = 0;
        window.setTargetFactory([&]() -> std::unique_ptr<PageTarget> {
            auto target = std::make_unique<StoppingTarget>();
            target->window = ++jobs == 1 ? &window : nullptr;
            return target;
        });
        window.setReprint(data.fileName(), 1, 0, 1, QString());
        window.printToPdf();

        const QList<PrintRecord> stopped = readPrintHistory(settings.HistoryFile);
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped[0].result, QString("stopped"));
        const int perSheet = test::smallLabels().Rows * test::smallLabels().Columns;
        QCOMPARE(stopped[0].lastSent, perSheet); // the first sheet, whole
        QCOMPARE(stopped[0].form, dir.filePath("names.frm"));

        PrintHistoryDialog dialog(settings.HistoryFile);
        auto *table = dialog.findChild<QTableWidget *>("tblHistory");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QString("stopped"));
        QSignalSpy reprint(&dialog, &PrintHistoryDialog::reprintRequested);
        dialog.selectRow(0);
        dialog.findChild<QPushButton *>("cmdReprint")->click();
        QCOMPARE(reprint.size(), 1);
        const PrintRecord chosen = reprint.first().first().value<PrintRecord>();
        const auto rest = chosen.rest();
        QVERIFY(rest.has_value());
        QCOMPARE(rest->first, perSheet + 1);

        window.setReprint(chosen.data, rest->first, rest->second, 1, chosen.sheets);
        window.printToPdf();
        const QList<PrintRecord> both = readPrintHistory(settings.HistoryFile);
        QCOMPARE(both.size(), 2);
        QCOMPARE(both[0].result, QString("printed"));
        QCOMPARE(both[0].first, perSheet + 1);
        QCOMPARE(both[0].lastSent, 100);
        QCOMPARE(both[0].labels, 100 - perSheet);
    }

    void initTestCase()
    {
        for (const char *tool : {"qpdf", "pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("qpdf and poppler-utils are needed");
    }

    // The window's job in slices prints the form as it is in the window (never saved there),
    // page for page as one process prints it: records, numbering from a starting label,
    // and fronts with their backs.
    void slicesPrintTheWindowsPages_data()
    {
        QTest::addColumn<QString>("form"); // an example's, or empty for the names form
        QTest::addColumn<int>("records");  // of the data file made for it; 0: none
        QTest::addColumn<QString>("sheets");
        QTest::addColumn<int>("startLabel");
        QTest::addColumn<QString>("back");
        QTest::addColumn<int>("pages");
        QTest::newRow("records") << QString() << 700 << "..." << 1 << QString() << 24;
        QTest::newRow("numbering from a starting label")
            << "numbered-ticket.frm" << 0 << "9" << 4 << QString() << 9;
        QTest::newRow("fronts and backs") << "two-sided-card.frm" << 45 << "..." << 3
                                          << "two-sided-card-back.frm" << 10;
    }
    void slicesPrintTheWindowsPages()
    {
        QFETCH(QString, form);
        QFETCH(int, records);
        QFETCH(QString, sheets);
        QFETCH(int, startLabel);
        QFETCH(QString, back);
        QFETCH(int, pages);
        NamesJob job(records);
        FormDocument example;
        FormDocument *document = &job.document;
        if (!form.isEmpty()) {
            document = &example;
            QVERIFY(ReadFormFile(example, Examples + form));
            example.setFileName(job.dir.filePath("edited.frm"));
            QFile data(job.data);
            QVERIFY(data.open(QIODevice::WriteOnly));
            data.write("First,Last,Title,Company,Phone,Email,Web,Street,City,Zip,Country\n");
            for (int i = 1; i <= records; ++i)
                data.write(QByteArray("Ann,Person %1,Clerk,Firm %1,555-01%1,p%1@example.com,"
                                      "example.com,%1 Elm Street,Salem,97301,USA\n")
                               .replace("%1", QByteArray::number(i)));
        }
        test::ScriptedPrompts prompts;
        Printing window(document, AppSettings{}, &prompts);
        if (!back.isEmpty())
            window.setBackSide(Examples + back, BackFlip::LongEdge);
        const QString data = records > 0 ? job.data : QString();
        // The cards' data file, named .txt, is read as CSV when the user says so: the slices
        // take the answer and do not ask again (and the window keeps it for the next job).
        const bool asked = records > 0 && !form.isEmpty();
        for (const bool sliced : {true, false}) {
            window.setSlicing({VX_VELLUMIX_EXECUTABLE, sliced ? 10 : 1000000, 3});
            window.setReprint(data, 1, 0, startLabel, sheets);
            if (asked && sliced)
                prompts.answer(Prompts::Answer::Yes);
            prompts.answerFile(job.dir.filePath(sliced ? "sliced.pdf" : "one.pdf"));
            window.printToPdf();
        }
        QVERIFY(prompts.drained());
        QStringList kinds;
        for (const auto &a : prompts.asked)
            kinds << a.kind;
        QCOMPARE(kinds.join(' '), asked ? "message save save" : "save save");

        QFile joined(job.dir.filePath("sliced.pdf"));
        QVERIFY(joined.open(QIODevice::ReadOnly));
        QCOMPARE(joined.read(14).mid(9), QByteArray("%\xbf\xf7\xa2\xfe")); // qpdf joined it
        const QList<QByteArray> one = test::pageImages(job.dir.filePath("one.pdf"));
        const QList<QByteArray> sliced = test::pageImages(job.dir.filePath("sliced.pdf"));
        QCOMPARE(sliced.size(), pages);
        QVERIFY(sliced == one);
        if (form.isEmpty()) {
            QList<int> all;
            for (int i = 1; i <= records; ++i)
                all << i;
            QCOMPARE(namesIn(job.dir.filePath("sliced.pdf")), all);
        }
    }

    // STOP ends every slice where it is; the PDF holds the records in order up to the last
    // the history says was sent, and a reprint of the rest prints every other record once.
    void stopEndsEverySlice()
    {
        NamesJob job(30000);
        test::ScriptedPrompts prompts;
        AppSettings settings;
        settings.HistoryFile = job.dir.filePath("history.jsonl");
        Printing window(&job.document, settings, &prompts);
        window.setSlicing({VX_VELLUMIX_EXECUTABLE, 100, 2});
        window.setReprint(job.data, 1, 0, 1, QString());
        prompts.answerFile(job.dir.filePath("stopped.pdf"));
        // STOP once the slices have printed a few sheets.
        QTimer watch;
        connect(&watch, &QTimer::timeout, &window, [&] {
            static const QRegularExpression sheet("Sheet ([\\d,]+)");
            const QRegularExpressionMatch m = sheet.match(window.statusText());
            if (m.hasMatch() && m.captured(1).remove(',').toInt() >= 40)
                window.requestStop();
        });
        watch.start(5);
        window.printToPdf();
        watch.stop();

        const QList<PrintRecord> stopped = readPrintHistory(settings.HistoryFile);
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped[0].result, QString("stopped"));
        const qint64 last = stopped[0].lastSent;
        QVERIFY2(last > 0 && last < 30000, qPrintable(QString::number(last)));
        QList<int> first = namesIn(job.dir.filePath("stopped.pdf"));
        std::sort(first.begin(), first.end());
        QCOMPARE(first.size(), last);
        QCOMPARE(first.back(), last);
        QCOMPARE(QDir(job.dir.path()).entryList({".vellumix-slices-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());

        const auto rest = stopped[0].rest();
        QVERIFY(rest.has_value());
        window.setReprint(stopped[0].data, rest->first, rest->second, 1, stopped[0].sheets);
        prompts.answerFile(job.dir.filePath("rest.pdf"));
        window.printToPdf();
        const QList<PrintRecord> both = readPrintHistory(settings.HistoryFile);
        QCOMPARE(both[0].result, QString("printed"));
        QList<int> all = namesIn(job.dir.filePath("stopped.pdf")) + namesIn(job.dir.filePath("rest.pdf"));
        std::sort(all.begin(), all.end());
        QCOMPARE(all.size(), 30000);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all[i], i + 1);
    }
};

VX_TEST(PrintHistoryWindow)
#include "tst_printhistorywindow.moc"
