// Import files of both kinds behind one reader: the text import file as the Merge File
// Editor writes it, and spreadsheet CSV or TSV with an optional header line.
#pragma once

#include "merge/delimitedtext.h"
#include "merge/importrecords.h"

class QThread;

namespace vx {

enum class ImportFileKind {
    Automatic,  // by the file's name: ".csv" and ".tsv" are delimited text
    TextImport, // the text import file
    Delimited,  // spreadsheet CSV or TSV
};

struct ImportRecord
{
    ImportFields fields;
    // The fields the record holds, empty ones included, at most MaxImportField.
    int fieldCount = 0;
    int line = 0; // the line of the file on which the record begins
};

// The kind a file's name calls for: delimited text for ".csv" and ".tsv", whatever the case.
ImportFileKind kindForName(const QString &path);

class ImportSource
{
public:
    // Opens the file as the given kind; Automatic goes by the name. The header choice
    // counts for delimited text only; found from the file, a first line that holds every
    // name of formNames (the names the form's fields use) is the header.
    Result<void> open(const QString &path, ImportFileKind kind,
                      HeaderLine header = HeaderLine::Detect, const QStringList &formNames = {});

    // TextImport or Delimited once open.
    ImportFileKind kind() const { return m_kind; }
    // The header's names, in field order; empty without a header line.
    const QStringList &fieldNames() const { return m_rows.names(); }
    const DelimitedFormat &delimitedFormat() const { return m_rows.format(); }
    // The first line's fields when the file could not tell whether they name the columns
    // (it was read as a record); empty otherwise.
    QStringList unsureHeader() const
    {
        return m_kind == ImportFileKind::Delimited ? m_rows.unsureFirstRow() : QStringList();
    }

    bool atEnd();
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
