// Undo and redo in the real Form Editor: a run of gestures undone to the empty form and
// redone gives back the saved bytes of every point; the Edit menu acts on a focused text
// field as before and on the layout otherwise; copy, paste and duplicate of objects.
#include "app/formeditor.h"
#include "editing/arrangecommands.h"
#include "editing/creatingcommands.h"
#include "editing/editmenu.h"
#include "editing/objectcommands.h"
#include "editing/removingcommand.h"
#include "objects/designsurface.h"
#include "format/standardformats.h"
#include "formfile/formfilewriter.h"
#include "formfile/objectclipboard.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/textmeasure.h"
#include "objects/selection.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

using namespace vx;

namespace {

// Gives the tests short names for the editor's parts and stands in for the user's hands. Positions
// are in twips and become viewport pixels through at(). What a test compares is mostly lines(),
// the form as it would be saved, so any change to a saved property shows up without being named.
struct Editor : vx::test::EditorFixture
{
    Selection &sel() { return *editor->selection(); }
    CreatingCommands &cmd() { return *editor->commands(); }
    EditMenu &menu() { return *editor->editMenu(); }
    TextPanel &tp() { return *child<TextPanel>("Textpanel"); }
    QWidget *viewport() { return editor->surface()->viewport(); }
    QPoint at(QPointF twips) { return editor->surface()->mapFromScene(twips); }
    QStringList lines() { return formFileLines(document); }
    // The move halfway comes before the final one, so the surface sees a drag under way. With
    // equal ends it amounts to a click in place.
    void drag(QPointF from, QPointF to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport(), at((from + to) / 2));
        QTest::mouseMove(viewport(), at(to));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(to));
    }
    // The focus on the card, where the Edit menu acts on the layout.
    void onCard() { editor->utility()->setFocus(); }
    // Only the release is sent, and the nudges in these tests come from it. The focus is set
    // first, so a call also takes it away from the text field.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        onCard();
        QTest::keyRelease(editor->utility(), k, modifiers);
    }
};

} // namespace

// Each test makes its changes through the editor's commands, the mouse or the keys, then steps
// through the history from the Edit menu and compares the form with an earlier copy. Since the
// menu follows the focus, onCard() comes before a step that is meant for the layout. The Dirty
// mark is checked along with the content, as undoing back to the saved point has to clear it.
class Undo : public QObject
{
    Q_OBJECT
private slots:
    void everyGestureUndoesToTheEmptyFormAndRedoes()
    {
        Editor e;
        // The first entry is the empty form, so states is always one longer than names: names[i -
        // 1] is the gesture that leads from states[i - 1] to states[i].
        std::vector<QStringList> states{e.lines()};
        std::vector<QString> names;
        // Checks that the last gesture is the step on offer, then records the form. QCOMPARE
        // returns from the lambda only: after a failure nothing is recorded for that gesture, yet
        // the test method runs on.
        const auto done = [&](const char *name) {
            e.onCard();
            e.menu().refreshItems();
            QCOMPARE(e.menu().undo()->text(), QStringLiteral("&Undo ") + QLatin1String(name));
            states.push_back(e.lines());
            names.emplace_back(QLatin1String(name));
        };
        e.cmd().TextObject();
        done("Create Text");
        // Four keystrokes have to make a single step, because one undo is expected to lead back to
        // the empty caption.
        QTest::keyClicks(e.tp().Field, "Jane");
        done("Edit Text");
        e.drag(QPointF(400, 150), QPointF(1900, 1150));
        done("Move Text");
        e.key(Qt::Key_Right);
        done("Nudge Text");
        e.cmd().CircleOrOval();
        done("Create Oval");
        // The bottom-right handle, dragged 20 pixels right and down.
        const QPointF corner = e.sel().Handle(3)->topLeft() + QPointF(30, 30);
        e.drag(corner, corner + QPointF(300, 300));
        done("Resize Oval");
        e.cmd().Line();
        done("Create Line");
        // RemoveObject() asks before it removes, so the answer must be ready by then.
        e.prompts.answer(Prompts::Answer::Ok);
        e.editor->removing()->RemoveObject();
        done("Remove Line");
        e.editor->applyStandardFormat(*standardFormatNamed(u"&Business Cards"));
        done("Standard Format");

        // Nine gestures give ten states. The first pass has i = 9, undoes the standard format and
        // expects states[8]; the last has i = 1 and expects the empty form. Stopping at i > 0
        // keeps the unsigned i - 1 from wrapping.
        for (size_t i = states.size() - 1; i > 0; --i) {
            e.onCard();
            e.menu().undo()->trigger();
            QVERIFY2(e.lines() == states[i - 1], qPrintable(names[i - 1]));
            // The handles stay on the current object, or nothing is selected.
            if (const auto cur = e.sel().CurrentObject())
                QVERIFY(e.document.contains(*cur));
        }
        QVERIFY(!e.editor->history()->canUndo());
        // Back at the start, the form counts as unchanged, although it was edited nine times.
        QCOMPARE(e.document.Dirty(), qint16(0));
        // The same states in the other direction: each redo must give exactly what was recorded
        // after the gesture, which also proves that undo kept enough to repeat it.
        for (size_t i = 1; i < states.size(); ++i) {
            e.onCard();
            e.menu().redo()->trigger();
            QVERIFY2(e.lines() == states[i], qPrintable(names[i - 1]));
        }
        QCOMPARE(e.document.Dirty(), qint16(1));
    }

