// New/Clear, Open, Save and Save As driven through the Form Editor's menu entries with
// scripted dialogs.
#include "app/formeditor.h"
#include "common/textfile.h"
#include "objects/designsurface.h"
#include "formatcontrol/formatcommands.h"
#include "formfile/filecommands.h"
#include "formfile/formfilewriter.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "objects/surfaceitems.h"
#include "support/editorfixture.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vx;
using vx::test::readRaw;
using vx::test::ScriptedPrompts;
using vx::test::writeRaw;

namespace {

// The tests compare these texts letter for letter with what the prompts recorded, so the two
// blanks between the sentences are part of the expected wording, here and in the overwrite
// question.
const QString Discard = QStringLiteral("The changes have not been saved.  OK to discard?");
const QString Overwrite = QStringLiteral("File already exists.  OK to overwrite?");

// Tests build a new Editor wherever they need one and count on it starting with no recorded
// prompts, no remembered form file and an empty folder. Answers are scripted before a menu entry
// is triggered, because the command runs to its end inside menu() and the checks follow at once.
struct Editor : vx::test::EditorFixture
{
    // findChild searches below the editor and returns null when it finds nothing. The result is
    // dereferenced at once, so a FileCommands object has to be among the editor's QObject
    // descendants.
    FileCommands &files() { return *editor->findChild<FileCommands *>(); }
    void menu(const char *name) { editor->menuAction(name)->trigger(); }
    // A text object moved off the start place, and a bar code.
    void addObjects()
    {
        // TextObject makes text 1 and BarCode makes text 2, so a fresh editor ends up with
        // TextCount 2 and Dirty 1. Tests below rely on both numbers, and on the bar code being the
        // second text.
        editor->commands()->TextObject();
        {
            // The block ends the life of settingUp right after the edit, so BarCode below already
            // runs as an ordinary user command.
            const vx::test::SettingUp settingUp; // as the user left it
            editText(document, 1, [](TextLabel &t) {
                t.Caption = QStringLiteral("Jane Doe\r\nSales");
                // The place is given in twips, 1440 to the inch: half an inch from the left and
                // one inch down. openRestoresEveryObject looks for these same numbers after a
                // round trip through a file.
                t.Left = 720;
                t.Top = 1440;
            });
        }
        editor->commands()->BarCode();
    }
    // Plays a press, one move and a release in the viewport. Both points are scene positions in
    // twips and are mapped to whole viewport pixels when they are used. With from equal to to, the
    // mouse goes down and up on one spot, which stands for picking an object up and dropping it
    // where it was.
    void drag(QPointF from, QPointF to)
    {
        QWidget *viewport = editor->surface()->viewport();
        const auto at = [&](QPointF twips) { return editor->surface()->mapFromScene(twips); };
        QTest::mousePress(viewport, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport, at(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(to));
    }
    // Counts the recorded prompts of one kind: "open" and "save" are the file dialogs, "message"
    // is a question or a warning. Tests use it where the number of dialogs matters and other
    // prompts may lie between them.
    qsizetype askedCount(const QString &kind) const
    {
        return std::count_if(prompts.asked.begin(), prompts.asked.end(),
                             [&](const ScriptedPrompts::Asked &a) { return a.kind == kind; });
    }
};

} // namespace

// Each test scripts its answers, triggers a menu entry or calls openForm, and then checks four
// things that have to agree: the document with its Dirty flag, the remembered FormFileName, the
// window caption and the bytes on disk. Slots ending in _data supply the rows for the slot of the
// same name. The class is declared in a source file, so its moc output is included at the end.
class FileCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void menuEntriesReachTheCommands_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog"); // what the command shows first with Dirty 0
        QTest::newRow("New/Clear") << "filenew"
                                   << "";
        QTest::newRow("Open") << "fileopen"
                              << "open";
        QTest::newRow("Save") << "filesave"
                              << "save";
        QTest::newRow("Save As") << "filesaveas"
                                 << "save";
    }
    void menuEntriesReachTheCommands()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        Editor e;
        // An empty optional cancels the file dialog, so Open, Save and Save As stop after showing
        // it and the test sees just which dialog came first.
        e.prompts.answerFile(std::nullopt);
        e.menu(entry.toLatin1().constData());
        // No discard question when nothing has changed.
        QCOMPARE(e.askedCount(QStringLiteral("message")), 0);
        // first() must not be called on an empty list, so a command that asked nothing is
        // represented by an empty QString, which is what the New/Clear row expects.
        QCOMPARE(e.prompts.asked.isEmpty() ? QString() : e.prompts.asked.first().kind, dialog);
    }

    // The question offers Save (the default), Discard and Cancel; a save that is cancelled
    // or fails keeps the form as it was.
    void discardQuestion_data()
    {
        QTest::addColumn<QString>("entry");
        // The answer travels through the table as an int and is cast back to Prompts::Answer in
        // the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the name given to Save's dialog; empty: cancel
        QTest::addColumn<bool>("cleared");
        QTest::newRow("New, Discard") << "filenew" << int(Prompts::Answer::Discard) << "" << true;
        QTest::newRow("New, Cancel") << "filenew" << int(Prompts::Answer::Cancel) << "" << false;
        QTest::newRow("New, Save") << "filenew" << int(Prompts::Answer::Save) << "kept.frm" << true;
        QTest::newRow("New, Save cancelled")
            << "filenew" << int(Prompts::Answer::Save) << "" << false;
        // The folder does not exist below the test folder, so the write fails after a name has
        // been chosen. The form then has to survive as it does when the dialog is cancelled.
        QTest::newRow("New, Save fails")
            << "filenew" << int(Prompts::Answer::Save) << "no/such/folder/kept.frm" << false;
        QTest::newRow("Open, Cancel") << "fileopen" << int(Prompts::Answer::Cancel) << "" << false;
    }
    void discardQuestion()
    {
        QFETCH(QString, entry);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, cleared);
        Editor e;
        e.addObjects();
        // Taken before the command runs: once New has cleared the document, these lines are the
        // one record of what the saved file must contain.
        const QStringList lines = formFileLines(e.document);
        // A caption that differs from the plain "Form Editor" lets the test tell a form that was
        // reset from one that was left alone.
        e.editor->setWindowTitle(QStringLiteral("Form Editor (Business Cards)"));
        QCOMPARE(e.document.Dirty(), qint16(1));
        e.prompts.answer(Prompts::Answer(answer));
        // Just the Save answer leads on to a file dialog, so a file answer is scripted for those
        // rows alone. An empty saveAs becomes an empty optional, which cancels that dialog.
        if (Prompts::Answer(answer) == Prompts::Answer::Save)
            e.prompts.answerFile(saveAs.isEmpty() ? std::optional<QString>() : e.path(saveAs));
        e.menu(entry.toLatin1().constData());
        // The question is the first prompt but not always the last: the Save rows go on to a file
        // dialog, and the failing one also reports an error.
        const auto &asked = e.prompts.asked.first();
        QCOMPARE(asked.text, Discard);
        // The title is "New Form" in the Open row too; both commands ask the same question.
        QCOMPARE(asked.title, QStringLiteral("New Form"));
        QCOMPARE(asked.buttons, Prompts::Buttons::SaveDiscardCancel);
        QCOMPARE(asked.icon, Prompts::Icon::Question);
        QCOMPARE(e.document.TextCount(), qint16(cleared ? 0 : 2));
        // A successful save and a discard both end at 0, because the form is then empty and new. A
        // save that was cancelled or failed must leave 1, or the next New would drop the objects
        // without asking.
        QCOMPARE(e.document.Dirty(), qint16(cleared ? 0 : 1));
        QCOMPARE(e.editor->caption(), cleared ? QStringLiteral("Form Editor")
                                              : QStringLiteral("Form Editor (Business Cards)"));
        // The file holds the form as it was before New emptied it, which shows that the save ran
        // first and the clearing second.
        if (Prompts::Answer(answer) == Prompts::Answer::Save && cleared)
            QCOMPARE(readRaw(e.path(saveAs)), fileBytes(lines));
        QVERIFY(e.editor->basePanel()->isHidden()); // hidden by the first object, never shown again
    }

    void pickUpAndDropMakesNewAsk()
    {
        Editor e;
        e.editor->commands()->BarCode();
        e.prompts.answerFile(e.path(QStringLiteral("card")));
        e.menu("filesaveas");
        // Saving brings Dirty back to 0, so a 1 later in the test can come from nothing but the
        // drag.
        QCOMPARE(e.document.Dirty(), qint16(0));
        e.editor->activate();
        // Picked up and dropped where it was: nothing changed, nothing to ask.
        e.drag(QPointF(2000, 300), QPointF(2000, 300));
        QCOMPARE(e.document.Dirty(), qint16(0));
        // Dropped elsewhere: a change to guard.
        e.drag(QPointF(2000, 300), QPointF(2500, 500));
        // The first drag left the bar code in place, so the same starting point hits it again.
        // This time it moves by 500 twips across and 200 down.
        QCOMPARE(e.document.Dirty(), qint16(1));
        e.prompts.answer(Prompts::Answer::Cancel);
        e.menu("filenew");
        // The list already holds the Save As dialog from the start of the test, so the question is
        // looked up with last().
        QCOMPARE(e.prompts.asked.last().text, Discard);
        QCOMPARE(e.document.TextCount(), qint16(1));
    }

    void saveRightAfterStartUp()
    {
        Editor e;
        e.addObjects();
        const QString caption = e.editor->caption();
        e.prompts.answerFile(std::nullopt);
        e.menu("filesave");
        QCOMPARE(e.prompts.asked.size(), 1);
        // Copied rather than referenced, because the second Save further down adds to the list and
        // may move its elements.
        const Prompts::FileRequest request = e.prompts.asked.first().file;
        QCOMPARE(e.prompts.asked.first().kind, QStringLiteral("save"));
        // A form without a name starts the dialog with the pattern in the name field. The filter
        // has a description and a pattern separated by a bar, not Qt's own form with brackets
        // alone.
        QCOMPARE(request.fileName, QStringLiteral("*.frm"));
        QCOMPARE(request.filter, QStringLiteral("Forms (*.frm)|*.frm"));
        QCOMPARE(request.folder, e.editor->settings().dialogFolder());
        // Cancelled: nothing written, nothing changed, and the next Save asks again.
        QCOMPARE(QDir(e.folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(e.editor->caption(), caption);
        QCOMPARE(e.document.Dirty(), qint16(1));
        QCOMPARE(e.files().FormFileName(), QString());
        e.prompts.answerFile(std::nullopt);
        e.menu("filesave");
        // A cancelled dialog leaves no name behind, so the second Save cannot write straight away
        // and counts as dialog number two.
        QCOMPARE(e.askedCount(QStringLiteral("save")), 2);
    }

    void extensionRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "card"
                                      << "card.frm";
        QTest::newRow("form file") << "card.frm"
                                   << "card.frm";
        QTest::newRow("three-letter extension kept") << "card.txt"
                                                     << "card.txt";
        // Two letters after the dot do not count as an extension, so ".frm" is added after them:
        // card.fm becomes card.fm.frm.
        QTest::newRow("two-letter extension") << "card.fm"
                                              << "card.fm.frm";
        // The whole name is shorter than a dot with three letters, so a test that looks at the end
        // of the name alone has to cope with it. The result is c.f.frm.
        QTest::newRow("short name") << "c.f"
                                    << "c.f.frm";
    }
    void extensionRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Editor e;
        e.addObjects();
        e.prompts.answerFile(e.path(typed));
        e.menu("filesaveas");
        // Comparing the whole listing shows more than that the file exists: no second file under
        // the typed name and no temporary file may be left beside it.
        QCOMPARE(QDir(e.folder.path()).entryList(QDir::Files), QStringList{written});
        // The remembered name is the one with the extension added. With the typed name, a later
        // Save would write to a different file.
        QCOMPARE(e.files().FormFileName(), e.path(written));
        QCOMPARE(readRaw(e.path(written)), fileBytes(formFileLines(e.document)));
        QCOMPARE(e.document.Dirty(), qint16(0));
    }

    void captionsAfterOpenAndSave()
    {
        Editor e;
        e.addObjects();
        const QString path = e.path(QStringLiteral("card.frm"));
        e.prompts.answerFile(path);
        e.menu("filesaveas");
        // After a save the caption ends in one blank behind the bracket; after an open it ends in
        // 31. The blanks are part of the compared text and also tell the two states apart below.
        QCOMPARE(e.editor->caption(),
                 QStringLiteral("Form Editor (") + path + QStringLiteral(") "));
        e.prompts.answerFile(path);
        e.menu("fileopen");
        QCOMPARE(e.prompts.asked.last().file.fileName, path); // the dialog starts at the form
        QCOMPARE(e.editor->caption(),
                 QStringLiteral("Form Editor (") + path + u')' + QString(31, u' '));
        // Save after Open writes to the opened file without any question.
        const qsizetype asked = e.prompts.asked.size();
        // With the file removed, its presence after Save proves that Save wrote it and did not
        // merely stay silent.
        QFile::remove(path);
        e.menu("filesave");
        QCOMPARE(e.prompts.asked.size(), asked);
        QVERIFY(QFile::exists(path));
        QCOMPARE(e.editor->caption(),
                 QStringLiteral("Form Editor (") + path + QStringLiteral(") "));
    }

    void saveAsOverwriteQuestion()
    {
        Editor e;
        e.addObjects();
        const QString first = e.path(QStringLiteral("first.frm"));
        e.prompts.answerFile(first);
        e.menu("filesaveas");
        const QString existing = e.path(QStringLiteral("card.frm"));
        // The file starts like a form but has contents that no save of this document would
        // produce, so any overwriting shows up in the comparison.
        QVERIFY(writeFileBytes(existing, "FORMAT2\r\nkeep me\r\n"));
        // Makes the form dirty again after the first save, so the check after Cancel can tell an
        // unsaved form from a saved one.
        e.editor->commands()->TextObject();
        const QString caption = e.editor->caption();

        // "card" names card.frm, which exists: the question comes; Cancel changes nothing.
        e.prompts.answerFile(e.path(QStringLiteral("card")));
        e.prompts.answer(Prompts::Answer::Cancel);
        e.menu("filesaveas");
        // This reference is used just until the next menu command, which may add a prompt and move
        // the list's elements.
        const auto &asked = e.prompts.asked.last();
        QCOMPARE(asked.text, Overwrite);
        QCOMPARE(asked.title, QStringLiteral("Vellumix"));
        QCOMPARE(asked.buttons, Prompts::Buttons::OkCancel);
        QCOMPARE(asked.icon, Prompts::Icon::Question);
        QCOMPARE(readRaw(existing), QByteArray("FORMAT2\r\nkeep me\r\n"));
        QCOMPARE(e.files().FormFileName(), first);
        QCOMPARE(e.editor->caption(), caption);
        QCOMPARE(e.document.Dirty(), qint16(1));

        // Save goes to the name from before the Save As.
        e.menu("filesave");
        QCOMPARE(readRaw(first), fileBytes(formFileLines(e.document)));
        QCOMPARE(readRaw(existing), QByteArray("FORMAT2\r\nkeep me\r\n"));

        // OK overwrites.
        e.prompts.answerFile(existing);
        // The dialog is answered first and the question second. Picking the existing name outright
        // brings the same question as typing "card" did.
        e.prompts.answer(Prompts::Answer::Ok);
        e.menu("filesaveas");
        QCOMPARE(readRaw(existing), fileBytes(formFileLines(e.document)));
        QCOMPARE(e.files().FormFileName(), existing);
    }

    // The form's own picture, or a folder, is never replaced by the form's text.
    void saveAsRefusesAPictureOfTheForm()
    {
        Editor e;
        const QString photo = e.path(QStringLiteral("photo.png"));
        QVERIFY(writeFileBytes(photo, "not really a picture"));
        // The form now refers to the very file that Save As is about to name. A .png ending has
        // three letters and is kept, so the target and the picture are the same path.
        test::addImage(e.document, photo, 0, 0, 720, 720);
        e.prompts.answerFile(photo);
        e.menu("filesaveas");
        // Both places are marked %1, and one arg() call fills them both.
        QCOMPARE(e.prompts.asked.last().text,
                 QStringLiteral("The output %1 is the input file %1; it would be overwritten.")
                     .arg(photo));
        QCOMPARE(readRaw(photo), QByteArray("not really a picture"));
        QVERIFY(e.files().FormFileName() != photo);
    }

    void openRestoresEveryObject()
    {
        Editor e;
        e.addObjects();
        e.editor->commands()->RotatedText();
        const QString path = e.path(QStringLiteral("card.frm"));
        e.prompts.answerFile(path);
        e.menu("filesaveas");

        // Leave it, start again, and open it.
        Editor again;
        again.editor->formatCommands()->Customize(); // opening a form closes it
        again.editor->verticalBar()->setValue(0);
        again.prompts.answerFile(path);
        again.menu("fileopen");
        const TextLabel &text = *again.document.Textbox().at(1);
        QCOMPARE(text.Caption, QStringLiteral("Jane Doe\r\nSales"));
        QCOMPARE(QPointF(text.Left, text.Top), QPointF(720, 1440));
        QCOMPARE(again.document.Textbox().at(2)->Tag, QStringLiteral("barcode"));
        QCOMPARE(again.document.TextCount(), qint16(2));
        QCOMPARE(again.document.RotatedCount(), qint16(1));
        for (ObjectRef ref : {ObjectRef{ObjectSet::Textbox, 1}, ObjectRef{ObjectSet::Textbox, 2},
                              ObjectRef{ObjectSet::Rotextbox, 1}}) {
            ObjectItem *item = again.editor->objectLayer()->item(ref);
            // The pointer is tested first, so an object without an item fails the test instead of
            // crashing it.
            QVERIFY(item && item->isVisible());
        }
        // The document's numbers were checked above; this checks that the item on the surface
        // stands at the same twips.
        QCOMPARE(again.editor->objectLayer()
                     ->item({ObjectSet::Textbox, 1})
                     ->sceneBoundingRect()
                     .topLeft(),
                 QPointF(720, 1440));
        // Filling the document from a file is not a change by the user, so New straight after Open
        // asks nothing.
        QCOMPARE(again.document.Dirty(), qint16(0));
        QCOMPARE(again.files().FormFileName(), path);
        QVERIFY(again.editor->basePanel()->isHidden());
        QVERIFY(!again.editor->selection()->CurrentObject());
        QVERIFY(!again.editor->selection()->handlesVisible());
        QVERIFY(!again.editor->formatCommands()->formatControl());
    }

    void openCancelledKeepsTheForm()
    {
        Editor e;
        e.addObjects();
        e.editor->formatCommands()->Customize(); // a cancelled open closes it too
        e.editor->setWindowTitle(QStringLiteral("Form Editor (mine)"));
        // Makes sure there are handles to hide; otherwise the check after the cancelled open would
        // pass without showing anything.
        QVERIFY(e.editor->selection()->handlesVisible());
        // Discard lets Open go on to its dialog but must not empty the form yet, because the
        // dialog can still be cancelled.
        e.prompts.answer(Prompts::Answer::Discard);
        e.prompts.answerFile(std::nullopt);
        e.menu("fileopen");
        QCOMPARE(e.document.TextCount(), qint16(2));
        QVERIFY(e.document.contains({ObjectSet::Textbox, 1}));
        // The changes are still unsaved, so leaving still asks.
        QCOMPARE(e.document.Dirty(), qint16(1));
        e.prompts.answer(Prompts::Answer::Cancel);
        QVERIFY(!e.editor->confirmLeave());
        QCOMPARE(e.editor->caption(), QStringLiteral("Form Editor (mine)"));
        QVERIFY(e.editor->basePanel()->isHidden());
        QVERIFY(!e.editor->selection()->handlesVisible());
        QVERIFY(!e.editor->formatCommands()->formatControl());
        QCOMPARE(e.editor->verticalBar()->value(), 0);
    }

    void refusedFileLeavesTheFormAsItWas()
    {
        Editor e;
        e.addObjects();
        const QString form = e.path(QStringLiteral("card.frm"));
        e.prompts.answerFile(form);
        e.menu("filesaveas");
        // Added after the save, so the form differs from its file and Open has something to ask
        // about.
        e.editor->commands()->PostNetCode();
        const QStringList before = formFileLines(e.document);
        const QString caption = e.editor->caption();

        const QString other = e.path(QStringLiteral("notes.txt"));
        QVERIFY(writeFileBytes(other, "Dear Jane,\r\n"));
        e.prompts.answer(Prompts::Answer::Discard);
        e.prompts.answerFile(other);
        e.menu("fileopen");
        const auto &refused = e.prompts.asked.last();
        QCOMPARE(refused.text, QStringLiteral("Incompatible format."));
        QCOMPARE(refused.icon, Prompts::Icon::Warning);
        // Discard was answered, yet the form is still whole: a file has to be accepted before it
        // may replace anything.
        QCOMPARE(formFileLines(e.document), before);
        QCOMPARE(e.document.Dirty(), qint16(1));
        QCOMPARE(e.files().FormFileName(), form);
        QCOMPARE(e.editor->caption(), caption);

        // Save writes the whole form to the file from before, not to the refused one.
        e.menu("filesave");
        QCOMPARE(readRaw(form), fileBytes(before));
        QCOMPARE(readRaw(other), QByteArray("Dear Jane,\r\n"));
    }

    void failedWriteKeepsDirtyAndTheOldFile()
    {
        Editor e;
        e.addObjects();
        // A name so long that the temporary file beside it cannot be created.
        const QString path = e.path(QString(247, u'c') + QStringLiteral(".frm"));
        e.prompts.answerFile(path);
        e.menu("filesaveas");
        const QByteArray old = readRaw(path);
        // The first save, with no file there yet, has to succeed; otherwise there would be no old
        // file to protect.
        QVERIFY(!old.isEmpty());
        QCOMPARE(e.document.Dirty(), qint16(0));

        e.editor->commands()->TextObject();
        e.menu("filesave");
        const auto &error = e.prompts.asked.last();
        QCOMPARE(error.kind, QStringLiteral("message"));
        // The message is the path, a line break and a reason. The reason's wording depends on the
        // system, so the test asks just that it is not empty.
        QVERIFY2(error.text.startsWith(path + u'\n') && error.text.size() > path.size() + 1,
                 qPrintable(error.text));
        QCOMPARE(error.buttons, Prompts::Buttons::Ok);
        QCOMPARE(e.document.Dirty(), qint16(1));
        QCOMPARE(readRaw(path), old);
        e.prompts.answer(Prompts::Answer::Cancel);
        QVERIFY(!e.editor->confirmLeave()); // Exit still asks
    }

    // A new form is no longer the file the last one came from: its first Save asks for a
    // name, and the old file stays as it was.
    void newClearKeepsTheFormatAndForgetsTheFile()
    {
        Editor e;
        e.addObjects();
        const QString path = e.path(QStringLiteral("card.frm"));
        e.prompts.answerFile(path);
        e.menu("filesaveas");
        const QByteArray saved = readRaw(path);
        // A copy, so that it still holds the old format after New has worked on the document.
        const SheetFormat format = e.document.CurrentFormat();
        e.menu("filenew");
        QCOMPARE(e.document.TextCount(), qint16(0));
        QCOMPARE(e.document.CurrentFormat(), format);
        QCOMPARE(e.files().FormFileName(), QString());
        QCOMPARE(e.editor->caption(), QStringLiteral("Form Editor"));
        e.editor->commands()->TextObject();
        e.prompts.answerFile(std::nullopt);
        e.menu("filesave");
        // One dialog for the Save As at the start and one for this Save. A count of 1 would mean
        // that the new form went to the old file.
        QCOMPARE(e.askedCount(QStringLiteral("save")), 2);
        QCOMPARE(e.prompts.asked.last().file.fileName, QStringLiteral("*.frm"));
        QCOMPARE(readRaw(path), saved);
        QCOMPARE(e.document.Dirty(), qint16(1));
    }

    // A Save As that cannot write leaves the name, the caption and the unsaved state where
    // they were, so a later Save does not go to the file that was never written.
    void failedSaveAsKeepsTheNameAndCaption()
    {
        Editor e;
        e.addObjects();
        const QString first = e.path(QStringLiteral("first.frm"));
        e.prompts.answerFile(first);
        e.menu("filesaveas");
        e.editor->commands()->TextObject();
        const QString caption = e.editor->caption();
        const QString nowhere = e.path(QStringLiteral("no/such/folder/card.frm"));
        e.prompts.answerFile(nowhere);
        e.menu("filesaveas");
        // The full path heads the message, as it does when an ordinary Save fails.
        QVERIFY2(e.prompts.asked.last().text.startsWith(nowhere + u'\n'),
                 qPrintable(e.prompts.asked.last().text));
        QCOMPARE(e.files().FormFileName(), first);
        QCOMPARE(e.editor->caption(), caption);
        QCOMPARE(e.document.Dirty(), qint16(1));
        e.menu("filesave");
        QCOMPARE(readRaw(first), fileBytes(formFileLines(e.document)));
    }

    void openFormWithoutDialog()
    {
        Editor e;
        e.addObjects();
        const QString path = e.path(QStringLiteral("card.frm"));
        // Writes the file directly, without FileCommands, so the test depends on neither the
        // dialogs nor the remembered name of the first editor.
        QVERIFY(WriteFormFile(e.document, path));
        Editor start;
        QVERIFY(start.files().openForm(path));
        QVERIFY(start.prompts.asked.isEmpty());
        QCOMPARE(start.document.TextCount(), qint16(2));
        QCOMPARE(start.files().FormFileName(), path);
        QVERIFY(start.editor->basePanel()->isHidden());
        const QString missing = start.path(QStringLiteral("missing.frm"));
        QVERIFY(!start.files().openForm(missing));
        QCOMPARE(start.prompts.asked.last().text,
                 QStringLiteral("Cannot open the form \"%1\": No such file or directory.")
                     .arg(QDir::toNativeSeparators(missing)));
        // The form opened before the failed attempt is still there, with its two texts.
        QCOMPARE(start.document.TextCount(), qint16(2));
    }
};

VX_TEST(FileCommandsTest)

#include "tst_filecommands.moc"
