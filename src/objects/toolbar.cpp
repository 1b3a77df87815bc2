// The tool bar and its tip box.
#include "objects/toolbar.h"

#include "common/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vx {

namespace {
// Both tables are indexed by the number of the ToolKind, so their order must follow the
// enumeration and a new kind needs an entry in each.
const char *const Names[] = {"Txt_button",  "Rotate_Button", "Pict_button",    "Line_button",
                             "Rect_button", "Oval_Button",   "Barcode_button", "Postnet_Button",
                             "Qrcode_button"};
const char *const Tips[] = {"Text", "Rotated Tx", "Image",   "Line",
                            "Box",  "Circle/Oval", "Barcode", "POSTNET", "QR Code"};

// Draws the picture of a tool inside the button rectangle r, four pixels in from each edge. The
// painter's pen and brush may be changed on return, so the button draws its own border first.
void drawPicture(QPainter &p, ToolKind kind, const QRectF &r)
{
    p.setPen(QPen(Qt::black, 1));
    const QRectF in = r.adjusted(4, 4, -4, -4);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(int(in.height()) + 2);
    font.setBold(true);
    switch (kind) {
    case ToolKind::Text:
        p.setFont(font);
        p.drawText(in, Qt::AlignCenter, QStringLiteral("T"));
        break;
    case ToolKind::RotatedText:
        p.save();
        p.setFont(font);
        p.translate(in.center());
        p.rotate(-90);
        // The rectangle is centred on the moved origin with width and height swapped, so that
        // after the quarter turn it covers the same area as in.
        p.drawText(QRectF(-in.height() / 2, -in.width() / 2, in.height(), in.width()),
                   Qt::AlignCenter, QStringLiteral("T"));
        p.restore();
        break;
    case ToolKind::Image: {
        p.fillRect(in, QColor(0x80, 0xC0, 0xFF));
        QPolygonF hill{in.bottomLeft(), QPointF(in.left() + in.width() * 0.4, in.top() + in.height() * 0.35),
                       QPointF(in.left() + in.width() * 0.7, in.top() + in.height() * 0.65), in.bottomRight()};
        p.setBrush(QColor(0x20, 0x90, 0x20));
        p.drawPolygon(hill);
        // Without this the frame drawn next would be filled with the hill's green and hide the
        // picture.
        p.setBrush(Qt::NoBrush);
        p.drawRect(in);
        break;
    }
    case ToolKind::Line:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(in.bottomLeft(), in.topRight());
        break;
    case ToolKind::Rectangle:
        p.drawRect(in);
        break;
    case ToolKind::Oval:
        p.drawEllipse(in);
        break;
    case ToolKind::BarCode:
        for (int i = 0; i < 7; ++i) {
            const double x = in.left() + i * in.width() / 7;
            // Bars 0, 3 and 6 are two pixels wide and the others one, which gives the uneven look
            // of a bar code.
            p.fillRect(QRectF(x, in.top(), (i % 3 == 0) ? 2.0 : 1.0, in.height()), Qt::black);
        }
        break;
    case ToolKind::PostNet:
        for (int i = 0; i < 7; ++i) {
            const double x = in.left() + i * in.width() / 7;
            // Tall and half-height bars alternate, all standing on the same bottom edge.
            const double h = (i % 2 == 0) ? in.height() : in.height() / 2;
            p.fillRect(QRectF(x, in.bottom() - h, 1.5, h), Qt::black);
        }
        break;
    case ToolKind::QrCode: {
        // Three finder squares and a few modules.
        const double m = std::min(in.width(), in.height()) / 7;
        // The picture is laid out on a grid of seven modules along its shorter side. On a 24 by 22
        // button the inner area is 16 by 14, so a module is 2 pixels and each finder square 6.
        p.setBrush(Qt::black);
        for (const QPointF corner : {in.topLeft(), QPointF(in.right() - 3 * m, in.top()),
                                     QPointF(in.left(), in.bottom() - 3 * m)})
            p.drawRect(QRectF(corner, QSizeF(3 * m, 3 * m)));
        p.fillRect(QRectF(in.right() - 2 * m, in.bottom() - 2 * m, 2 * m, 2 * m), Qt::black);
        p.fillRect(QRectF(in.left() + 4 * m, in.top() + 4 * m, m, m), Qt::black);
        p.setBrush(Qt::NoBrush);
        break;
    }
    }
}
} // namespace

ToolButton::ToolButton(ToolKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QString::fromLatin1(Names[int(kind)]));
    // Without tracking, move events would come only while a mouse button is held, and hovered
    // would never start the tip.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

QString ToolButton::tipText() const { return QString::fromLatin1(Tips[int(m_kind)]); }

void ToolButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r = rect();
    p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
    // A raised button, sunken while pressed.
    const QColor light = m_pressed ? QColor(0x80, 0x80, 0x80) : Qt::white;
    // Swapping the two edge colours while pressed makes the same four lines look sunken.
    const QColor dark = m_pressed ? Qt::white : QColor(0x80, 0x80, 0x80);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
    p.setPen(dark);
    p.drawLine(r.bottomLeft() - QPointF(0, 1), r.bottomRight() - QPointF(1, 1));
    p.drawLine(r.topRight() - QPointF(1, 0), r.bottomRight() - QPointF(1, 1));
    // The shift comes after the border is drawn, so only the picture moves down and right with the
    // press.
    p.translate(m_pressed ? 1 : 0, m_pressed ? 1 : 0);
    drawPicture(p, m_kind, r);
}

