// The Merge File Editor on real widgets: its controls and menus, typing through the edit
// box, the rows that grow, the file commands with their questions, and printing.
#include "app/mainframe.h"
#include "merge/mergefileeditor.h"
#include "print/mergeprinting.h"
#include "print/recordingtarget.h"
#include "support/editorfixture.h"
#include "support/filebytes.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

// Works the Merge File Editor with simulated keys, clicks and menu commands, then checks the grid,
// the edit box, the files written and the questions asked. Nearly every test creates its own
// Editor, which holds a temporary folder, scripted answers, the window and its printing. Clicking
// a cell loads its text into the edit box, and typing there changes the current cell at once.
// Answers must be queued in the order the window will ask, before the command that asks; the test
// then looks through the prompts' asked list.
Q_DECLARE_METATYPE(vx::Prompts::Answer)

namespace {

using Answer = Prompts::Answer;

// Hands the window's print a recording kept by the test.
class KeptTarget : public PageTarget
{
public:
    explicit KeptTarget(test::RecordingTarget &kept) : m_kept(kept) {}
    QSizeF pageSize() const override { return m_kept.pageSize(); }
    QPointF printableOffset() const override { return m_kept.printableOffset(); }
    double dotsPerInch() const override { return m_kept.dotsPerInch(); }
    bool begin() override { return m_kept.begin(); }
    bool newPage() override { return m_kept.newPage(); }
    bool end() override { return m_kept.end(); }
    void abort() override { m_kept.abort(); }
    QPainter *painter() override { return m_kept.painter(); }

private:
    // A reference and not a copy: the target handed to the printing code is owned through a
    // unique_ptr and may be destroyed after the print, while the recording has to live on for the
    // test to look at. The recording must therefore outlive this object.
    test::RecordingTarget &m_kept;
};

// The order of the members matters. They are destroyed from last to first, so printing and window
// go before the prompts they were given a pointer to, and the folder is removed at the very end.
struct Editor
{
    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<MergeFileEditor> window;
    std::unique_ptr<MergePrinting> printing;

