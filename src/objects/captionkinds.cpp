// Recognising import and numbering captions by their markers.
#include "objects/captionkinds.h"

namespace vx {

namespace {

// Sorts captions into import, numbering and plain by their marker, compared without regard to
// case, and cuts a fixed number of characters to get the rest. textCaptionForm looks for the
// marker at the start of the caption, rotatedCaptionForm anywhere in it.
const QLatin1String ImportMarker("*IMPORT*");
const QLatin1String NumberingMarker("*NUMBERING*");
constexpr qsizetype ImportPrefixLength = 8;
constexpr qsizetype NumberingPrefixLength = 12; // the marker and one blank

bool isBlank(QStringView text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

QStringView trimBlanks(QStringView text)
{
    // Only the view shrinks: the result points into the caller's text and must not outlive it.
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

CaptionForm textCaptionForm(const QString &caption)
{
    if (caption.startsWith(ImportMarker, Qt::CaseInsensitive)) {
        const QString rest = caption.mid(ImportPrefixLength);
        // A marker with nothing but blanks after it falls through to Plain, and the marker stays
        // in the text.
        if (!isBlank(rest))
            return {CaptionKind::Import, rest};
    } else if (caption.startsWith(NumberingMarker, Qt::CaseInsensitive)) {
        // "*NUMBERING* 0001" gives "0001"; the bare marker gives an empty start.
        return {CaptionKind::Numbering, caption.mid(NumberingPrefixLength)};
    }
    return {CaptionKind::Plain, caption};
}

CaptionForm rotatedCaptionForm(const QString &caption)
{
    const QStringView trimmed = trimBlanks(caption);
    if (caption.contains(ImportMarker, Qt::CaseInsensitive))
        return {CaptionKind::Import, trimmed.mid(ImportPrefixLength).toString()};
    if (caption.contains(NumberingMarker, Qt::CaseInsensitive))
        return {CaptionKind::Numbering, trimmed.mid(NumberingPrefixLength).toString()};
    return {CaptionKind::Plain, caption};
}

} // namespace vx
