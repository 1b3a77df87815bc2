// Editing operations on a form without a window: a form in, a gesture, the form out.
// Expected values are the worked examples of the editing rules unless a row says otherwise.
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using namespace vx::test;
using vx::test::writeRaw;

// Runs the editing operations on a FormDocument held in memory and compares the resulting boxes,
// line ends and stacking order with worked numbers in twips. A line, rectangle or oval is a pair:
// a text label in Textbox, the proxy that is addressed by the operations, and a drawn element in
// Linebox or Shapebox under the same index. Many tests therefore change the proxy and then read
// the drawn part to see that it followed. Images and rotated texts stand alone in sets of their
// own. The Arrow type is registered here so that it can be a column in a test table.
Q_DECLARE_METATYPE(vx::Arrow)

namespace {
constexpr double Tpp = 15; // twips per pixel at 96 dpi

// A picture file of the size; perMetre 0 writes a format that states no resolution.
QString pictureFile(const QTemporaryDir &dir, QSize pixels, int perMetre)
{
    // The file name depends only on the branch taken, so a second call for the same folder and
    // branch replaces the earlier picture.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (perMetre > 0) {
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
        image.save(&buffer, "PNG");
        return writeRaw(dir, "stated.png", bytes);
    }
    // PPM has no field for a resolution, so nothing has to be removed from the bytes afterwards.
    image.save(&buffer, "PPM");
    return writeRaw(dir, "plain.ppm", bytes);
}

// Four times as wide as high, so that a lost or swapped proportion shows in the results.
const QByteArray Svg = "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='100'>"
                       "<rect width='400' height='100' fill='#0000ff'/></svg>";

QRectF box(const FormDocument &doc, ObjectRef ref)
{
    return objectBox(doc, ref);
}
// The index is that of the proxy label as well. The entry is used without a check, so the line
// must exist.
QLineF lineOf(const FormDocument &doc, qint16 i)
{
    const LineObject &l = *doc.Linebox().at(i);
    return QLineF(l.X1, l.Y1, l.X2, l.Y2);
}
// Reads the drawn shape itself, whereas box() given a Textbox reference reads its proxy; comparing
// the two shows whether they still agree.
QRectF shapeBox(const FormDocument &doc, qint16 i)
{
    const ShapeObject &s = *doc.Shapebox().at(i);
    return QRectF(s.Left, s.Top, s.Width, s.Height);
}
} // namespace

class ObjectOperations : public QObject
{
    Q_OBJECT
private slots:
    void createdObjectsTakeTheirStartProperties()
    {
        FormDocument doc;
        const ObjectRef text = *createObject(doc, ObjectKind::Text);
        const ObjectRef code = *createObject(doc, ObjectKind::BarCode);
        const ObjectRef rotated = *createObject(doc, ObjectKind::RotatedText);
        // Text and bar code are both kept in Textbox and draw on one counter, giving 1 and 2. The
        // rotated text counts in its own set and starts at 1 again.
        QCOMPARE(text, (ObjectRef{ObjectSet::Textbox, 1}));
        QCOMPARE(code, (ObjectRef{ObjectSet::Textbox, 2}));
        QCOMPARE(rotated, (ObjectRef{ObjectSet::Rotextbox, 1}));
        const TextLabel &t = *doc.Textbox().at(1);
        QVERIFY(t.AutoSize && t.Visible);
        QCOMPARE(t.DragMode, DragAutomatic);
        QCOMPARE(t.Caption, QStringLiteral("Text Placeholder"));
        QVERIFY(t.Width > 0); // sized from its caption
        const RotatedTextObject &r = *doc.Rotextbox().at(1);
        QCOMPARE(r.Control.Angle, 270);
        // At 270 degrees the caption runs downward, so its measured width becomes the height of
        // the box.
        QCOMPARE(QSizeF(r.Width, r.Height), r.Control.captionSize().transposed());
        QCOMPARE(QPointF(r.Left, r.Top), QPointF(StartLeft, StartTop));
        QVERIFY(doc.stackingOrder(code) > doc.stackingOrder(text));

        // The shared counter stops at its limit: the error names it, nothing is created.
        FormDocument full;
        // With the counter already at the limit, the next index would exceed it. The bar-code kind
        // asked for below also belongs to the Textbox set, so it meets the same limit.
        full.setCounter(ObjectSet::Textbox, MaxObjectIndex);
        const auto refused = createObject(full, ObjectKind::PostNet);
        QVERIFY(!refused);
        QCOMPARE(refused.error().message, QStringLiteral("Overflow"));
        // The refusal has to come before anything is entered, or the form would keep a reference
        // to an object that does not exist.
        QVERIFY(full.StackingOrder().isEmpty());
    }

