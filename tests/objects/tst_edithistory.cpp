// The history of edits: every kind of step undone and redone gives back the form's exact
// file text at each point; restored elements keep their index and stacking place; typing
// merges; the saved state; the bound on steps and memory; changes nobody announced.
#include "format/standardformats.h"
#include "formfile/formfilewriter.h"
#include "formfile/objectclipboard.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QTest>
#include <QUndoStack>
#include <functional>

using namespace vx;

namespace {

using Gesture = std::function<void(FormDocument &)>;

// The name serves twice: it is handed to EditStep and must come back from undoText(), and it
// labels the failure when a gesture changes nothing.
struct Step
{
    const char *name;
    Gesture gesture;
};

// Lines and ovals are addressed this way too, through their proxy in Textbox, which has the same
// index as the drawn part.
ObjectRef text(qint16 i)
{
    return {ObjectSet::Textbox, i};
}

// Each script starts on an empty Small Labels form with one text at index 1.
const std::vector<std::pair<const char *, std::vector<Step>>> &scripts()
{
    // Built once, so the returned reference stays valid and an index into the list is enough to
    // name a script. The gestures rely on the form's one text holding index 1: the first object a
    // script creates is therefore 2, as in text(2).
    static const std::vector<std::pair<const char *, std::vector<Step>>> all = {
        {"create, move, nudge and remove a text",
         {{"Create Text", [](FormDocument &d) { (void)createObject(d, ObjectKind::Text); }},
          {"Move Text", [](FormDocument &d) { (void)dropObject(d, text(2), 1000, 700); }},
          {"Nudge Text", [](FormDocument &d) { nudgeObject(d, text(2), Arrow::Right, 12); }},
          {"Remove Text", [](FormDocument &d) { removeObject(d, text(2)); }}}},
        {"line: create, snap, move, remove with its drawn part",
         {{"Create Line", [](FormDocument &d) { (void)createObject(d, ObjectKind::Line); }},
          {"Snap Line", [](FormDocument &d) { snapLine(d, 2, 360); }},
          {"Move Line", [](FormDocument &d) { (void)dropObject(d, text(2), 500, 500); }},
          {"Remove Line", [](FormDocument &d) { removeObject(d, text(2)); }}}},
        {"oval: create, resize by outline, restyle, snap",
         {{"Create Oval", [](FormDocument &d) { (void)createObject(d, ObjectKind::Oval); }},
          {"Resize Oval",
           [](FormDocument &d) { (void)applyOutline(d, text(2), Outline{30, 30, 90, 50}, 15, 15); }},
          {"Set Fill Oval",
           [](FormDocument &d) { editShape(d, 2, [](ShapeObject &s) { s.FillStyle = 0; }); }},
          {"Snap Oval", [](FormDocument &d) { snapObject(d, text(2), 360); }}}},
        {"text: typing, style, unlock",
         {{"Edit Text",
           [](FormDocument &d) { editText(d, 1, [](TextLabel &t) { t.Caption = "Jane Doe"; }); }},
          {"Set Style Text",
           [](FormDocument &d) { editText(d, 1, [](TextLabel &t) { t.FontBold = true; }); }},
          {"Unlock Text",
           [](FormDocument &d) { editText(d, 1, [](TextLabel &t) { t.DragMode = DragAutomatic; }); }}}},
        {"format, rotated text, bar code",
         {{"Standard Format",
           [](FormDocument &d) {
               SheetFormat f = d.CurrentFormat();
               standardFormatNamed(u"&Business Cards")->applyTo(f);
               d.setCurrentFormat(f);
           }},
          {"Create Rotated Text",
           [](FormDocument &d) { (void)createObject(d, ObjectKind::RotatedText); }},
          {"Create Bar Code", [](FormDocument &d) { (void)createObject(d, ObjectKind::BarCode); }}}},
        {"duplicate and paste",
         {{"Duplicate Text", [](FormDocument &d) { (void)duplicateObject(d, text(1)); }},
          {"Paste Text",
           [](FormDocument &d) {
               (void)pasteObjectText(d, objectSectionText(d, text(1)));
           }}}},
    };
    return all;
}

// The history holds a pointer to the document, so the document must be declared first: it is then
// built before the history and destroyed after it.
struct Form
{
    FormDocument document;
    EditHistory history{&document};
    Form()
    {
        // Setup changes belong to no named step. The guard covers them until the constructor ends.
        const test::SettingUp settingUp;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "Label", 300, 100);
        // Resetting after the label is added makes the label part of the starting state, so no
        // undo can take it away. Clearing the dirty flag then marks this same point as the clean
        // one.
        history.reset();
        document.setDirty(0);
    }
    QStringList lines() const { return formFileLines(document); }
};

} // namespace

