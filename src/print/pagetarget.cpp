// Paper sizes and the twips transform shared by every page target.
#include "print/pagetarget.h"

#include "common/units.h"
#include "format/rollfeed.h"
#include "format/standardformats.h"
#include "print/labelpositions.h"

#include <QLocale>
#include <QPainter>

namespace vx {

// The painter maps p to (p + offsetTwips) * scale * dotsPerTwip: translating after scaling keeps
// the offset in twips and stretches it along with every length. At 600 dots per inch an offset of
// 360 twips lands at dot 150, or at 151.5 with a scale of 1.01.
void setTwipsTransform(QPainter &painter, double dotsPerInch, const QPointF &offsetTwips,
                       const QPointF &scale)
{
    // A painter keeps its transform from page to page; without the reset, setting it again for a
    // new page would multiply the scales.
    painter.resetTransform();
    painter.scale(dotsPerTwip(dotsPerInch) * scale.x(), dotsPerTwip(dotsPerInch) * scale.y());
    painter.translate(offsetTwips);
}

QPageSize defaultPaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

QPageSize formatPaper(const SheetFormat &format)
{
    // A roll's page is one row of its labels, as the card lies.
    if (format.Roll.isRoll())
        return rollPaper(format, false);
    const StandardFormat *standard = standardFormatOf(format);
    // The invalid size stands for "no paper of its own"; PdfPageTarget's constructor, for one,
    // replaces it with defaultPaper().
    return standard ? QPageSize(standard->paper) : QPageSize();
}

QPageSize measuredPaper(const SheetFormat &format)
{
    // A format with both unit flags set, or neither, counts as an inch format.
    const QPageSize own(format.UnitMillimetres && !format.UnitInches ? QPageSize::A4
                                                                      : QPageSize::Letter);
    const auto holds = [&format](const QPageSize &paper) {
        const QSizeF twips = paperTwips(paper);
        return labelsFitVertically(format, twips.height())
            && labelsFitHorizontally(format, twips.width());
    };
    if (holds(own))
        return own;
    // From the smallest up.
    for (const auto id : {QPageSize::Letter, QPageSize::A4, QPageSize::Legal, QPageSize::Tabloid,
                          QPageSize::A3, QPageSize::A2})
        if (holds(QPageSize(id)))
            return QPageSize(id);
    // No listed paper holds the sheet: the format's own measure still gives a valid size.
    return own;
}

} // namespace vx
