// Removing objects, snapping, keys, locking and the Edit menu, driven through the real
// Form Editor widgets.
#include "app/formeditor.h"
#include "editing/editmenu.h"
#include "objects/designsurface.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "editing/removingcommand.h"
#include "objects/selection.h"
#include "panels/rotatepanel.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vx;

// Drives the editing commands through a real Form Editor and checks what reaches the document.
// Each test builds its own editor, creates an object with the creating commands, then acts on it
// by command, button, key, click or menu item. Where a question is expected, its answer is queued
// in the scripted prompts before the action, and the recorded question is read afterwards. The
// metatype declared here lets the arrow key table hold modifiers.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

struct Editor : vx::test::EditorFixture
{
    Selection &sel() { return *editor->selection(); }
    CreatingCommands &cmd() { return *editor->commands(); }
    TextPanel &tp() { return *child<TextPanel>("Textpanel"); }
    // Clicks are given in twips on the card and mapped by the surface itself, so the tests hold no
    // pixel positions of their own.
    QPoint at(QPointF twips) { return editor->surface()->mapFromScene(twips); }
    void click(QPointF twips)
    {
        QWidget *viewport = editor->surface()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at(twips));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(twips));
    }
    QRectF boxOf(ObjectRef ref) { return objectBox(document, ref); }
    void remove() { editor->removing()->RemoveObject(); }
};

} // namespace

