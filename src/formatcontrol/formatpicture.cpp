// The sheet picture of the Format Control window.
#include "formatcontrol/formatpicture.h"

#include "common/units.h"
#include "format/formatfields.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

namespace vx {

namespace {

// The picture in twips inside the panel: the sheet (Shape1) and 18 label outlines (Shape2)
// in 3 columns and 6 rows.
const QRect Sheet(240, 300, 2715, 2955);
constexpr int LabelLeft[3] = {540, 1260, 1980};
constexpr int LabelTop[6] = {600, 1020, 1440, 1860, 2280, 2700};
constexpr int LabelWidth = 675;
constexpr int LabelHeight = 360;
constexpr int BarThickness = 48;
constexpr int Overlap = 15; // each bar reaches one pixel into the edge it ends at

} // namespace

FormatPicture::FormatPicture(double twipsPerPixel, QWidget *parent)
    : QGroupBox(QStringLiteral("Dimensions"), parent), m_tpp(twipsPerPixel)
{
    setObjectName(QStringLiteral("Dimensionpanel"));
    auto *caption = new QLabel(QStringLiteral(" Label"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->move(toPixels(QRect(600, 690, 1, 1)).topLeft());
    caption->adjustSize();
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("Shape3"));
    m_bar->setAutoFillBackground(true);
    QPalette red = m_bar->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    m_bar->setPalette(red);
    m_bar->hide();
}

QRect FormatPicture::markerBarFor(int field)
{
    // The lengths follow from the outlines: from the sheet's edge to the first label, the
    // first label's sides, and the gaps between the first label and its neighbours.
    switch (field) {
    case LeftMarginField:
        return {Sheet.left(), 780, LabelLeft[0] - Sheet.left() + Overlap, BarThickness};
    case TopMarginField:
        return {810, 294, BarThickness, LabelTop[0] - Sheet.top() + Overlap};
    case WidthField:
        return {LabelLeft[0], 744, LabelWidth, BarThickness};
    case HeightField:
        return {840, LabelTop[0], BarThickness, LabelHeight};
    case ColumnGapField:
        return {LabelLeft[0] + LabelWidth, 780, LabelLeft[1] - LabelLeft[0] - LabelWidth + Overlap,
                BarThickness};
    case RowGapField:
        return {840, LabelTop[0] + LabelHeight, BarThickness,
                LabelTop[1] - LabelTop[0] - LabelHeight + Overlap};
    default:
        return {};
    }
}

void FormatPicture::showMarker(int field)
{
    m_marker = markerBarFor(field);
    if (m_marker.isEmpty()) {
        hideMarker();
        return;
    }
    m_bar->setGeometry(toPixels(m_marker));
    m_bar->show();
    m_bar->raise();
}

void FormatPicture::hideMarker()
{
    m_bar->hide();
}

bool FormatPicture::markerVisible() const
{
    return m_bar->isVisible();
}

QRect FormatPicture::toPixels(const QRect &twips) const
{
    // A bar thinner than a pixel would vanish.
    return QRect(twipsToPixels(twips.left(), m_tpp), twipsToPixels(twips.top(), m_tpp),
                 std::max(1, twipsToPixels(twips.width(), m_tpp)),
                 std::max(1, twipsToPixels(twips.height(), m_tpp)));
}

void FormatPicture::paintEvent(QPaintEvent *event)
{
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(toPixels(Sheet).adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
    for (int top : LabelTop)
        for (int left : LabelLeft)
            painter.drawRect(
                toPixels(QRect(left, top, LabelWidth, LabelHeight)).adjusted(0, 0, -1, -1));
}

} // namespace vx
