// The eleven standard sheet formats of the Formats menu.
#pragma once

#include "format/sheetformat.h"

#include <QPageSize>
#include <QString>
#include <span>

namespace vx {

struct StandardFormat
{
    const char *menuCaption;   // UTF-8
    float LeftMargin, TopMargin, LabelWidth, LabelHeight;
    qint16 Rows, Columns;
    bool setsGaps;             // the single-sheet formats keep the gaps they find
    float ColumnGap, RowGap;
    bool metric;               // millimetres instead of inches
    const char *editorCaption; // UTF-8, without its trailing blanks
    int trailingBlanks;
    bool separatorBefore;      // a menu separator stands before this entry
    QPageSize::PageSizeId paper; // the sheets it is printed on

    QString menuText() const { return QString::fromUtf8(menuCaption); }
    // The Form Editor's caption after applying the format, trailing blanks included.
    QString captionText() const;
    // Writes the format's values into the record; objects and crop marks are not touched.
    void applyTo(SheetFormat &format) const;
    // Whether the record holds this format's sheet: margins, card, rows, columns and the
    // gaps it sets (units and crop marks aside).
    bool matches(const SheetFormat &format) const;
};

std::span<const StandardFormat> standardFormats();
// The standard format whose menu caption starts with the text; null when none does.
const StandardFormat *standardFormatNamed(QStringView captionStart);
// The standard format whose sheet the record holds; null for a private one.
const StandardFormat *standardFormatOf(const SheetFormat &format);

} // namespace vx