class EditingCommands : public QObject
{
    Q_OBJECT
private slots:
    void removingAsksByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("question");
        // Only the text question carries the content in brackets, and a new text object, not yet
        // typed into, counts as empty.
        QTest::newRow("empty text")
            << int(ObjectKind::Text) << "Are you sure you want to delete this text object (empty)?";
        QTest::newRow("bar code") << int(ObjectKind::BarCode)
                                  << "Are you sure you want to delete this bar code object?";
        QTest::newRow("postnet") << int(ObjectKind::PostNet)
                                 << "Are you sure you want to delete this Postnet object?";
        QTest::newRow("oval") << int(ObjectKind::Oval)
                              << "Are you sure you want to delete this Circle/Oval object?";
        QTest::newRow("rectangle")
            << int(ObjectKind::Rectangle)
            << "Are you sure you want to delete this Square/Rectangle object?";
        QTest::newRow("line") << int(ObjectKind::Line)
                              << "Are you sure you want to delete this Line object?";
        QTest::newRow("rotated") << int(ObjectKind::RotatedText)
                                 << "Are you sure you want to delete this Rotatable Text object?";
    }
    void removingAsksByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, question);
        Editor e;
        e.cmd().create(ObjectKind(kind));
        const ObjectRef ref = *e.sel().CurrentObject();
        // The drawn part is looked up while the object still exists, for the check after the
        // removal. Only Textbox entries are asked for one: a rectangle, for example, is Textbox 1
        // drawn by Shapebox 1.
        const auto drawn =
            ref.set == ObjectSet::Textbox ? e.document.drawnElement(ref.index) : std::nullopt;
        // Cancel changes nothing.
        e.prompts.answer(Prompts::Answer::Cancel);
        e.remove();
        QCOMPARE(e.prompts.asked.last().text, question);
        QCOMPARE(e.prompts.asked.last().icon, Prompts::Icon::Question);
        QVERIFY(e.document.contains(ref));
        QCOMPARE(e.sel().CurrentObject(), ref);
        // OK removes the object and its drawn part, and nothing is shown selected.
        e.prompts.answer(Prompts::Answer::Ok);
        e.remove();
        QVERIFY(!e.document.contains(ref));
        if (drawn)
            QVERIFY(!e.document.contains(*drawn));
        // Both are checked because boxes are marked by handles and lines by markers.
        QVERIFY(!e.sel().handlesVisible() && !e.sel().markersVisible());
        QVERIFY(!e.sel().CurrentObject());
        // Nothing is left to cut or copy, but the removal can be undone.
        QVERIFY(!e.editor->editMenu()->copy()->isEnabled());
        QVERIFY(e.editor->editMenu()->undo()->isEnabled());
        QCOMPARE(e.document.Dirty(), qint16(1));
        // The index stays a hole: the next object takes the next one.
        e.cmd().TextObject();
        // The new text lands in Textbox, so the indexes compare only if the removed object was
        // there too: after Textbox 1 the next must be above 1. A removed rotated text sits in
        // Rotextbox and passes by the second half.
        QVERIFY(e.sel().CurrentObject()->index > ref.index || ref.set != ObjectSet::Textbox);
    }

    void textQuestionNamesTheText()
    {
        Editor e;
        e.cmd().TextObject();
        QTest::keyClicks(e.tp().Field, "Jane");
        e.prompts.answer(Prompts::Answer::Cancel);
        e.remove();
        QCOMPARE(e.prompts.asked.last().text,
                 QStringLiteral("Are you sure you want to delete this text object (Jane)?"));
    }

    void snapButtons()
    {
        Editor e; // grid 360
        e.cmd().SquareOrRectangle();
        {
            // The guard ends with the braces, before the button is pressed, so the snap itself
            // runs outside it.
            const vx::test::SettingUp settingUp; // as the user left it
            editText(e.document, 1, [](TextLabel &p) {
                p.Left = 1000;
                p.Top = 1000;
                p.Width = 1000;
                p.Height = 500;
            });
        }
        e.child<ShapePanel>("Shapepanel")->Snapbutton2->click();
        // Position and size are each cut down to a multiple of 360: 1000 gives 720 although 1080
        // is nearer, and 500 gives 360. The width is snapped by itself; snapping the right edge at
        // 2000 to 1800 would leave 1080 instead of 720.
        QCOMPARE(e.boxOf({ObjectSet::Textbox, 1}), QRectF(720, 720, 720, 360));
        QCOMPARE(e.boxOf({ObjectSet::Shapebox, 1}), QRectF(720, 720, 720, 360));
        // Handle 7 sits 96 twips up and left of the snapped corner, 720 - 96 = 624, which shows
        // that the handles moved too.
        QCOMPARE(e.sel().Handle(7)->topLeft(), QPointF(624, 624));
        QCOMPARE(e.editor->focusWidget(), e.editor->utility());

        e.cmd().Line();
        {
            const vx::test::SettingUp settingUp; // as the user left it
            editLine(e.document, 2, [](LineObject &l) {
                l.X1 = 300;
                l.Y1 = 730;
                l.X2 = 200;
                l.Y2 = 1079;
            });
        }
        e.child<LinePanel>("Linepanel")->Snapbutton->click();
        const LineObject &l = *e.document.Linebox().at(2);
        // Each coordinate snaps separately, and not simply downwards as for the box: 300 goes up
        // to 360, 730 down to 720 and 1079 up to 1080. Nor is it plain rounding, since 200 goes to
        // 0 although 360 is nearer.
        QCOMPARE(QLineF(l.X1, l.Y1, l.X2, l.Y2), QLineF(360, 720, 0, 1080));
        QCOMPARE(e.sel().Linemark(0)->topLeft(), QPointF(312, 672));
        QVERIFY(e.sel().markersVisible());
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPointF>("corner");
        // The new bar code has its corner at (300, 100). Plain arrows go to the next multiple of
        // 12 twips: right from 300 to 312, left to 288.
        QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers()
                               << QPointF(312, 100);
        QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QPointF(288, 100);
        // Down shows that the target is a multiple and not a sum: 100 goes to 108, which is 9
        // times 12, and not to 112.
        QTest::newRow("down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << QPointF(300, 108);
        // With Shift the step is the grid of 360, so 300 goes to the next grid line and not to
        // 660.
        QTest::newRow("shift right: a grid step")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPointF(360, 100);
        // Up goes to the multiple below the top minus one step: (100 - 360) \ 360 is 0.
        QTest::newRow("ctrl up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << QPointF(300, 0);
    }
    void arrowKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPointF, corner);
        Editor e;
        e.cmd().BarCode();
        e.editor->utility()->setFocus();
        // The release alone moves the object, so no press is sent.
        QTest::keyRelease(e.editor->utility(), Qt::Key(key), modifiers);
        QCOMPARE(e.boxOf({ObjectSet::Textbox, 1}).topLeft(), corner);
        QVERIFY(e.sel().handlesVisible());
    }

    void deleteKeyAndTextFields()
    {
        Editor e;
        e.cmd().TextObject();
        e.tp().Field->setFocus();
        QTest::keyClicks(e.tp().Field, "ab");
        // In a field with text, Delete and the arrows edit the text only.
        QTest::keyRelease(e.tp().Field, Qt::Key_Delete);
        // A bare release edits nothing in the field; it tests that the editor leaves the object
        // alone while the field has text.
        QTest::keyRelease(e.tp().Field, Qt::Key_Right);
        QVERIFY(e.prompts.asked.isEmpty());
        QCOMPARE(e.boxOf({ObjectSet::Textbox, 1}).topLeft(), QPointF(300, 100));
        // Delete that empties the field leaves the object; a Delete in the empty field asks.
        e.tp().Field->selectAll();
        // The press empties the field, so its release arrives when the field is already empty.
        // That release must not count as a Delete for the object.
        QTest::keyClick(e.tp().Field, Qt::Key_Delete);
        QCOMPARE(e.tp().Field->toPlainText(), QString());
        QVERIFY(e.prompts.asked.isEmpty());
        e.prompts.answer(Prompts::Answer::Cancel);
        // This time the field is empty before the press, which is what turns the key into a
        // removal.
        QTest::keyClick(e.tp().Field, Qt::Key_Delete);
        QCOMPARE(e.prompts.asked.size(), 1);
        QVERIFY(e.document.contains({ObjectSet::Textbox, 1}));
        // With the focus sink, Delete removes the object after the question.
        e.editor->utility()->setFocus();
        e.prompts.answer(Prompts::Answer::Ok);
        QTest::keyRelease(e.editor->utility(), Qt::Key_Delete);
        QVERIFY(!e.document.contains({ObjectSet::Textbox, 1}));
    }

    void lockingAndClicks()
    {
        Editor e;
        e.cmd().BarCode();
        QAction *locked = e.editor->editMenu()->locked();
        locked->trigger();
        QVERIFY(locked->isChecked());
        // The lock is kept in the object's DragMode, and the check mark in the menu follows it.
        QCOMPARE(e.document.Textbox().at(1)->DragMode, DragLocked);
        // A click on the empty surface deselects everything.
        e.click(QPointF(6000, 6000));
        QVERIFY(!e.sel().CurrentObject());
        QVERIFY(!e.sel().handlesVisible() && !e.tp().isVisible());
        // A locked object asks to be unlocked instead of being dragged.
        e.prompts.answer(Prompts::Answer::No);
        e.click(QPointF(600, 200));
        QCOMPARE(e.prompts.asked.last().text,
                 QStringLiteral("This object is locked.  Press Yes to unlock."));
        QCOMPARE(e.prompts.asked.last().title, QStringLiteral("Locked"));
        QVERIFY(!e.sel().CurrentObject());
        e.prompts.answer(Prompts::Answer::Yes);
        e.click(QPointF(600, 200));
        QCOMPARE(e.document.Textbox().at(1)->DragMode, DragAutomatic);
        QVERIFY(!locked->isChecked());
        e.click(QPointF(600, 200)); // now a drag, which selects it
        QCOMPARE(e.sel().CurrentObject(), (ObjectRef{ObjectSet::Textbox, 1}));
    }

    void editMenuFollowsTheFocusedField()
    {
        Editor e;
        e.cmd().TextObject();
        EditMenu &menu = *e.editor->editMenu();
        // On the card the items act on the layout: the new object can be undone, cut and
        // copied; no field takes a character.
        e.editor->utility()->setFocus();
        menu.refreshItems();
        for (QAction *item : {menu.undo(), menu.cut(), menu.copy()})
            QVERIFY(item->isEnabled());
        QVERIFY(!menu.asciiChar()->isEnabled());

        e.tp().Field->setFocus();
        QTest::keyClicks(e.tp().Field, "Hello");
        e.tp().Field->selectAll();
        // Emptied so that text left on the clipboard from outside can't enable Paste.
        QGuiApplication::clipboard()->clear();
        menu.refreshItems();
        QVERIFY(menu.cut()->isEnabled() && menu.copy()->isEnabled() &&
                menu.asciiChar()->isEnabled());
        QVERIFY(!menu.paste()->isEnabled());
        QVERIFY(menu.undo()->isEnabled());
        // Cutting the whole text brings the placeholder back; paste puts it in again.
        menu.cut()->trigger();
        // An emptied field puts the placeholder in the caption, while the clipboard gets only the
        // typed text.
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Text Placeholder"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hello"));
        menu.refreshItems();
        QVERIFY(menu.paste()->isEnabled());
        menu.paste()->trigger();
        // The pasted text replaces the placeholder and isn't added to it.
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Hello"));
    }
};
VX_TEST(EditingCommands)

#include "tst_editingcommands.moc"
