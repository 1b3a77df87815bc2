// Creating text-like objects, selection handles, dragging and the text panels, driven
// through the real Form Editor widgets.
#include "app/formeditor.h"
#include "editing/dragdrop.h"
#include "objects/designsurface.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/edithistory.h"
#include "objects/objectoperations.h"
#include "format/standardformats.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/rotatepanel.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vx;
using vx::test::ScriptedPrompts;

namespace {

// Short ways to the editor's parts. text(i) and rotated(i) dereference what they look up, so the
// index must belong to an existing object; indexes start at 1.
struct Editor : vx::test::EditorFixture
{
    FormDocument &doc() { return document; }
    Selection &sel() { return *editor->selection(); }
    CreatingCommands &cmd() { return *editor->commands(); }
    TextPanel &tp() { return *child<TextPanel>("Textpanel"); }
    RotatePanel &rp() { return *child<RotatePanel>("Rotatepanel"); }
    const TextLabel &text(qint16 i) { return *document.Textbox().at(i); }
    const RotatedTextObject &rotated(qint16 i) { return *document.Rotextbox().at(i); }
    QWidget *viewport() { return editor->surface()->viewport(); }
    // The viewport point showing the card point (in twips).
    QPoint at(QPointF twips) { return editor->surface()->mapFromScene(twips); }
    // With equal points this is a click in place, which selects. The stop halfway gives the drag
    // more than one move. Each point becomes a whole pixel, 15 twips wide, so a result can differ
    // by a few twips from the travel asked for.
    void drag(QPointF fromTwips, QPointF toTwips)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(fromTwips));
        QTest::mouseMove(viewport(), at((fromTwips + toTwips) / 2));
        QTest::mouseMove(viewport(), at(toTwips));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(toTwips));
    }
};

} // namespace

// Every test builds its own Editor, so indexes, panel states and the dirty flag start afresh and
// the expected numbers do not depend on the order of the tests.
class Editing : public QObject
{
    Q_OBJECT
private slots:
    void creationIndexesAndStartProperties()
    {
        Editor e;
        e.cmd().TextObject();
        e.cmd().PostNetCode();
        e.cmd().BarCode();
        QCOMPARE(e.doc().TextCount(), qint16(3));
        QCOMPARE(e.text(1).Tag, QStringLiteral("text"));
        QCOMPARE(e.text(1).Caption, QStringLiteral("Text Placeholder"));
        QVERIFY(e.text(1).AutoSize);
        QCOMPARE(e.text(1).FontSize, 12.0f);
        QCOMPARE(e.text(2).Tag, QStringLiteral("postnet"));
        QCOMPARE(e.text(2).Caption, QStringLiteral("Postnet"));
        QCOMPARE(QSizeF(e.text(2).Width, e.text(2).Height), QSizeF(2880, 240));
        QCOMPARE(e.text(2).BackColor, 0x008000u);
        QCOMPARE(e.text(2).LinkItem, QStringLiteral("2"));
        QCOMPARE(e.text(3).Caption, QStringLiteral("Barcode"));
        QCOMPARE(QSizeF(e.text(3).Width, e.text(3).Height), QSizeF(2880, 480));
        QCOMPARE(e.text(3).BackColor, 0x00FFFFu);
        QCOMPARE(e.text(3).LinkItem, QStringLiteral("1"));
        // The first at the start place, each further one stepped off the last.
        for (qint16 i = 1; i <= 3; ++i) {
            // For i = 3 this gives 300 + 480 = 780 across and 100 + 480 = 580 down.
            QCOMPARE(QPointF(e.text(i).Left, e.text(i).Top),
                     QPointF(300 + 240 * (i - 1), 100 + 240 * (i - 1)));
            QCOMPARE(e.text(i).DragMode, DragAutomatic);
        }
        QCOMPARE(e.sel().CurrentObject(), (ObjectRef{ObjectSet::Textbox, 3}));
        QCOMPARE(e.doc().Dirty(), qint16(1));

        // A second text lies in front of the first.
        Editor two;
        two.cmd().TextObject();
        two.cmd().TextObject();
        // A larger stacking order lies nearer the front.
        QVERIFY(two.doc().stackingOrder({ObjectSet::Textbox, 2}) >
                two.doc().stackingOrder({ObjectSet::Textbox, 1}));
        QVERIFY(!two.editor->basePanel()->isVisible());
    }

