// The values of the Format Control window as text.
#include "format/formatfields.h"

#include "common/numbers.h"

#include <algorithm>

namespace vx {

namespace {
// Converts sheet formats and template lines, with lengths in twips, to and from the eight texts of
// the window. formatFieldLength() and fieldNumber() are the two directions for a length and must
// be given the same locale. Reading fields into a format demands that the whole text is a number,
// while the template functions accept a leading number. No state is kept here: the caller holds
// the texts and passes the unit in.
constexpr double UnitThreshold = 12; // a card side above it is taken to be in millimetres
}

QLocale fieldLocale(const QLocale &locale)
{
    QLocale grouped = locale;
    // Just the one option is cleared and the locale's others survive. It matters for the C locale,
    // for one, which omits group separators by default.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped;
}

QString formatFieldLength(double value, const QLocale &locale, int maxDecimals)
{
    QString text = locale.toString(value, 'f', std::max(maxDecimals, 2));
    const qsizetype point = text.lastIndexOf(locale.decimalPoint());
    if (point < 0)
        return text;
    // The text was made with the most decimals allowed; zeros are now cut from the end down to
    // two. With a maximum of 4, 0.5 goes from "0.5000" to "0.50", while "0.6944" stays.
    while (text.size() - point - 1 > 2 && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

std::optional<double> fieldNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

FormatFieldTexts fieldsFromFormat(const SheetFormat &format, const QLocale &locale)
{
    const double factor = unitFactor(format.UnitInches);
    const int decimals = unitDecimals(format.UnitInches);
    const auto length = [&](float twips) {
        return formatFieldLength(twips / factor, locale, decimals);
    };
    // The order must follow the FormatField enum, because the other functions index the array by
    // it.
    return {length(format.LeftMargin),    length(format.TopMargin),
            length(format.LabelWidth),    length(format.LabelHeight),
            QString::number(format.Rows), QString::number(format.Columns),
            length(format.ColumnGap),     length(format.RowGap)};
}

bool convertFieldsToUnit(FormatFieldTexts &fields, bool toInches, const QLocale &locale)
{
    // A side that is not a number counts as 0, so it looks imperial.
    const double width = fieldNumber(fields[WidthField], locale).value_or(0);
    const double height = fieldNumber(fields[HeightField], locale).value_or(0);
    const bool looksMetric = width > UnitThreshold || height > UnitThreshold;
    const bool looksImperial = width <= UnitThreshold || height <= UnitThreshold;
    // One side is enough to convert. Turning to inches needs a side above 12: 85 by 55 becomes
    // 3.40 by 2.20. Turning to millimetres needs a side of 12 or less, so it is refused just when
    // both are above. A mixed pair such as 85 by 10 converts either way.
    if (toInches ? !looksMetric : !looksImperial)
        return false;
    for (int i = 0; i < FormatFieldCount; ++i) {
        if (!isLengthField(i))
            continue;
        const auto value = fieldNumber(fields[i], locale);
        if (!value)
            continue;
        const double converted = toInches ? *value * TwipsPerMillimetre / TwipsPerInch
                                          : *value / TwipsPerMillimetre * TwipsPerInch;
        fields[i] = formatFieldLength(converted, locale, unitDecimals(toInches));
    }
    return true;
}

std::optional<int> firstMissingField(const FormatFieldTexts &fields, const QLocale &locale)
{
    for (int i = 0; i < FormatFieldCount; ++i)
        if (!fieldNumber(fields[i], locale))
            return i;
    return std::nullopt;
}

void applyFields(const FormatFieldTexts &fields, bool inches, bool millimetres, SheetFormat &format,
                 const QLocale &locale)
{
    const double factor = unitFactor(inches);
    const SheetFormat before = format;
    // The texts the old format would show, taken before it is changed. A field equal to its text
    // here was not edited, provided the locale is the one that filled the fields.
    const FormatFieldTexts shown = fieldsFromFormat(before, locale);
    const bool sameUnit = before.UnitInches == inches;
    // Width, height and the gaps are not reset, so a field that cannot be read leaves their old
    // value, whereas a margin falls to 0 and a count to 1.
    format.LeftMargin = 0;
    format.TopMargin = 0;
    format.Rows = 1;
    format.Columns = 1;
    format.UnitInches = inches;
    format.UnitMillimetres = millimetres;
    const auto length = [&](int field, float &target, float original) {
        // The original is kept just when the unit is unchanged as well: the same "2.00" means
        // another length in the other unit.
        if (auto v = fieldNumber(fields[field], locale))
            target = sameUnit && fields[field] == shown[field] ? original : float(factor * *v);
    };
    const auto whole = [&](int field, qint16 &target) {
        if (auto v = fieldNumber(fields[field], locale))
            if (auto w = toInt16(*v))
                target = *w;
    };
    length(LeftMarginField, format.LeftMargin, before.LeftMargin);
    length(TopMarginField, format.TopMargin, before.TopMargin);
    length(WidthField, format.LabelWidth, before.LabelWidth);
    length(HeightField, format.LabelHeight, before.LabelHeight);
    whole(RowsField, format.Rows);
    whole(ColumnsField, format.Columns);
    length(ColumnGapField, format.ColumnGap, before.ColumnGap);
    length(RowGapField, format.RowGap, before.RowGap);
}

TemplateValues templateFromFields(const FormatFieldTexts &fields, bool inches, bool millimetres,
                                  qint16 cropMarks)
{
    const double factor = unitFactor(inches);
    const auto n = [&](int field) { return leadingNumber(fields[field]); };
    TemplateValues v;
    v.UnitInches = inches;
    v.UnitMillimetres = millimetres;
    v.LeftMargin = factor * n(LeftMarginField);
    v.TopMargin = factor * n(TopMarginField);
    v.LabelWidth = factor * n(WidthField);
    v.LabelHeight = factor * n(HeightField);
    // Counts are not lengths, so the factor is left out.
    v.Rows = n(RowsField);
    v.Columns = n(ColumnsField);
    v.CropMarks = cropMarks;
    v.ColumnGap = factor * n(ColumnGapField);
    v.RowGap = factor * n(RowGapField);
    return v;
}

TemplateFill templateOptions(const QStringList &lines)
{
    TemplateFill fill;
    fill.inches = readFlag(lines.value(0));
    fill.millimetres = readFlag(lines.value(1));
    if (auto marks = strictNumber(lines.value(8)))
        if (auto w = toInt16(*marks))
            fill.cropMarks = *w;
    return fill;
}

FormatFieldTexts templateFields(const QStringList &lines, bool inches, const QLocale &locale)
{
    const double factor = unitFactor(inches);
    const auto length = [&](int line) {
        return formatFieldLength(leadingNumber(lines.value(line - 1)) / factor, locale);
    };
    const auto count = [&](int line) { return formatDouble(leadingNumber(lines.value(line - 1))); };
    // Line numbers count from 1, and 9 is passed over because the crop marks go through
    // templateOptions().
    return {length(3), length(4), length(5), length(6), count(7), count(8), length(10), length(11)};
}

} // namespace vx
