// Several objects at once in the real Form Editor: the band and Shift+click, the gestures
// that act on every selected object as one step, Objects > Align with the values it stores,
// and groups kept in the form file.
#include "app/formeditor.h"
#include "editing/editmenu.h"
#include "editing/selectioncommands.h"
#include "formfile/filecommands.h"
#include "formfile/formfilewriter.h"
#include "objects/arrangement.h"
#include "objects/designsurface.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

using namespace vx;
using vx::test::ScriptedPrompts;

// Drives a real editor with simulated mouse clicks, drags and keys, then reads the results from
// the document, the selection and the undo history. Each test function builds its own editor with
// the same three texts, so the numbers expected in one test don't depend on another. The
// table-driven tests select objects by clicking, reset the history and only then act, because the
// clicks themselves can change the stacking order. Positions are in twips throughout and become
// viewport pixels just before a mouse event is sent.
Q_DECLARE_METATYPE(vx::ObjectRef)

namespace {

// Indexes start at 1, so text(1) is the first box handed to Editor.
ObjectRef text(qint16 i)
{
    return {ObjectSet::Textbox, i};
}

using Refs = QList<ObjectRef>;

// Adds the boxes in list order, which is why the tests can address them by number. The mouse
// helpers take twips and work out the pixel through at(), so they follow whatever scale the
// surface has.
struct Editor : vx::test::EditorFixture
{
    // Unlocked texts of the given boxes, on a card of 7200 x 2880.
    explicit Editor(const QList<QRectF> &boxes)
    {
        // Lasts for the whole constructor. Tests that change a text later open a block of their
        // own for it, so that it has ended before the first gesture.
        const vx::test::SettingUp settingUp;
        SheetFormat f = document.CurrentFormat();
        f.LabelWidth = 7200;
        f.LabelHeight = 2880;
        document.setCurrentFormat(f);
        for (const QRectF &b : boxes) {
            const qint16 i =
                vx::test::addText(document, QStringLiteral("Line"), float(b.x()), float(b.y()));
            // addText is given only the place, so the size and the drag mode are set afterwards
            // through the index it returned.
            editText(document, i, [&](TextLabel &t) {
                t.Width = float(b.width());
                t.Height = float(b.height());
                t.DragMode = DragAutomatic;
            });
        }
    }
    Selection &sel() { return *editor->selection(); }
    QWidget *viewport() { return editor->surface()->viewport(); }
    QPoint at(QPointF twips) { return editor->surface()->mapFromScene(twips); }
    // Reads the stored position from the document rather than the item on the surface, so the
    // checks cover the values that a save would write.
    QPointF corner(qint16 i)
    {
        return QPointF(document.Textbox().at(i)->Left, document.Textbox().at(i)->Top);
    }
    // Worked out from the document at each call, so it still hits a text that an earlier gesture
    // has moved.
    QPointF middle(qint16 i) { return objectBox(document, text(i)).center(); }
    void click(qint16 i, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, keys, at(middle(i)));
    }
    // The keys go with the release only, so the Alt row of bandSelects depends on the modifiers
    // held when the button comes up. Both ends must lie on empty card: a press on an object would
    // drag that object instead of opening a band.
    void band(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport(), at((from + to) / 2));
        QTest::mouseMove(viewport(), at(to));
        QTest::mouseRelease(viewport(), Qt::LeftButton, keys, at(to));
    }
    void drag(QPointF from, QPointF to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport(), at((from + to) / 2));
        QTest::mouseMove(viewport(), at(to));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(to));
    }
    void trigger(const QString &name) { child<QAction>(name)->trigger(); }
    // A set, because the order of selection doesn't matter to these comparisons. Where it does
    // matter, the tests check CurrentObject as well.
    QSet<ObjectRef> selected()
    {
        return QSet<ObjectRef>(sel().selected().cbegin(), sel().selected().cend());
    }
};

using Gesture = std::function<void(Editor &)>;

// Three texts of different widths and heights, well apart.
const QList<QRectF> Three{{300, 200, 1000, 200}, {900, 700, 1500, 300}, {4000, 1200, 2000, 400}};

} // namespace

// Lets test tables carry functions in their columns. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace that declares Gesture.
Q_DECLARE_METATYPE(Gesture)

