// The rotated text control and caption measuring: ink direction for each angle, the font
// keeping its point size on any painter, printing into a page rectangle, and twips.
#include "objects/rotatedtextcomponent.h"
#include "objects/textmeasure.h"
#include "support/testrunner.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <limits>

using namespace vx;

namespace {

constexpr double PixelsPerTwip = 96.0 / 1440.0;

// Bounding box and centre of all non-white pixels.
struct Ink
{
    QRect box;
    QPointF centre;
    int pixels = 0;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink.box |= QRect(x, y, 1, 1);
                sx += x;
                sy += y;
                ++ink.pixels;
            }
    if (ink.pixels)
        ink.centre = QPointF(sx / ink.pixels, sy / ink.pixels);
    return ink;
}

// Heavy letters first and light dots after, so the ink's centre lies toward where the
// text begins.
RotatedTextComponent sample(int angle)
{
    RotatedTextComponent text;
    text.Caption = QStringLiteral("MMMM..........");
    text.FontName = QStringLiteral("Arial");
    text.FontSize = 12;
    text.Angle = angle;
    return text;
}

// The box the editor gives a rotated text: the caption's size, turned.
QRectF boxFor(const RotatedTextComponent &text, QPointF topLeft)
{
    const QSizeF size = text.captionSize();
    const bool upright = text.Angle == 90 || text.Angle == 270;
    return {topLeft, upright ? size.transposed() : size};
}

} // namespace

class RotatedText : public QObject
{
    Q_OBJECT
private slots:
    void screenTwips()
    {
        QCOMPARE(twipsPerPixelX(), 15.0);
        QCOMPARE(twipsPerPixelY(), 15.0);
    }

    void measuresInWholeScreenPixels()
    {
        const QFont font = objectFont("Arial", 12, false, false, false);
        const QFontMetricsF metrics(font);
        const QSizeF one = measureCaption(" AB ", font);
        QCOMPARE(one.width(), std::ceil(metrics.horizontalAdvance(" AB ")) * 15);
        QCOMPARE(one.height(), std::ceil(metrics.height()) * 15);
        const QSizeF two = measureCaption("AB\r\nlonger line", font);
        QCOMPARE(two.width(), measureCaption("longer line", font).width());
        QVERIFY(two.height() > one.height());
        const QFont bold = objectFont("Arial", 12, true, false, false);
        QVERIFY(measureCaption("Heading", bold).width() > measureCaption("Heading", font).width());
    }

    void inkFollowsTheAngle_data()
    {
        QTest::addColumn<int>("angle");
        QTest::newRow("0, left to right") << 0;
        QTest::newRow("90, upward") << 90;
        QTest::newRow("180, upside down") << 180;
        QTest::newRow("270, downward") << 270;
    }
    void inkFollowsTheAngle()
    {
        QFETCH(int, angle);
        const RotatedTextComponent text = sample(angle);
        QImage canvas(400, 400, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.scale(PixelsPerTwip, PixelsPerTwip); // the surface works in twips
        const QRectF box = boxFor(text, QPointF(300, 300));
        text.draw(painter, box);
        painter.end();

        const Ink ink = inkOf(canvas);
        QVERIFY(ink.pixels > 0);
        const QRectF boxPixels(box.topLeft() * PixelsPerTwip, box.size() * PixelsPerTwip);
        QVERIFY2(boxPixels.adjusted(-1, -1, 1, 1).contains(QRectF(ink.box)),
                 "ink stays inside the box");
        const QPointF mid = QRectF(ink.box).center();
        const bool upright = angle == 90 || angle == 270;
        if (upright)
            QVERIFY(ink.box.height() > 3 * ink.box.width());
        else
            QVERIFY(ink.box.width() > 3 * ink.box.height());
        // The heavy start of the caption pulls the ink's centre toward where it begins.
        switch (angle) {
        case 0:
            QVERIFY(ink.centre.x() < mid.x());
            break;
        case 180:
            QVERIFY(ink.centre.x() > mid.x());
            break;
        case 90:
            QVERIFY(ink.centre.y() > mid.y());
            break;
        case 270:
            QVERIFY(ink.centre.y() < mid.y());
            break;
        }
        // The text keeps its point size: its ink runs nearly the measured length.
        const double run = (upright ? ink.box.height() : ink.box.width()) / PixelsPerTwip;
        const double measured = text.captionSize().width();
        QVERIFY2(run > 0.8 * measured && run <= measured, qPrintable(QString::number(run)));
    }

    // Any angle a file gives draws as its turn on the circle, the extremes included.
    void anglesBeyondOneTurn_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("turn");
        QTest::newRow("-90") << -90 << 270;
        QTest::newRow("450") << 450 << 90;
        QTest::newRow("lowest") << std::numeric_limits<int>::min() << 232;
        QTest::newRow("highest") << std::numeric_limits<int>::max() << 127;
    }
    void anglesBeyondOneTurn()
    {
        QFETCH(int, angle);
        QFETCH(int, turn);
        // One box for both, the one the turn is given.
        const QRectF box = boxFor(sample(turn), QPointF(300, 300));
        auto drawn = [&box](int a) {
            const RotatedTextComponent text = sample(a);
            QImage canvas(400, 400, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.scale(PixelsPerTwip, PixelsPerTwip);
            text.draw(painter, box);
            return canvas;
        };
        QCOMPARE(drawn(angle), drawn(turn));
    }

    void sameSizeOnAFinerDevice()
    {
        // A 300 dpi page and a 96 dpi screen give the same text length in twips.
        const RotatedTextComponent text = sample(0);
        QImage page(1250, 400, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(300.0 / 1440, 300.0 / 1440);
        text.draw(painter, boxFor(text, QPointF(100, 100)));
        painter.end();
        const double run = inkOf(page).box.width() * 1440 / 300.0;
        const double measured = text.captionSize().width();
        QVERIFY2(run > 0.8 * measured && run <= measured * 1.05, qPrintable(QString::number(run)));
    }

    void printsIntoAPageRectangle()
    {
        RotatedTextComponent text = sample(270);
        text.BackStyle = 1;
        text.BackColor = 0x0000FFFF;                 // yellow, 0x00BBGGRR
        text.ForeColor = 0x00FF0000;                 // blue
        QImage page(400, 400, QImage::Format_RGB32); // 96 dpi
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.translate(57, 13); // whatever state the caller left behind
        painter.scale(3, 3);
        const QRectF onPage = boxFor(text, QPointF(1440, 720));
        text.print(painter, onPage);
        painter.end();
        const QRect expected(QPointF(onPage.topLeft() * PixelsPerTwip).toPoint(),
                             QPointF(onPage.bottomRight() * PixelsPerTwip).toPoint());
        QVERIFY(inkOf(page).box.adjusted(1, 1, -1, -1).intersected(expected) ==
                inkOf(page).box.adjusted(1, 1, -1, -1));
        QCOMPARE(page.pixel(expected.topLeft() + QPoint(2, 2)), qRgb(255, 255, 0));
        bool blue = false;
        for (int y = expected.top(); y <= expected.bottom() && !blue; ++y)
            for (int x = expected.left(); x <= expected.right() && !blue; ++x)
                blue = qBlue(page.pixel(x, y)) > 200 && qRed(page.pixel(x, y)) < 60;
        QVERIFY2(blue, "the caption is drawn in its colour");
    }
};

VX_TEST(RotatedText)
#include "tst_rotatedtext.moc"