    void drawnObjectsTakeTheirStartProperties()
    {
        // On an empty form: a rectangle takes 1, an image 1 of its own set, a line 2.
        FormDocument doc;
        const ObjectRef rectangle = *createObject(doc, ObjectKind::Rectangle);
        const ObjectRef image = *createObject(doc, ObjectKind::Image);
        const ObjectRef line = *createObject(doc, ObjectKind::Line);
        const ObjectRef oval = *createObject(doc, ObjectKind::Oval);
        QCOMPARE(rectangle, (ObjectRef{ObjectSet::Textbox, 1}));
        QCOMPARE(image, (ObjectRef{ObjectSet::Graphicsbox, 1}));
        QCOMPARE(line, (ObjectRef{ObjectSet::Textbox, 2}));
        // 720 twips are half an inch, the start size of an image in both directions.
        QCOMPARE(box(doc, image), QRectF(100, 100, 720, 720));

        QCOMPARE(lineOf(doc, 2), QLineF(200, 200, 1280, 200));
        // A newly created line has a proxy 200 high, from 100 to 300 with the line in the middle
        // at 200. This differs from the 192 that a proxy fitted to a horizontal line gets.
        QCOMPARE(box(doc, line), QRectF(200, 100, 1080, 200));
        QCOMPARE(doc.Textbox().at(2)->Tag, QStringLiteral("line"));

        const ShapeObject &circle = *doc.Shapebox().at(oval.index);
        // The oval is the third user of the Textbox counter, and its index also finds the drawn
        // shape in Shapebox.
        QCOMPARE(shapeBox(doc, oval.index), QRectF(300, 100, 720, 720));
        QCOMPARE(box(doc, oval), QRectF(300, 100, 720, 720));
        QCOMPARE(circle.Shape, qint16(2));
        QCOMPARE(circle.FillStyle, qint16(1)); // transparent
        QCOMPARE(circle.BorderStyle, qint16(1));
        QCOMPARE(circle.BorderWidth, qint16(1));
        QCOMPARE(circle.BorderColor, 0u);
        QCOMPARE(circle.FillColor, 0xFFFFFFu);
        QCOMPARE(doc.Shapebox().at(rectangle.index)->Shape, qint16(0));
        for (const ObjectRef proxy : {rectangle, line, oval}) {
            QCOMPARE(doc.Textbox().at(proxy.index)->DragMode, DragAutomatic);
            QVERIFY(doc.Textbox().at(proxy.index)->Caption.isEmpty());
            // The proxy must lie above the element it stands for. drawnElement leads from the
            // proxy's index to that element, whether it is a line or a shape.
            QVERIFY(doc.stackingOrder(proxy) > doc.stackingOrder(*doc.drawnElement(proxy.index)));
        }
    }