class MultiSelect : public QObject
{
    Q_OBJECT
private slots:
    void bandSelects_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("alt");
        // The first entry is also the object expected to be current afterwards; an empty list
        // expects no current object.
        QTest::addColumn<Refs>("picked");
        // Texts 1 and 2 as Three has them; 3 is locked.
        QTest::newRow("enclosing two")
            << QPointF(150, 150) << QPointF(2700, 1100) << false << Refs{text(1), text(2)};
        // The same band with its corners swapped, so the end lies above and left of the start and
        // the rectangle has to be normalised.
        QTest::newRow("dragged up and left")
            << QPointF(2700, 1100) << QPointF(150, 150) << false << Refs{text(1), text(2)};
        // The band spans x 1000 to 1300 and y 150 to 650. Text 1 spans x 300 to 1300 and y 200 to
        // 400, so it is only cut, and text 2 starts at y 700, just below the band. Without Alt
        // nothing is enclosed; with Alt, in the next row, text 1 counts as touched.
        QTest::newRow("cutting through one")
            << QPointF(1000, 150) << QPointF(1300, 650) << false << Refs{};
        QTest::newRow("touching with Alt")
            << QPointF(1000, 150) << QPointF(1300, 650) << true << Refs{text(1)};
        // This band also encloses text 3, which spans x 4000 to 6000 and y 1200 to 1600, so only
        // its lock keeps it out.
        QTest::newRow("the locked one is left")
            << QPointF(150, 150) << QPointF(6500, 1800) << false << Refs{text(1), text(2)};
    }
    void bandSelects()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, alt);
        QFETCH(Refs, picked);
        Editor e(Three);
        {
            // Text 3 is locked in every row, though only the last row's band reaches it.
            const vx::test::SettingUp settingUp;
            editText(e.document, 3, [](TextLabel &t) { t.DragMode = DragLocked; });
        }
        e.band(from, to, alt ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(e.selected(), QSet<ObjectRef>(picked.cbegin(), picked.cend()));
        // The topmost is current: the others line up with it.
        QCOMPARE(e.sel().CurrentObject(),
                 picked.isEmpty() ? std::optional<ObjectRef>() : std::optional(picked.first()));
        // The hint line keeps the count while the pointer goes over the surface.
        QTest::mouseMove(e.viewport(), e.at(QPointF(5000, 2500)));
        // The count can be written out as 2 because no row picks more. The pointer was moved to
        // (5000, 2500), below all three texts, and with fewer than two objects picked the line has
        // to be empty.
        QCOMPARE(e.editor->commentBox()->text(),
                 picked.size() > 1 ? QStringLiteral("2 objects selected") : QString());
        QVERIFY(e.prompts.asked.isEmpty()); // a locked object in the band asks nothing
    }

    void shiftClickTogglesAndGroupsSelectAsOne()
    {
        Editor e(Three);
        e.click(1);
        QCOMPARE(e.selected(), (QSet<ObjectRef>{text(1)}));
        e.click(2, Qt::ShiftModifier);
        QCOMPARE(e.selected(), (QSet<ObjectRef>{text(1), text(2)}));
        QCOMPARE(e.sel().CurrentObject(), text(2));
        QVERIFY(e.sel().handlesVisible());
        QVERIFY(e.sel().otherHandles()->isVisible()); // lighter, around text 1
        // Control adds to the selection just as Shift does.
        e.click(3, Qt::ControlModifier);
        QCOMPARE(e.editor->commentBox()->text(), QStringLiteral("3 objects selected"));
        // Text 3 is current at this point, so taking text 2 out leaves the current object
        // unchanged.
        e.click(2, Qt::ShiftModifier);
        QCOMPARE(e.selected(), (QSet<ObjectRef>{text(1), text(3)}));
        QCOMPARE(e.sel().CurrentObject(), text(3)); // the one selected last
        e.click(1, Qt::ShiftModifier);
        e.click(3, Qt::ShiftModifier);
        QVERIFY(e.selected().isEmpty());
        QVERIFY(!e.sel().CurrentObject());
        QVERIFY(!e.sel().otherHandles()->isVisible());

        // Grouped, a plain click takes the whole group; the clicked one is current.
        e.click(1);
        e.click(3, Qt::ShiftModifier);
        // Grouping gives the members a common number in Group. The clicks that follow check what
        // that does to the selection.
        e.trigger("mnuGroup");
        QCOMPARE(e.document.Textbox().at(1)->Group, e.document.Textbox().at(3)->Group);
        // Text 2 is outside the group, so a plain click replaces the selection with it alone. The
        // next click on text 1 therefore has to bring text 3 back by itself.
        e.click(2);
        QCOMPARE(e.selected(), (QSet<ObjectRef>{text(2)}));
        e.click(1);
        QCOMPARE(e.selected(), (QSet<ObjectRef>{text(1), text(3)}));
        QCOMPARE(e.sel().CurrentObject(), text(1));

        // Escape drops the selection; Select All takes every object, locked ones too.
        QTest::keyClick(e.editor->utility(), Qt::Key_Escape);
        QVERIFY(e.selected().isEmpty());
        {
            const vx::test::SettingUp settingUp;
            editText(e.document, 2, [](TextLabel &t) { t.DragMode = DragLocked; });
        }
        e.editor->editMenu()->selectAll()->trigger();
        QCOMPARE(e.selected().size(), 3);
    }

    // Select All belongs to the text field while that has the focus. One object still selected
    // shows that the command didn't reach the form, and "Line" is the text of the clicked object.
    void selectAllInATextFieldSelectsItsText()
    {
        Editor e(Three);
        e.click(1);
        auto *field = e.child<TextPanel>("Textpanel")->Field;
        field->setFocus();
        // Comes after the focus change and before the trigger, so that the menu items are
        // refreshed with the field already focused.
        e.editor->editMenu()->refreshItems();
        e.editor->editMenu()->selectAll()->trigger();
        QCOMPARE(e.selected().size(), 1);
        QCOMPARE(field->textCursor().selectedText(), QStringLiteral("Line"));
    }

    // Each row holds a gesture on texts 1 and 2, the name its step must have, and a check that
    // runs before the undo and so sees the changed form.
    void gesturesOnTheSelectionAreOneStep_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("step");
        QTest::addColumn<Gesture>("check");
        // Pressing on one selected text moves both by (600, 300): (300, 200) becomes (900, 500)
        // and (900, 700) becomes (1500, 1000). Text 3 isn't selected and stays.
        QTest::newRow("drag") << Gesture([](Editor &e) {
            e.drag(e.middle(1), e.middle(1) + QPointF(600, 300));
        }) << "Move 2 Objects" << Gesture([](Editor &e) {
            QCOMPARE(e.corner(1), QPointF(900, 500));
            QCOMPARE(e.corner(2), QPointF(1500, 1000));
            QCOMPARE(e.corner(3), QPointF(4000, 1200));
        });
        // Each text goes to its own next grid line instead of both moving equally far: with a grid
        // of 360, left 300 becomes 360 and left 900 becomes 1080. The tops, 200 and 700, are off
        // the grid and stay so, since the nudge is sideways only.
        QTest::newRow("nudge with the grid") << Gesture([](Editor &e) {
            e.editor->setGridSize(360);
            QTest::keyClick(e.editor->utility(), Qt::Key_Right, Qt::ShiftModifier);
        }) << "Nudge 2 Objects" << Gesture([](Editor &e) {
            QCOMPARE(e.corner(1), QPointF(360, 200));
            QCOMPARE(e.corner(2), QPointF(1080, 700));
        });
        QTest::newRow("delete") << Gesture([](Editor &e) {
            // The answer has to be scripted before the key is pressed, because the question comes
            // up during the key press.
            e.prompts.answer(Prompts::Answer::Ok);
            QTest::keyClick(e.editor->utility(), Qt::Key_Delete);
        }) << "Remove 2 Objects" << Gesture([](Editor &e) {
            QCOMPARE(e.prompts.asked.last().text, QStringLiteral("Are you sure you want to delete "
                                                                 "these 2 objects?"));
            QVERIFY(!e.document.contains(text(1)));
            QVERIFY(!e.document.contains(text(2)));
            QVERIFY(e.document.contains(text(3)));
            QVERIFY(e.selected().isEmpty());
        });
        // Copies land 120 twips to the right and below, so (900, 700) gives (1020, 820). They take
        // the next free indexes, 4 and 5, and become the selection in place of the originals.
        QTest::newRow("duplicate")
            << Gesture([](Editor &e) { e.trigger("mnuDuplicate"); }) << "Duplicate 2 Objects"
            << Gesture([](Editor &e) {
                   // Back to front: text 2, then text 1.
                   QCOMPARE(e.corner(4), QPointF(1020, 820));
                   QCOMPARE(e.corner(5), QPointF(420, 320));
                   QCOMPARE(e.selected(), (QSet<ObjectRef>{text(4), text(5)}));
               });
        QTest::newRow("cut") << Gesture([](Editor &e) { e.editor->editMenu()->cut()->trigger(); })
                             << "Cut 2 Objects" << Gesture([](Editor &e) {
                                    QVERIFY(!e.document.contains(text(1)));
                                    QVERIFY(!e.document.contains(text(2)));
                                    QVERIFY(e.selected().isEmpty());
                                });
        // Copying must leave no step of its own, since the runner allows only one for the whole
        // gesture.
        QTest::newRow("paste") << Gesture([](Editor &e) {
            e.editor->editMenu()->copy()->trigger();
            e.editor->editMenu()->paste()->trigger();
        }) << "Paste 2 Objects" << Gesture([](Editor &e) {
            // In place, in front, selected.
            QCOMPARE(e.corner(4), e.corner(2));
            QCOMPARE(e.corner(5), e.corner(1));
            QCOMPARE(e.selected(), (QSet<ObjectRef>{text(4), text(5)}));
            // Text 5 is the copy of text 1, the front one of the pair.
            QCOMPARE(e.sel().CurrentObject(), text(5));
        });
        // Text 2 was clicked last and is current, yet text 1 has to stay in front of it: the move
        // keeps the stacking order, not the order of clicking. The list runs from back to front,
        // so its last three entries are compared.
        QTest::newRow("bring to front keeps their order") << Gesture([](Editor &e) {
            e.trigger("mnuToFront");
        }) << "Bring to Front" << Gesture([](Editor &e) {
            const QList<ObjectRef> order = e.document.StackingOrder();
            QCOMPARE(order.mid(order.size() - 3), (QList<ObjectRef>{text(3), text(2), text(1)}));
        });
    }
    void gesturesOnTheSelectionAreOneStep()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, step);
        QFETCH(Gesture, check);
        Editor e(Three);
        e.click(1); // in front now
        e.click(2, Qt::ShiftModifier);
        // Forgets whatever the clicks recorded, so the count of 1 below belongs to the gesture
        // alone.
        e.editor->history()->reset();
        // Taken after the clicks, which change the stacking order. Comparing the lines of the form
        // file covers everything that would be saved, not only the positions.
        const QStringList before = formFileLines(e.document);
        gesture(e);
        // A failed comparison inside the check returns only from that function, so the history
        // checks below still run.
        check(e);
        QCOMPARE(e.editor->history()->count(), 1);
        QCOMPARE(e.editor->history()->undoText(), step);
        // A single undo must bring back both objects.
        e.editor->history()->undo();
        QCOMPARE(formFileLines(e.document), before);
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Refs>("clicked"); // the last is current
        // Corners of texts 1, 2 and 3 in that order, whatever the order of clicking.
        QTest::addColumn<QList<QPointF>>("corners");
        QTest::addColumn<QString>("step");
        const Refs current2{text(1), text(3), text(2)};
        // To text 2's box (900, 700, 1500 x 300): left 900, centre 1650, right 2400, top 700,
        // middle 850, bottom 1000.
        QTest::newRow("left") << "mnuAlignLeft" << current2
                              << QList<QPointF>{{900, 200}, {900, 700}, {900, 1200}}
                              << "Align Left";
        // Half of each width is taken from the centre 1650: 1650 - 500 = 1150 for text 1 and 1650
        // - 1000 = 650 for text 3.
        QTest::newRow("centre") << "mnuAlignCentre" << current2
                                << QList<QPointF>{{1150, 200}, {900, 700}, {650, 1200}}
                                << "Align Centre";
        // Each full width is taken from the right edge 2400: 2400 - 1000 = 1400 and 2400 - 2000 =
        // 400.
        QTest::newRow("right") << "mnuAlignRight" << current2
                               << QList<QPointF>{{1400, 200}, {900, 700}, {400, 1200}}
                               << "Align Right";
        QTest::newRow("top") << "mnuAlignTop" << current2
                             << QList<QPointF>{{300, 700}, {900, 700}, {4000, 700}} << "Align Top";
        // Half of each height is taken from 850: 850 - 100 = 750 and 850 - 200 = 650.
        QTest::newRow("middle") << "mnuAlignMiddle" << current2
                                << QList<QPointF>{{300, 750}, {900, 700}, {4000, 650}}
                                << "Align Middle";
        QTest::newRow("bottom") << "mnuAlignBottom" << current2
                                << QList<QPointF>{{300, 800}, {900, 700}, {4000, 600}}
                                << "Align Bottom";
        // From 300 to 6000 with widths 4500: gaps of 600; from 200 to 1600 with heights
        // 900: gaps of 250.
        QTest::newRow("distribute horizontally")
            << "mnuDistributeHorizontally" << current2
            << QList<QPointF>{{300, 200}, {1900, 700}, {4000, 1200}} << "Distribute Horizontally";
        // The outer two stay and the one between moves, even though it is current: 200 + 200 + 250
        // = 650. Sideways, in the row above, it is 300 + 1000 + 600 = 1900.
        QTest::newRow("distribute vertically")
            << "mnuDistributeVertically" << current2
            << QList<QPointF>{{300, 200}, {900, 650}, {4000, 1200}} << "Distribute Vertically";
        // Their box of 5700 x 1400 centred on the card of 7200 x 2880 starts at (750, 740).
        QTest::newRow("centre on card")
            << "mnuCentreOnCard" << current2
            << QList<QPointF>{{750, 740}, {1350, 1240}, {4450, 1740}} << "Centre on Card";
        // With a single object there is no other to line up with, so the card's right edge serves:
        // 7200 - 1500 = 5700.
        QTest::newRow("one object aligns to the card")
            << "mnuAlignRight" << Refs{text(2)}
            << QList<QPointF>{{300, 200}, {5700, 700}, {4000, 1200}} << "Align Right";
    }
    void alignment()
    {
        QFETCH(QString, entry);
        QFETCH(Refs, clicked);
        QFETCH(QList<QPointF>, corners);
        QFETCH(QString, step);
        Editor e(Three);
        // A plain click starts the selection afresh and the Shift+clicks add to it, which leaves
        // the last one clicked as current.
        e.click(clicked.first().index);
        for (const ObjectRef &ref : clicked.mid(1))
            e.click(ref.index, Qt::ShiftModifier);
        QCOMPARE(e.sel().CurrentObject(), clicked.last());
        e.editor->history()->reset();
        e.trigger(entry);
        for (qint16 i = 1; i <= 3; ++i)
            QCOMPARE(e.corner(i), corners[i - 1]);
        QCOMPARE(e.editor->history()->count(), 1);
        QCOMPARE(e.editor->history()->undoText(), step);
        // The handles follow the current object.
        QCOMPARE(e.sel().Handle(7)->topLeft() + QPointF(96, 96), e.corner(clicked.last().index));
    }

    void groupsAreSavedAndReopened()
    {
        Editor e(Three);
        e.click(1);
        e.click(3, Qt::ShiftModifier);
        // Two selected objects that share no group leave nothing to ungroup.
        QVERIFY(!e.child<QAction>("mnuUngroup")->isEnabled());
        QCOMPARE(e.child<QAction>("mnuGroup")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
        e.trigger("mnuGroup");
        QCOMPARE(e.editor->history()->undoText(), QStringLiteral("Group"));
        QVERIFY(e.child<QAction>("mnuUngroup")->isEnabled());
        const QString path = e.path("grouped.frm");
        // Scripted before SaveAs, which asks for the file name.
        e.prompts.answerFile(path);
        QVERIFY(e.editor->fileCommands()->SaveAs());
        // Saved back to front, text 1 in front since it was clicked: 2, 3, 1 are written as
        // 1, 2, 3.
        QCOMPARE(vx::test::readRaw(path).split('\n').at(12), QByteArray("Groups: T2,T3\r"));

        // Reopening numbers the texts by their place in the file: text 1 is now the old text 2 at
        // (900, 700), text 2 the old text 3 at (4000, 1200), and text 3 the old text 1 at (300,
        // 200).
        QVERIFY(e.editor->fileCommands()->openForm(path));
        QCOMPARE(e.document.kindOf(text(3)), ObjectKind::Text);
        // No click comes first, so the press itself has to pick up the whole group. Moving by
        // (-300, 150) takes text 3 to (0, 350) and text 2 to (3700, 1350), while text 1, outside
        // the group, stays.
        e.drag(e.middle(2), e.middle(2) + QPointF(-300, 150));
        QCOMPARE(e.corner(3), QPointF(0, 350));
        QCOMPARE(e.corner(2), QPointF(3700, 1350));
        QCOMPARE(e.corner(1), QPointF(900, 700));
        QCOMPARE(e.editor->history()->undoText(), QStringLiteral("Move 2 Objects"));
        QCOMPARE(e.child<QAction>("mnuUngroup")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
        // Works on the group that the drag has left selected.
        e.trigger("mnuUngroup");
        QCOMPARE(e.editor->history()->undoText(), QStringLiteral("Ungroup"));
        QCOMPARE(e.document.Textbox().at(1)->Group, NoGroup);
        // A plain click on a former member now takes that text alone.
        e.click(3);
        QCOMPARE(e.selected(), (QSet<ObjectRef>{text(3)}));
    }
};

VX_TEST(MultiSelect)

#include "tst_multiselect.moc"
