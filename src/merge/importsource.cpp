// Reading records from a text import file or from delimited text.
#include "merge/importsource.h"

#include "common/inputfile.h"
#include "common/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vx {

// Reads import records of three kinds through one interface. open settles the kind first and hands
// the file to the line reader, the delimited reader or the table reader; atEnd, next, place and
// seek then branch on that stored kind, so they mean something only after a successful open.
// Whatever the reader, next gives fields numbered from 1 and the line the record begins on. The
// two checks at the end open the file for themselves and share no state with an ImportSource.
ImportFileKind kindForName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList tables{"xlsx", "xlsm", "ods", "sqlite", "sqlite3", "db", "db3"};
    if (tables.contains(suffix))
        return ImportFileKind::Table;
    // Any other suffix, or none, falls to the text import file. Automatic is never returned, so
    // open always stores a definite kind.
    return suffix == u"csv" || suffix == u"tsv" ? ImportFileKind::Delimited
                                                : ImportFileKind::TextImport;
}

namespace {

bool looksLikeUtf16(const QString &path)
{
    QFile file(path);
    // Bytes taken from a pipe here would be lost to the reader that opens it next.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false; // a pipe is read as it comes
    const QByteArray start = file.read(4096);
    if (start.startsWith("\xff\xfe") || start.startsWith("\xfe\xff"))
        return true;
    // Without a byte-order mark: every other byte of Latin text is NUL.
    qsizetype nulsEven = 0;
    qsizetype nulsOdd = 0;
    for (qsizetype i = 0; i < start.size(); ++i)
        if (start[i] == '\0')
            ++(i % 2 == 0 ? nulsEven : nulsOdd);
    const qsizetype half = start.size() / 2;
    // The NULs of Latin text fall on odd offsets in little-endian order and on even ones in
    // big-endian, so the larger count decides. Nine tenths of the pairs must have one: "AB" as 41
    // 00 42 00 gives half 2 and nulsOdd 2, and 20 >= 18 holds. Fewer than four bytes never pass.
    return half >= 2 && std::max(nulsEven, nulsOdd) * 10 >= half * 9;
}

QString utf16Message()
{
    return QStringLiteral("it is UTF-16 text, which the program does not read; save it as UTF-8 "
                          "(a spreadsheet's \"CSV UTF-8\") and choose it again");
}

} // namespace

Result<void> ImportSource::open(const QString &path, ImportFileKind kind, HeaderLine header,
                                const QStringList &formNames, const QString &table)
{
    m_kind = kind == ImportFileKind::Automatic ? kindForName(path) : kind;
    // What cannot be read as a file is said as such before its bytes are looked at.
    if (const std::optional<QString> problem = inputProblem(path, InputKind::RegularFileOrPipe))
        return Error{Error::Kind::Open, *problem, 0};
    // Tables return before the UTF-16 test, which is meant for text only.
    if (m_kind == ImportFileKind::Table) {
        // A workbook or a database is read again from its start: a pipe will not do.
        if (const std::optional<QString> problem = inputProblem(path))
            return Error{Error::Kind::Open, *problem, 0};
        m_table.expectNames(formNames);
        return m_table.open(path, table, header);
    }
    if (looksLikeUtf16(path))
        return Error{Error::Kind::Format, utf16Message(), 0};
    if (m_kind == ImportFileKind::TextImport) {
        m_lines.setMaxLineLength(MaxImportRecordLength);
        return m_lines.open(path, InputKind::RegularFileOrPipe);
    }
    // Only a ".tsv" name fixes the tab as separator; every other name, ".csv" included, passes 0.
    const bool tabs =
        QFileInfo(path).suffix().compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0;
    m_rows.expectNames(formNames);
    return m_rows.open(path, header, tabs ? '\t' : 0);
}

bool ImportSource::atEnd()
{
    switch (m_kind) {
    case ImportFileKind::TextImport: return m_lines.atEnd();
    case ImportFileKind::Table: return m_table.atEnd();
    default: return m_rows.atEnd();
    }
}

