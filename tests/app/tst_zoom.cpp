// Zooming the design surface, typing an object's place and size, and the stacking order,
// driven through the real Form Editor widgets.
#include "app/formeditor.h"
#include "editing/arrangecommands.h"
#include "editing/placementdialog.h"
#include "objects/designsurface.h"
#include "format/standardformats.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "objects/viewstate.h"
#include "support/editorfixture.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace vx;

namespace {

// Qt card coordinates here are twips, 1440 to the inch, while mouse events need whole viewport
// pixels. The helpers take card points and turn them into pixels through at(), which uses the zoom
// and scroll position of the moment, so a zoom has to come before the points are mapped.
struct Editor : vx::test::EditorFixture
{
    Selection &sel() { return *editor->selection(); }
    ViewState &view() { return *editor->view(); }
    QWidget *viewport() { return editor->surface()->viewport(); }
    QPoint at(QPointF twips) { return editor->surface()->mapFromScene(twips); }
    // Zooms with the card's corner at the surface's corner.
    void zoom(int percent)
    {
        // The bars are reset after the zoom, since zooming can move them. At 800% a pixel is 1.875
        // twips, so a drag ending at 1840 twips ends about 981 pixels across, inside a surface
        // 1040 wide only while the card is unscrolled.
        editor->zoomTo(percent);
        editor->horizontalBar()->setValue(0);
        editor->verticalBar()->setValue(0);
    }
    void click(QPointF twips)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(twips));
    }
    // Presses at one card point, moves through the middle and releases at another.
    void drag(QPointF from, QPointF to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport(), at((from + to) / 2));
        QTest::mouseMove(viewport(), at(to));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(to));
    }
    std::optional<ObjectRef> current() { return sel().CurrentObject(); }
    // A text the mouse drags at once.
    qint16 addText(const char *caption, float left, float top)
    {
        const qint16 i = test::addText(document, QString::fromUtf8(caption), left, top);
        editText(document, i, [](TextLabel &t) { t.DragMode = DragAutomatic; });
        return i;
    }
    void trigger(const char *action)
    {
        QAction *a = editor->findChild<QAction *>(QString::fromLatin1(action));
        // A failed check leaves only this helper. The calling test runs on, though it is already
        // marked as failed.
        QVERIFY(a);
        a->trigger();
    }
};

// What each gesture stores, moved by the same card distance at a zoom.
struct Stored
{
    QRectF text, rectangle;
    QLineF line;
    double handlePixels = 0;
};

// Each gesture gets an Editor of its own, so no selection, scroll position or object from one can
// affect the next. The results are copied into s before each Editor is destroyed.
Stored gestures(int percent)
{
    Stored s;
    {
        Editor e;
        const qint16 t = e.addText("Name", 300, 300);
        e.zoom(percent);
        e.drag(QPointF(400, 400), QPointF(400 + 1440, 400)); // one inch right
        s.text = objectBox(e.document, {ObjectSet::Textbox, t});
    }
    {
        Editor e;
        const qint16 r = test::addShape(e.document, QStringLiteral("square"), 300, 600, 600, 300);
        e.zoom(percent);
        // The shape has to be selected before its handles can be used, and a see-through shape is
        // picked by its border. The left edge is at 300 and the height runs from 600 to 900, so
        // this is beside the middle of that edge.
        e.click(QPointF(302, 750)); // its border
        const QPointF corner = e.sel().Handle(3)->centre();
        // Measured before the drag. Dividing a width in twips by the twips per screen pixel gives
        // the size seen on screen.
        s.handlePixels = e.sel().Handle(3)->rect().width() / e.view().screenTwipsPerPixelX();
        e.drag(corner, corner + QPointF(720, 0)); // half an inch right
        s.rectangle = objectBox(e.document, {ObjectSet::Shapebox, r});
    }
    {
        Editor e;
        const qint16 l = test::addLine(e.document, 300, 1000, 900, 1000);
        e.zoom(percent);
        e.click(QPointF(600, 1000));
        // Mark 1 is the end at (900, 1000); the other end must stay put. Moved by (720, 360), it
        // should come to about (1620, 1360).
        const QPointF end = e.sel().Linemark(1)->centre();
        e.drag(end, end + QPointF(720, 360));
        const LineObject &line = *e.document.Linebox().at(l);
        s.line = QLineF(line.X1, line.Y1, line.X2, line.Y2);
    }
    return s;
}

