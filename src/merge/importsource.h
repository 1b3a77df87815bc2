// Import files of every kind behind one reader: the text import file as the Merge File
// Editor writes it, spreadsheet CSV or TSV with an optional header line, and a workbook's
// sheet (XLSX, ODS) or a database's table (SQLite).
#pragma once

#include "merge/delimitedtext.h"
#include "merge/importrecords.h"
#include "merge/tablereader.h"

class QThread;

namespace vx {

enum class ImportFileKind {
    Automatic,  // by the file's name: ".csv" and ".tsv" are delimited text
    TextImport, // the text import file
    Delimited,  // spreadsheet CSV or TSV
    Table,      // a workbook's sheet or a database's table, told by the file's content
};

struct ImportRecord
{
    ImportFields fields;
    // The fields the record holds, empty ones included, at most MaxImportField.
    int fieldCount = 0;
    int line = 0; // the line of the file on which the record begins
};

// The kind a file's name calls for, whatever the case: delimited text for ".csv" and ".tsv",
// a table for a workbook (".xlsx", ".xlsm", ".ods") or a database (".sqlite", ".sqlite3",
// ".db", ".db3").
ImportFileKind kindForName(const QString &path);

class ImportSource
{
public:
    // Opens the file as the given kind; Automatic goes by the name. The header choice
    // counts for delimited text and sheets; found from the file, a first line that holds
    // every name of formNames (the names the form's fields use) is the header. table
    // chooses a workbook's sheet or a database's table or query (empty: the first).
    Result<void> open(const QString &path, ImportFileKind kind,
                      HeaderLine header = HeaderLine::Detect, const QStringList &formNames = {},
                      const QString &table = {});

    // TextImport, Delimited or Table once open.
    ImportFileKind kind() const { return m_kind; }
    // The header's names, in field order; empty without a header line.
    const QStringList &fieldNames() const
    {
        return m_kind == ImportFileKind::Table ? m_table.names() : m_rows.names();
    }
    const DelimitedFormat &delimitedFormat() const
    {
        return m_kind == ImportFileKind::Table ? m_table.format() : m_rows.format();
    }
    // The first line's fields when the file could not tell whether they name the columns
    // (it was read as a record); empty otherwise.
    QStringList unsureHeader() const
    {
        if (m_kind == ImportFileKind::Table)
            return m_table.unsureFirstRow();
        return m_kind == ImportFileKind::Delimited ? m_rows.unsureFirstRow() : QStringList();
    }
    // Why a table's reading stopped before its end (a workbook's part past its limit, a
    // damaged part); empty while it did not, and for text files, which read to their end.
    QString failure() const
    {
        return m_kind == ImportFileKind::Table ? m_table.failure() : QString();
    }

    bool atEnd();
    // Reading the records costs about as much as printing them (a workbook's).
    bool slowToRead() const { return m_kind == ImportFileKind::Table && m_table.slowToRead(); }
    // The next record; nothing at the end of the file.
    std::optional<ImportRecord> next();

    // Where the next record begins: its file offset and line. Read after atEnd, which
    // passes over the empty lines before it.
    struct Place
    {
        qint64 offset = 0;
        int line = 1;
    };
    Place place() const;
    // Goes on reading at a place an earlier place() gave; false where the file cannot seek.
    bool seek(const Place &place);
    // The thread the open file belongs to: the window's thread opens it and reads its
    // first records, the job's thread reads on and deletes it. nullptr lets go of it, so
    // that the thread that reads next can take it.
    void moveToThread(QThread *thread);

private:
    ImportFileKind m_kind = ImportFileKind::TextImport;
    LineReader m_lines{ImportLineEnds};
    DelimitedReader m_rows;
    TableReader m_table;
};

// True when the file, read as a text import file, is one record of several lines (the
// rows of a spreadsheet whose last fields are not quoted run on into each other) while
// read as delimited text it gives several rows of more than one field.
bool oneRecordButDelimited(const QString &path);

// True when the file has letters beyond ASCII in valid UTF-8 but no byte-order mark: read as
// a text import file, they would come out as Windows-1252.
bool utf8WithoutMark(const QString &path);

// The question asked before such a file is read as delimited text.
inline QString oneRecordQuestion()
{
    return QStringLiteral(
        "This file would print as one single label, but it reads as the rows of a "
        "spreadsheet (CSV).  Read it as a spreadsheet's CSV file?");
}

} // namespace vx
