// Print Control: its controls and menus, the status box, the file choice, the sheets
// field's rules, the printer dialog's copies rule, and a job run from the window.
#include "format/labelproduct.h"
#include "format/standardformats.h"
#include "formfile/formfilewriter.h"
#include "merge/importsource.h"
#include "objects/formdocument.h"
#include "print/calibrationdialog.h"
#include "print/printercalibration.h"
#include "print/printcontrol.h"
#include "print/previewdialog.h"
#include "print/previewsheet.h"
#include "recordingtarget.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "merge/formdatafile.h"
#include "support/testrunner.h"
#include "support/threadsync.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QSpinBox>
#include <QTimer>
#include <QScopeGuard>

using namespace vx;
using vx::test::DrawnOp;

namespace {

// The printer dialog where the user asked for three copies.
class CopiesPrompts : public test::ScriptedPrompts
{
public:
    QPageSize shownPaper; // the paper the dialog started on

    bool printSetup(QPrinter *printer) override
    {
        shownPaper = printer->pageLayout().pageSize();
        ScriptedPrompts::printSetup(printer);
        printer->setCopyCount(3);
        return true;
    }
};

// Hands the window's job a recording kept by the test, as the window drops its target.
class KeptTarget : public PageTarget
{
public:
    // beforeBegin runs on the job's thread as the document begins; a test holds the job
    // there while it does what a user does meanwhile.
    KeptTarget(test::RecordingTarget &kept, std::function<void()> beforeBegin)
        : m_kept(kept), m_beforeBegin(std::move(beforeBegin))
    {
    }
    QSizeF pageSize() const override { return m_kept.pageSize(); }
    QPointF printableOffset() const override { return m_kept.printableOffset(); }
    double dotsPerInch() const override { return m_kept.dotsPerInch(); }
    bool begin() override
    {
        if (m_beforeBegin)
            m_beforeBegin();
        // The sheet moves on the recording as the job moves it here.
        m_kept.setShift(shift());
        return m_kept.begin();
    }
    bool newPage() override { return m_kept.newPage(); }
    bool end() override { return m_kept.end(); }
    void abort() override { m_kept.abort(); }
    QPainter *painter() override { return m_kept.painter(); }

private:
    test::RecordingTarget &m_kept;
    std::function<void()> m_beforeBegin;
};

struct Window
{
    FormDocument document;
    CopiesPrompts prompts;
    AppSettings settings;
    std::unique_ptr<Printing> window;
    test::RecordingTarget recording;
    test::RecordingTarget *target = &recording;
    int targets = 0;
    std::function<void()> beforeBegin;

    explicit Window(qint16 cropMarks = 0)
    {
        SheetFormat format = test::smallLabels();
        format.CropMarks = cropMarks;
        document.setCurrentFormat(format);
        settings.AppFolder = QStringLiteral("/opt/vellumix/");
        document.setFileName(QStringLiteral("/forms/cards.frm"));
        window = std::make_unique<Printing>(&document, settings, &prompts);
        window->setTargetFactory([this] {
            ++targets;
            return std::unique_ptr<PageTarget>(
                std::make_unique<KeptTarget>(recording, beforeBegin));
        });
    }
    template <typename T> T *child(const char *name)
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    QLineEdit *sheets() { return child<QLineEdit>("Field(11)"); }
    QLabel *filepanel() { return child<QLabel>("Filepanel"); }
};

} // namespace

