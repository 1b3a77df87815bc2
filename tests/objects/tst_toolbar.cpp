// The tool bar's tip box: sized to its text, centred on its button, inside the window.
#include "objects/toolbar.h"
#include "support/testrunner.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

using namespace vx;

namespace {

// Sends the move straight to the button, so no real pointer is needed and the handler has finished
// when the function returns.
void hover(QWidget *button)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(button->mapToGlobal(QPoint(4, 4))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);
}

} // namespace

class ToolBarTest : public QObject
{
    Q_OBJECT
private slots:
    void tipFitsItsText_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("middle of the window") << 300 << 0;
        QTest::newRow("at the left edge") << 0 << 0;
        // The row starts at 608: eight buttons of 24 pixels then end at the window's 800, leaving
        // the last tips little room to the right.
        QTest::newRow("at the right edge") << 800 - 8 * 24 << 0;
        QTest::newRow("large font") << 300 << 20;
    }
    void tipFitsItsText()
    {
        QFETCH(int, left);
        QFETCH(int, pointSize);
        QWidget window;
        window.resize(800, 600);
        // 0 stands for the default font.
        if (pointSize) {
            QFont font = window.font();
            font.setPointSize(pointSize);
            window.setFont(font);
        }
        ToolBarRow row(&window, left, 15); // 15 twips to the pixel
        // At 15 twips to the pixel, 855 / 15 = 57 and 210 / 15 = 14. The box has this size before
        // the first hover, and it is the least size for every tip after it.
        const QSize usual(57, 14);         // 855 x 210 twips
        QCOMPARE(row.Yellowbox->size(), usual);
        for (int i = 0; i < 8; ++i) {
            ToolButton *button = row.button(ToolKind(i));
            hover(button);
            QLabel *tip = row.Yellowbox;
            QCOMPARE(tip->text(), button->tipText());
            const QFontMetrics metrics = tip->fontMetrics();
            const QRect box = tip->geometry();
            // Measured inside the frame, since a box as wide as its text would still cut it off by
            // the frame's width.
            QVERIFY2(tip->contentsRect().width() >= metrics.horizontalAdvance(tip->text()),
                     qPrintable(tip->text()));
            QVERIFY(tip->contentsRect().height() >= metrics.height());
            QVERIFY(box.width() >= usual.width() && box.height() >= usual.height());
            QVERIFY2(window.rect().contains(box), qPrintable(tip->text()));
            // At its button's left edge unless that would leave the window.
            if (button->x() + box.width() <= window.width())
                QCOMPARE(box.x(), button->x());
            // 420 / 15 = 28, the same for every button and font size.
            QCOMPARE(box.y(), 28); // top 420 twips
        }
    }
};

VX_TEST(ToolBarTest)

#include "tst_toolbar.moc"
