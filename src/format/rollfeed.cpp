// Rolls of labels in the form file and on the page.
#include "format/rollfeed.h"

#include "common/numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// Rounds to a whole twip, so a fraction of a twip in a roll's length is lost when the form is
// written and read back.
QString twips(float length)
{
    return QString::number(std::lround(length));
}

// A length of a roll, bounded as a sheet format's lengths are: 100 inches at most.
std::optional<float> rollLength(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 100 * 1440.0)
        return std::nullopt;
    return float(value);
}

} // namespace

QString rollText(const RollFeed &roll)
{
    switch (roll.kind) {
    case RollFeed::None:
        return {};
    case RollFeed::DieCut:
        return QStringLiteral("roll ") + twips(roll.Width);
    case RollFeed::Continuous:
        return QStringLiteral("roll %1 continuous %2 %3")
            .arg(twips(roll.Width), twips(roll.MinLength), twips(roll.MaxLength));
    }
    return {};
}

// The roll is filled only after every check has passed, so a line with any mistake gives kind None
// and zero lengths, never a half-read roll.
RollFeed readRollText(const QString &line)
{
    // The groups of the form's objects may follow the roll on the same line.
    const qsizetype groups = line.indexOf(QLatin1String("groups:"), 0, Qt::CaseInsensitive);
    // Without groups the index is -1 and left() keeps the whole line. "Roll 1620 Continuous 720
    // 5040 Groups: ..." becomes five lower-case words.
    const QStringList words =
        line.left(groups).simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    RollFeed roll;
    if (words.size() < 2 || words[0] != u"roll")
        return roll;
    const std::optional<float> width = rollLength(words[1]);
    if (!width || *width <= 0)
        return roll;
    if (words.size() == 2) {
        roll.kind = RollFeed::DieCut;
        roll.Width = *width;
        return roll;
    }
    if (words.size() != 5 || words[2] != u"continuous")
        return roll;
    const std::optional<float> shortest = rollLength(words[3]);
    const std::optional<float> longest = rollLength(words[4]);
    // The shortest length may be 0, but the longest may not.
    if (!shortest || !longest || *longest < *shortest || *longest <= 0)
        return roll;
    roll.kind = RollFeed::Continuous;
    roll.Width = *width;
    roll.MinLength = *shortest;
    roll.MaxLength = *longest;
    return roll;
}

// The extra twip absorbs rounding. On a 1620 roll, a single label 5040 wide and 1620 high is
// turned and its page is 1620 by 5040. An unturned label 1440 high with a top margin of 90 gives
// 1440 + 180 = 1620 along the feed, the margin counting at both ends.
RollPage rollPage(const SheetFormat &format)
{
    const RollFeed &roll = format.Roll;
    // A label that does not fit across the roll, but would turned, is designed lying down.
    const bool turned = format.Columns <= 1 && format.LabelWidth > roll.Width + 1
        && format.LabelHeight <= roll.Width + 1;
    const double along = turned ? format.LabelWidth : format.LabelHeight;
    return {QSizeF(roll.Width, along + (turned ? 0 : 2.0 * format.TopMargin)), turned};
}

QSizeF rollDesignPage(const SheetFormat &format)
{
    const RollPage page = rollPage(format);
    return page.turned ? page.size.transposed() : page.size;
}

std::optional<QPageSize> rollMedia(const QList<QPageSize> &offered, const SheetFormat &format)
{
    const QSizeF fed = rollPage(format).size;
    std::optional<QPageSize> best;
    double bestOff = 0;
    for (const QPageSize &media : offered) {
        const QSizeF size = pointsToTwips(media.size(QPageSize::Point));
        // Tape is cut to each label: only its width across is the media's.
        const double off = format.Roll.kind == RollFeed::Continuous
            ? std::abs(size.width() - fed.width())
            : std::max(std::abs(size.width() - fed.width()),
                       std::abs(size.height() - fed.height()));
        // The strict comparison keeps the first offered of two equally near media. For labels that
        // are not tape, the worse of the two sides decides.
        if (off <= TrueTwipsPerMillimetre && (!best || off < bestOff)) {
            best = media;
            bestOff = off;
        }
    }
    return best;
}

QPageSize rollPaper(const SheetFormat &format, bool asFed)
{
    const QSizeF page = asFed ? rollPage(format).size : rollDesignPage(format);
    // ExactMatch keeps Qt from replacing the page with a standard size that is nearly the same.
    return QPageSize(twipsToPoints(page), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QString mediaText(const QPageSize &media, bool millimetres)
{
    const QSizeF size = pointsToTwips(media.size(QPageSize::Point));
    // Chops the unit from the width, so it is said once after the height; " in" and " mm" are both
    // three characters.
    return QStringLiteral("%1 (%2 x %3)")
        .arg(media.name(), lengthText(size.width(), millimetres).chopped(3),
             lengthText(size.height(), millimetres));
}

double continuousLength(const RollFeed &roll, double extent)
{
    // std::clamp is undefined when its upper bound is below the lower, hence the inner max. With
    // lengths 720 and 5040, an extent of 300 gives 720 and one of 6000 gives 5040.
    return std::clamp(extent, double(roll.MinLength), double(std::max(roll.MinLength, roll.MaxLength)));
}

} // namespace vx