    void panelStatesAfterCreating()
    {
        Editor e;
        // The three kinds share one text panel, so each creation must also switch back on what the
        // one before switched off. The font button, off for the postnet code, has to be on again
        // for the text, which makes the order of creation part of the test.
        e.cmd().PostNetCode();
        QVERIFY(e.tp().isVisible());
        QVERIFY(!e.tp().Numberingbutton->isEnabled());
        QVERIFY(!e.tp().Fontbutton->isEnabled());
        QVERIFY(!e.tp().Alignmentpanel->isEnabled());
        QCOMPARE(e.tp().Importlist->currentRow(), 0);
        QCOMPARE(e.editor->focusWidget(), e.tp().Field);
        e.cmd().BarCode();
        QVERIFY(e.tp().Numberingbutton->isEnabled());
        QVERIFY(!e.tp().Colorbutton->isEnabled());
        e.cmd().TextObject();
        QVERIFY(e.tp().Numberingbutton->isEnabled());
        QVERIFY(e.tp().Fontbutton->isEnabled() && e.tp().Alignmentpanel->isEnabled());
        QVERIFY(e.tp().Aligncheck[0]->isChecked());
        QCOMPARE(e.rp().Rotatelist->currentIndex(), 0);

        e.cmd().RotatedText();
        QVERIFY(e.rp().isVisible() && !e.tp().isVisible());
        QCOMPARE(e.rp().Rotatelist->currentText(), QStringLiteral("Down"));
        QCOMPARE(e.editor->focusWidget(), e.rp().Field);
        const RotatedTextObject &r = e.rotated(1);
        QCOMPARE(r.Control.Angle, 270);
        QCOMPARE(r.Control.Caption, QStringLiteral("Text Placeholder"));
        const QSizeF measured = r.Control.captionSize();
        // At 270 degrees the caption runs downwards, so the box takes the caption's height as its
        // width and the caption's width as its height.
        QCOMPARE(QSizeF(r.Width, r.Height), measured.transposed());
        // Rotated texts are counted apart, so the count of the text set stays at 3.
        QCOMPARE(e.doc().TextCount(), qint16(3));
        QCOMPARE(e.doc().RotatedCount(), qint16(1));
    }

    void handlesAroundAText()
    {
        Editor e;
        e.cmd().TextObject();
        {
            const vx::test::SettingUp settingUp; // as the user left it
            editText(e.doc(), 1, [](TextLabel &r) {
                r.AutoSize = false;
                r.Width = 1500;
                r.Height = 280;
            });
        }
        // The size was changed straight in the document, so the selection is told to take it up
        // before the handles are measured.
        e.sel().follow(); // the current text's outline and handles
        // Handles lie outside the box and are 96 twips wide. With the text at (300, 100), handle 7
        // starts at 300 - 96 = 204 and 100 - 96 = 4. Handle 0 is centred on the top edge: 300 +
        // 750 - 48 = 1002. Handle 3 starts at the far corner, 300 + 1500 and 100 + 280.
        QCOMPARE(e.sel().Handle(7)->topLeft(), QPointF(204, 4));
        QCOMPARE(e.sel().Handle(0)->topLeft(), QPointF(1002, 4));
        QCOMPARE(e.sel().Handle(3)->topLeft(), QPointF(1800, 380));
        for (int i = 0; i < 8; ++i) {
            QVERIFY(e.sel().Handle(i)->isVisible());
            // A text's handles only show its extent: they are white and disabled, while those of a
            // rectangle are red and enabled.
            QVERIFY(!e.sel().Handle(i)->isEnabled());
            QCOMPARE(e.sel().Handle(i)->colour(), QColor(255, 255, 255));
        }
        // The outline holds the edges in whole pixels of 15 twips: 300 / 15 = 20, 100 / 15 rounds
        // to 7, 1800 / 15 = 120 and 380 / 15 rounds to 25.
        QCOMPARE(e.sel().outline, (Outline{20, 7, 120, 25}));
        // Edge handles lie above the corner handles.
        QVERIFY(e.sel().Handle(0)->zValue() > e.sel().Handle(1)->zValue());
    }

