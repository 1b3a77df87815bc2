// The print history in the window: a job of Print Control stopped part-way is recorded with
// the last record it sent, File > Print History lists it, and its Reprint fills Print
// Control with the rest, which prints every record the stopped job did not.
#include "format/standardformats.h"
#include "objects/formdocument.h"
#include "print/printcontrol.h"
#include "print/printhistorydialog.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"
#include "support/threadsync.h"

#include <QFile>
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
};

VX_TEST(PrintHistoryWindow)
#include "tst_printhistorywindow.moc"
