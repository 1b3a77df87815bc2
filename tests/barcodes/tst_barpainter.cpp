// Painting bars: filled black at the given offset, with the outline inside each bar.
#include "barcodes/barpainter.h"
#include "support/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace vx;

class BarPainter : public QObject
{
    Q_OBJECT
private slots:
    void paintsAtOffset()
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintBars(painter, {QRectF(0, 0, 10, 20), QRectF(20, 10, 10, 10)}, QPointF(5, 5),
                      Qt::red);
        }
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        QCOMPARE(at(10, 15), QColor(Qt::black)); // inside the first bar
        QCOMPARE(at(5, 10), QColor(Qt::red));    // its left edge, outline inside
        QCOMPARE(at(14, 24), QColor(Qt::red));   // its bottom-right corner
        QCOMPARE(at(15, 10), QColor(Qt::white)); // just right of it
        QCOMPARE(at(4, 10), QColor(Qt::white));  // just left of it
        QCOMPARE(at(30, 20), QColor(Qt::black)); // inside the second bar
        QCOMPARE(at(30, 14), QColor(Qt::white)); // above it
    }
    // On a page whose painter maps its units to device pixels (as twips to a PDF's dots), the
    // bars and their outlines land where that mapping puts them.
    void paintsThroughThePageTransform()
    {
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(4, 2);
            painter.scale(2, 2);
            paintBars(painter, {QRectF(0, 0, 10, 20), QRectF(20, 10, 5, 10)}, QPointF(3, 4),
                      Qt::red);
        }
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        // The first bar covers device x 10..30, y 10..50; the second x 50..60, y 30..50.
        QCOMPARE(at(20, 30), QColor(Qt::black));
        QCOMPARE(at(10, 30), QColor(Qt::red)); // the outline, inside the bar
        QCOMPARE(at(9, 30), QColor(Qt::white));
        QCOMPARE(at(30, 30), QColor(Qt::white));
        QCOMPARE(at(20, 9), QColor(Qt::white));
        QCOMPARE(at(20, 50), QColor(Qt::white));
        QCOMPARE(at(55, 40), QColor(Qt::black));
        QCOMPARE(at(55, 29), QColor(Qt::white));
        QCOMPARE(at(60, 40), QColor(Qt::white));
    }
};

VX_TEST(BarPainter)
#include "tst_barpainter.moc"