    void pressAndReleaseInPlaceSelects()
    {
        Editor e;
        e.cmd().TextObject();
        e.cmd().BarCode();
        e.editor->activate();
        // Creating the objects has set the flag, so it is cleared here to show whether the click
        // alone marks the form as changed.
        e.doc().setDirty(0);
        QVERIFY(!e.sel().CurrentObject());
        // The bar code lies in front of the text; press on it and release in place.
        e.drag(QPointF(2000, 400), QPointF(2000, 400));
        // The bar code covers 540 to 3420 across and 340 to 820 down, so the point (2000, 400)
        // falls inside it.
        QCOMPARE(e.sel().CurrentObject(), (ObjectRef{ObjectSet::Textbox, 2}));
        QCOMPARE(QPointF(e.text(2).Left, e.text(2).Top), QPointF(540, 340)); // stepped off the text
        QVERIFY(e.sel().handlesVisible());
        QCOMPARE(e.doc().Dirty(), qint16(0)); // nothing moved, nothing to save
        QCOMPARE(e.editor->dragDrop()->GrabOffsetX, qint16(0));
        // A bar code selected shows an empty field and an opaque box.
        QCOMPARE(e.tp().Field->toPlainText(), QString());
        QCOMPARE(e.text(2).BackStyle, qint16(1));
    }

    void dragMovesByThePointersTravel()
    {
        Editor e;
        e.cmd().BarCode();
        // Both points lie equally far into their pixel (250 and 1750 each leave 10 twips over), so
        // rounding cancels out and the travel is exactly 100 pixels each way.
        e.drag(QPointF(600, 250), QPointF(2100, 1750));
        // The view moves in whole pixels: 1500 twips are 100 pixels.
        QCOMPARE(QPointF(e.text(1).Left, e.text(1).Top), QPointF(1800, 1600));
        // The handles move with the object: 1800 - 96 = 1704 and 1600 - 96 = 1504.
        QCOMPARE(e.sel().Handle(7)->topLeft(), QPointF(1704, 1504));
        QCOMPARE(e.editor->focusWidget(), e.editor->utility());
        QCOMPARE(e.editor->dragDrop()->GrabOffsetX, qint16(0));
    }

    void dropOutsideTheSurfaceMovesNothing()
    {
        Editor e;
        e.cmd().BarCode();
        e.drag(QPointF(600, 250), QPointF(-3000, 250));
        // The drop is refused as a whole; the object is not pushed to the nearest edge.
        QCOMPARE(QPointF(e.text(1).Left, e.text(1).Top), QPointF(300, 100));
        QCOMPARE(e.editor->dragDrop()->GrabOffsetX, qint16(0)); // the next drag takes its own
    }

    void lineFollowsItsProxy()
    {
        Editor e;
        const qint16 i = test::addLine(e.doc(), 1000, 1045, 2500, 1045);
        e.drag(QPointF(1500, 1045), QPointF(1800, 1645));
        const LineObject &l = *e.doc().Linebox().at(i);
        // The pointer travels 300 across and 600 down, and both ends shift by that much, so length
        // and slope stay the same.
        QCOMPARE(QLineF(l.X1, l.Y1, l.X2, l.Y2), QLineF(1300, 1645, 2800, 1645));
        // Each marker is centred on its end, 48 twips up and to the left: 1300 - 48 = 1252 and
        // 1645 - 48 = 1597.
        QCOMPARE(e.sel().Linemark(0)->topLeft(), QPointF(1252, 1597));
        QCOMPARE(e.sel().Linemark(1)->topLeft(), QPointF(2752, 1597));
        QVERIFY(e.sel().markersVisible());
        QVERIFY(!e.sel().handlesVisible());
        QVERIFY(e.child<LinePanel>("Linepanel")->isVisible());
    }

    void rectangleFollowsItsProxy()
    {
        Editor e;
        // The press below at (1015, 800) is one pixel inside the left edge and halfway down the
        // box, clear of the corners.
        const qint16 i = test::addShape(e.doc(), "square", 1000, 500, 900, 600);
        // A see-through rectangle is taken by its border.
        e.drag(QPointF(1015, 800), QPointF(1315, 1100));
        const ShapeObject &s = *e.doc().Shapebox().at(i);
        QCOMPARE(QRectF(s.Left, s.Top, s.Width, s.Height), QRectF(1300, 800, 900, 600));
        QCOMPARE(e.sel().Handle(0)->colour(), QColor(255, 0, 0));
        QVERIFY(e.sel().Handle(0)->isEnabled());
        // The shape ends above other shapes, its proxy above it.
        QVERIFY(e.doc().stackingOrder({ObjectSet::Textbox, i}) >
                e.doc().stackingOrder({ObjectSet::Shapebox, i}));
        QVERIFY(e.child<ShapePanel>("Shapepanel")->isVisible());
    }

