// Form templates: sheet formats kept in small text files, and the start-up format.
#include "format/formtemplate.h"

#include "common/numbers.h"
#include "common/textfile.h"

namespace vx {

// Moves sheet formats between small text files, one value to a line, and SheetFormat. The start-up
// reader is lenient: once the file is open it takes eight values, whatever the lines hold.
// Templates are read in two steps, readTemplateLines() checking the size and line count and
// applyTemplateLines() then relying on them. Writing goes through templateLines(), whose order
// must match what applyTemplateLines() and the window's template functions read.
bool readStartupFormat(const QString &path, SheetFormat &format)
{
    LineReader reader;
    reader.setByteLimit(MaxTemplateBytes);
    if (!reader.open(path))
        return false;
    // Eight values are read one after another into the same buffer, which keeps the last
    // line read once the file has ended.
    QString buffer;
    // Each call moves one line on, so the calls below must stay in file order. In a file of six
    // lines, the sixth, the label height, is read again for rows and columns.
    auto next = [&]() -> const QString & {
        if (auto line = reader.readLine())
            buffer = *line;
        return buffer;
    };
    // The line is used up even when it is not a flag, so the values after it stay in step.
    if (auto f = readFlag(next()))
        format.UnitInches = *f;
    if (auto f = readFlag(next()))
        format.UnitMillimetres = *f;
    format.LeftMargin = float(leadingNumber(next()));
    format.TopMargin = float(leadingNumber(next()));
    format.LabelWidth = float(leadingNumber(next()));
    format.LabelHeight = float(leadingNumber(next()));
    if (auto rows = toInt16(leadingNumber(next())))
        format.Rows = *rows;
    if (auto columns = toInt16(leadingNumber(next())))
        format.Columns = *columns;
    return true;
}

void applyFallbackFormat(SheetFormat &format, double surfaceWidth, double surfaceHeight)
{
    format.LeftMargin = 720;
    format.TopMargin = 720;
    // Units and gaps are left as they are. A surface 6000 twips wide gives a label of 5880.
    format.LabelWidth = float(surfaceWidth - 120);
    format.LabelHeight = float(surfaceHeight - 120);
    format.Rows = 1;
    format.Columns = 1;
}

Result<QStringList> readTemplateLines(const QString &path)
{
    LineReader reader;
    reader.setByteLimit(MaxTemplateBytes);
    if (const Result<void> opened = reader.open(path); !opened)
        return Error{opened.error().kind,
                     QStringLiteral("The form template %1 cannot be opened.\n%2")
                         .arg(path, opened.error().message),
                     0};
    QStringList lines;
    while (auto line = reader.readLine())
        lines.append(*line);
    // Tested before the line count, so a file over the limit is reported as too large even if
    // fewer than eleven lines were read.
    if (reader.cut())
        return Error{Error::Kind::Read,
                     QStringLiteral("The form template %1 cannot be opened.\nit is larger "
                                    "than 64 KB")
                         .arg(path),
                     0};
    // Lines after the eleventh are accepted. The number given last in the error is the first line
    // missing: 5 for a file of four lines.
    if (lines.size() < TemplateLineCount)
        return Error{Error::Kind::Format,
                     QStringLiteral("%1 is not a form template: it holds %2 of the eleven lines "
                                    "a template needs.")
                         .arg(path)
                         .arg(lines.size()),
                     int(lines.size()) + 1};
    return lines;
}

void applyTemplateLines(const QStringList &lines, SheetFormat &format, qint16 &printCropMarks)
{
    // at() requires the line to exist, so the list must have passed readTemplateLines(). A line
    // that is not a number as a whole leaves its field unchanged.
    const auto length = [&](int line, float &field) {
        if (auto v = strictNumber(lines.at(line - 1)))
            field = float(*v);
    };
    const auto whole = [&](int line, qint16 &field) {
        if (auto v = strictNumber(lines.at(line - 1)))
            if (auto w = toInt16(*v))
                field = *w;
    };
    if (auto f = readFlag(lines.at(0)))
        format.UnitInches = *f;
    if (auto f = readFlag(lines.at(1)))
        format.UnitMillimetres = *f;
    length(3, format.LeftMargin);
    length(4, format.TopMargin);
    length(5, format.LabelWidth);
    length(6, format.LabelHeight);
    whole(7, format.Rows);
    whole(8, format.Columns);
    // Unlike the other numbers, the crop marks are taken from a leading number, so the whole line
    // need not be one.
    if (auto marks = toInt16(leadingNumber(lines.at(8))))
        printCropMarks = *marks;
    length(10, format.ColumnGap);
    length(11, format.RowGap);
}

QStringList templateLines(const TemplateValues &v)
{
    // Eleven lines in the order applyTemplateLines() reads them, with the crop marks ninth,
    // between the columns and the gaps.
    return {formatFlag(v.UnitInches),  formatFlag(v.UnitMillimetres), formatDouble(v.LeftMargin),
            formatDouble(v.TopMargin), formatDouble(v.LabelWidth),    formatDouble(v.LabelHeight),
            formatDouble(v.Rows),      formatDouble(v.Columns),       QString::number(v.CropMarks),
            formatDouble(v.ColumnGap), formatDouble(v.RowGap)};
}

Result<void> writeFormTemplate(const QString &path, const TemplateValues &values)
{
    return writeTextLines(path, templateLines(values));
}

} // namespace vx
