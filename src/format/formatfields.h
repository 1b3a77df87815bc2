// The values of the Format Control window as text: the number style of its length fields,
// reading them back, converting between inches and millimetres, and applying them to a
// sheet format or a template.
#pragma once

#include "format/formtemplate.h"
#include "format/sheetformat.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vx {

// The eight fields in window order: left margin, top margin, width, height, rows, columns,
// column gap, row gap.
enum FormatField {
    LeftMarginField,
    TopMarginField,
    WidthField,
    HeightField,
    RowsField,
    ColumnsField,
    ColumnGapField,
    RowGapField
};
inline constexpr int FormatFieldCount = 8;
using FormatFieldTexts = std::array<QString, FormatFieldCount>;

// Rows and columns are counts; the other six fields are lengths in the window's unit.
inline bool isLengthField(int field)
{
    return field != RowsField && field != ColumnsField;
}

// Twips per unit: inches when the inch option is on, else millimetres.
inline double unitFactor(bool inches)
{
    return inches ? TwipsPerInch : TwipsPerMillimetre;
}

// The locale whose separators the fields use, grouping thousands (#,##0.00).
QLocale fieldLocale(const QLocale &locale = QLocale());

// A length in the number style: thousands grouped, two decimals or as many more as the
// value needs up to maxDecimals.
QString formatFieldLength(double value, const QLocale &locale = fieldLocale(), int maxDecimals = 2);

// The decimals a length in the unit shows at most: 4 for inches, 2 for millimetres.
inline int unitDecimals(bool inches)
{
    return inches ? 4 : 2;
}

// A field's text as a number: the whole text must be one, thousands separators allowed.
std::optional<double> fieldNumber(const QString &text, const QLocale &locale = fieldLocale());

// The fields that show the format: lengths divided by the factor of UnitInches.
FormatFieldTexts fieldsFromFormat(const SheetFormat &format, const QLocale &locale = fieldLocale());

// A unit option was turned on. Lengths that look like the other unit (judged by width and
// height against 12) are converted with 25 millimetres to the inch; a field that is not a
// number keeps its text. Returns whether the fields were converted.
bool convertFieldsToUnit(FormatFieldTexts &fields, bool toInches,
                         const QLocale &locale = fieldLocale());

// The first field that is empty, blank or not a number as a whole ("12.1.55" is as good as
// empty: applying it would quietly leave a margin at 0).
std::optional<int> firstMissingField(const FormatFieldTexts &fields,
                                     const QLocale &locale = fieldLocale());

// Applies the fields to the format: margins to 0 and rows and columns to 1 first, the units
// from the options, then every field that is a number as a whole; the crop marks are left
// alone. A length field that still shows the format's own value in its own unit keeps that
// exact value.
void applyFields(const FormatFieldTexts &fields, bool inches, bool millimetres, SheetFormat &format,
                 const QLocale &locale = fieldLocale());

// The template the window writes: the options, the leading numbers of the fields times the
// factor (an empty field gives 0) and the crop marks box.
TemplateValues templateFromFields(const FormatFieldTexts &fields, bool inches, bool millimetres,
                                  qint16 cropMarks);

// What a template's lines put into the window. The unit options are set one after the
// other from lines 1 and 2 (a line that is not a flag leaves its option alone); the caller
// sets them and takes the factor from the inch option as it then stands.
struct TemplateFill
{
    std::optional<bool> inches;
    std::optional<bool> millimetres;
    std::optional<qint16> cropMarks; // line 9 when it is a number as a whole
};
TemplateFill templateOptions(const QStringList &lines);
// Lines 3 to 8, 10 and 11 as field texts: leading numbers, lengths divided by the factor.
FormatFieldTexts templateFields(const QStringList &lines, bool inches,
                                const QLocale &locale = fieldLocale());

} // namespace vx