    // QTest finds this function by its _data ending and runs the test once for each row. Column
    // names and types must match the QFETCH lines.
    void emptyFieldGivesThePlaceholder_data()
    {
        QTest::addColumn<int>("kind"); // 0 text, 1 postnet, 2 bar code
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("text") << 0 << "Text Placeholder";
        QTest::newRow("postnet") << 1 << "Postnet";
        QTest::newRow("bar code") << 2 << "Barcode";
    }
    void emptyFieldGivesThePlaceholder()
    {
        QFETCH(int, kind);
        QFETCH(QString, placeholder);
        Editor e;
        if (kind == 0)
            e.cmd().TextObject();
        else if (kind == 1)
            e.cmd().PostNetCode();
        else
            e.cmd().BarCode();
        // Typing gives exactly "12345", so the placeholder is only in the caption and never in the
        // field, where it would mix with the typed text.
        QTest::keyClicks(e.tp().Field, "12345");
        QCOMPARE(e.text(1).Caption, QStringLiteral("12345"));
        // Blanks alone count as empty, so the object keeps something visible to click on.
        e.tp().Field->setPlainText("   ");
        QCOMPARE(e.text(1).Caption, placeholder);
    }

    // A new object lands where the view looks, never on the one before.
    void newObjectsLandInSightAndApart()
    {
        Editor e;
        e.editor->applyStandardFormat(*standardFormatNamed(u"Le&tter"));
        e.cmd().SquareOrRectangle();
        const QRectF first = objectBox(e.doc(), *e.sel().CurrentObject());
        QCOMPARE(first.topLeft(), QPointF(300, 100));
        // Scrolled down the page, the next one comes where the user looks.
        e.editor->verticalBar()->setValue(3000);
        const QPointF origin = e.editor->surface()->origin();
        QVERIFY(origin.y() > 0);
        e.cmd().TextObject();
        e.cmd().TextObject();
        // The rectangle's proxy has taken text index 1, so the new texts are 2 and 3. The first
        // goes to the start place of the scrolled view, not a step off the rectangle, which is out
        // of sight; the second steps 240 twips off the first.
        QCOMPARE(QPointF(e.text(2).Left, e.text(2).Top), origin + QPointF(300, 100));
        QCOMPARE(QPointF(e.text(3).Left, e.text(3).Top), origin + QPointF(540, 340));
        const QRectF shown(origin, e.editor->surface()->visibleSize());
        QVERIFY(shown.contains(QPointF(e.text(3).Left, e.text(3).Top)));
        // One step back undoes the object and its place together.
        e.editor->history()->undo();
        // A single undo must remove the text altogether. If creating and placing were separate
        // steps, it would still be there at another place.
        QVERIFY(!e.doc().contains({ObjectSet::Textbox, 3}));
    }

