// The eleven standard sheet formats of the Formats menu.
#include "format/standardformats.h"

namespace vx {
namespace {

// Keeps a fixed table of sheet layouts, in twips, and moves between a table row and a SheetFormat
// record in both directions. applyTo copies a row into a record and matches compares a record with
// a row; both leave the gaps out when setsGaps is false, so a record matches the row just applied
// to it. The two lookups walk the table in order and return a pointer into it, which stays valid
// because the table is static.
const StandardFormat Formats[] = {
    {"&Business Cards (2'' x 3½'')", 1080, 720, 5040, 2880, 5, 2, true, 0, 0, false,
     "Form Editor (Business Cards 2'' x 3½'', 2 c, 5 r)", 31, false, QPageSize::Letter},
    {"&Post Cards (3 ½'' x 6'')", 1800, 720, 8640, 5040, 3, 1, true, 0, 0, false,
     "Form Editor (Post Cards 3½'' x 6'', 1 column, 3 r) ", 31, false, QPageSize::Letter},
    {"&Very Small Labels (½\" x 1¾\")", 400, 720, 2520, 720, 20, 4, true, 453, 0, false,
     "Form Editor (Very Small Labels ½'' x 1¾'',  4 c, 20 r) ", 31, false, QPageSize::Letter},
    {"&Small Labels (1'' x 2 5/8'')", 360, 720, 3780, 1440, 10, 3, true, 240, 0, false,
     "Form Editor (Small Labels 1'' x 2 5/8'',  3 c, 10 r) ", 31, false, QPageSize::Letter},
    {"&Medium Labels (1 1/3'' x 4'')", 360, 1200, 5760, 1920, 7, 2, true, 180, 0, false,
     "Form Editor (Medium Labels 1 1/3'' x 4'',  2 c, 7 r) ", 31, false, QPageSize::Letter},
    {"&Large Labels (2'' x 4'')", 360, 720, 5760, 2880, 5, 2, true, 180, 0, false,
     "Form Editor (Large Labels 2'' x 4'',  2 c, 5 r) ", 31, false, QPageSize::Letter},
    {"&Diskette Face Labels (2'' x 2 2/3'' )", 360, 720, 3840, 2880, 5, 3, true, 144, 0, false,
     "Form Editor (3.5 '' Diskette, 3 c, 5 r) ", 31, false, QPageSize::Letter},
    {"A&4 (297 mm x 210 mm)", 360, 360, 11376, 16387, 1, 1, false, 0, 0, true,
     "Form Editor  (A4 Letter Size 297 mm x 210 mm) ", 31, true, QPageSize::A4},
    {"Le&tter (11\" x 8½\")", 360, 360, 11520, 15120, 1, 1, false, 0, 0, false,
     "Form Editor (Letter Size 11'' x 8½'')", 31, false, QPageSize::Letter},
    {"Le&gal (14\" x 8½\")", 360, 360, 11520, 19440, 1, 1, false, 0, 0, false,
     "Form Editor (Legal Letter 14'' x 8½'')", 31, false, QPageSize::Legal},
    {"&Executive (10½\" x 7¼\")", 360, 360, 9720, 14400, 1, 1, false, 0, 0, false,
     "Form Editor (Executive Letter 10½'' x 7¼'')", 30, false, QPageSize::ExecutiveStandard},
};

} // namespace

// The blanks are kept as a count and added here. A blank that ends the literal itself comes on
// top: the Post Cards caption ends in 1 + 31 = 32 blanks.
QString StandardFormat::captionText() const
{
    return QString::fromUtf8(editorCaption) + QString(trailingBlanks, u' ');
}

void StandardFormat::applyTo(SheetFormat &format) const
{
    format.LeftMargin = LeftMargin;
    format.TopMargin = TopMargin;
    format.LabelWidth = LabelWidth;
    format.LabelHeight = LabelHeight;
    format.Rows = Rows;
    format.Columns = Columns;
    // A row that sets no gaps holds 0 in both gap columns; writing those would wipe the gaps
    // already in the record.
    if (setsGaps) {
        format.ColumnGap = ColumnGap;
        format.RowGap = RowGap;
    }
    // Both flags are written, so one is on and the other off whatever the record held before.
    format.UnitInches = !metric;
    format.UnitMillimetres = metric;
}

// Exact comparison of floats works here because the table holds whole twips, which a float stores
// exactly. A length that is off by a fraction of a twip makes the sheet a private one.
bool StandardFormat::matches(const SheetFormat &f) const
{
    return f.LeftMargin == LeftMargin && f.TopMargin == TopMargin && f.LabelWidth == LabelWidth
        && f.LabelHeight == LabelHeight && f.Rows == Rows && f.Columns == Columns
        && (!setsGaps || (f.ColumnGap == ColumnGap && f.RowGap == RowGap));
}

std::span<const StandardFormat> standardFormats() { return Formats; }

// The text is compared with the raw caption, ampersand and case included: "Le&t" finds Letter,
// "Let" finds nothing. An empty text matches the first entry.
const StandardFormat *standardFormatNamed(QStringView captionStart)
{
    for (const StandardFormat &f : Formats)
        if (f.menuText().startsWith(captionStart))
            return &f;
    return nullptr;
}

const StandardFormat *standardFormatOf(const SheetFormat &format)
{
    for (const StandardFormat &f : Formats)
        if (f.matches(format))
            return &f;
    return nullptr;
}

} // namespace vx