    void imagesTakeTheirPicturesSize_data()
    {
        QTest::addColumn<int>("perMetre");
        QTest::addColumn<QSizeF>("size");
        // 300 x 150 pixels: at 300 dots per inch 1440 x 720; stating none, 400 dpi.
        QTest::newRow("300 dpi") << 11811 << QSizeF(1440, 720);
        // 300 pixels at 400 per inch are 0.75 inch, or 1080 twips, and 150 pixels give 540.
        QTest::newRow("no resolution stated") << 0 << QSizeF(1080, 540);
    }
    void imagesTakeTheirPicturesSize()
    {
        QFETCH(int, perMetre);
        QFETCH(QSizeF, size);
        QTemporaryDir dir;
        // The object belongs to no form: fitting needs only the picture already loaded in its
        // control, so the load has to come first.
        ImageObject image;
        QVERIFY(image.Control.load(pictureFile(dir, QSize(300, 150), perMetre)));
        fitImageToPicture(image);
        QCOMPARE(QSizeF(image.Width, image.Height), size);
        // Fitting also stores the picture's file name in the Tag.
        QCOMPARE(image.Tag, image.Control.fileName());

        // A vector picture is half an inch wide, in its own proportions.
        ImageObject drawing;
        QVERIFY(drawing.Control.load(writeRaw(dir, "wide.svg", Svg)));
        fitImageToPicture(drawing);
        // The picture is 400 x 100, so a width of 720 gives a height of 720 x 100 / 400 = 180.
        QCOMPARE(QSizeF(drawing.Width, drawing.Height), QSizeF(720, 180));
    }

    void reproportionAndRotate()
    {
        QTemporaryDir dir;
        FormDocument doc;
        const qint16 i = addImage(doc, pictureFile(dir, QSize(300, 150), 11811), 0, 0, 1440, 1440);
        QVERIFY(reproportionImage(doc, i));
        // The width stays and the height follows the picture: 1440 x 150 / 300 = 720.
        QCOMPARE(box(doc, {ObjectSet::Graphicsbox, i}), QRectF(0, 0, 1440, 720));
        QVERIFY(rotateImage(doc, i));
        // Width and height change places while the top-left corner stays where it was.
        QCOMPARE(box(doc, {ObjectSet::Graphicsbox, i}), QRectF(0, 0, 720, 1440));
        // The pixels are turned as well as the box, so the picture is now 150 wide; turning the
        // box alone would stretch it.
        QCOMPARE(doc.Graphicsbox().at(i)->Control.pixelWidth(), 150);

        // A vector picture is not turned; a picture without size is not reproportioned.
        const qint16 drawing = addImage(doc, writeRaw(dir, "d.svg", Svg), 0, 0, 720, 180);
        QVERIFY(!rotateImage(doc, drawing));
        QCOMPARE(box(doc, {ObjectSet::Graphicsbox, drawing}), QRectF(0, 0, 720, 180));
        // The object is created although its file is missing. It has no pixel size to take a ratio
        // from, so the call is refused and the box keeps its 500 x 500.
        const qint16 missing = addImage(doc, dir.filePath("gone.png"), 0, 0, 500, 500);
        QVERIFY(!reproportionImage(doc, missing));
        QCOMPARE(box(doc, {ObjectSet::Graphicsbox, missing}), QRectF(0, 0, 500, 500));
    }

    void dropMovesTheDrawnPartWithItsProxy()
    {
        FormDocument doc;
        const qint16 line = addLine(doc, 1000, 1045, 2500, 1045);
        const qint16 shape = addShape(doc, "square", 1000, 500, 900, 600);
        // The proxy's corner was 949 (a horizontal line's proxy is 192 high about it).
        const auto old = dropObject(doc, {ObjectSet::Textbox, line}, 1300, 1549);
        QCOMPARE(old->OldTop, qint16(949));
        // The proxy went from 949 to 1549, which is 600 down, and from 1000 to 1300, which is 300
        // right. Both line ends move by the same amounts: 1045 becomes 1645 and 2500 becomes 2800.
        QCOMPARE(lineOf(doc, line), QLineF(1300, 1645, 2800, 1645));

        dropObject(doc, {ObjectSet::Textbox, shape}, 1300, 800);
        QCOMPARE(shapeBox(doc, shape), QRectF(1300, 800, 900, 600));
        // After the drop the proxy is still above its shape, and the shape is above the proxy of
        // the line that was dropped before it.
        QVERIFY(doc.stackingOrder({ObjectSet::Textbox, shape}) >
                doc.stackingOrder({ObjectSet::Shapebox, shape}));
        QVERIFY(doc.stackingOrder({ObjectSet::Shapebox, shape}) >
                doc.stackingOrder({ObjectSet::Textbox, line}));
        // No object has index 99, so the result is empty, unlike the first drop, which returned
        // the old position.
        QVERIFY(!dropObject(doc, {ObjectSet::Textbox, 99}, 0, 0));
    }