class EditHistoryTest : public QObject
{
    Q_OBJECT
private slots:
    void undoAndRedoGiveBackEveryState_data()
    {
        QTest::addColumn<int>("script");
        for (int i = 0; i < int(scripts().size()); ++i)
            QTest::newRow(scripts()[size_t(i)].first) << i;
    }
    // Records the file lines after each step, then walks the history back to the start and forward
    // to the end, comparing at each stop. Comparing whole file text catches any saved property
    // that an undo misses, without naming the properties here.
    void undoAndRedoGiveBackEveryState()
    {
        QFETCH(int, script);
        Form f;
        // Entry 0 is the form before any step and entry i the form after step i, so a script of
        // four steps gives five states.
        std::vector<QStringList> states{f.lines()};
        for (const Step &step : scripts()[size_t(script)].second) {
            {
                // The step ends when this block closes, so the history must be asked for its text
                // only after the brace.
                EditStep edit(&f.history, QString::fromLatin1(step.name));
                step.gesture(f.document);
            }
            QCOMPARE(f.history.undoText(), QString::fromLatin1(step.name));
            states.push_back(f.lines());
            // A gesture that left the file text alone would let the undo and redo checks pass
            // without proving anything.
            QVERIFY2(states.back() != states[states.size() - 2], step.name);
        }
        // Undoing step i must give state i - 1. The loop stops at 1 because the unsigned index
        // cannot go below 0.
        for (size_t i = states.size() - 1; i > 0; --i) {
            f.history.undo();
            QCOMPARE(f.lines(), states[i - 1]);
        }
        QVERIFY(!f.history.canUndo());
        // With all steps undone the form is back at the point the Form constructor marked clean;
        // redoing them leaves that point and sets the flag again.
        QCOMPARE(f.document.Dirty(), qint16(0));
        for (size_t i = 1; i < states.size(); ++i) {
            f.history.redo();
            QCOMPARE(f.lines(), states[i]);
        }
        QCOMPARE(f.document.Dirty(), qint16(1));
    }

    void restoredElementsKeepIndexAndStackingPlace()
    {
        Form f;
        const qint16 shape = test::addShape(f.document, "circle", 0, 0, 720, 720);
        const qint16 last = test::addText(f.document, "Front", 0, 0);
        // Starts the history with the oval and the front text in place, so that the two steps
        // below are the only ones to undo.
        f.history.reset();
        const QList<ObjectRef> before = f.document.StackingOrder();
        {
            EditStep step(&f.history, "Remove Oval");
            // The oval is removed through its proxy, which takes the drawn part along. Undo has to
            // bring back both, at index 2 and beneath the front text.
            QVERIFY(removeObject(f.document, text(shape)));
        }
        {
            EditStep step(&f.history, "Create Text");
            (void)createObject(f.document, ObjectKind::Text);
        }
        f.history.undo();
        f.history.undo();
        QCOMPARE(f.document.StackingOrder(), before);
        QVERIFY(f.document.contains({ObjectSet::Shapebox, shape}));
        // Undoing the creation also sets the counter back, here from 4 to 3, so the next object
        // gets 4 again.
        QCOMPARE(f.document.TextCount(), last);
        // A new object after undo takes the next index again, never a restored one.
        const test::SettingUp settingUp; // a new index, seen without a step
        QCOMPARE(*createObject(f.document, ObjectKind::Text), text(qint16(last + 1)));
    }

    void typingIntoOneFieldIsOneStep()
    {
        Form f;
        // Each call opens and closes a step of its own with the same name, so only the key can
        // decide whether it joins the step before.
        const auto type = [&](const QString &caption, const QString &key) {
            EditStep step(&f.history, "Edit Text", key);
            editText(f.document, 1, [&](TextLabel &t) { t.Caption = caption; });
        };
        type("J", "typing 1");
        type("Ja", "typing 1");
        type("Jan", "typing 1");
        QCOMPARE(f.history.count(), 1);
        // Another gesture between, or another object's field, starts a new step.
        f.history.breakMerging();
        // The key is the same as before, but the break keeps this apart from the first step. The
        // next call differs by its key, which makes three steps in all.
        type("Jane", "typing 1");
        type("Jane!", "typing 2");
        QCOMPARE(f.history.count(), 3);
        // Two undos go from "Jane!" to "Jane" to "Jan". The third goes straight to "Label", since
        // "J", "Ja" and "Jan" were merged.
        f.history.undo();
        f.history.undo();
        QCOMPARE(f.document.Textbox().at(1)->Caption, QStringLiteral("Jan"));
        f.history.undo();
        QCOMPARE(f.document.Textbox().at(1)->Caption, QStringLiteral("Label"));
    }

