// Reading an import file into grid rows and writing grid rows back.
#include "merge/mergefile.h"

#include "common/inputfile.h"
#include "common/textcodec.h"
#include "common/textfile.h"
#include "merge/importrecords.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>

namespace vx {

namespace {

// Text becomes grid rows by cutting it after each quote that a CR follows and splitting each piece
// at quote-comma; what remains after the last cut goes through the import record reader. Writing
// puts quotes around each field and escapes none inside it. fieldFault therefore looks for field
// text that reading would take for a separator or a record's end, and firstUnkeptField applies it
// to a whole grid. writeMergeFile does not run that check, so a caller who wants the warning asks
// for it before writing.
const QLatin1String QuoteComma("\",");

// Splits one record as the editor does: the first character is taken for the opening
// quote, and each field ends at the next quote-comma.
MergeRow splitRecord(QStringView record, int *fieldCount)
{
    MergeRow row;
    // The added comma lets the last field end at a quote-comma like the others: "a","b" becomes
    // a","b", and gives a from position 0 and b from position 4.
    const QString body = record.mid(1).toString() + u',';
    qsizetype p = 0;
    int count = 0;
    while (p < body.size()) {
        const qsizetype end = body.indexOf(QuoteComma, p);
        QString field;
        // A record that is a lone quote comes here: the body is just the added comma, which gives
        // one empty field.
        if (end < 0) {
            field = body.mid(p, body.size() - 1 - p); // without the comma added above
            p = body.size();
        } else {
            field = body.mid(p, end - p);
            p = end + 3; // past the quote, the comma and the next opening quote
        }
        if (count < MergeFields)
            row[count] = field;
        // Counts on past the ninth field, so that noteLongRecord can report the record's full
        // number.
        ++count;
    }
    *fieldCount = count;
    return row;
}

bool onlyLineEnds(QStringView text)
{
    for (QChar c : text)
        if (c != u'\r' && c != u'\n')
            return false;
    return true;
}

void noteLongRecord(MergeFileContents &contents, int fields)
{
    // The row must be appended before this is called, as the list's size then serves as its number
    // from 1. A row number already set keeps later long records out.
    if (fields > MergeFields && contents.longRecordRow == 0) {
        contents.longRecordRow = int(contents.rows.size());
        contents.longRecordFields = fields;
    }
}

// Text after the last record end that is more than line ends: a file from another program
// whose last records are not quoted. They are read as the print job reads them, so the
// grid shows what would be printed.
void appendImportRecords(MergeFileContents &contents, const QString &text)
{
    // The mark makes the reader take the bytes as UTF-8; without it, letters beyond ASCII would be
    // read as Windows-1252.
    QByteArray bytes(Utf8Bom);
    bytes += text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(ImportLineEnds);
    reader.setDevice(&buffer);
    while (const std::optional<QString> record = ReadImportRecord(reader)) {
        int count = 0;
        const ImportFields fields = SplitImportRecord(*record, &count);
        MergeRow row;
        // Import fields count from 1 and grid columns from 0, so fields 1 to 9 land in columns 0
        // to 8.
        std::copy_n(fields.begin() + 1, MergeFields, row.begin());
        contents.rows.append(row);
        noteLongRecord(contents, count);
    }
}

} // namespace

MergeFileContents parseMergeText(const QString &text)
{
    MergeFileContents contents;
    qsizetype pos = 0;
    for (;;) {
        // Text whose lines end in LF alone has no such pair, so all of it is left for the code
        // after the loop.
        const qsizetype close = text.indexOf(QLatin1String("\"\r"), pos);
        if (close < 0)
            break;
        int count = 0;
        contents.rows.append(splitRecord(QStringView(text).mid(pos, close + 1 - pos), &count));
        noteLongRecord(contents, count);
        // With "a" CR LF "b" CR LF the quotes are found at 2 and 7, and pos goes to 5 and then 10,
        // the end. It may pass the end when the text stops at the CR, hence the >= below.
        pos = close + 3; // past the quote, the CR and the LF
    }
    if (pos >= text.size())
        return contents;
    const QStringView rest = QStringView(text).mid(pos);
    if (onlyLineEnds(rest))
        contents.rows.resize(contents.rows.size() + (rest.size() + 1) / 2);
    else
        appendImportRecords(contents, rest.toString());
    return contents;
}

Result<MergeFileContents> readMergeFile(const QString &path)
{
    QFile file(path);
    if (Result<void> opened = openInput(file); !opened)
        return opened.error();
    const Result<QByteArray> bytes = readBounded(file, MaxMergeFileBytes);
    if (!bytes)
        return bytes.error();
    return parseMergeText(decodeFileText(*bytes));
}

QStringList mergeFileLines(const QList<MergeRow> &rows)
{
    QStringList lines;
    for (const MergeRow &row : rows) {
        // An empty row between two filled ones is therefore gone when the file is read back.
        if (std::all_of(row.begin(), row.end(), [](const QString &f) { return f.isEmpty(); }))
            continue;
        QString line;
        for (int i = 0; i < MergeFields; ++i) {
            if (i > 0)
                line += u',';
            line += u'"' + row[i] + u'"';
        }
        lines.append(line);
    }
    return lines;
}

Result<void> writeMergeFile(const QString &path, const QList<MergeRow> &rows)
{
    return writeTextLines(path, mergeFileLines(rows));
}

FieldFault fieldFault(const QString &text)
{
    if (text.contains(QuoteComma))
        return FieldFault::QuoteComma;
    // A quote that ends the whole field is no fault here: the closing quote comes after it, and
    // parseMergeText splits at that one.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'"' && (text[i + 1] == u'\r' || text[i + 1] == u'\n'))
            return FieldFault::QuoteLineEnd;
    // The file would hold the opening quote directly followed by the break. parseMergeText would
    // cut the record there at a CR, and ReadImportRecord at either kind.
    if (text.startsWith(u'\r') || text.startsWith(u'\n'))
        return FieldFault::LeadingLineBreak;
    // The pairs cover CR LF, LF and CR used alone as well as mixed line ends.
    for (const char *empty : {"\r\n\r\n", "\n\n", "\r\r", "\n\r"})
        if (text.contains(QLatin1String(empty)))
            return FieldFault::EmptyLine;
    return FieldFault::None;
}

std::optional<UnkeptField> firstUnkeptField(const QList<MergeRow> &rows)
{
    // The row number counts empty rows too, so it matches the row in the grid.
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (int f = 0; f < MergeFields; ++f)
            if (const FieldFault fault = fieldFault(rows[r][f]); fault != FieldFault::None)
                return UnkeptField{int(r + 1), f + 1, fault};
    return std::nullopt;
}

QString unkeptFieldQuestion(const UnkeptField &field)
{
    QString what;
    switch (field.fault) {
    case FieldFault::QuoteComma:
        what = QStringLiteral("a double quote followed by a comma");
        break;
    case FieldFault::QuoteLineEnd:
        what = QStringLiteral("a double quote at the end of a line");
        break;
    case FieldFault::LeadingLineBreak:
        what = QStringLiteral("a hard return at its start");
        break;
    case FieldFault::EmptyLine:
        what = QStringLiteral("an empty line");
        break;
    case FieldFault::None:
        break;
    }
    // Each arg fills the lowest marker left, so the order of the calls is field, row, reason.
    return QStringLiteral("Field %1 of row %2 holds %3, which the file cannot keep: the field "
                          "would come back split or cut when the file is read.\n\nSave anyway?")
        .arg(field.field)
        .arg(field.row)
        .arg(what);
}

} // namespace vx
