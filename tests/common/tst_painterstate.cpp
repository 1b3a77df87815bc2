// Setting a painter back after an object's drawing: what it drew with is its own again, and
// what it draws next is drawn as before the object.
#include "common/painterstate.h"
#include "support/testrunner.h"

#include <QImage>
#include <QTest>

using namespace vx;

class PainterStateTest : public QObject
{
    Q_OBJECT
private slots:
    void setsBackWhatAnObjectChanged()
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(10, 10);
        painter.setPen(QPen(Qt::blue, 3));
        painter.setBrush(Qt::green);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(7);
        painter.setFont(font);
        const QTransform transform = painter.worldTransform();
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        const QFont before = painter.font();
        {
            const PainterState kept(painter);
            painter.translate(5, 5);
            painter.scale(2, 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            QFont bold = before;
            bold.setBold(true);
            painter.setFont(bold);
            painter.drawRect(QRectF(0, 0, 2, 2));
        }
        QCOMPARE(painter.worldTransform(), transform);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), brush);
        QCOMPARE(painter.font(), before);
        // The next drawing is filled green at the old place, with no pen.
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(10, 10, 5, 5));
        painter.end();
        QCOMPARE(QColor(image.pixel(22, 22)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(16, 16)), QColor(Qt::black)); // the object's own square
    }
};

VX_TEST(PainterStateTest)
#include "tst_painterstate.moc"
