// The character picker.
#include "panels/asciipicker.h"

#include "common/numbers.h"
#include "common/units.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx {

namespace {
// Draws the characters in a grid measured in twips and turns a click back into a code. Painting
// and codeAt() share these constants, so a changed cell or margin moves both the drawing and the
// hit areas. A press hides the picker first and then reports the character, if there was one.
constexpr int First = 161;
constexpr int Last = 255;
constexpr double Cell = 300;   // twips, both ways
constexpr double Margin = 120; // left of the first column
constexpr int Columns = 10;
} // namespace

AsciiPicker::AsciiPicker(double twipsPerPixel, QWidget *parentWindow)
    : QWidget(parentWindow), m_tpp(twipsPerPixel)
{
    setObjectName(QStringLiteral("Ansibox"));
    setFixedSize(int(std::lround(3252 / m_tpp)), int(std::lround(3072 / m_tpp)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(pal);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    font.setBold(false);
    setFont(font);
    hide();
}

void AsciiPicker::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    move(int(std::lround(720 / m_tpp)), 0);
    raise();
    show();
    update(); // drawn anew each time it opens
}

int AsciiPicker::codeAt(QPointF twips)
{
    // Point (500, 700) gives row 2 and column 1, so 161 + 1 + 20 = 182. When either division
    // yields no value, the result is 256, which picks nothing.
    const auto row = intDiv(roundHalfEven(twips.y()), Cell);
    const auto column = intDiv(roundHalfEven(twips.x() - Margin), Cell);
    if (!row || !column)
        return Last + 1;
    // A click in the left margin counts as the first column.
    return First + int(std::max<qint64>(*column, 0)) + Columns * int(*row);
}

void AsciiPicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.scale(1 / m_tpp, 1 / m_tpp);
    QFont font = this->font();
    // The painter is scaled to twips, so the font's pixel size is in twips too.
    font.setPixelSize(int(pointsToTwips(12)));
    p.setFont(font);
    const double ascent = QFontMetricsF(font).ascent();
    p.setPen(Qt::black);
    for (int c = First; c <= Last; ++c) {
        const int cell = c - First;
        p.drawText(QPointF(Margin + Cell * (cell % Columns), Cell * (cell / Columns) + ascent),
                   QString(QChar(c)));
    }
    // "(none)" follows the last character on the last row.
    const int after = Last - First + 1;
    // The last character sits at column 4 of row 9; the text starts where that character's width
    // ends.
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(QPointF(Margin + Cell * (after % Columns) - Cell +
                           QFontMetricsF(font).horizontalAdvance(QChar(Last)),
                       Cell * ((after - 1) / Columns) + ascent),
               QStringLiteral("     (none)"));
}

void AsciiPicker::mousePressEvent(QMouseEvent *event)
{
    const int code = codeAt(event->position() * m_tpp);
    hide();
    if (code <= Last)
        emit picked(QChar(code));
}

} // namespace vx