    void lineProxyFitsTheLine_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QRectF>("proxy");
        // The ends may come in any order: the box starts at the smaller coordinates, here 200 and
        // 200, and its size is the distance between them, 1080 and 600.
        QTest::newRow("slanted, ends reversed")
            << QLineF(1280, 200, 200, 800) << QRectF(200, 200, 1080, 600);
        // The band reaches 96 to either side of the line: 500 - 96 = 404.
        QTest::newRow("horizontal: 192 high")
            << QLineF(200, 500, 1400, 500) << QRectF(200, 404, 1200, 192);
        QTest::newRow("vertical: 192 wide")
            << QLineF(700, 100, 700, 900) << QRectF(604, 100, 192, 800);
        QTest::newRow("95 off horizontal: band about the first end")
            << QLineF(0, 1000, 2000, 1095) << QRectF(0, 904, 2000, 192);
        // The limit is exact. A difference of 95 still gets the 192 band, while 96 gets the plain
        // box, which is then only 96 high.
        QTest::newRow("96 off horizontal: its own box")
            << QLineF(0, 1000, 2000, 1096) << QRectF(0, 1000, 2000, 96);
    }
    void lineProxyFitsTheLine()
    {
        QFETCH(QLineF, line);
        QFETCH(QRectF, proxy);
        FormDocument doc;
        const qint16 i =
            addLine(doc, float(line.x1()), float(line.y1()), float(line.x2()), float(line.y2()));
        QCOMPARE(box(doc, {ObjectSet::Textbox, i}), proxy);
    }

    void handleOutlines_data()
    {
        // Handles count clockwise from the middle of the top edge: 0 top, 1 top right, 2 right,
        // and so on to 7 top left. Even numbers move one edge; odd ones move a corner while the
        // opposite corner stays put.
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("result");
        // A 720 x 720 image at (1440, 1440), 15 twips per pixel.
        QTest::newRow("right edge +360") << 2 << QPointF(360, 0) << QRectF(1440, 1440, 1080, 720);
        QTest::newRow("corner 3 keeps the ratio")
            << 3 << QPointF(360, 0) << QRectF(1440, 1440, 1080, 1080);
        // At a corner the sideways movement sets the new width and the ratio gives the height, so
        // a purely vertical movement changes nothing.
        QTest::newRow("corner 3 moved only down")
            << 3 << QPointF(0, 500) << QRectF(1440, 1440, 720, 720);
        // The bottom edge stays at 2160: the top goes to 1140, and the height grows by the same
        // 300 to 1020.
        QTest::newRow("top edge up 300") << 0 << QPointF(0, -300) << QRectF(1440, 1140, 720, 1020);
        QTest::newRow("corner 7 left 360")
            << 7 << QPointF(-360, 0) << QRectF(1080, 1080, 1080, 1080);
        QTest::newRow("corner 5 left 360")
            << 5 << QPointF(-360, 0) << QRectF(1080, 1440, 1080, 1080);
        QTest::newRow("corner 1 right 360")
            << 1 << QPointF(360, 0) << QRectF(1440, 1080, 1080, 1080);
        // A height of 0 is accepted as it is; no smallest size is enforced.
        QTest::newRow("bottom edge to 0 high")
            << 4 << QPointF(0, -720) << QRectF(1440, 1440, 720, 0);
        // Past the opposite edge the box is turned the right way round.
        QTest::newRow("left edge past the right")
            << 6 << QPointF(1080, 0) << QRectF(2160, 1440, 360, 720);
    }
    void handleOutlines()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, result);
        FormDocument doc;
        const qint16 i = addImage(doc, QString(), 1440, 1440, 720, 720);
        const ObjectRef ref{ObjectSet::Graphicsbox, i};
        const QRectF b = box(doc, ref);
        // The outline is in screen pixels, the box in twips: 1440 / 15 = 96 and 2160 / 15 = 144.
        // The movements expected to change the box are multiples of 15, so nothing is lost on the
        // way there and back.
        const Outline start = outlineOf(b.x(), b.y(), b.width(), b.height(), Tpp, Tpp);
        const Outline moved =
            outlineForHandle(start, handle, pointer, b, Tpp, Tpp, aspectOf(doc, ref));
        QVERIFY(applyOutline(doc, ref, moved, Tpp, Tpp));
        // In the last row the left edge goes to 1440 + 1080 = 2520, past the right edge at 2160,
        // so the box read back starts at 2160 and is 360 wide.
        QCOMPARE(box(doc, ref), result);
    }

    void resizedShapeFollowsItsProxy()
    {
        FormDocument doc;
        const qint16 i = addShape(doc, "circle", 1000, 1000, 1500, 600);
        const ObjectRef proxy{ObjectSet::Textbox, i};
        // The four numbers are the left, top, right and bottom edges in pixels. The left edge is
        // 70 x 15 = 1050 and the width (200 - 70) x 15 = 1950.
        applyOutline(doc, proxy, Outline{70, 70, 200, 110}, Tpp, Tpp);
        QCOMPARE(shapeBox(doc, i), QRectF(1050, 1050, 1950, 600));
        QCOMPARE(doc.Shapebox().at(i)->FillStyle, qint16(1));
    }

    void snapping_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRectF>("before");
        QTest::addColumn<int>("grid");
        QTest::addColumn<QRectF>("after");
        // Positions go down to a multiple of the grid, so 1000 becomes 720. The top, 300, is less
        // than one grid step and stays, because it would otherwise drop to 0.
        QTest::newRow("text: top not beyond the grid")
            << "text" << QRectF(1000, 300, 1440, 300) << 360 << QRectF(720, 300, 1440, 300);
        QTest::newRow("text: size stays")
            << "text" << QRectF(1000, 1000, 1000, 500) << 360 << QRectF(720, 720, 1000, 500);
        // The same rounding down applies to the size of a rectangle: 1000 becomes 720 and 500
        // becomes 360.
        QTest::newRow("rectangle: size snaps too")
            << "square" << QRectF(1000, 1000, 1000, 500) << 360 << QRectF(720, 720, 720, 360);
        QTest::newRow("negative stays")
            << "text" << QRectF(-500, 361, 1440, 300) << 360 << QRectF(-500, 360, 1440, 300);
        // A grid of 0 has to be caught before any division by it.
        QTest::newRow("grid 0 changes nothing")
            << "square" << QRectF(1000, 1000, 1000, 500) << 0 << QRectF(1000, 1000, 1000, 500);
    }
    void snapping()
    {
        QFETCH(QString, kind);
        QFETCH(QRectF, before);
        QFETCH(int, grid);
        QFETCH(QRectF, after);
        FormDocument doc;
        const qint16 i = kind == "square"
                             ? addShape(doc, kind, float(before.x()), float(before.y()),
                                        float(before.width()), float(before.height()))
                             : addText(doc, "x", float(before.x()), float(before.y()));
        // addText is given no size, so the row's width and height are written in afterwards; the
        // square received them when it was added.
        if (kind != "square")
            editText(doc, i, [&](TextLabel &t) {
                t.Width = float(before.width());
                t.Height = float(before.height());
            });
        snapObject(doc, {ObjectSet::Textbox, i}, qint16(grid));
        QCOMPARE(box(doc, {ObjectSet::Textbox, i}), after);
        // The drawn square must end up with the same box as its proxy, not only at the same
        // corner.
        if (kind == "square")
            QCOMPARE(shapeBox(doc, i), after);
    }

    void lineEndsSnapByTheLastFifth()
    {
        // Grid 360, a fifth is 72: 300 goes on to 360, 200 back to 0, 730 back to 720.
        FormDocument doc;
        const qint16 i = addLine(doc, 300, 730, 200, 1079);
        // An end goes up only when it is in the last fifth of a step, from 360 - 72 = 288 onward.
        // So 200 falls back although it is past the middle, while 1079, which is 359 beyond 720,
        // goes up to 1080.
        snapLine(doc, i, 360);
        QCOMPARE(lineOf(doc, i), QLineF(360, 720, 0, 1080));
        // The proxy is fitted again to the moved ends, which now run from right to left.
        QCOMPARE(box(doc, {ObjectSet::Textbox, i}), QRectF(0, 720, 360, 360));
    }

    void arrowsMoveToMultiplesOfTheStep_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<vx::Arrow>("arrow");
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("result");
        // The rows agree with adding the step and cutting the sum toward zero to a multiple: 100 +
        // 12 = 112 gives 108, and 100 - 12 = 88 gives 84. Starting from 5, the sum -7 is cut to 0,
        // but from 0 it is exactly -12 and stays.
        QTest::newRow("right from 100") << 100.f << Arrow::Right << 12 << 108.f;
        QTest::newRow("left from 100") << 100.f << Arrow::Left << 12 << 84.f;
        QTest::newRow("left from 96") << 96.f << Arrow::Left << 12 << 84.f;
        QTest::newRow("right from 96") << 96.f << Arrow::Right << 12 << 108.f;
        QTest::newRow("grid step right from 100") << 100.f << Arrow::Right << 360 << 360.f;
        QTest::newRow("grid step left from 1000") << 1000.f << Arrow::Left << 360 << 360.f;
        QTest::newRow("left from 5") << 5.f << Arrow::Left << 12 << 0.f;
        QTest::newRow("left from 0: off the card") << 0.f << Arrow::Left << 12 << -12.f;
    }
    void arrowsMoveToMultiplesOfTheStep()
    {
        QFETCH(float, left);
        QFETCH(vx::Arrow, arrow);
        QFETCH(int, step);
        QFETCH(float, result);
        FormDocument doc;
        // Left and top start with the same value, so the unchanged top can be compared with the
        // starting left.
        const qint16 i = addShape(doc, "square", left, left, 720, 720);
        nudgeObject(doc, {ObjectSet::Textbox, i}, arrow, qint16(step));
        QCOMPARE(doc.Textbox().at(i)->Left, result);
        QCOMPARE(doc.Textbox().at(i)->Top, left); // only the arrow's axis
        QCOMPARE(doc.Shapebox().at(i)->Left, result);
    }

    void arrowsMoveBothLineEnds()
    {
        FormDocument doc;
        const qint16 i = addLine(doc, 100, 200, 1000, 800);
        nudgeObject(doc, {ObjectSet::Textbox, i}, Arrow::Down, 12);
        // Down changes only the y values: 200 + 12 = 212 is cut to 204, and 812 to 804. Both ends
        // move by 4, so the slope is kept.
        QCOMPARE(lineOf(doc, i), QLineF(100, 204, 1000, 804));
        QCOMPARE(box(doc, {ObjectSet::Textbox, i}), QRectF(100, 204, 900, 600));
    }
};
VX_TEST(ObjectOperations)

#include "tst_objectoperations.moc"
