// Paper sizes and the twips transform shared by every page target.
#include "print/pagetarget.h"

#include "format/standardformats.h"
#include "print/labelpositions.h"

#include <QLocale>
#include <QPainter>

namespace vx {

void setTwipsTransform(QPainter &painter, double dotsPerInch, const QPointF &offsetTwips)
{
    painter.resetTransform();
    painter.scale(dotsPerInch / 1440.0, dotsPerInch / 1440.0);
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
    const StandardFormat *standard = standardFormatOf(format);
    return standard ? QPageSize(standard->paper) : QPageSize();
}

QPageSize measuredPaper(const SheetFormat &format)
{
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
    return own;
}

QPageSize paperByName(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto size = QPageSize::PageSizeId(id);
        if (size == QPageSize::Custom)
            continue;
        if (QPageSize::key(size).compare(wanted, Qt::CaseInsensitive) == 0
            || QPageSize::name(size).compare(wanted, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    return {};
}

QSizeF paperTwips(const QPageSize &paper)
{
    // From the size as the paper is defined, so Letter is 12240 x 15840 exactly.
    const QSizeF size = paper.definitionSize();
    switch (paper.definitionUnits()) {
    case QPageSize::Millimeter: return size * (1440.0 / 25.4);
    case QPageSize::Inch: return size * 1440.0;
    case QPageSize::Point: return size * 20.0;
    default: return paper.size(QPageSize::Inch) * 1440.0;
    }
}

} // namespace vx