    void ctrlEnterStartsANewLine()
    {
        Editor e;
        e.cmd().TextObject();
        e.tp().Field->setFocus();
        QTest::keyClicks(e.tp().Field, "ab");
        QTest::keyClick(e.tp().Field, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(e.tp().Field, "cd");
        // The keypad's Enter arrives as another key code than Return, so both are tried. Either
        // break is stored in the caption as a carriage return and a line feed.
        QTest::keyClick(e.tp().Field, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClicks(e.tp().Field, "ef");
        QCOMPARE(e.text(1).Caption, QStringLiteral("ab\r\ncd\r\nef"));
    }

    void typedLinesBecomeCaptionLines()
    {
        Editor e;
        e.cmd().TextObject();
        const float oneLine = e.text(1).Height;
        e.tp().Field->setPlainText("ab\ncdef");
        QCOMPARE(e.text(1).Caption, QStringLiteral("ab\r\ncdef"));
        // Half a line of slack tells two lines from one without relying on the exact metrics of
        // the installed font.
        QVERIFY(e.text(1).Height > oneLine * 1.5); // the label grew to two lines
        // The button's index is the value stored in Alignment.
        e.tp().Aligncheck[2]->click();
        QCOMPARE(e.text(1).Alignment, qint16(2));
        e.tp().Fontprop[0]->click();
        QVERIFY(e.text(1).FontBold);
    }

    void rotatedFieldPadsAndMeasures()
    {
        Editor e;
        e.cmd().RotatedText();
        // Entry 0 lays the text level, so typing changes only the width and the height stays at
        // one line's thickness.
        e.rp().Rotatelist->setCurrentIndex(0);
        const float thickness = e.rotated(1).Height;
        QTest::keyClicks(e.rp().Field, "AB");
        const RotatedTextObject &r = e.rotated(1);
        // A blank is added on each side in the stored caption, and the width is measured with both
        // included.
        QCOMPARE(r.Control.Caption, QStringLiteral(" AB "));
        QCOMPARE(double(r.Width), r.Control.captionSize().width());
        QCOMPARE(r.Height, thickness);

        // "Up" turns it a quarter and swaps the box.
        const QSizeF before(r.Width, r.Height);
        e.rp().Rotatelist->setCurrentIndex(2);
        QCOMPARE(e.rotated(1).Control.Angle, 90);
        QCOMPARE(QSizeF(e.rotated(1).Width, e.rotated(1).Height), before.transposed());

        // Selecting it again shows the text without its padding.
        e.editor->activate();
        // A click 50 twips inside the box selects the text again, which makes the panel load its
        // field and angle from the object.
        e.drag(QPointF(e.rotated(1).Left + 50, e.rotated(1).Top + 50),
               QPointF(e.rotated(1).Left + 50, e.rotated(1).Top + 50));
        QCOMPARE(e.rp().Field->text(), QStringLiteral("AB"));
        QCOMPARE(e.rp().Rotatelist->currentIndex(), 2);
    }

    void fontAndColourDialogs()
    {
        Editor e;
        e.cmd().TextObject();
        Prompts::FontChoice font{QStringLiteral("DejaVu Serif"), 20, false, true, false, false, 0};
        // The answer is queued before the click, because the dialog is asked for while the click
        // is being handled.
        e.prompts.answerFont(font);
        e.tp().Fontbutton->click();
        QCOMPARE(e.text(1).FontName, QStringLiteral("DejaVu Serif"));
        QCOMPARE(e.text(1).FontSize, 20.0f);
        QVERIFY(e.text(1).FontItalic);
        // The panel's own buttons must follow what the font dialog chose, or they would show a
        // style the text no longer has.
        QVERIFY(e.tp().Fontprop[2]->isChecked());
        e.prompts.answerColor(0x0000FFu);
        e.tp().Colorbutton->click();
        QCOMPARE(e.text(1).ForeColor, 0x0000FFu);
        // Cancelling changes nothing.
        e.prompts.answerColor(std::nullopt);
        e.tp().Colorbutton->click();
        QCOMPARE(e.text(1).ForeColor, 0x0000FFu);
    }

    void activationDropsTheSelection()
    {
        Editor e;
        e.cmd().TextObject();
        QVERIFY(e.sel().handlesVisible());
        e.editor->activate();
        QVERIFY(!e.sel().CurrentObject());
        QCOMPARE(e.sel().AspectRatio, 0.0f);
        QVERIFY(!e.sel().handlesVisible());
        QVERIFY(!e.tp().isVisible());
        e.editor->menuAction("mnuObjects"); // the menu exists
        QMenu *objects = e.editor->findChild<QMenu *>("mnuObjects");
        // Emitted by hand, so the menu brings its entries up to date without a popup opening in
        // the test. With nothing selected there is nothing to remove.
        emit objects->aboutToShow();
        QVERIFY(!e.editor->menuAction("mnuRemove")->isEnabled());
    }

    void focusSinkSwallowsKeysButNotShortcuts()
    {
        Editor e;
        QWidget *utility = e.editor->utility();
        // Qt sends ShortcutOverride before it fires a shortcut. A widget that accepts it gets the
        // key as plain typing and the shortcut does not run, so the focus sink has to leave it
        // unaccepted.
        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(utility, &shortcut);
        QVERIFY(!shortcut.isAccepted()); // Ctrl+A stays "Save As"
        QTest::keyClicks(utility, "abc");
        // A text field keeps Ctrl+A for selecting its text; Save As has Ctrl+Shift+S too.
        QKeyEvent inField(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(e.tp().Field, &inField);
        QVERIFY(inField.isAccepted());
        QVERIFY(e.editor->menuAction("filesaveas")->shortcuts().contains(
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
        // The letters typed above leave no text behind in the sink.
        QCOMPARE(static_cast<QLineEdit *>(utility)->text(), QString());
    }

    void clearingTheForm()
    {
        Editor e;
        e.cmd().TextObject();
        // Moves the alignment off its start value, so that the check after clearForm() proves a
        // reset and not a button nobody touched.
        e.tp().Aligncheck[1]->click();
        e.editor->clearForm();
        QCOMPARE(e.doc().TextCount(), qint16(0));
        QVERIFY(e.tp().Aligncheck[0]->isChecked());
        QVERIFY(!e.sel().handlesVisible());
        QVERIFY(!e.tp().isVisible());
        QVERIFY(!e.editor->basePanel()->isVisible()); // not shown again
    }
};
VX_TEST(Editing)

#include "tst_editing.moc"
