// The print job's messages.
#include "print/printjob.h"

#include "merge/captionforms.h"

#include <QDir>
#include <QFileInfo>

namespace vx {

namespace {

QString sideName(BorderCut::Side side)
{
    switch (side) {
    case BorderCut::Left: return QStringLiteral("left");
    case BorderCut::Top: return QStringLiteral("top");
    case BorderCut::Right: return QStringLiteral("right");
    case BorderCut::Bottom: return QStringLiteral("bottom");
    }
    return {};
}

} // namespace

QString PrintJob::borderWarning(const QList<BorderCut> &cuts, bool millimetres)
{
    QStringList parts;
    for (const BorderCut &cut : cuts) {
        parts << QStringLiteral("%1 (%2 twips) at the %3")
                     .arg(lengthText(cut.twips, millimetres))
                     .arg(cut.twips)
                     .arg(sideName(cut.side));
    }
    QString list = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i)
        list += (i + 1 == parts.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + parts[i];
    return QStringLiteral("Warning! The printer cannot print near the paper's edge: %1 of the "
                          "labels will be missing.  OK to proceed?")
        .arg(list);
}

QString PrintJob::impossibleSheetMessage(const SheetFormat &f)
{
    auto length = [&f](float twips) { return lengthText(twips, f.UnitMillimetres); };
    if (f.LabelWidth <= 0 || f.LabelHeight <= 0)
        return QStringLiteral("Cannot print: the sheet format's labels are %1 wide and %2 "
                              "high.  A label needs a width and a height above 0.")
            .arg(length(f.LabelWidth), length(f.LabelHeight));
    return QStringLiteral("Cannot print: the sheet format has %1 rows and %2 columns, %3 "
                          "labels on a sheet.  A sheet holds at most %4 labels.")
        .arg(f.Rows)
        .arg(f.Columns)
        .arg(qint64(f.Rows) * f.Columns)
        .arg(MaxLabelsPerSheet);
}

QString PrintJob::importUnreadableMessage(const QString &path, const QString &reason)
{
    if (!QFileInfo::exists(path))
        return path + importNotFoundSuffix();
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

QString PrintJob::missingPicturesWarning(const QList<qint64> &records, const QString &first)
{
    constexpr qsizetype Named = 10;
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(records.size(), Named); ++i)
        numbers << QString::number(records[i]);
    QString list = numbers.size() == 1 ? QStringLiteral("record ") + numbers.first()
                                       : QStringLiteral("records ") + numbers.join(u", ");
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
    return QStringLiteral("Printed %1 sheets, the most one job prints; records %2 to %3 of the "
                          "import file were not printed.")
        .arg(MostSheets)
        .arg(first)
        .arg(last);
}

QString PrintJob::nothingPrintedMessage(bool importEnded)
{
    return importEnded ? QStringLiteral("Nothing was printed: the import file holds no record "
                                        "to print.")
                       : QStringLiteral("Nothing was printed: the starting label lies beyond "
                                        "the last label of the sheet.");
}

} // namespace vx