    void undoOfATypedTextRefillsThePanel()
    {
        Editor e;
        e.cmd().TextObject();
        QTest::keyClicks(e.tp().Field, "Jane");
        // The move separates the two runs of typing, so " Doe" becomes a step of its own and a
        // single undo leaves "Jane".
        e.drag(QPointF(400, 150), QPointF(1000, 1000));
        QTest::keyClicks(e.tp().Field, " Doe");
        e.onCard();
        e.menu().undo()->trigger();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Jane"));
        QCOMPARE(e.tp().Field->toPlainText(), QStringLiteral("Jane"));
        QVERIFY(e.sel().handlesVisible());
        // The text was moved down before, and its handles must be down there with it, not at the
        // top of the scene.
        QCOMPARE(e.sel().Handle(0)->topLeft().y() > 0, true);
    }

    void editMenuRoutesBetweenFieldAndLayout()
    {
        Editor e;
        e.cmd().TextObject();
        QTest::keyClicks(e.tp().Field, "Hello");
        // In the field, Undo is the field's own.
        e.tp().Field->setFocus();
        // The menu's text is worked out from the focus at this moment, so it must be refreshed
        // after each change of focus.
        e.menu().refreshItems();
        // No step is named here, which is how the field's own undo differs from the history's.
        QCOMPARE(e.menu().undo()->text(), QStringLiteral("&Undo"));
        e.menu().undo()->trigger();
        QCOMPARE(e.tp().Field->toPlainText(), QString());
        // The field's undo emptied the text but must not take back the creation of the label.
        QVERIFY(e.document.contains({ObjectSet::Textbox, 1}));
        // On the card it steps through the history: the typing, then the creation.
        e.onCard();
        e.menu().refreshItems();
        QVERIFY(e.menu().menu()->isEnabled());
        QCOMPARE(e.menu().undo()->text(), QStringLiteral("&Undo Edit Text"));
        e.menu().undo()->trigger();
        e.menu().undo()->trigger();
        QVERIFY(!e.document.contains({ObjectSet::Textbox, 1}));
        // With its only object gone the editor has nothing selected, and the Text Panel goes too.
        QVERIFY(!e.sel().CurrentObject());
        QVERIFY(!e.tp().isVisible());
        e.menu().redo()->trigger();
        QVERIFY(e.document.contains({ObjectSet::Textbox, 1}));
    }

