// Import files as the Merge File Editor reads and writes them: records of up to nine
// fields shown as grid rows, and grid rows written back as records of quoted fields.
#pragma once

#include "common/errors.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vx {

// The fields a grid row holds; a record's further fields are not shown.
inline constexpr int MergeFields = 9;
using MergeRow = std::array<QString, MergeFields>;

struct MergeFileContents
{
    QList<MergeRow> rows;
    // The first record holding more fields than a row shows: its row (1 for the first)
    // and its number of fields; 0 when every record fits.
    int longRecordRow = 0;
    int longRecordFields = 0;
};

// The rows of a file's text. A record runs to the first double quote followed by CR and
// the next one starts three characters after that quote. Its first character (the opening
// quote) is dropped, and a field ends at a double quote followed by a comma. Text after
// the last record that holds only line ends gives one empty row per two characters;
// other text there is read as the print job reads records.
MergeFileContents parseMergeText(const QString &text);

// The most an import file may hold to be edited in the grid.
inline constexpr qint64 MaxMergeFileBytes = 64 * 1024 * 1024;

// Reads and parses the whole file; the error holds the system's reason (or that it is larger
// than MaxMergeFileBytes).
Result<MergeFileContents> readMergeFile(const QString &path);

// The file's lines for the rows: every field in double quotes, commas between them, rows
// whose fields are all empty left out. A field's line breaks split its record's line.
QStringList mergeFileLines(const QList<MergeRow> &rows);

// Writes the rows atomically, followed by one more CR LF.
Result<void> writeMergeFile(const QString &path, const QList<MergeRow> &rows);

// What keeps a field from coming back as it was written: nothing escapes a quote, and a
// quote at a line's end, or an empty line, ends a record.
enum class FieldFault {
    None,
    QuoteComma,       // a double quote followed by a comma
    QuoteLineEnd,     // a double quote at the end of a line
    LeadingLineBreak, // a line break at the start: the opening quote would end its line
    EmptyLine,        // an empty line inside the text
};
FieldFault fieldFault(const QString &text);

struct UnkeptField
{
    int row = 0;   // 1 for the first row
    int field = 0; // 1 to MergeFields
    FieldFault fault = FieldFault::None;
};
// The first field, row by row, that the file cannot give back.
std::optional<UnkeptField> firstUnkeptField(const QList<MergeRow> &rows);

// The question asked before such a field is saved.
QString unkeptFieldQuestion(const UnkeptField &field);

} // namespace vx