class PrintControlTests : public QObject
{
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("file caption") << "Label1(12)"
                                      << "Text Import File Name" << QRect(300, 180, 2112, 252);
        QTest::newRow("file name") << "Filepanel"
                                   << "" << QRect(300, 420, 3975, 315);
        QTest::newRow("browse") << "Browsebutton"
                                << "&Browse" << QRect(4320, 420, 795, 315);
        QTest::newRow("crop marks") << "markercheck"
                                    << "&Crop Marks" << QRect(300, 960, 1515, 255);
        QTest::newRow("sheets caption") << "Label1(11)"
                                        << "Number of Sheets" << QRect(300, 1440, 975, 435);
        QTest::newRow("sheets") << "Field(11)"
                                << "1" << QRect(300, 1860, 552, 312);
        QTest::newRow("start caption") << "Label2"
                                       << "Starting Label" << QRect(1740, 1440, 915, 435);
        QTest::newRow("start") << "Startlabel"
                               << "1" << QRect(1740, 1860, 675, 315);
        QTest::newRow("print") << "Printbutton"
                               << "&Print" << QRect(5400, 420, 1335, 405);
        QTest::newRow("setup") << "Setupbutton"
                               << "Printer Set&up" << QRect(5400, 870, 1335, 405);
        QTest::newRow("stop") << "Stopbutton"
                              << "&STOP" << QRect(5400, 1320, 1335, 405);
        QTest::newRow("close") << "Closebutton"
                               << "&Close" << QRect(5400, 1770, 1335, 405);
        QTest::newRow("sheet caption") << "Label1(15)"
                                       << "Sheet or Table" << QRect(300, 3090, 1400, 252);
        QTest::newRow("sheet") << "Sheetlist" << "" << QRect(300, 3330, 2500, 315);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Window w;
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Print Control"));
        QWidget *control = w.window->findChild<QWidget *>(name);
        QVERIFY(control);
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = button->text();
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            text = field->text();
        QTEST(text, "text");
        // The offscreen screen has 96 dots per inch: 15 twips to the pixel.
        QCOMPARE(control->geometry(),
                 QRect(twips.x() / 15.0 + 0.5, twips.y() / 15.0 + 0.5, twips.width() / 15.0 + 0.5,
                       twips.height() / 15.0 + 0.5));
    }

    void menus()
    {
        Window w;
        const QList<QAction *> bar = w.window->menuActions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
        QStringList entries;
        for (QAction *a : bar[0]->menu()->actions())
            entries << (a->isSeparator() ? QStringLiteral("-")
                                         : a->text() + u' ' + a->shortcut().toString());
        QCOMPARE(entries, (QStringList{"&Print Ctrl+P", "&Stop Print Ctrl+S",
                                       "Printer Set&up Ctrl+U", "Print Pre&view ",
                                       "Print to P&DF... ", "Printer &Calibration... ",
                                       "&Check Data ", "-", "E&xit "}));
        QCOMPARE(bar[1]->menu()->actions().value(0)->text(), QStringLiteral("Online &Help"));
    }

    void statusShowsTheSheetOnActivation()
    {
        Window w;
        w.window->activate();
        QCOMPARE(w.window->statusText(),
                 QStringLiteral("Paper stock:\r\nColumns: 3\r\nRows:      10\r\n"));
        QCOMPARE(w.child<QLabel>("Statusbox")->text(),
                 QStringLiteral("Paper stock:\nColumns: 3\nRows:      10"));
        SheetFormat format = w.document.CurrentFormat();
        format.Columns = 2;
        format.Rows = 7;
        w.document.setCurrentFormat(format);
        w.window->activate();
        QCOMPARE(w.window->statusText(),
                 QStringLiteral("Paper stock:\r\nColumns: 2\r\nRows:      7\r\n"));
    }

    // A roll of a label printer prints labels, a row to a page, from its first: the window
    // says labels and greys the starting label, and says sheets again for sheets.
    void aRollPrintsLabels()
    {
        Window w;
        w.child<QLineEdit>("Startlabel")->setText(QStringLiteral("7"));
        SheetFormat roll = w.document.CurrentFormat();
        roll.Rows = 1;
        roll.Columns = 1;
        roll.Roll.kind = RollFeed::DieCut;
        roll.Roll.Width = roll.LabelHeight;
        w.document.setCurrentFormat(roll);
        w.window->activate();
        QCOMPARE(w.child<QLabel>("Label1(11)")->text(), QStringLiteral("Number of Labels"));
        QVERIFY(!w.child<QLineEdit>("Startlabel")->isEnabled());
        QCOMPARE(w.child<QLineEdit>("Startlabel")->text(), QStringLiteral("1"));
        QCOMPARE(w.window->statusText(), QStringLiteral("Label roll:\r\nLabels across: 1\r\n"));

        QVERIFY(!w.child<QCheckBox>("markercheck")->isEnabled());
        QVERIFY(!w.child<QCheckBox>("Cutcheck")->isVisibleTo(w.window.get()));

        // Tape is cut, not marked: where, in place of the crop marks.
        roll.Roll.kind = RollFeed::Continuous;
        roll.Roll.MaxLength = 14400;
        w.document.setCurrentFormat(roll);
        w.window->activate();
        QVERIFY(!w.child<QCheckBox>("markercheck")->isVisibleTo(w.window.get()));
        QVERIFY(w.child<QCheckBox>("Cutcheck")->isVisibleTo(w.window.get()));
        QVERIFY(w.child<QCheckBox>("Cutcheck")->isChecked()); // after each label at first

        w.document.setCurrentFormat(test::smallLabels());
        w.window->activate();
        QCOMPARE(w.child<QLabel>("Label1(11)")->text(), QStringLiteral("Number of Sheets"));
        QVERIFY(w.child<QLineEdit>("Startlabel")->isEnabled());
        QVERIFY(w.child<QCheckBox>("markercheck")->isVisibleTo(w.window.get()));
        QVERIFY(w.child<QCheckBox>("markercheck")->isEnabled());
    }

    void cropMarksFollowTheFormat()
    {
        QVERIFY(Window(1).child<QCheckBox>("markercheck")->isChecked());
        QVERIFY(!Window(0).child<QCheckBox>("markercheck")->isChecked());
    }

    void choosingTheImportFile()
    {
        Window w;
        QTemporaryDir data;
        const QString names = data.filePath(QStringLiteral("names.txt"));
        w.prompts.answerFile(names);
        QTest::mouseClick(w.filepanel(), Qt::LeftButton);
        QCOMPARE(w.prompts.asked.value(0).kind, QStringLiteral("open"));
        // The first choice starts in the user's documents (or home, where there are none).
        QCOMPARE(w.prompts.asked.value(0).file.folder, w.settings.dialogFolder());
        QCOMPARE(Prompts::qtFilter(w.prompts.asked.value(0).file.filter),
                 QStringLiteral("Import files (*.txt *.csv *.tsv *.xlsx *.xlsm *.ods *.sqlite "
                                "*.sqlite3 *.db *.db3);;Text and CSV files (*.txt *.csv *.tsv);;"
                                "Workbooks (*.xlsx *.xlsm *.ods);;SQLite databases (*.sqlite "
                                "*.sqlite3 *.db *.db3);;All files (*)"));
        QCOMPARE(w.filepanel()->text(), names);
        QCOMPARE(w.sheets()->text(), QStringLiteral("..."));
        // Cancelling the next choice forgets the file and the "..."; the dialog starts in
        // the folder chosen from last.
        w.prompts.answerFile(std::nullopt);
        w.child<QPushButton>("Browsebutton")->click();
        QCOMPARE(w.prompts.asked.value(1).file.folder, data.path());
        QCOMPARE(w.filepanel()->text(), QString());
        QCOMPARE(w.sheets()->text(), QStringLiteral("1"));
    }

    // Browse offers a workbook's sheets; the one chosen prints, and the form's data file
    // keeps it. A file of text has no sheets to offer.
    void choosingASheetOfAWorkbook()
    {
        Window w;
        test::addText(w.document, QStringLiteral("*Import*[Name] [Zip]"), 100, 100);
        FormDataFile data(QString{});
        data.openForm(w.document.fileName());
        w.window->setDataFile(&data);
        auto *sheet = w.child<QComboBox>("Sheetlist");
        QVERIFY(!sheet->isEnabled());
        const QString book = QStringLiteral(VX_TEST_DATA "/merge/tables/addresses-openpyxl.xlsx");
        w.prompts.answerFile(book);
        w.child<QPushButton>("Browsebutton")->click();
        QVERIFY(sheet->isEnabled());
        QCOMPARE(sheet->count(), 2);
        QCOMPARE(sheet->itemText(0), QStringLiteral("Notes"));
        QCOMPARE(sheet->itemText(1), QStringLiteral("Addresses"));
        QCOMPARE(sheet->currentIndex(), 0); // the first by default
        QCOMPARE(data.table(), QStringLiteral("Notes"));
        sheet->setCurrentIndex(1);
        emit sheet->activated(1);
        QCOMPARE(data.table(), QStringLiteral("Addresses"));
        QCOMPARE(DataFileMemory(QString{}).tableFor(w.document.fileName()), QStringLiteral("Addresses"));
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.recording.texts(0).value(0), QStringLiteral("Ann Avery 02134"));
        QCOMPARE(w.recording.texts(0).size(), 30);

        // Opened again, the form's window takes the sheet up with the file.
        Window again;
        again.document.setFileName(w.document.fileName());
        again.window->setDataFile(&data);
        QCOMPARE(again.filepanel()->text(), QFileInfo(book).absoluteFilePath());
        QCOMPARE(again.child<QComboBox>("Sheetlist")->currentText(), QStringLiteral("Addresses"));

        w.prompts.answerFile(QStringLiteral(VX_TEST_DATA "/merge/spreadsheet.txt"));
        w.child<QPushButton>("Browsebutton")->click();
        QVERIFY(!sheet->isEnabled());
        QCOMPARE(sheet->count(), 0);
    }

    // A spreadsheet under a ".txt" name, printed with the kind left automatic: the job asks,
    // and the answer stays chosen in "Import File Kind"; "Check Data" then reports on it.
    void importFileKindAndCheckData()
    {
        Window w;
        test::addText(w.document, QStringLiteral("*Import*[Name]"), 100, 100);
        w.prompts.answerFile(QStringLiteral(VX_TEST_DATA "/merge/spreadsheet.txt"));
        w.child<QPushButton>("Browsebutton")->click();
        auto *kind = w.child<QComboBox>("Importkind");
        QCOMPARE(kind->currentText(), QStringLiteral("Automatic"));
        w.prompts.answer(Prompts::Answer::Yes);
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.prompts.asked.value(1).text, oneRecordQuestion());
        QCOMPARE(w.recording.texts(0), (QStringList{"Jane Doe", "John Roe"}));
        QCOMPARE(kind->currentText(), QStringLiteral("Spreadsheet CSV"));

        w.prompts.answerFile(QStringLiteral(VX_TEST_DATA "/merge/spreadsheet.txt"));
        w.child<QPushButton>("Browsebutton")->click();
        QCOMPARE(kind->currentText(), QStringLiteral("Automatic")); // a new choice of file
        kind->setCurrentIndex(2);                                   // "Spreadsheet CSV"
        w.child<QComboBox>("Headerline")->setCurrentIndex(2);       // "A record"
        w.prompts.answer(Prompts::Answer::Ok);
        w.child<QPushButton>("Checkbutton")->click();
        const auto &asked = w.prompts.asked.last();
        QCOMPARE(asked.title, QStringLiteral("Check Data"));
        QCOMPARE(asked.icon, Prompts::Icon::Warning);
        QVERIFY2(asked.text.contains(QStringLiteral("Records: 3, 3 fields each\n")),
                 qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("[Name] names a field, but the file has no header line")),
                 qPrintable(asked.text));
    }

    void sheetsFieldTakesDigitsOnly()
    {
        Window w;
        w.window->show();
        QLineEdit *field = w.sheets();
        field->clear();
        QTest::keyClicks(field, QStringLiteral("a1-b2 .3x45"));
        QCOMPARE(field->text(), QStringLiteral("1234")); // four characters at most
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("123"));
        QTest::keyClicks(w.child<QLineEdit>("Startlabel"), QStringLiteral("-x"));
        QCOMPARE(w.child<QLineEdit>("Startlabel")->text(), QStringLiteral("1-x")); // no filter
    }

    void copiesAreSetInThisWindow()
    {
        Window w;
        w.prompts.answerPrint(true);
        w.child<QPushButton>("Setupbutton")->click();
        QCOMPARE(w.prompts.asked.size(), 2);
        QCOMPARE(w.prompts.asked[0].kind, QStringLiteral("print"));
        QCOMPARE(w.prompts.asked[1].text,
                 QStringLiteral("Number of copies must be set in Print Control window."));
        QCOMPARE(w.window->printer()->copyCount(), 1);
    }

    void printRunsTheJob()
    {
        Window w;
        w.window->show();
        test::addText(w.document, QStringLiteral("*NUMBERING* 1"), 0, 0);
        w.child<QLineEdit>("Startlabel")->setText(QStringLiteral("29"));
        w.sheets()->setText(QStringLiteral("2"));
        QSignalSpy finished(w.window.get(), &Printing::jobFinished);
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].value<PrintOutcome>(), PrintOutcome::Printed);
        QCOMPARE(w.target->pages.size(), 2);
        QCOMPARE(w.target->texts(0), (QStringList{"1", "2"}));
        QCOMPARE(w.sheets()->text(), QStringLiteral("2")); // kept for the next job
        QCOMPARE(w.window->statusText(), QString()); // no import file: the box is emptied
        QVERIFY(!w.window->isPrinting());
        QVERIFY(w.child<QPushButton>("Printbutton")->isEnabled());
    }

    // After a job the file and the sheets stay chosen, so a range can be printed again at
    // once; another form starts again from its own data file.
    void choicesStayAfterAJobUntilAnotherForm()
    {
        Window w;
        w.window->show();
        test::addText(w.document, QStringLiteral("*Import*[Name]"), 0, 0);
        const QString path = QStringLiteral(VX_TEST_DATA "/merge/spreadsheet.txt");
        w.prompts.answerFile(path);
        w.child<QPushButton>("Browsebutton")->click();
        w.prompts.answer(Prompts::Answer::Yes); // read as a spreadsheet
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.filepanel()->text(), path);
        QCOMPARE(w.sheets()->text(), QStringLiteral("..."));
        w.child<QLineEdit>("Firstrecord")->setText(QStringLiteral("2"));
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.targets, 2);
        QCOMPARE(w.target->texts(0), (QStringList{"John Roe"}));

        w.window->startAnotherForm();
        QCOMPARE(w.filepanel()->text(), QString());
        QCOMPARE(w.sheets()->text(), QStringLiteral("1"));
        QCOMPARE(w.child<QLineEdit>("Firstrecord")->text(), QString());
    }

    void aRangeOfRecordsOrLabels()
    {
        Window w;
        w.window->show();
        test::addText(w.document, QStringLiteral("*NUMBERING* 100"), 0, 0);
        w.sheets()->setText(QStringLiteral("3"));
        auto *from = w.child<QLineEdit>("Firstrecord");
        auto *to = w.child<QLineEdit>("Lastrecord");
        // Whole numbers from 1 only.
        QTest::keyClicks(from, "0x31");
        QCOMPARE(from->text(), QStringLiteral("31"));
        to->setText(QStringLiteral("33"));
        w.child<QPushButton>("Printbutton")->click();
        // Labels 31 to 33 of the three-sheet run, from the first label.
        QCOMPARE(w.target->pages.size(), 1);
        QCOMPARE(w.target->texts(0), (QStringList{"130", "131", "132"}));

        to->setText(QStringLiteral("20"));
        w.prompts.answer(Prompts::Answer::Ok);
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.prompts.asked.last().text,
                 QStringLiteral("The range of records ends before it begins."));
    }

    void stopCloseAndPrintDuringAJob()
    {
        Window w;
        w.window->show();
        test::addText(w.document, QStringLiteral("x"), 0, 0);
        w.sheets()->setText(QStringLiteral("3"));
        bool closeRefused = false;
        bool printRefused = false;
        QString closeSaid;
        // The job waits to begin until the window has been tried.
        test::Semaphore tried;
        w.beforeBegin = [&] { tried.acquire(); };
        QTimer::singleShot(0, w.window.get(), [&] {
            // A failed check must not leave the job waiting for ever.
            const auto release = qScopeGuard([&] { tried.release(); });
            QVERIFY(w.window->isPrinting());
            QVERIFY(!w.window->close());
            closeRefused = w.window->isVisible();
            closeSaid = w.prompts.asked.isEmpty() ? QString() : w.prompts.asked.last().text;
            w.child<QPushButton>("Printbutton")->click();
            printRefused = w.targets == 1;
            QVERIFY(w.child<QPushButton>("Stopbutton")->isEnabled());
            w.child<QPushButton>("Stopbutton")->click();
        });
        w.child<QPushButton>("Printbutton")->click();
        QVERIFY(closeRefused);
        // Closing under a job is not ignored in silence.
        QCOMPARE(closeSaid,
                 QStringLiteral("A print job is running.  Press STOP to end it, then close."));
        QVERIFY(printRefused);
        QCOMPARE(w.targets, 1);
        QCOMPARE(w.target->pages.size(), 1); // stopped on the first sheet
        QVERIFY(w.target->texts(0).size() < 30);
        // Stopped before its first label: an empty page is not sent.
        QVERIFY(w.target->aborted);
        QVERIFY(!w.target->ended);
        QVERIFY(!w.child<QPushButton>("Stopbutton")->isEnabled());
        QVERIFY(w.window->close()); // now it may go
    }

    // Print Preview renders the pages the user looks at and a few ahead, not the whole
    // run, and STOP ends the job there.
    void previewRendersWhatIsLookedAt()
    {
        Window w;
        w.window->show();
        test::addText(w.document, QStringLiteral("x"), 0, 0);
        w.sheets()->setText(QStringLiteral("9999"));
        QString shown;
        QString stopped;
        QTimer::singleShot(0, w.window.get(), [&] {
            auto *dialog = w.window->findChild<PreviewDialog *>();
            QVERIFY(dialog);
            auto *count = dialog->findChild<QLabel *>(QStringLiteral("PreviewPages"));
            QTRY_VERIFY(count->text().startsWith(QStringLiteral("Page 1 of at least")));
            dialog->findChild<QToolButton *>(QStringLiteral("PreviewNext"))->click();
            QTRY_COMPARE(count->text(), QStringLiteral("Page 2 of at least 4"));
            shown = count->text();
            dialog->findChild<QPushButton *>(QStringLiteral("PreviewStop"))->click();
            QTRY_VERIFY(!count->text().contains(QStringLiteral("at least")));
            stopped = count->text();
            dialog->reject();
        });
        w.window->printPreview();
        QCOMPARE(shown, QStringLiteral("Page 2 of at least 4"));
        QVERIFY2(stopped.startsWith(QStringLiteral("Page 2 of ")), qPrintable(stopped));
        QVERIFY(stopped.mid(10).toInt() <= 5);
        QVERIFY(!w.window->isPrinting());
        QCOMPARE(w.prompts.asked.size(), 0);
    }

    // A page let go and looked at again is drawn by the job run again from its start: the
    // same page, and the question the first run asked is not asked again.
    void previewDrawsALetGoPageAgain()
    {
        Window w;
        test::addText(w.document, QStringLiteral("*Import*[Name]"), 0, 0);
        w.window->show();
        // Names in the way a spreadsheet saves them: the job asks how to read them.
        QTemporaryDir dir;
        QByteArray names = "Name,City\n";
        for (int n = 1; n <= 60 * 30; ++n)
            names += "Name " + QByteArray::number(n) + ",Springfield\n";
        const QString path = dir.filePath(QStringLiteral("names.txt"));
        QVERIFY(test::writeRawTo(path, names));
        w.prompts.answerFile(path);
        w.child<QPushButton>("Browsebutton")->click();
        w.prompts.answer(Prompts::Answer::Yes); // read as a spreadsheet
        QString far;
        QString back;
        // The page let go is drawn by a job started once the user's event is done: what
        // follows it is watched from a timer, not waited for inside the event.
        QTimer watch;
        QDeadlineTimer deadline(60000);
        QTimer::singleShot(0, w.window.get(), [&] {
            auto *dialog = w.window->findChild<PreviewDialog *>();
            QVERIFY(dialog);
            auto rejectOnFailure = qScopeGuard([dialog] { dialog->reject(); });
            auto *count = dialog->findChild<QLabel *>(QStringLiteral("PreviewPages"));
            auto *sheet = dialog->findChild<PreviewSheet *>(QStringLiteral("PreviewSheet"));
            QTRY_COMPARE(sheet->shownPage(), 1);
            dialog->findChild<QSpinBox *>(QStringLiteral("PreviewPage"))->setValue(40);
            QTRY_COMPARE(count->text(), QStringLiteral("Page 40 of at least 42"));
            QCOMPARE(sheet->shownPage(), 40);
            far = count->text();
            dialog->findChild<QToolButton *>(QStringLiteral("PreviewFirst"))->click();
            QCOMPARE(sheet->shownPage(), 0); // let go: drawn again
            rejectOnFailure.dismiss();
            connect(&watch, &QTimer::timeout, dialog, [&, dialog, sheet, count] {
                if (sheet->shownPage() == 1 || deadline.hasExpired()) {
                    back = count->text();
                    watch.stop();
                    dialog->reject();
                }
            });
            watch.start(20);
        });
        w.window->printPreview();
        QCOMPARE(far, QStringLiteral("Page 40 of at least 42"));
        QCOMPARE(back, QStringLiteral("Page 1 of at least 42"));
        QCOMPARE(w.prompts.asked.size(), 2); // the file, and how to read it: once
        QVERIFY(w.prompts.drained());
        QVERIFY(!w.window->isPrinting());
    }

    // The Back Side dialog chooses a form and the edge; the job prints a back page after
    // each front.
    void backSideFromTheDialog()
    {
        Window w;
        w.window->show();
        test::addText(w.document, QStringLiteral("front"), 0, 0);
        QTemporaryDir dir;
        FormDocument back;
        back.setCurrentFormat(test::smallLabels());
        test::addText(back, QStringLiteral("back"), 0, 0);
        const QString backPath = dir.filePath(QStringLiteral("back.frm"));
        QVERIFY(WriteFormFile(back, backPath));
        w.prompts.answerFile(backPath);
        QTimer::singleShot(0, w.window.get(), [&] {
            auto *dialog = w.window->findChild<QDialog *>(QStringLiteral("BackSide"));
            QVERIFY(dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("Backbrowse"))->click();
            dialog->findChild<QRadioButton *>(QStringLiteral("Flip1"))->click();
            dialog->accept();
        });
        w.child<QPushButton>("Backbutton")->click();
        QCOMPARE(w.child<QLabel>("Backpanel")->text(),
                 QStringLiteral("Back side: back.frm, flipped on the short edge"));
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.target->pages.size(), 2);
        QCOMPARE(w.target->texts(0), QStringList(30, QStringLiteral("front")));
        QCOMPARE(w.target->texts(1), QStringList(30, QStringLiteral("back")));

        // None prints one side again.
        QTimer::singleShot(0, w.window.get(), [&] {
            auto *dialog = w.window->findChild<QDialog *>(QStringLiteral("BackSide"));
            dialog->findChild<QPushButton *>(QStringLiteral("Backnone"))->click();
            dialog->accept();
        });
        w.child<QPushButton>("Backbutton")->click();
        QCOMPARE(w.child<QLabel>("Backpanel")->text(), QStringLiteral("Back side: none"));
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.target->pages.size(), 1);
    }

    // The form is edited, even replaced, while the job prints: the job prints the form as
    // it was when it started, and the window's events go on meanwhile.
    void theJobPrintsTheFormAsItStarted()
    {
        Window w;
        w.window->show();
        const qint16 text = test::addText(w.document, QStringLiteral("as planned"), 0, 0);
        test::addShape(w.document, QStringLiteral("square"), 0, 0, 100, 100);
        w.sheets()->setText(QStringLiteral("2"));
        test::Semaphore edited;
        w.beforeBegin = [&] { edited.acquire(); };
        QTimer::singleShot(0, w.window.get(), [&] {
            TextLabel label = *w.document.Textbox().at(text);
            label.Caption = QStringLiteral("edited");
            w.document.setText(text, label);
            w.document.clear();
            edited.release();
        });
        w.child<QPushButton>("Printbutton")->click();
        QCOMPARE(w.document.TextCount(), qint16(0));
        QCOMPARE(w.target->pages.size(), 2);
        QCOMPARE(w.target->texts(1), QStringList(30, QStringLiteral("as planned")));
        QCOMPARE(std::count_if(w.target->pages[1].begin(), w.target->pages[1].end(),
                               [](const DrawnOp &op) { return op.kind == DrawnOp::Rect; }),
                 30);
        QVERIFY(w.target->ended);
    }

    // The job's paper is the sheet format's own, and the printer dialog starts on it; a
    // private format takes the printer's default paper, or for a PDF that of its measure.
    void paperOfTheSheet_data()
    {
        QTest::addColumn<QString>("format"); // a standard format's menu caption, or private
        QTest::addColumn<QPageSize>("paper");
        QTest::newRow("Small Labels") << "&Small Labels" << QPageSize(QPageSize::Letter);
        QTest::newRow("A4") << "A&4" << QPageSize(QPageSize::A4);
        QTest::newRow("Legal") << "Le&gal" << QPageSize(QPageSize::Legal);
        QTest::newRow("private") << "" << QPageSize(QPageSize::Letter);
    }
    void paperOfTheSheet()
    {
        QFETCH(QString, format);
        QFETCH(QPageSize, paper);
        Window w;
        SheetFormat f = test::smallLabels();
        if (format.isEmpty())
            f.TopMargin = 700; // no standard format's any more
        else
            standardFormatNamed(format)->applyTo(f);
        w.document.setCurrentFormat(f);
        QVERIFY(w.window->jobPaper(false).isEquivalentTo(paper));
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            // With no printer the dialog's printer is a file's, whose paper is the locale's.
            w.prompts.answerPrint(false);
            w.window->printerSetup();
            QVERIFY(w.prompts.shownPaper.isEquivalentTo(paper));
        }
    }

    // The calibration dialog shows the shift in the format's units and prints its sheet
    // with the shift its fields hold; the sheet moves as a whole.
    void calibrationDialog_data()
    {
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<QPointF>("shift"); // twips
        QTest::addColumn<QString>("across");
        QTest::addColumn<QString>("down");
        QTest::newRow("inches") << false << QPointF(144, -72) << "0.100 in" << "-0.050 in";
        QTest::newRow("millimetres") << true << QPointF(115.2, -57.6) << "2.0 mm" << "-1.0 mm";
    }
    void calibrationDialog()
    {
        QFETCH(bool, millimetres);
        QFETCH(QPointF, shift);
        QPointF printedWith(-1, -1);
        CalibrationDialog dialog(QStringLiteral("office"), shift, millimetres,
                                 [&](const QPointF &s) { printedWith = s; });
        auto *across = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("Across"));
        auto *down = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("Down"));
        QTEST(across->text(), "across");
        QTEST(down->text(), "down");
        QCOMPARE(dialog.shift(), shift);
        across->setValue(across->value() * 2);
        dialog.findChild<QPushButton *>(QStringLiteral("PrintSheet"))->click();
        QCOMPARE(printedWith, QPointF(shift.x() * 2, shift.y()));

        // The rulers as measured give the scale; a scale shows as what the rulers measured.
        auto *rulerAcross = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("RulerAcross"));
        QCOMPARE(dialog.scale(), QPointF(1, 1));
        rulerAcross->setValue(millimetres ? 99.2 : 3.97);
        QCOMPARE(dialog.scale().x(), millimetres ? 100 / 99.2 : 4 / 3.97);
        QCOMPARE(dialog.scale().y(), 1.0);
        dialog.setScale(QPointF(1, 1.005));
        QCOMPARE(rulerAcross->text(), millimetres ? QStringLiteral("100.0 mm") : QStringLiteral("4.000 in"));
        QVERIFY(qAbs(dialog.scale().y() - 1.005) < 0.001);
    }

    void calibrationSheetMovesAsAWhole()
    {
        Window w;
        test::RecordingTarget still;
        test::RecordingTarget moved;
        moved.setShift({144, -72});
        QVERIFY(w.window->printCalibrationSheet(still));
        QVERIFY(w.window->printCalibrationSheet(moved));
        QCOMPARE(moved.pages.size(), 1);
        const QList<DrawnOp> a = still.ofKind(0, DrawnOp::Rect);
        const QList<DrawnOp> b = moved.ofKind(0, DrawnOp::Rect);
        QCOMPARE(b.size(), 31); // the outlines and the note's white ground
        for (int i = 0; i < a.size(); ++i)
            QCOMPARE(b[i].rect, a[i].rect.translated(144, -72));

        // The two-sided sheet's back: its cross behind the front's, moved by the back
        // offset alone.
        test::RecordingTarget twoSided;
        twoSided.setShift({144, -72});
        twoSided.setBackShift({60, 30});
        QVERIFY(w.window->printCalibrationSheet(twoSided, true));
        QCOMPARE(twoSided.pages.size(), 2);
        const QList<DrawnOp> circles = twoSided.ofKind(1, DrawnOp::Ellipse);
        QCOMPARE(circles.size(), 1);
        const bool metric = w.document.CurrentFormat().UnitMillimetres;
        QCOMPARE(circles[0].rect.center(),
                 backCalibrationCross(metric, twoSided.pageSize(), false)
                     - twoSided.printableOffset() + QPointF(60, 30));
    }

    void withoutAPrinterSetUpIsThePdfsPage()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        Window w;
        w.prompts.answerPrint(true);
        w.child<QPushButton>("Setupbutton")->click();
        QCOMPARE(w.prompts.asked.value(0).kind, QStringLiteral("print"));
        QCOMPARE(w.window->printer()->outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(w.window->statusText(), Printing::noPrinterMessage());
    }

    void withoutAPrinterThePagesGoToAPdf()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        QTemporaryDir dir;
        Window w;
        w.window->setTargetFactory({});
        SheetFormat card = w.document.CurrentFormat();
        card.Columns = 2; // fits A4 and Letter alike
        w.document.setCurrentFormat(card);
        test::addText(w.document, QStringLiteral("x"), 0, 0);
        const QString chosen = dir.filePath("sheet"); // ".pdf" is added
        w.prompts.answerFile(chosen);
        w.window->printSheets();
        QCOMPARE(w.prompts.asked.value(0).kind, QStringLiteral("save"));
        QCOMPARE(w.prompts.asked.value(0).file.fileName, QStringLiteral("cards.pdf"));
        QCOMPARE(w.prompts.asked.value(0).file.filter, QStringLiteral("PDF File (*.pdf)|*.pdf"));
        QVERIFY(QFileInfo::exists(chosen + ".pdf"));
        QCOMPARE(w.window->statusText(),
                 QStringLiteral("PDF written to\r\n") + QDir::toNativeSeparators(chosen + ".pdf"));
        // The next job proposes the name given last; cancelling writes nothing.
        w.prompts.answerFile(std::nullopt);
        w.window->printSheets();
        QCOMPARE(w.prompts.asked.value(1).file.fileName, QStringLiteral("sheet.pdf"));
        QCOMPARE(w.prompts.asked.value(1).file.folder, dir.path());
        QCOMPARE(w.prompts.asked.size(), 2);
        // The cancelled job is no PDF written: the box shows the sheet again.
        QVERIFY(w.window->statusText().startsWith(QLatin1String("Paper stock:")));
    }

    // The back form and its pictures are the job's inputs as much as the front's: the PDF
    // may be neither, whatever the overwrite question would have been answered.
    void thePdfIsNoInputOfTheBack_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("the back form") << "back.frm";
        QTest::newRow("a picture of the back") << "back.png";
    }
    void thePdfIsNoInputOfTheBack()
    {
        QFETCH(QString, output);
        QTemporaryDir dir;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.filePath("back.png")));
        FormDocument back;
        back.setCurrentFormat(test::smallLabels());
        test::addImage(back, dir.filePath("back.png"), 0, 0, 720, 720);
        QVERIFY(WriteFormFile(back, dir.filePath("back.frm")));
        const QByteArray before = test::readRaw(dir.filePath(output));

        Window w;
        w.window->setTargetFactory({});
        test::addText(w.document, QStringLiteral("x"), 0, 0);
        w.window->setBackSide(dir.filePath("back.frm"), BackFlip::LongEdge);
        w.prompts.answerFile(dir.filePath(output));
        w.prompts.answer(Prompts::Answer::Ok); // were it asked whether to overwrite
        w.window->menuAction("mnuPrintToPdf")->trigger();
        QCOMPARE(w.prompts.asked.value(1).text,
                 QStringLiteral("The output %1 is the input file %1; it would be overwritten.")
                     .arg(dir.filePath(output)));
        QCOMPARE(test::readRaw(dir.filePath(output)), before);
    }

    // A label product's sheet prints on the product's paper, moved to where its first label
    // sits (nearer the edge than the format's margin can say), while the form keeps it.
    void productSheetPrintsOnItsPaperAndPlace()
    {
        Window w;
        LabelProduct a4;
        a4.brand = QStringLiteral("Test");
        a4.part = QStringLiteral("A4-2");
        a4.paper = QSizeF(210, 297) * (1440 / 25.4);
        a4.label = QSizeF(5040, 2880);
        a4.layouts << ProductLayout{2, 1, 270, 100, 5760, 0}; // 270 and 100 twips from the edges
        const ProductSheet sheet = productSheet(a4);
        w.document.setCurrentFormat(sheet.format);
        test::addShape(w.document, QStringLiteral("square"), 0, 0, 100, 100);
        w.window->setProductPaper(ProductPaper{sheet.format, productPaper(a4)});
        QVERIFY(w.window->jobPaper(false).isEquivalentTo(QPageSize(QPageSize::A4)));
        w.child<QPushButton>("Printbutton")->click();
        QList<QPointF> corners;
        for (const test::DrawnOp &op : w.recording.ofKind(0, test::DrawnOp::Rect))
            corners << op.rect.topLeft() + w.recording.printableOffset();
        QCOMPARE(corners, QList<QPointF>({{270, 100}, {270 + 5760, 100}}));

        // Another sheet: the product no longer holds.
        w.document.setCurrentFormat(test::smallLabels());
        QVERIFY(w.window->jobPaper(false).isEquivalentTo(QPageSize(QPageSize::Letter)));
    }

    // Last: the test above wants no PDF name given yet in this run.
    void printToPdfWhateverThePrinters()
    {
        QTemporaryDir dir;
        Window w;
        w.window->setTargetFactory({});
        test::addText(w.document, QStringLiteral("x"), 0, 0);
        const QString chosen = dir.filePath("labels.pdf");
        w.prompts.answerFile(chosen);
        w.window->menuAction("mnuPrintToPdf")->trigger();
        QCOMPARE(w.prompts.asked.value(0).kind, QStringLiteral("save"));
        QFile pdf(chosen);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/MediaBox [0 0 612.000000 792.000000]")); // Small Labels: Letter
    }
};

VX_TEST(PrintControlTests)
#include "tst_printcontrol.moc"