void ToolButton::mousePressEvent(QMouseEvent *)
{
    m_pressed = true;
    update();
    emit pressed();
}

// Qt sends the release to the widget that took the press, wherever the pointer is by then, so the
// command is requested even after the pointer has left the button.
void ToolButton::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    update();
    emit released();
}

void ToolButton::mouseMoveEvent(QMouseEvent *) { emit hovered(); }

// Builds the nine buttons and the tip box as children of parent, then wires the two timers: Timer1
// delays showing the tip and Timer2 hides it. At 15 twips per pixel a button is 24 by 22 pixels at
// y 4, and the tip box stands at y 28, just below.
ToolBarRow::ToolBarRow(QWidget *parent, int left, double twipsPerPixel) : QObject(parent)
{
    const int width = twipsToPixels(360, twipsPerPixel);
    const int height = twipsToPixels(330, twipsPerPixel);
    int x = left;
    for (int i = 0; i < 9; ++i) {
        auto *button = new ToolButton(ToolKind(i), parent);
        // The eight buttons fill the panel column; the QR button stands before the first.
        if (ToolKind(i) == ToolKind::QrCode)
            button->setGeometry(left - width, twipsToPixels(60, twipsPerPixel), width, height);
        else
            button->setGeometry(x, twipsToPixels(60, twipsPerPixel), width, height);
        x += width;
        m_buttons[i] = button;
        // Stopping Timer1 keeps a tip that is still pending from appearing over the work the press
        // begins. Timer2 may run on, as it only hides the box.
        connect(button, &ToolButton::pressed, this, [this] {
            Timer1.stop();
            Yellowbox->hide();
        });
        connect(button, &ToolButton::released, this,
                [this, button] { emit commandRequested(button->kind()); });
        connect(button, &ToolButton::hovered, this, [this, button] { onHovered(button); });
    }

    Yellowbox = new QLabel(parent);
    Yellowbox->setObjectName(QStringLiteral("Yellowbox"));
    Yellowbox->setAlignment(Qt::AlignCenter);
    Yellowbox->setFrameShape(QFrame::Box);
    Yellowbox->setAutoFillBackground(true);
    QPalette pal = Yellowbox->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80)); // &H0080FFFF
    Yellowbox->setPalette(pal);
    // Kept as the smallest size of the box; placeTip grows from it and returns to it for short
    // texts.
    m_tipSize = QSize(twipsToPixels(855, twipsPerPixel), twipsToPixels(210, twipsPerPixel));
    Yellowbox->setGeometry(left, twipsToPixels(420, twipsPerPixel), m_tipSize.width(),
                           m_tipSize.height());
    Yellowbox->hide();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(600);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(900);
    // Timers repeat by default, so Timer1 stops itself here. Timer2 starts afresh to give the tip
    // its full time: after a single move at 0 ms the tip shows at 600 ms and goes at 1500 ms.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        Yellowbox->show();
        Yellowbox->raise();
        Timer2.stop();
        Timer2.start();
        Timer1.stop();
    });
    connect(&Timer2, &QTimer::timeout, this, [this] {
        Timer1.stop();
        Yellowbox->hide();
    });
    Timer2.start();
}

void ToolBarRow::onHovered(ToolButton *button)
{
    // Only an idle Timer1 is started. Restarting it at each move would put the tip off for as long
    // as the pointer keeps moving.
    if (!Timer1.isActive())
        Timer1.start();
    // Each move pushes the hiding back, so the tip stays while the pointer moves over the buttons.
    Timer2.stop();
    Timer2.start();
    // The tips all differ, so a changed text means another button. Moves within one button skip
    // the measuring, and a tip already showing switches at once when the pointer reaches a
    // neighbour.
    if (Yellowbox->text() != button->tipText()) {
        Yellowbox->setText(button->tipText());
        placeTip(button);
    }
}

void ToolBarRow::placeTip(const ToolButton *button)
{
    // The box stands at the button's left edge and keeps its usual size unless the text, in
    // this system's font, needs more: then it grows to the right, kept inside the window.
    const QFontMetrics metrics = Yellowbox->fontMetrics();
    const int border = 2 * Yellowbox->frameWidth();
    const int padding = metrics.horizontalAdvance(u' ');
    const int width = std::max(m_tipSize.width(),
                               metrics.horizontalAdvance(Yellowbox->text()) + border + 2 * padding);
    const int height = std::max(m_tipSize.height(), metrics.height() + border);
    int x = button->x();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // window narrower than the box puts it at 0. In a window 200 wide, a box of 70 for a button at
    // 150 moves to 130.
    if (const QWidget *window = Yellowbox->parentWidget())
        x = std::clamp(x, 0, std::max(0, window->width() - width));
    Yellowbox->setGeometry(x, Yellowbox->y(), width, height);
}

// Both timers stop, so no pending timeout can bring the tip back; the next hover starts them
// again.
void ToolBarRow::hideTip()
{
    Timer1.stop();
    Timer2.stop();
    Yellowbox->hide();
}

} // namespace vx