std::optional<ImportRecord> ImportSource::next()
{
    ImportRecord record;
    if (m_kind == ImportFileKind::TextImport) {
        // Taken before the read, which moves the line number past the whole record: after 4 lines
        // read, a record of three lines begins at 5 although the reader then stands at 7.
        const int line = m_lines.lineNumber() + 1;
        const std::optional<QString> text = ReadImportRecord(m_lines);
        if (!text)
            return std::nullopt;
        record.line = line;
        record.fields = SplitImportRecord(*text, &record.fieldCount);
        return record;
    }
    const bool table = m_kind == ImportFileKind::Table;
    std::optional<QStringList> row = table ? m_table.readRow() : m_rows.readRow();
    if (!row)
        return std::nullopt;
    record.line = table ? m_table.rowLine() : m_rows.rowLine();
    // As in a text import file, the fields after the 60th are dropped.
    record.fieldCount = int(std::min<qsizetype>(row->size(), MaxImportField));
    // The row counts from 0 and the record from 1, so field 0 stays empty; a row of 70 fields
    // fills 1 to 60.
    for (int i = 0; i < record.fieldCount; ++i)
        record.fields[i + 1] = std::move((*row)[i]);
    return record;
}

ImportSource::Place ImportSource::place() const
{
    if (m_kind == ImportFileKind::TextImport)
        return {m_lines.position(), m_lines.lineNumber() + 1};
    if (m_kind == ImportFileKind::Table)
        return {m_table.position(), m_table.rowLine() + 1};
    return {m_rows.position(), m_rows.nextLine()};
}

void ImportSource::moveToThread(QThread *thread)
{
    m_lines.moveToThread(thread);
    m_rows.moveToThread(thread);
    m_table.moveToThread(thread);
}

bool ImportSource::seek(const Place &place)
{
    if (m_kind == ImportFileKind::TextImport)
        return m_lines.seek(place.offset, place.line - 1);
    if (m_kind == ImportFileKind::Table)
        return m_table.seek(place.offset);
    return m_rows.seek(place.offset, place.line);
}

bool utf8WithoutMark(const QString &path)
{
    QFile file(path);
    if (!openInput(file) || file.peek(3).startsWith(Utf8Bom))
        return false;
    bool beyondAscii = false;
    // One byte beyond ASCII is enough to stop. Pure ASCII is read to its end and gives false,
    // since it reads the same in UTF-8 and Windows-1252.
    while (!beyondAscii && !file.atEnd())
        for (const char c : file.read(64 * 1024))
            if (static_cast<unsigned char>(c) >= 0x80) {
                beyondAscii = true;
                break;
            }
    // The scan has moved on, so the file goes back to its start for the whole of it to be checked.
    if (!beyondAscii || !file.seek(0))
        return false;
    return isValidUtf8(file);
}

bool oneRecordButDelimited(const QString &path)
{
    LineReader lines(ImportLineEnds);
    lines.setMaxLineLength(MaxImportRecordLength);
    if (!lines.open(path)) // a pipe is read once, so it is not looked into here
        return false;
    // The first record's lines: up to an empty line or one that ends in a quote.
    int recordLines = 0;
    bool ended = false;
    while (const std::optional<QString> line = lines.readLine()) {
        // Empty lines may follow the record's end; any other line there begins a second record.
        if (ended) {
            if (!line->isEmpty())
                return false; // a second record follows
            continue;
        }
        if (line->isEmpty())
            ended = true;
        else
            ++recordLines;
        ended = ended || line->endsWith(u'"');
    }
    // The lines "a,b" and "c,d" end in no quote, so they run together as one record and
    // recordLines is 2.
    if (recordLines < 2)
        return false;

    DelimitedReader rows;
    // With no header line assumed, the first line counts as a row too, so two lines are enough.
    if (!rows.open(path, HeaderLine::Absent))
        return false;
    int several = 0;
    while (several < 2) {
        const std::optional<QStringList> row = rows.readRow();
        // The first two rows must both hold several fields; a single-field row before that ends
        // the count and gives false.
        if (!row || row->size() < 2)
            break;
        ++several;
    }
    return several >= 2;
}

} // namespace vx