    Editor()
    {
        AppSettings settings;
        // QTemporaryDir::path() has no slash at its end, so one is added to make this a folder
        // prefix.
        settings.AppFolder = folder.path() + u'/';
        settings.DocumentFolder = settings.AppFolder; // where the dialogs start
        window = std::make_unique<MergeFileEditor>(settings, &prompts);
        // File > Print as the program wires it.
        printing = std::make_unique<MergePrinting>(settings, &prompts);
        // The lambda keeps this and looks up printing only when a print is asked for, so the
        // Editor has to stay at the same address as long as its window lives.
        window->setPrintCommand([this](const QList<MergeRow> &rows, const QString &fileName) {
            printing->print(rows, fileName);
        });
        window->show();
        window->activateWindow();
        // Focus is only given inside an active window, and a later test checks that the edit box
        // has it, so the tests wait here.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QString path(const QString &name) const { return folder.filePath(name); }
    QTableWidget *grid() const { return window->grid(); }
    QPlainTextEdit *entry() const { return window->entry(); }
    QString cell(int row, int column) const
    {
        // A cell that was never filled may have no item at all. A null item counts as empty text,
        // so tests can compare any cell.
        const QTableWidgetItem *item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    // The point holds the column as x and the row as y, the reverse of the argument order of
    // cell() and click(). QPoint(1, 0) is the second column of the first row.
    QPoint current() const { return {grid()->currentColumn(), grid()->currentRow()}; }
    void type(const QString &text) { QTest::keyClicks(entry(), text); }
    void enter(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(entry(), Qt::Key_Return, modifiers);
    }
    void click(int row, int column)
    {
        const QModelIndex index = grid()->model()->index(row, column);
        // The cell is scrolled into view first, since a cell outside the viewport has no place
        // where a click could land. visualRect() is in viewport coordinates, which is why the
        // click goes to the viewport and not to the grid.
        grid()->scrollTo(index);
        const QRect cell = grid()->visualRect(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QAction *action(const char *name) const { return window->menuAction(name); }
    // Types the records in the rows given, one field after the other.
    void typeRows(const QList<QStringList> &rows)
    {
        // An empty list leaves its row untouched, and an empty string only clicks the cell. No
        // Enter is needed after a field, as the cell follows the edit box key by key.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                click(r, c);
                type(rows[r][c]);
            }
    }
    QStringList questions() const
    {
        QStringList list;
        // File dialogs are recorded in the same list under other kinds, so they are left out here
        // and the count covers message boxes only.
        for (const auto &asked : prompts.asked)
            if (asked.kind == u"message")
                list << asked.text;
        return list;
    }
};

// The eight empty fields and line end that follow a first field, so that "x" in front of it makes
// one full row of nine quoted fields.
const QByteArray EmptyFields(",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

} // namespace

class MergeEditorTests : public QObject
{
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("edit box") << "Entry"
                                  << "" << QRect(120, 480, 5052, 792);
        QTest::newRow("close") << "Closebutton"
                               << "&Close" << QRect(9840, 480, 795, 375);
        QTest::newRow("grid") << "Thegrid"
                              << "" << QRect(120, 1500, 10875, 3852);
        // A width of -1 means that only the position is checked; the size of a label depends on
        // its text and font.
        QTest::newRow("label 1") << "Label1"
                                 << "Edit Box (Press Enter + CTRL for hard return)"
                                 << QRect(120, 240, -1, -1);
        QTest::newRow("label 2")
            << "Label2"
            << "To increase the number of rows, click on the scrollbar down-arrow."
            << QRect(60, 5400, -1, -1);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Editor e;
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Merge File Editor"));
        QWidget *control = e.window->findChild<QWidget *>(name);
        QVERIFY(control);
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(control))
            text = button->text();
        // Controls that are neither label nor button leave the text empty, which matches the empty
        // string in their rows.
        QTEST(text, "text");
        // 15 twips to the pixel on the test screen.
        const QRect at = control->geometry();
        QCOMPARE(at.topLeft(), QPoint(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0)));
        // Sizes are rounded, not cut: 5052 / 15 = 336.8 gives 337 pixels and 792 / 15 = 52.8 gives
        // 53.
        if (twips.width() > 0)
            QCOMPARE(at.size(), QSize(qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)));
    }

