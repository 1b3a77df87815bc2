// The print job's messages.
#include "print/printjob.h"

#include "format/rollfeed.h"
#include "merge/captionforms.h"
#include "merge/numbering.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace vx {

namespace {

// Words the print job's warnings, questions and refusals. The functions get numbers and names that
// were already found and return a text; they show nothing and keep no state, and one of them looks
// at the disk, to tell a missing import file from an unreadable one. Messages that differ in a few
// words share a helper, and lengths go through lengthText so that they follow the format's unit.
// Texts ending in a question expect the caller to ask it.
QString sideName(BorderCut::Side side)
{
    switch (side) {
    case BorderCut::Left: return QStringLiteral("left");
    case BorderCut::Top: return QStringLiteral("top");
    case BorderCut::Right: return QStringLiteral("right");
    case BorderCut::Bottom: return QStringLiteral("bottom");
    }
    // Reached only by a value the switch does not name. Without a default case, compilers that
    // check enum switches can point out a side added later.
    return {};
}

} // namespace

QString PrintJob::borderWarning(const QList<BorderCut> &cuts, bool millimetres)
{
    QStringList parts;
    for (const BorderCut &cut : cuts) {
        // Each part reads as length, twips and side; the chained calls fill %1, %2 and %3 in that
        // order, as each takes the lowest marker left.
        parts << QStringLiteral("%1 (%2 twips) at the %3")
                     .arg(lengthText(cut.twips, millimetres))
                     .arg(cut.twips)
                     .arg(sideName(cut.side));
    }
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    QString list = parts.value(0);
    // The last part is joined with "and", the others with a comma. Of three parts, i = 1 gives ",
    // " and i = 2 gives " and ": "a, b and c".
    for (qsizetype i = 1; i < parts.size(); ++i)
        list += (i + 1 == parts.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + parts[i];
    return QStringLiteral("Warning! The printer cannot print near the paper's edge: %1 of the "
                          "labels will be missing.  OK to proceed?")
        .arg(list);
}

namespace {

QString fitWarning(const char *direction, const char *edge, double overhang, bool millimetres)
{
    // Rounded up, so that an overhang of 0.3 twips is reported as 1 and not as 0. The length is
    // worked out from the same rounded number, so the two amounts agree.
    const auto twips = qint64(std::ceil(overhang));
    return QStringLiteral("Warning! Labels may not fit on page (%1).  The labels run %2 (%3 "
                          "twips) past the paper's %4 edge.  OK to proceed?")
        .arg(QLatin1String(direction), lengthText(float(twips), millimetres))
        .arg(twips)
        .arg(QLatin1String(edge));
}

} // namespace

QString PrintJob::verticalFitWarning(double overhang, bool millimetres)
{
    return fitWarning("vertical", "bottom", overhang, millimetres);
}

QString PrintJob::horizontalFitWarning(double overhang, bool millimetres)
{
    return fitWarning("horizontal", "right", overhang, millimetres);
}

QString PrintJob::impossibleSheetMessage(const SheetFormat &f)
{
    auto length = [&f](float twips) { return lengthText(twips, f.UnitMillimetres); };
    // The size is tested first, so a format with both a bad size and a bad count is reported for
    // its size. Anything else is taken to be a matter of rows and columns.
    if (f.LabelWidth <= 0 || f.LabelHeight <= 0)
        return QStringLiteral("Cannot print: the sheet format's labels are %1 wide and %2 "
                              "high.  A label needs a width and a height above 0.")
            .arg(length(f.LabelWidth), length(f.LabelHeight));
    // The cast stands before the multiplication, so the product is taken in 64 bits; a 32-bit one
    // would overflow above 2,147,483,647.
    return QStringLiteral("Cannot print: the sheet format has %1 rows and %2 columns, %3 "
                          "labels on a sheet.  A sheet holds at most %4 labels.")
        .arg(f.Rows)
        .arg(f.Columns)
        .arg(qint64(f.Rows) * f.Columns)
        .arg(MaxLabelsPerSheet);
}

QString PrintJob::importUnreadableMessage(const QString &path, const QString &reason)
{
    // Looked up when the message is made, so a file that vanished after the failed reading is also
    // reported as not found. The suffix brings its own leading space.
    if (!QFileInfo::exists(path))
        return path + importNotFoundSuffix();
    // The pattern adds the full stop, so the reason should come without one.
    return QStringLiteral("Cannot read the import file \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString PrintJob::textCutWarning()
{
    return QStringLiteral("A label's text is longer than %1 characters; it was cut there.")
        .arg(MaxExpandedText);
}

QString PrintJob::codeRefusedWarning(const QString &what)
{
    return QStringLiteral("A bar code cannot encode its data, so its box prints empty: %1. "
                          "Check Data lists every such record.")
        .arg(what);
}

QString PrintJob::missingFieldsWarning(const QStringList &fields, const QString &path,
                                       const QStringList &names, bool ask)
{
    // Picks the singular or plural sentence; both use the same three markers, so one arg call
    // serves either.
    const bool one = fields.size() == 1;
    // No names means that the file has no header line, which is said in place of an empty list.
    const QString columns = names.isEmpty()
        ? QStringLiteral("it has no header line naming its columns")
        : QStringLiteral("its columns are ") + names.join(QStringLiteral(", "));
    // The three texts go in with a single arg call, which replaces all markers in one pass: a
    // field or file name that itself holds "%2" is printed as it stands.
    const QString text =
        (one ? QStringLiteral("The form's field %1 names a column that %2 does not have (%3): "
                              "it prints as it stands on every label.")
             : QStringLiteral("The form's fields %1 name columns that %2 does not have (%3): "
                              "they print as they stand on every label."))
            .arg(fields.join(QStringLiteral(", ")), QFileInfo(path).fileName(), columns);
    // Without a question the job has already been refused, so the text names the option that
    // overrides it.
    return text + (ask ? QStringLiteral("  OK to print anyway?")
                       : QStringLiteral("  Nothing was printed (--force prints anyway)."));
}

QString PrintJob::headerChoiceNotice(const QString &path, const QStringList &firstLine)
{
    return QStringLiteral("The first line of %1 (%2) may name its columns or be a record: it was "
                          "printed as a record. Choose the Header Line in Print Control (on the "
                          "command line --header or --no-header) to decide.")
        .arg(QFileInfo(path).fileName(), firstLine.join(QStringLiteral(", ")));
}

namespace {
// "records 3, 7 and 2 more" and the caption as one short line, for the two text warnings.
QString textWarning(const QString &pattern, const QString &caption, const QList<qint64> &first,
                    qint64 count, bool records)
{
    QStringList numbers;
    for (qint64 n : first)
        numbers.append(QString::number(n));
    QString list = numbers.join(QStringLiteral(", "));
    // count is the total and first only a sample of it: 3 and 7 out of 9 give "3, 7 and 7 more".
    if (count > first.size())
        list += QStringLiteral(" and %1 more").arg(count - first.size());
    QString shown = caption;
    // Line breaks become " / " to keep the caption on one line. This comes before the length test,
    // since each replacement makes the text one character longer.
    shown.replace(QLatin1String("\r\n"), QLatin1String(" / "));
    // 39 characters and the ellipsis make 40, the longest caption shown whole.
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    // A pattern needs %1 for the caption, %2 for the noun and %3 for the numbers. The noun follows
    // the total, not the number of records listed. One arg call fills all three, so a "%2" within
    // the caption is left alone.
    return pattern.arg(shown,
                       records ? (count == 1 ? QStringLiteral("record") : QStringLiteral("records"))
                               : (count == 1 ? QStringLiteral("label") : QStringLiteral("labels")),
                       list);
}
} // namespace

QString PrintJob::wideTextWarning(const QString &caption, const QList<qint64> &first,
                                  qint64 count, bool records)
{
    return textWarning(QStringLiteral("The text \"%1\" is wider than its label on %2 %3: it "
                                      "runs into the next label. Check Data lists every such "
                                      "record."),
                       caption, first, count, records);
}

QString PrintJob::cutTextWarning(const QString &caption, const QList<qint64> &first,
                                 qint64 count, bool records)
{
    return textWarning(QStringLiteral("The text \"%1\" does not fit its box even at its "
                                      "smallest size on %2 %3: it was cut with an ellipsis. "
                                      "Check Data lists every such record."),
                       caption, first, count, records);
}

QString PrintJob::numberingWrapWarning(const QString &what, const QString &start, int sheet,
                                       int position)
{
    // The sentence stays open until the last line adds the full stop, so that the place can be put
    // in between.
    QString text = QStringLiteral("Serial numbers repeat: the %1 numbered from %2")
                       .arg(what, wrappingDescription(start));
    // Sheets count from 1; with 0 there is no place to name, and it is left out.
    if (sheet > 0)
        text += QStringLiteral(" (sheet %1, position %2)").arg(sheet).arg(position);
    return text + QStringLiteral(". Start it with more digits to keep every number apart.");
}

QString PrintJob::missingPicturesWarning(const QList<qint64> &records, const QString &first)
{
    // At most ten records are named, to keep the message short. The type is qsizetype because
    // std::min needs both its arguments to be of one type.
    constexpr qsizetype Named = 10;
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(records.size(), Named); ++i)
        numbers << QString::number(records[i]);
    // An empty list would give "records " with no number behind it, so callers need at least one
    // record.
    QString list = numbers.size() == 1 ? QStringLiteral("record ") + numbers.first()
                                       : QStringLiteral("records ") + numbers.join(u", ");
    // With 13 records the first ten are named, followed by "and 3 more".
    if (records.size() > Named)
        list += QStringLiteral(" and %1 more").arg(records.size() - Named);
    return QStringLiteral("A picture field names a picture that cannot be found or read, so "
                          "its box prints empty: %1 (the first is \"%2\"). A picture named "
                          "without its folder is looked for in the data file's folder, then "
                          "in the form's.")
        .arg(list, first);
}

QString PrintJob::sheetLimitMessage(qint64 first, qint64 last)
{
    // The sheet count is the limit itself, not a counted number, so this fits only a job that
    // reached MostSheets.
    return QStringLiteral("Printed %1 sheets, the most one job prints; records %2 to %3 of the "
                          "import file were not printed.")
        .arg(MostSheets)
        .arg(first)
        .arg(last);
}

QString PrintJob::nothingPrintedMessage(bool importEnded)
{
    // There are just two reasons: false is always worded as a starting label past the sheet's end,
    // so another cause would need a case of its own.
    return importEnded ? QStringLiteral("Nothing was printed: the import file holds no record "
                                        "to print.")
                       : QStringLiteral("Nothing was printed: the starting label lies beyond "
                                        "the last label of the sheet.");
}

QString PrintJob::tableStoppedMessage(const QString &path, qint64 records, const QString &why)
{
    // The number of records read serves as the number of the last one, as records count from 1.
    return QStringLiteral("The data file %1 could not be read to its end: %2.  The labels "
                          "printed end with record %3.")
        .arg(QDir::toNativeSeparators(path), why)
        .arg(records);
}

QString PrintJob::rollMediaWarning(const SheetFormat &format, const QString &loaded)
{
    const QSizeF fed = rollPage(format).size;
    const bool mm = format.UnitMillimetres;
    // The width loses its last three characters so that the unit stands only after the height.
    // This depends on how lengthText ends its text and must change with it. %1 and %2 occur twice,
    // and arg fills both places.
    return QStringLiteral("The printer has no labels of %1 x %2 on offer for this roll; it says "
                          "it has %3 loaded.  Print on %1 x %2 anyway?")
        .arg(lengthText(fed.width(), mm).chopped(3), lengthText(fed.height(), mm), loaded);
}

QString PrintJob::uncountedCopiesWarning(const QString &field, const QList<qint64> &records)
{
    QStringList numbers;
    for (const qint64 r : records)
        numbers.append(QString::number(r));
    // Noun and verb follow the length of the list: 4 alone gives "record 4: it printed no label",
    // 4 and 9 give "records 4, 9: they printed no label".
    return QStringLiteral("The field [%1] holds no number of labels in record%2 %3: %4 no "
                          "label.  Check Data lists every such record.")
        .arg(field.trimmed(), records.size() > 1 ? QStringLiteral("s") : QString(),
             numbers.join(QStringLiteral(", ")),
             records.size() > 1 ? QStringLiteral("they printed") : QStringLiteral("it printed"));
}

} // namespace vx