    void editMenuActsOnEveryKindOfObject_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rectangle") << int(ObjectKind::Rectangle);
        QTest::newRow("line") << int(ObjectKind::Line);
        QTest::newRow("rotated text") << int(ObjectKind::RotatedText);
    }
    void editMenuActsOnEveryKindOfObject()
    {
        QFETCH(int, kind);
        Editor e;
        e.cmd().create(ObjectKind(kind));
        e.onCard();
        e.menu().refreshItems();
        QVERIFY(e.menu().menu()->isEnabled());
        QVERIFY(e.menu().copy()->isEnabled() && e.menu().cut()->isEnabled());
        // Kept as a copy, since pasting moves the selection to the new object.
        const ObjectRef original = *e.sel().CurrentObject();
        const QByteArray section = objectSectionText(e.document, original);
        e.menu().copy()->trigger();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        // The same section goes onto the clipboard twice, under the program's own type and as
        // plain text, so both must match it byte for byte. An image is offered beside them.
        QCOMPARE(data->data(ObjectsMimeType), section);
        QCOMPARE(data->text().toLatin1(), section);
        QVERIFY(data->hasImage());
        // Paste: a new object in front, selected, one step.
        e.menu().paste()->trigger();
        const ObjectRef pasted = *e.sel().CurrentObject();
        QCOMPARE(pasted.set, original.set);
        // The form held one object, so the paste takes the next index of the same set: 1 becomes
        // 2.
        QCOMPARE(pasted.index, qint16(original.index + 1));
        // The stacking order runs from back to front, so the last entry is the one in front.
        QCOMPARE(e.document.StackingOrder().last().index, pasted.index);
        QVERIFY(e.sel().handlesVisible() || e.sel().markersVisible());
        // Only the first word is compared, so the row's kind of object makes no difference.
        QCOMPARE(e.editor->history()->undoText().left(5), QStringLiteral("Paste"));
        // Cut takes the pasted one away again without asking.
        e.menu().cut()->trigger();
        QVERIFY(!e.document.contains(pasted));
        QVERIFY(e.prompts.asked.isEmpty());
        // Undoing the cut has to bring the object back under its old index, or the reference kept
        // in pasted would miss it.
        e.menu().undo()->trigger();
        QVERIFY(e.document.contains(pasted));
    }

    void duplicateAndRefusedPaste()
    {
        Editor e;
        e.cmd().BarCode();
        e.onCard();
        QAction *duplicate = e.editor->findChild<QAction *>(QStringLiteral("mnuDuplicate"));
        QVERIFY(duplicate && duplicate->isEnabled());
        QCOMPARE(duplicate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        duplicate->trigger();
        // A bar code is a text label with a tag, so the duplicate is the second entry of Textbox.
        QCOMPARE(e.sel().CurrentObject(), (ObjectRef{ObjectSet::Textbox, 2}));
        const TextLabel &copy = *e.document.Textbox().at(2);
        // These are fixed positions in twips: they change with the place where a new bar code is
        // put as well as with the offset of a duplicate.
        QCOMPARE(QPointF(copy.Left, copy.Top), QPointF(420, 220));
        QCOMPARE(copy.Tag, QStringLiteral("barcode"));

        const QStringList before = e.lines();
        QGuiApplication::clipboard()->setText(QStringLiteral("Just some words"));
        e.onCard();
        e.menu().paste()->trigger();
        QCOMPARE(e.prompts.asked.last().text, notObjectsMessage());
        // A refused paste must leave no trace in the form, not even a changed order.
        QCOMPARE(e.lines(), before);
    }

    void pasteIntoAFreshFormShowsItsPanel()
    {
        FormDocument other;
        test::addText(other, "Jane", 100, 100);
        const ObjectRef jane{ObjectSet::Textbox, 1};
        auto *data = new QMimeData;
        // Only the program's own type is set here, without plain text, so the paste has to work
        // from that type alone.
        data->setData(ObjectsMimeType, objectSectionText(other, jane));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        Editor e;
        // With nothing selected the base panel is showing; the paste has to swap it for the Text
        // Panel.
        QVERIFY(e.editor->basePanel()->isVisible());
        e.onCard();
        e.menu().paste()->trigger();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Jane"));
        QVERIFY(!e.editor->basePanel()->isVisible());
        QVERIFY(e.tp().isVisible());
        QCOMPARE(e.tp().Field->toPlainText(), QStringLiteral("Jane"));
    }

    // A caption of three million characters (under the clipboard's limit) is laid out as far
    // as a label shows it: the field shows its start, and a nudge keeps it whole.
    void aVeryLongCaptionIsShownAsFarAsALabelShowsIt()
    {
        FormDocument other;
        const qint16 index = test::addText(other, "x", 100, 100);
        editText(other, index, [](TextLabel &t) {
            t.Caption = QString(3'000'000, u'w');
            t.AutoSize = true;
        });
        auto *data = new QMimeData;
        data->setData(ObjectsMimeType, objectSectionText(other, {ObjectSet::Textbox, index}));
        QGuiApplication::clipboard()->setMimeData(data);
        Editor e;
        e.onCard();
        e.menu().paste()->trigger();
        QVERIFY(e.prompts.asked.isEmpty());
        QCOMPARE(e.tp().Field->toPlainText(), QString(MaxLabelText, u'w'));
        // The limit applies to what the field shows, while the document still has all three
        // million characters.
        QCOMPARE(e.document.Textbox().at(1)->Caption.size(), qsizetype(3'000'000));
        // A nudge must change the position only: were the field's shortened text written back on
        // the way, the caption would lose its end.
        e.key(Qt::Key_Right);
        QVERIFY(e.document.Textbox().at(1)->Left > 100.0f);
        QCOMPARE(e.document.Textbox().at(1)->Caption.size(), qsizetype(3'000'000));
        QCOMPARE(e.tp().Field->toPlainText().size(), MaxLabelText);
        // Typing in the field makes the caption what the field shows.
        e.tp().Field->moveCursor(QTextCursor::End);
        QTest::keyClicks(e.tp().Field, "!");
        // MaxLabelText characters and the typed one: the part of the caption that the field did
        // not show is gone.
        QCOMPARE(e.document.Textbox().at(1)->Caption, QString(MaxLabelText, u'w') + u'!');
    }

    // An object farther than a card holds is not pasted, and the window says why.
    void aPasteBeyondTheCardIsRefused()
    {
        // The left position, 2147483648, is 2 to the power of 31, one more than a signed 32-bit
        // number holds. It stands in the shape's section and again in its properties. Here the
        // clipboard has plain text only, so this also covers pasting from text.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("*SHAPE*\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n2147483648\r\n60\r\n"
                           "-5\r\n720\r\n0\r\nsquare\r\n*TEXT*\r\n1\r\n\r\n*PROPERTIES*\r\n9\r\n"
                           "Arial\r\n9\r\nFalse\r\nFalse\r\nFalse\r\n\r\n0\r\n0\r\n2147483648\r\n"
                           "60\r\n-5\r\n720\r\nFalse\r\n0\r\n0\r\n0\r\n\r\nsquare\r\n1\r\n"));
        Editor e;
        const QStringList before = e.lines();
        e.onCard();
        e.menu().paste()->trigger();
        // value(0) gives an empty entry when nothing was asked, so a missing message shows as a
        // failed comparison instead of stopping the program on a bad index.
        QCOMPARE(e.prompts.asked.value(0).text, beyondTheCardMessage());
        QCOMPARE(e.lines(), before);
    }

    void aClickOrADropInPlaceLeavesTheFormUnchanged()
    {
        Editor e;
        e.cmd().TextObject();
        QTest::keyClicks(e.tp().Field, "Jane");
        // Clears the mark as a save would, so that only what follows can set it again.
        e.document.setDirty(0);
        const QStringList saved = e.lines();
        e.onCard();
        // Press, moves and release all fall on the same point of the text. This must not count as
        // a move of zero length that marks the form as changed.
        e.drag(QPointF(400, 150), QPointF(400, 150));
        QCOMPARE(e.document.Dirty(), qint16(0));
        QCOMPARE(e.lines(), saved);
        // The same starting point with a real distance does mark the form, which shows that the
        // press above had hit the text.
        e.drag(QPointF(400, 150), QPointF(1000, 600));
        QCOMPARE(e.document.Dirty(), qint16(1));
    }

    // Bring to Front and Send to Back are steps of their own that change what is saved
    // (the form file keeps the order); undo puts the order, and the saved state, back.
    void reorderingIsAStepTheFileKeeps()
    {
        Editor e;
        test::addShape(e.document, QStringLiteral("square"), 100, 100, 1440, 720);
        const qint16 text = test::addText(e.document, QStringLiteral("Jane"), 200, 200);
        // The objects were put into the document directly and not as steps, so the history is
        // restarted with this form as its beginning.
        e.editor->history()->reset();
        e.document.setDirty(0); // as a save does
        const QStringList saved = e.lines();
        e.sel().select({ObjectSet::Textbox, text});
        e.editor->arrangeCommands()->sendToBack();
        QCOMPARE(e.editor->history()->undoText(), QStringLiteral("Send to Back"));
        QCOMPARE(e.document.Dirty(), qint16(1));
        QVERIFY(e.lines() != saved);
        // The text was added last and so lay in front; sent to the back, it becomes the first of
        // the order.
        QCOMPARE(e.document.StackingOrder().first(), (ObjectRef{ObjectSet::Textbox, text}));
        e.onCard();
        e.menu().undo()->trigger();
        QCOMPARE(e.lines(), saved);
        QCOMPARE(e.document.Dirty(), qint16(0));
        QCOMPARE(e.document.StackingOrder().last(), (ObjectRef{ObjectSet::Textbox, text}));
    }

    void undoingToTheSavedFormLeavesNothingToAsk()
    {
        Editor e;
        e.cmd().TextObject();
        // The saved point now lies after the creation, so the history is not empty there. Undoing
        // the nudge must clear the mark although a step is still left to undo.
        e.document.setDirty(0); // as a save does
        e.key(Qt::Key_Down);
        QCOMPARE(e.document.Dirty(), qint16(1));
        e.onCard();
        e.menu().undo()->trigger();
        QCOMPARE(e.document.Dirty(), qint16(0));
        // With no changes since the save, leaving is allowed at once and no question is put to the
        // user.
        QVERIFY(e.editor->confirmLeave());
        QVERIFY(e.prompts.asked.isEmpty());
    }
};
VX_TEST(Undo)

#include "tst_undo.moc"