    void savedStateAndEmptySteps()
    {
        Form f;
        {
            EditStep step(&f.history, "Move Text");
            (void)dropObject(f.document, text(1), 900, 900);
            f.document.setDirty(1);
        }
        {
            // Clearing the flag outside a step moves the saved point to where the history stands
            // now, after the move and before the nudge.
            const test::SettingUp settingUp; // as a save does
            f.document.setDirty(0); // saved here
        }
        {
            EditStep step(&f.history, "Nudge Text");
            nudgeObject(f.document, text(1), Arrow::Down, 12);
            f.document.setDirty(1);
        }
        // Undoing the nudge reaches the saved point, so the form is clean. Undoing the move goes
        // behind it, and the form counts as dirty although it was clean there before the save.
        f.history.undo();
        QCOMPARE(f.document.Dirty(), qint16(0));
        f.history.undo();
        QCOMPARE(f.document.Dirty(), qint16(1));
        f.history.redo();
        QCOMPARE(f.document.Dirty(), qint16(0));
        // A step that changes nothing, or changes and changes back, is no step.
        const int count = f.history.count();
        {
            // What counts is the difference between the start and end of the step: the caption
            // goes from "Label" to "x" and back, so nothing is recorded.
            EditStep step(&f.history, "Nothing");
            editText(f.document, 1, [](TextLabel &t) { t.Caption = "x"; });
            editText(f.document, 1, [](TextLabel &t) { t.Caption = "Label"; });
        }
        QCOMPARE(f.history.count(), count);
        // Opening a form starts a new history.
        f.history.reset();
        QVERIFY(!f.history.canUndo() && !f.history.canRedo());
    }

    void changesNobodyAnnouncedBecomeASteps()
    {
        // What a gesture forgot to name: the tests fail on it elsewhere, so it is let be here.
        const test::SettingUp unnamed;
        // Built after the guard, so the guard outlives the form and covers the unnamed edits
        // throughout.
        Form f;
        editText(f.document, 1, [](TextLabel &t) { t.Left = 2000; });
        editText(f.document, 1, [](TextLabel &t) { t.Top = 2000; });
        // Unnamed changes wait until events are processed and then become one step, so both edits
        // are undone together. Without this call the count below would be taken too early.
        QCoreApplication::processEvents();
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), QStringLiteral("Change Text"));
        f.history.undo();
        QCOMPARE(f.document.Textbox().at(1)->Left, 300.f);
        // A named step opened in the same moment takes them over.
        editText(f.document, 1, [](TextLabel &t) { t.Left = 10; });
        {
            EditStep step(&f.history, "Move Text");
            editText(f.document, 1, [](TextLabel &t) { t.Top = 10; });
        }
        // Nothing may be left waiting here: a second step appearing now would mean the named one
        // had not taken over the change to Left.
        QCoreApplication::processEvents();
        QCOMPARE(f.history.count(), 1);
        QCOMPARE(f.history.undoText(), QStringLiteral("Move Text"));
        f.history.undo();
        // Both values return in one undo, the Left set before the step opened and the Top set
        // inside it.
        QCOMPARE(QPointF(f.document.Textbox().at(1)->Left, f.document.Textbox().at(1)->Top),
                 QPointF(300, 100));
    }

    void historyIsBounded()
    {
        Form f;
        // Right and left alternate, so each step changes the position while the text stays near
        // its place. The 50 steps beyond the limit must push out older ones.
        for (int i = 0; i < EditHistory::MaxSteps + 50; ++i) {
            EditStep step(&f.history, "Nudge Text");
            nudgeObject(f.document, text(1), i % 2 ? Arrow::Left : Arrow::Right, 12);
        }
        QCOMPARE(f.history.count(), EditHistory::MaxSteps);
        // Steps holding much text are dropped oldest first to keep within the memory cap.
        const QString big(1 << 20, QLatin1Char('x'));
        // Each caption holds over a million characters, about 2 MB as UTF-16, and the number at
        // its end makes it differ from the one before.
        for (int i = 0; i < 60; ++i) {
            EditStep step(&f.history, "Edit Text");
            editText(f.document, 1, [&](TextLabel &t) { t.Caption = big + QString::number(i); });
        }
        QVERIFY(f.history.bytes() <= EditHistory::MaxBytes);
        // The cap must not be met by throwing everything away: some recent steps have to survive.
        QVERIFY(f.history.count() >= 5);
        while (f.history.canUndo())
            f.history.undo();
        // Had the first of these steps been kept, undoing everything would lead back to "Label" or
        // further. A big caption at the bottom shows that the oldest were dropped.
        QVERIFY(f.document.Textbox().at(1)->Caption.startsWith(big));
    }
};
VX_TEST(EditHistoryTest)

#include "tst_edithistory.moc"