    void gridColumns()
    {
        Editor e;
        QCOMPARE(e.grid()->columnCount(), 9);
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(e.grid()->horizontalHeaderItem(c)->text(),
                     QStringLiteral("Field %1").arg(c + 1));
            QCOMPARE(e.grid()->columnWidth(c), 192); // 2880 twips
        }
        QCOMPARE(e.grid()->rowCount(), MergeFileEditor::NewRows);
        QCOMPARE(e.current(), QPoint(0, 0));
        QVERIFY(!e.window->MergeChanged());
    }

    void menus()
    {
        Editor e;
        QStringList entries;
        for (QAction *menu : e.window->menuActions()) {
            entries << menu->text() + u':';
            // Each menu is flattened into its title with a colon, then its entries with their
            // shortcuts. An entry without a shortcut keeps the blank behind its text, as "E&xit "
            // does in the expected list.
            for (QAction *a : menu->menu()->actions())
                entries << (a->isSeparator() ? QStringLiteral("-")
                                             : a->text() + u' ' + a->shortcut().toString());
        }
        QCOMPARE(entries, (QStringList{"&File:", "&New Ctrl+N", "&Open Ctrl+O", "Save &As Ctrl+A",
                                       "-", "&Print Ctrl+P", "-", "E&xit ",
                                       "&Edit:", "&Undo Ctrl+Z", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C",
                                       "&Paste Ctrl+V", "&Help:", "On-line &Help "}));
    }

    void typingEnterAndHardReturns()
    {
        Editor e;
        e.type("Smith");
        QVERIFY(e.window->MergeChanged());
        // Ctrl with Enter breaks the line inside the field, while Enter alone leaves the field.
        // The cell stores the break as CR LF.
        e.enter(Qt::ControlModifier);
        e.type("Jones");
        QCOMPARE(e.cell(0, 0), QStringLiteral("Smith\r\nJones"));
        e.enter();
        QCOMPARE(e.current(), QPoint(1, 0));
        QCOMPARE(e.entry()->toPlainText(), QString());
        e.click(0, 8);
        e.type("ninth");
        e.enter(); // the last column goes on at the next row's first
        QCOMPARE(e.current(), QPoint(0, 1));
        e.click(0, 0);
        // Coming back to the cell, the edit box shows the same break as a single LF, so the text
        // is converted in each direction.
        QCOMPARE(e.entry()->toPlainText(), QStringLiteral("Smith\nJones"));
        QVERIFY(e.entry()->hasFocus());
        QCOMPARE(e.grid()->selectedItems().size(), 1);
    }

    void rowsGrowWhileTyping()
    {
        Editor e;
        // Nothing has been typed yet, so a new file comes without a question and no answer is
        // queued.
        e.window->newFile();
        QCOMPARE(e.grid()->rowCount(), 11); // with the header: 12
        e.click(7, 0);                      // row 8
        e.type("a");
        QCOMPARE(e.grid()->rowCount(), 12); // 12 < 8 + 5: one more
        e.type("bc");
        // With the header there are now 13 rows, and 13 < 8 + 5 no longer holds, so further typing
        // in row 8 adds none.
        QCOMPARE(e.grid()->rowCount(), 12);
        e.click(11, 8); // the last cell: Enter adds a row and goes there
        // Row index 11 is the twelfth and last row. Nothing is typed here, so the new row comes
        // from Enter alone.
        e.enter();
        QCOMPARE(e.grid()->rowCount(), 13);
        QCOMPARE(e.current(), QPoint(0, 12));
    }

    void downArrowAtTheEndAddsARow()
    {
        Editor e;
        QScrollBar *bar = e.grid()->verticalScrollBar();
        // Near the top a step down is ordinary scrolling. Only a step taken when the bar already
        // stands at its maximum adds a row, which the last two actions show.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); // not at the end yet
        QCOMPARE(e.grid()->rowCount(), 11);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(e.grid()->rowCount(), 12);
    }

    void leavingTheProgramAsksForUnsavedMergeData()
    {
        QTemporaryDir folder;
        test::ScriptedPrompts prompts;
        AppSettings settings;
        settings.AppFolder = folder.path() + u'/';
        MainFrame frame(settings, &prompts, ScreenEnvironment{QSize(1280, 1024), 96, true});
        frame.show();
        frame.formEditor()->menuAction("filemerge")->trigger();
        auto *merge = frame.findChild<MergeFileEditor *>();
        QVERIFY(merge);
        QTest::keyClicks(merge->entry(), "Jane");
        QVERIFY(merge->MergeChanged());
        // No keeps the merge data, and the program with it.
        prompts.answer(Prompts::Answer::No);
        // close() returns false when the window refuses. Each attempt asks anew, so one answer is
        // queued for each call.
        QVERIFY(!frame.close());
        QVERIFY(frame.findChild<MergeFileEditor *>());
        prompts.answer(Prompts::Answer::Yes);
        QVERIFY(frame.close());
    }

    void openedFromTheFormEditorOnceAtATime()
    {
        test::EditorFixture f;
        // The spy must exist before the command is triggered, as it records only signals sent from
        // then on.
        QSignalSpy requested(f.editor.get(), &FormEditor::childWindowRequested);
        QAction *command = f.editor->menuAction("filemerge");
        QCOMPARE(command->text(), QStringLiteral("&Merge File Editor"));
        command->trigger();
        command->trigger();
        // The signal is sent on every trigger, also when the window is already open; the pointer
        // it carries tells whether a new one was made.
        QCOMPARE(requested.size(), 2);
        auto *first = qobject_cast<MergeFileEditor *>(requested[0][0].value<QWidget *>());
        QVERIFY(first);
        QCOMPARE(requested[1][0].value<QWidget *>(), first); // brought forward, not a second
        delete first;                                        // closed
        // The editor must have noticed that its window is gone, or it would hand out a dangling
        // pointer. The new window is not compared with the old one, because a freed address may be
        // used again.
        command->trigger();
        auto *next = qobject_cast<MergeFileEditor *>(requested[2][0].value<QWidget *>());
        QVERIFY(next);
        delete next;
    }

    void saveAndOpenAgain()
    {
        Editor e;
        // The second row stays blank on purpose: the saved file is expected to leave it out, so
        // John becomes the second record there.
        e.typeRows({{"Jane Doe", "Springfield"}, {}, {"John"}});
        e.click(2, 1);
        e.type("Smith");
        e.enter(Qt::ControlModifier);
        e.type("Jones");
        e.prompts.answerFile(e.path("list"));
        e.action("filesaveas")->trigger();
        // value() gives a default entry when nothing was asked, so a missing prompt ends in a
        // failed comparison and not in an index out of range.
        QCOMPARE(e.prompts.asked.value(0).file.filter, QStringLiteral("Text Files (*.txt)|*.txt"));
        QCOMPARE(e.prompts.asked.value(0).file.folder, e.folder.path() + u'/');
        // Each row is written with all nine fields in quotes, and an empty line ends the file.
        // Quoting keeps the line break inside Smith and Jones from ending the record early.
        QCOMPARE(test::readRaw(e.path("list.txt")),
                 "\"Jane Doe\",\"Springfield\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                 "\"John\",\"Smith\r\nJones\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n");
        QVERIFY(!e.window->MergeChanged());

        e.action("filenew")->trigger(); // saved: no question
        QVERIFY(e.questions().isEmpty());
        QCOMPARE(e.cell(0, 0), QString());
        e.prompts.answer(Answer::Yes); // emptying the edit box counted as a change
        e.prompts.answerFile(e.path("list.txt"));
        e.action("fileopen")->trigger();
        // Two records, the empty one made by the empty line at the file's end, and five spare rows
        // give 8.
        QCOMPARE(e.grid()->rowCount(), 2 + 1 + 5);
        QCOMPARE(e.cell(0, 1), QStringLiteral("Springfield"));
        QCOMPARE(e.cell(1, 0), QStringLiteral("John"));
        QCOMPARE(e.cell(1, 1), QStringLiteral("Smith\r\nJones"));
        QCOMPARE(e.entry()->toPlainText(), QStringLiteral("Jane Doe"));
        QCOMPARE(e.current(), QPoint(0, 0));
        QVERIFY(e.window->MergeChanged()); // filling the edit box is a change
        // No queued answer may be left over, so each expected question was really asked.
        QVERIFY(e.prompts.drained());
    }

    void saveAsNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no full stop: .txt added") << "list"
                                                  << "list.txt";
        QTest::newRow("own extension kept") << "list.dat"
                                            << "list.dat";
        // The search for a full stop covers the whole path, so the one in v1.0 already counts and
        // no .txt is added.
        QTest::newRow("full stop in a folder name") << "v1.0/list"
                                                    << "v1.0/list";
    }
    void saveAsNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Editor e;
        QVERIFY(QDir(e.folder.path()).mkdir("v1.0"));
        e.type("x");
        // The temporary folder's own name must hold no full stop for the first row.
        if (e.folder.path().contains(u'.'))
            QSKIP("the temporary folder's name holds a full stop");
        e.prompts.answerFile(e.path(chosen));
        e.window->saveAs();
        // One row of nine fields, followed by the empty line that ends the file.
        QCOMPARE(test::readRaw(e.path(written)), "\"x\"" + EmptyFields + "\r\n");
    }

    void overwriteQuestion()
    {
        Editor e;
        const QString path = test::writeRaw(e.folder, "list.txt", "old");
        e.type("new");
        e.prompts.answerFile(path);
        e.prompts.answer(Answer::No);
        e.window->saveAs();
        // Entry 0 is the file dialog and entry 1 the question about the existing file, since the
        // path must be known before it can be asked.
        const auto &asked = e.prompts.asked.value(1);
        QCOMPARE(asked.text, QStringLiteral("File already exists.  OK to overwrite?"));
        QCOMPARE(asked.title, QStringLiteral("Save As"));
        QCOMPARE(asked.buttons, Prompts::Buttons::YesNo);
        QCOMPARE(asked.icon, Prompts::Icon::Question);
        // After No both the old file and the mark for unsaved changes are left as they were, so
        // the user can save again under another name.
        QCOMPARE(test::readRaw(path), QByteArray("old"));
        QVERIFY(e.window->MergeChanged());
        e.prompts.answerFile(path);
        e.prompts.answer(Answer::Yes);
        e.window->saveAs();
        QCOMPARE(test::readRaw(path), "\"new\"" + EmptyFields + "\r\n");
        QVERIFY(!e.window->MergeChanged());
    }

    void failedWriteKeepsTheChanges()
    {
        Editor e;
        e.type("x");
        // The folder named missing does not exist, so the file cannot be created and the write
        // fails.
        e.prompts.answerFile(e.path("missing/list.txt"));
        e.window->saveAs();
        // The changes count as saved only after a write that worked. Clearing the mark earlier
        // would let the window close without a question and lose the text.
        QVERIFY(e.window->MergeChanged());
        const auto &asked = e.prompts.asked.value(1);
        QCOMPARE(asked.icon, Prompts::Icon::Critical);
        QVERIFY2(asked.text.startsWith(QDir::toNativeSeparators(e.path("missing/list.txt")) +
                                       QStringLiteral(" could not be saved.\n")),
                 qPrintable(asked.text));
    }

    void unkeptFieldAsksBeforeSaving()
    {
        Editor e;
        // The second field holds a quote followed by a comma, the pair that ends a quoted field on
        // reading. Saved as it is, it would come back as two fields.
        e.typeRows({{"ok"}, {"", "say \"hi\", ok"}});
        // The current cell is moved away first, so that finding it at the field in question later
        // proves that the window went there.
        e.click(0, 0);
        e.prompts.answer(Answer::No);
        e.window->saveAs();
        QCOMPARE(e.prompts.asked.size(), 1); // no file dialog after No
        QVERIFY(e.prompts.asked[0].text.startsWith(QStringLiteral("Field 2 of row 2 holds")));
        QCOMPARE(e.current(), QPoint(1, 1)); // shown to the user
        // Yes goes on to the file dialog, so the answer to the question is queued before the file
        // name.
        e.prompts.answer(Answer::Yes);
        e.prompts.answerFile(e.path("list.txt"));
        e.window->saveAs();
        QVERIFY(QFileInfo::exists(e.path("list.txt")));
    }

    void unreadableFileKeepsTheGrid()
    {
        Editor e;
        e.type("keep");
        e.prompts.answer(Answer::Yes);
        e.prompts.answerFile(e.path("missing.txt"));
        e.window->openFile();
        // Yes to discarding is not enough to empty the grid. The old rows stay until the new file
        // has been read, so a failed open loses nothing.
        QCOMPARE(e.cell(0, 0), QStringLiteral("keep"));
        QCOMPARE(e.grid()->rowCount(), 11);
        QVERIFY(e.window->MergeChanged());
        const auto &asked = e.prompts.asked.last();
        QCOMPARE(asked.icon, Prompts::Icon::Critical);
        QVERIFY2(asked.text.startsWith(QDir::toNativeSeparators(e.path("missing.txt")) +
                                       QStringLiteral(" could not be read.\n")),
                 qPrintable(asked.text));
    }

    void longRecordsAsk_data()
    {
        // Answer can be a column type because it is declared as a metatype at the top.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("first");
        QTest::newRow("No keeps the grid") << Answer::No << "before";
        QTest::newRow("Yes opens nine fields") << Answer::Yes << "1";
    }
    void longRecordsAsk()
    {
        QFETCH(Answer, answer);
        Editor e;
        e.type("before");
        // The first record is short and the second has twelve fields, so the question has to name
        // row 2 and the count 12.
        const QString path = test::writeRaw(e.folder, "wide.txt",
                                            "\"a\"\r\n\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\","
                                            "\"8\",\"9\",\"10\",\"11\",\"12\"\r\n");
        e.prompts.answer(Answer::Yes); // discard "before"
        e.prompts.answerFile(path);
        // This answers the question about the wide row, which comes third: the discard question
        // and the file dialog are before it, because the file must be read to know its width.
        e.prompts.answer(answer);
        e.window->openFile();
        QVERIFY(
            e.questions().last().startsWith(QStringLiteral("Row 2 of this file holds 12 fields")));
        // After Yes the wide record is at row index 1 and begins with "1". After No the typed text
        // is still in the first cell.
        QTEST(e.cell(answer == Answer::Yes ? 1 : 0, 0), "first");
        // Column index 8 is the ninth and last; the values 10 to 12 have no column.
        if (answer == Answer::Yes)
            QCOMPARE(e.cell(1, 8), QStringLiteral("9"));
    }

    void discardQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Answer>("answer");
        // The first three are names of menu actions. The last two are no actions, so the test body
        // handles them apart: a click on the button, and a close of the window itself.
        for (const char *command : {"filenew", "fileopen", "fileexit", "Closebutton", "closebox"}) {
            QTest::addRow("%s, Yes", command) << QString::fromLatin1(command) << Answer::Yes;
            QTest::addRow("%s, No", command) << QString::fromLatin1(command) << Answer::No;
        }
    }
    void discardQuestion()
    {
        QFETCH(QString, command);
        QFETCH(Answer, answer);
        Editor e;
        e.type("unsaved");
        e.prompts.answer(answer);
        // An empty optional stands for a cancelled dialog. It is queued for every row and simply
        // stays unused when the command never reaches a dialog, so this test does not check that
        // the answers are used up.
        e.prompts.answerFile(std::nullopt); // Open's dialog, if it comes to it
        if (command == u"Closebutton")
            e.window->findChild<QPushButton *>(command)->click();
        else if (command == u"closebox")
            e.window->close();
        else
            e.action(command.toLatin1().constData())->trigger();
        const auto &asked = e.prompts.asked.value(0);
        QCOMPARE(asked.text, QStringLiteral("OK to discard the changes?"));
        QCOMPARE(asked.buttons, Prompts::Buttons::YesNo);
        QCOMPARE(asked.icon, Prompts::Icon::Question);
        // A command that closes the window could ask once itself and again when the window closes;
        // the count shows that it does not.
        QCOMPARE(e.questions().size(), 1); // asked once only
        const bool leaves =
            command == u"fileexit" || command == u"Closebutton" || command == u"closebox";
        if (answer == Answer::No) {
            QCOMPARE(e.cell(0, 0), QStringLiteral("unsaved"));
            QVERIFY(e.window->isVisible());
        } else if (leaves) {
            QVERIFY(!e.window->isVisible());
        } else if (command == u"filenew") {
            QCOMPARE(e.cell(0, 0), QString());
        } else {
            // The second prompt is the open dialog, which proves that Yes let the command go on.
            QCOMPARE(e.prompts.asked.value(1).kind, QStringLiteral("open"));
        }
    }

    void nothingToDiscardClosesAtOnce()
    {
        Editor e;
        e.window->findChild<QPushButton *>("Closebutton")->click();
        QVERIFY(!e.window->isVisible());
        QVERIFY(e.prompts.asked.isEmpty());
    }

    void activationGoesBackToTheFirstCell()
    {
        Editor e;
        e.type("first");
        e.click(4, 2);
        e.type("fifth");
        e.window->activate();
        QCOMPARE(e.current(), QPoint(0, 0));
        // Going back to the first cell must load its text into the edit box as well. If the box
        // still held the text of the other cell, the next key would write that into the first one.
        QCOMPARE(e.entry()->toPlainText(), QStringLiteral("first"));
        e.type("!");
        // The new character lands behind the text, so the cursor stands at its end and nothing is
        // selected that typing would replace.
        QCOMPARE(e.cell(0, 0), QStringLiteral("first!"));
        QCOMPARE(e.cell(4, 2), QStringLiteral("fifth"));
    }

    void editMenuFollowsTheEditBox()
    {
        Editor e;
        // The clipboard is shared with the whole desktop, so it is emptied first; text left there
        // by another program would enable Paste.
        QApplication::clipboard()->clear();
        auto *menu = qobject_cast<QMenu *>(e.action("editundo")->parent());
        QVERIFY(menu);
        // The commands are enabled or disabled when the menu is about to open. The test never
        // opens it, so it sends the signal by hand before each look at their state.
        emit menu->aboutToShow();
        QVERIFY(!e.action("editundo")->isEnabled());
        QVERIFY(!e.action("editcut")->isEnabled());
        QVERIFY(!e.action("editpaste")->isEnabled());
        e.type("Jane Doe");
        e.entry()->selectAll();
        emit menu->aboutToShow();
        QVERIFY(e.action("editundo")->isEnabled());
        QVERIFY(e.action("editcopy")->isEnabled());
        e.action("editcut")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Jane Doe"));
        // Cut, Paste and Undo act on the edit box, and the cell follows each of them just as it
        // follows typing.
        QCOMPARE(e.cell(0, 0), QString());
        emit menu->aboutToShow();
        QVERIFY(e.action("editpaste")->isEnabled());
        e.click(1, 1);
        e.action("editpaste")->trigger();
        QCOMPARE(e.cell(1, 1), QStringLiteral("Jane Doe"));
        e.action("editundo")->trigger();
        QCOMPARE(e.cell(1, 1), QString());
    }

    void printsTheFields()
    {
        Editor e;
        test::RecordingTarget recording;
        // The factory must be set before print(), which then gets a fresh wrapper around the
        // recording. The recording is captured by reference and is declared ahead of any print, so
        // it is still there afterwards.
        e.printing->setTargetFactory(
            [&] { return std::unique_ptr<PageTarget>(std::make_unique<KeptTarget>(recording)); });
        e.typeRows({{"Jane Doe", "", "Springfield"}, {}, {"John"}});
        e.window->print();
        QVERIFY(recording.ended);
        // The empty field and the blank second row leave no text on the page, so only the three
        // filled fields appear, row by row.
        QCOMPARE(recording.texts(0), (QStringList{"Jane Doe", "Springfield", "John"}));
    }

    void withoutAPrinterTheGridGoesToAPdf()
    {
        // With a printer installed the print would go there and not to a file, so the test has
        // nothing to check on such a machine.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        Editor e;
        e.type("Jane Doe");
        e.prompts.answerFile(e.path("grid")); // ".pdf" is added
        e.window->print();
        // The grid was never saved or opened, so it has no file name to build on and the dialog
        // proposes Untitled.
        QCOMPARE(e.prompts.asked.value(0).file.fileName, QStringLiteral("Untitled.pdf"));
        QCOMPARE(e.prompts.asked.value(0).file.filter, QStringLiteral("PDF File (*.pdf)|*.pdf"));
        // A PDF file begins with these characters, so this shows that real output was written and
        // not just an empty file.
        QVERIFY(test::readRaw(e.path("grid.pdf")).startsWith("%PDF"));
        // A file that cannot be written is reported.
        e.prompts.answerFile(e.path("missing/grid.pdf"));
        e.window->print();
        QCOMPARE(e.prompts.asked.last().icon, Prompts::Icon::Critical);
        QVERIFY2(e.prompts.asked.last().text.contains(e.path("missing/grid.pdf")),
                 qPrintable(e.prompts.asked.last().text));
    }
};

VX_TEST(MergeEditorTests)
#include "tst_mergeeditor.moc"
