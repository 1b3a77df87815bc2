/*
 * Turns paper text into a QPageSize, a QPageSize back into text, and a page size into true twips.
 * Standard papers go by Qt's key, others by width, height and unit, so what paperName writes can
 * be read by paperByName. The functions share no state beyond one compiled pattern.
 */
#include "format/papers.h"

#include "common/units.h"

#include <QRegularExpression>

namespace vx {

QPageSize paperByName(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    // The unit is required: "4x6in" matches, while "4x6" falls through to the name search below.
    static const QRegularExpression sized(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*x\\s*(\\d+(?:\\.\\d+)?)\\s*(mm|in|pt)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = sized.match(wanted); m.hasMatch()) {
        const QSizeF size(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QString unit = m.captured(3).toLower();
        const QPageSize::Unit units = unit == u"mm" ? QPageSize::Millimeter
                                      : unit == u"in" ? QPageSize::Inch
                                                      : QPageSize::Point;
        // The pattern lets "0x6in" through, so a zero side is refused here.
        if (size.width() <= 0 || size.height() <= 0)
            return {};
        // An exact match keeps a size that is merely close to a standard paper as the custom size
        // that was typed.
        return QPageSize(size, units, QString(), QPageSize::ExactMatch);
    }
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto size = QPageSize::PageSizeId(id);
        // Custom lies inside the id range but has no size of its own.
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
    // Qt's remaining units are converted by way of inches.
    default:
        return paper.size(QPageSize::Inch) * TwipsPerInch;
    }
}

QString paperName(const QPageSize &paper)
{
    if (paper.id() != QPageSize::Custom)
        return QPageSize::key(paper.id());
    // Twelve significant digits without trailing zeros: 4 by 6 inches gives "4x6in".
    const auto name = [](const QSizeF &size, const char *unit) {
        return QStringLiteral("%1x%2%3")
            .arg(size.width(), 0, 'g', 12)
            .arg(size.height(), 0, 'g', 12)
            .arg(QLatin1String(unit));
    };
    switch (paper.definitionUnits()) {
    case QPageSize::Millimeter:
        return name(paper.definitionSize(), "mm");
    case QPageSize::Inch:
        return name(paper.definitionSize(), "in");
    // paperByName reads just mm, in and pt, so a paper defined in another unit is written in
    // points.
    default:
        return name(paper.size(QPageSize::Point), "pt");
    }
}

} // namespace vx
