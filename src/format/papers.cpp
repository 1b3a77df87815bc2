/*
 * Finds standard papers by Qt's key or display name and converts a paper to twips from its own
 * definition, without a detour through rounded points.
 */
#include "format/papers.h"

#include "common/units.h"

namespace vx {

QPageSize paperByName(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    // Custom is passed over because it has no size of its own; the lowest matching id wins.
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
    case QPageSize::Millimeter:
        return size * TrueTwipsPerMillimetre;
    case QPageSize::Inch:
        return size * TwipsPerInch;
    case QPageSize::Point:
        return pointsToTwips(size);
    // Papers defined in other units, such as picas or Didot points, go through inches.
    default:
        return paper.size(QPageSize::Inch) * TwipsPerInch;
    }
}

} // namespace vx
