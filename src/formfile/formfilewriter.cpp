// Writes a layout and its sheet format as a form file.
#include "formfile/formfilewriter.h"

#include "common/numbers.h"
#include "common/textfile.h"
#include "format/rollfeed.h"
#include "formfile/grouplines.h"
#include "formfile/sectionorder.h"
#include "objects/formdocument.h"

namespace vx {

namespace {

QString whole(qint32 value)
{
    // QString::number ignores the user's locale, so 1200 is written as "1200" with no group
    // separator on any system.
    return QString::number(value);
}
// Colours are written as the signed 32-bit value, so system colours come out negative.
QString colour(quint32 value)
{
    // The cast keeps all 32 bits and changes only how they read: 0x000000FF gives 255, while
    // 0x8000000F gives -2147483633.
    return QString::number(qint32(value));
}
QString length(float value)
{
    return formatSingle(value);
}

// The last header line is empty for a sheet of no groups; else it says the roll (rollfeed.h),
// then names the groups (grouplines.h).
QString lastHeaderLine(const SheetFormat &format, const QString &groups)
{
    const QString roll = rollText(format.Roll);
    // The single space goes in only when both parts are present, so a roll alone or groups alone
    // carry no stray blank.
    return roll.isEmpty() ? groups : groups.isEmpty() ? roll : roll + u' ' + groups;
}

void addHeader(QStringList &lines, const SheetFormat &format, const QString &groups)
{
    // These are exactly the 13 lines ReadFormFile expects, in its order; a file that ends sooner
    // is refused. The last entry is therefore appended even when it is an empty string.
    lines << QStringLiteral("FORMAT2") << formatFlag(format.UnitInches)
          << formatFlag(format.UnitMillimetres) << length(format.LeftMargin)
          << length(format.TopMargin) << length(format.LabelWidth) << length(format.LabelHeight)
          << whole(format.Rows) << whole(format.Columns) << length(format.ColumnGap)
          << length(format.RowGap) << whole(format.CropMarks) << lastHeaderLine(format, groups);
}

void addImage(QStringList &lines, qint16 index, const ImageObject &image)
{
    // The values carry no names, so a reader can tell them apart only by position. Tag goes out
    // twice, before Left and after Height, and both lines must stay to keep DragMode in its place.
    lines << QStringLiteral("*GRAPHICS*") << whole(index) << image.Tag << length(image.Left)
          << length(image.Top) << length(image.Width) << length(image.Height) << image.Tag
          << whole(image.DragMode);
}

void addShape(QStringList &lines, qint16 index, const ShapeObject &shape)
{
    lines << QStringLiteral("*SHAPE*") << whole(index) << whole(shape.FillStyle)
          << whole(shape.BorderStyle) << colour(shape.FillColor) << colour(shape.BorderColor)
          << whole(shape.BorderWidth) << length(shape.Left) << length(shape.Top)
          << length(shape.Width) << length(shape.Height) << whole(shape.Shape) << shape.Tag;
}

void addLine(QStringList &lines, qint16 index, const LineObject &line)
{
    // A line is stored by its two end points, not by a corner and a size, and its section has no
    // Tag.
    lines << QStringLiteral("*LINE*") << whole(index) << whole(line.BorderStyle)
          << colour(line.BorderColor) << whole(line.BorderWidth) << length(line.X1)
          << length(line.Y1) << length(line.X2) << length(line.Y2);
}

void addText(QStringList &lines, qint16 index, const TextLabel &text)
{
    // The number of caption lines is not written; the "*PROPERTIES*" line ends them. "A\r\nB"
    // gives the lines A and B, then the marker.
    lines << QStringLiteral("*TEXT*") << whole(index);
    // One file line per caption line; an empty caption still gives one line.
    lines << text.Caption.split(QStringLiteral("\r\n"));
    // FontSize stands on both sides of FontName. The blank line after FontItalic holds the place
    // where addRotated writes the angle.
    lines << QStringLiteral("*PROPERTIES*") << length(text.FontSize) << text.FontName
          << length(text.FontSize) << formatFlag(text.FontBold) << formatFlag(text.FontUnderline)
          << formatFlag(text.FontItalic) << QString() << colour(text.ForeColor)
          << whole(text.BorderStyle) << length(text.Left) << length(text.Top) << length(text.Width)
          << length(text.Height) << formatFlag(text.AutoSize) << whole(text.BackStyle)
          << colour(text.BackColor) << whole(text.Alignment) << text.LinkItem << text.Tag
          << whole(text.DragMode);
}

void addRotated(QStringList &lines, qint16 index, const RotatedTextObject &rotated)
{
    // The text, font, angle and colours come from the inner Control; position, size, Tag and
    // DragMode come from the object around it.
    const RotatedTextComponent &c = rotated.Control;
    lines << QStringLiteral("*ROTATE*") << whole(index) << c.Caption
          << QStringLiteral("*PROPERTIES*") << length(c.FontSize) << c.FontName
          << length(c.FontSize) << formatFlag(c.FontBold) << formatFlag(c.FontUnderline)
          << formatFlag(c.FontItalic) << whole(c.Angle) << colour(c.ForeColor)
          << length(rotated.Left) << length(rotated.Top) << length(rotated.Width)
          << length(rotated.Height) << whole(c.Property8) << colour(c.BackColor) << rotated.Tag
          << whole(rotated.DragMode);
}

} // namespace

QStringList formFileLines(const FormDocument &document)
{
    QStringList lines;
    // The order is worked out before the header because the group line stands in the header, yet
    // depends on how the objects below it are numbered. Both use this one result, so they agree.
    const SectionOrder order = sectionOrder(document);
    addHeader(lines, document.CurrentFormat(), groupLine(document, order.written));
    for (const ObjectRef &ref : order.sections) {
        // The file gets the written index, while ref.index still finds the object in the document;
        // the two must not be swapped.
        const qint16 i = order.writtenIndex(ref);
        switch (ref.set) {
        case ObjectSet::Graphicsbox:
            addImage(lines, i, *document.Graphicsbox().at(ref.index));
            break;
        case ObjectSet::Shapebox:
            addShape(lines, i, *document.Shapebox().at(ref.index));
            break;
        case ObjectSet::Linebox:
            addLine(lines, i, *document.Linebox().at(ref.index));
            break;
        case ObjectSet::Textbox:
            addText(lines, i, *document.Textbox().at(ref.index));
            break;
        case ObjectSet::Rotextbox:
            addRotated(lines, i, *document.Rotextbox().at(ref.index));
            break;
        }
    }
    return lines;
}

Result<void> WriteFormFile(const FormDocument &document, const QString &path)
{
    // All lines are built in memory before the file is written. The document is const here, so the
    // caller sets the file name and marks the form saved once this succeeds.
    return writeTextLines(path, formFileLines(document));
}

} // namespace vx