bool near(double a, double b)
{
    return std::abs(a - b) <= 15; // one pixel of the real-size surface
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The widget tests build their own Editor, so they do not depend on the order
// they run in.
class ZoomAndArrange : public QObject
{
    Q_OBJECT
private slots:
    void zoomSteps()
    {
        // Steps stop at 25 and 800, and a percentage between two steps goes to the neighbour in
        // the asked direction, so 110 gives 125 or 100.
        QCOMPARE(nextZoomStep(100, 1), 125);
        QCOMPARE(nextZoomStep(100, -1), 75);
        QCOMPARE(nextZoomStep(800, 1), 800);
        QCOMPARE(nextZoomStep(25, -1), 25);
        QCOMPARE(nextZoomStep(110, 1), 125);
        QCOMPARE(nextZoomStep(110, -1), 100);
        // A letter sheet at 15 twips per pixel on a 1040 x 921 surface fits at 75%.
        QCOMPARE(fittingZoomStep(QSizeF(12240, 15840), QSizeF(1040, 921), 15), 75);
        // The card is 252 by 96 pixels at real size. The width allows 412% and the height 959%, so
        // the smaller limit decides and is taken down to 400. The last card would need under 5%
        // and gets the lowest step.
        QCOMPARE(fittingZoomStep(QSizeF(3780, 1440), QSizeF(1040, 921), 15), 400);
        QCOMPARE(fittingZoomStep(QSizeF(32767, 32767), QSizeF(100, 100), 15), 25);
    }

    void gesturesStoreWhatTheyStoreAtRealSize_data()
    {
        QTest::addColumn<int>("percent");
        // 25 and 800 are the ends of the step range. 67 gives about 22.4 twips per pixel, so mouse
        // points seldom fall on round card values there.
        for (int p : {25, 50, 67, 200, 300, 800})
            QTest::addRow("%d%%", p) << p;
    }
    void gesturesStoreWhatTheyStoreAtRealSize()
    {
        // Static, so the real-size gestures run once and serve every row. The checks on fixed
        // numbers below keep a gesture that fails at all zooms alike from passing: the text starts
        // at 300 and moves 1440, to 1740.
        static const Stored real = gestures(100);
        QCOMPARE(real.text, QRectF(1740, 300, 1440, 300));
        QCOMPARE(real.rectangle.topLeft(), QPointF(300, 600));
        QCOMPARE(real.line.p1(), QPointF(300, 1000));
        QFETCH(int, percent);
        const Stored z = gestures(percent);
        for (const auto &[a, b] :
             {std::pair{z.text, real.text}, std::pair{z.rectangle, real.rectangle}}) {
            QVERIFY2(near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) &&
                         near(a.height(), b.height()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(a.width())
                                    .arg(a.height())));
        }
        // The start was not dragged, so it must match exactly; the dragged end may differ by the
        // rounding of the mouse position.
        QCOMPARE(z.line.p1(), real.line.p1());
        QVERIFY(near(z.line.x2(), real.line.x2()) && near(z.line.y2(), real.line.y2()));
        // Stored values stay on the real-size surface's pixels, as at 100%.
        QCOMPARE(std::fmod(z.text.x(), 15.0), std::fmod(real.text.x(), 15.0));
        // Handles keep their size on screen, so at 200% one covers half the twips it covers at
        // 100%.
        QVERIFY(qFuzzyCompare(z.handlePixels, real.handlePixels));
    }

    void commandsWheelAndFactor()
    {
        Editor e;
        QCOMPARE(e.view().zoomPercent(), 100);
        e.trigger("mnuZoomIn");
        QCOMPARE(e.view().zoomPercent(), 125);
        QCOMPARE(e.editor->zoomLabel()->text(), QStringLiteral("125%"));
        e.trigger("mnuZoomOut");
        // Two steps out, from 125 through 100 to 75.
        e.trigger("mnuZoomOut");
        QCOMPARE(e.view().zoomPercent(), 75);
        e.trigger("mnuActualSize");
        QCOMPARE(e.view().zoomPercent(), 100);


        // Ctrl and the wheel zoom about the pointer: the card point under it stays.
        const QPoint pointer(300, 200);
        // Taken before the event, because the same pixel maps to another card point once the zoom
        // changes.
        const QPointF before = e.editor->surface()->mapToScene(pointer);
        QWheelEvent wheel(pointer, e.viewport()->mapToGlobal(pointer), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the event can live on the stack and the new zoom can be
        // checked on the next line. An angle of 120 is one notch of a common wheel.
        QApplication::sendEvent(e.viewport(), &wheel);
        QCOMPARE(e.view().zoomPercent(), 125);
        const QPointF after = e.editor->surface()->mapToScene(pointer);
        QVERIFY2(QLineF(before, after).length() <= 15,
                 qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
        // Zoomed in, the card is larger than the surface and scrolls.
        e.editor->zoomTo(400);
        QVERIFY(!e.editor->horizontalBar()->isHidden());
        // At 400% a pixel is 3.75 twips, so 1040 pixels show 3900 twips of the card.
        QCOMPARE(e.editor->surface()->visibleSize().width(), 1040 * 15 / 4.0);
        e.editor->applyStandardFormat(*standardFormatNamed(u"&Business Cards"));
        e.trigger("mnuFitCard");
        QCOMPARE(e.view().zoomPercent(), 300);
        QCOMPARE(e.editor->zoomLabel()->text(), QStringLiteral("300%"));
    }

    void seeThroughShapesAndStacking()
    {
        Editor e;
        const qint16 t = e.addText("Inside", 1440, 1440);
        test::addShape(e.document, QStringLiteral("square"), 720, 720, 2880, 1440);
        const ObjectRef text{ObjectSet::Textbox, t};
        // Inside a see-through rectangle the text is picked; its border picks the rectangle.
        e.click(QPointF(1500, 1500));
        QCOMPARE(e.current(), text);
        e.click(QPointF(735, 1000));
        // The rectangle takes the index after the text's. Only the index is compared, as a shape
        // is also reachable as a Textbox of the same index.
        QCOMPARE(e.current()->index, qint16(t + 1));

        // A filled rectangle added last covers the text until it is sent back.
        const qint16 f = test::addShape(e.document, QStringLiteral("square"), 1300, 1300, 1000, 600);
        editShape(e.document, f, [](ShapeObject &s) { s.FillStyle = 0; });
        e.click(QPointF(1500, 1500));
        QCOMPARE(e.current()->index, f);
        // Acts on the current object, which the click above made the filled rectangle.
        e.editor->arrangeCommands()->sendToBack();
        // The order runs from back to front. The shape and the Textbox sharing its index move
        // together, shape first.
        QCOMPARE(e.document.StackingOrder().first(), (ObjectRef{ObjectSet::Shapebox, f}));
        QCOMPARE(e.document.StackingOrder().at(1), (ObjectRef{ObjectSet::Textbox, f}));
        QCOMPARE(e.editor->history()->undoText(), QStringLiteral("Send to Back"));
        e.click(QPointF(1500, 1500));
        QCOMPARE(e.current(), text);
        // Selecting the text was a step in the history too, so a second undo is needed to reach
        // the stacking change.
        e.editor->history()->undo(); // the click
        e.editor->history()->undo();
        e.click(QPointF(1500, 1500));
        QCOMPARE(e.current()->index, f);
        e.editor->arrangeCommands()->sendToBack();
        e.click(QPointF(1500, 1500));
        e.editor->arrangeCommands()->bringToFront();
        QCOMPARE(e.document.StackingOrder().last(), text);
    }

    void typedPositionAndSize_data()
    {
        QTest::addColumn<bool>("inches");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QRectF>("box");
        // Inches times 1440: 1.25 gives 1800 and 0.5 gives 720.
        QTest::newRow("inches") << true << QStringList{"1.25", "0.5", "2", "1"}
                                << QRectF(1800, 720, 2880, 1440);
        // Empty entries are not typed, so width and height keep what the dialog was filled with
        // and must come back as exactly 1000 by 500.
        QTest::newRow("millimetres") << false << QStringList{"10", "5", "", ""}
                                     << QRectF(576, 288, 1000, 500);
    }
    void typedPositionAndSize()
    {
        QFETCH(bool, inches);
        QFETCH(QStringList, typed);
        QFETCH(QRectF, box);
        Editor e;
        const qint16 r = test::addShape(e.document, QStringLiteral("square"), 100, 100, 1000, 500);
        e.sel().select({ObjectSet::Textbox, r});
        // Clears the earlier steps, so the single undo at the end can only take back the
        // placement.
        e.editor->history()->reset();
        PlacementDialog dialog(*placementOf(e.document, {ObjectSet::Textbox, r}), inches);
        for (int i = 0; i < 4; ++i)
            if (!typed[i].isEmpty())
                dialog.field(i)->setText(typed[i]);
        const auto placement = dialog.placement();
        QVERIFY(placement);
        QVERIFY(e.editor->arrangeCommands()->place(*placement));
        // Shape and Textbox of the same index must get the same box, or clicks and drawing would
        // disagree.
        QCOMPARE(objectBox(e.document, {ObjectSet::Shapebox, r}), box);
        QCOMPARE(objectBox(e.document, {ObjectSet::Textbox, r}), box);
        e.editor->history()->undo();
        QCOMPARE(objectBox(e.document, {ObjectSet::Shapebox, r}), QRectF(100, 100, 1000, 500));
    }

    void typedPlacementOfLinesAndTexts()
    {
        Editor e;
        const qint16 l = test::addLine(e.document, 300, 1000, 900, 1000);
        PlacementDialog lineDialog(*placementOf(e.document, {ObjectSet::Textbox, l}), true);
        // For a line the last two fields are the second end, not a size: 900 / 1440 is 0.625,
        // while the length of 600 would show 0.417. Typing 1 in the last field therefore puts Y2
        // at 1440.
        QCOMPARE(lineDialog.field(2)->text(), QStringLiteral("0.625"));
        lineDialog.field(3)->setText(QStringLiteral("1"));
        // The dialog only reads the object; place() works on the selection, so the line must be
        // selected first.
        e.sel().select({ObjectSet::Textbox, l});
        QVERIFY(e.editor->arrangeCommands()->place(*lineDialog.placement()));
        const LineObject &line = *e.document.Linebox().at(l);
        QCOMPARE(QLineF(line.X1, line.Y1, line.X2, line.Y2), QLineF(300, 1000, 900, 1440));
        // The proxy follows the line, so it is still taken where it lies.
        QCOMPARE(objectBox(e.document, {ObjectSet::Textbox, l}).bottom(), 1440.0);

        // A text's size follows its caption: shown, not typed.
        const qint16 t = test::addText(e.document, QStringLiteral("Name"), 300, 300);
        PlacementDialog textDialog(*placementOf(e.document, {ObjectSet::Textbox, t}), true);
        QVERIFY(textDialog.field(2)->isReadOnly() && textDialog.field(3)->isReadOnly());
        QVERIFY(!textDialog.field(0)->isReadOnly());
        // Text that is no number yields an empty placement, and problem() then names the field.
        textDialog.field(0)->setText(QStringLiteral("x"));
        QVERIFY(!textDialog.placement());
        QCOMPARE(textDialog.problem(), QStringLiteral("Left is not a number."));
    }
};
VX_TEST(ZoomAndArrange)

#include "tst_zoom.moc"
