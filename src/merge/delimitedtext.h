// Spreadsheet CSV and TSV files: a streaming reader for quoted, delimited rows in UTF-8 or
// Windows-1252, with the delimiter, the encoding and a header line found from the file.
#pragma once

#include "common/errors.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <memory>

class QIODevice;
class QThread;

namespace vx {

// Whether the first row names the columns.
enum class HeaderLine { Detect, Present, Absent };

// What the reader found out about a file before its first row.
struct DelimitedFormat
{
    char delimiter = ',';
    bool utf8 = true;    // false: Windows-1252, as the bytes are not valid UTF-8
    bool header = false; // the first row names the columns and is no record
    // The header was found from the file, which could not tell: its first row looks like
    // names, but so do the rows below it.
    bool headerUnsure = false;
};

// Quoting as spreadsheets write it: a field may be quoted, a doubled quote inside it is one
// quote, and delimiters and line breaks inside quotes belong to the field. A quote inside an
// unquoted field is text. Line breaks may be CR LF, LF or CR; inside a field they become
// CR LF. Empty lines are no rows.
class DelimitedReader
{
public:
    // A row keeps its first fields only, each up to this many bytes: more than a record
    // uses (60 fields) or a label prints (100,000 characters of up to 4 bytes).
    static constexpr qsizetype MaxRowFields = 64;
    static constexpr qsizetype MaxFieldBytes = 400000;

    // The names the form's fields use, for finding the header: a first row that holds
    // every one of them names the columns. Given before open().
    void expectNames(const QStringList &names) { m_expected = names; }

    // Opens the file and finds its format. delimiter 0 detects ',', ';' or TAB from the
    // first rows.
    Result<void> open(const QString &path, HeaderLine header = HeaderLine::Detect, char delimiter = 0);
    // The same on a device that is open and can seek (the reader does not own it).
    void setDevice(QIODevice *device, HeaderLine header = HeaderLine::Detect, char delimiter = 0);

    const DelimitedFormat &format() const { return m_format; }
    // The header's names, trimmed; empty without a header line.
    const QStringList &names() const { return m_names; }
    // The first row's fields, trimmed, when the file could not tell whether it is a header.
    const QStringList &unsureFirstRow() const { return m_unsureFirstRow; }

    bool atEnd();
    // The next row's fields; nothing at the end of the file.
    std::optional<QStringList> readRow();
    // The line of the file on which the last row read begins (1-based).
    int rowLine() const { return m_rowLine; }
    // The file offset of the first byte not read yet, and the line it stands on.
    qint64 position() const;
    int nextLine() const { return m_line + 1; }
    // Goes on reading from a file offset where a row begins on the given line.
    bool seek(qint64 offset, int line);
    // Hands the file the reader opened to another thread, as LineReader::moveToThread.
    void moveToThread(QThread *thread);

private:
    void start();
    int get();
    int peek();
    bool fill();
    std::optional<QList<QByteArray>> readRawRow();
    QString decode(const QByteArray &bytes) const;

    std::unique_ptr<QFile> m_file;
    QIODevice *m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    int m_line = 0; // line ends passed so far
    int m_rowLine = 0;
    DelimitedFormat m_format;
    QStringList m_names;
    QStringList m_expected;
    QStringList m_unsureFirstRow;

    friend struct DelimitedSniffer;
};

// Whether the first of the rows (the file's first, at most 50) names the columns, and
// whether the rows could tell: a first row that holds every expected name does; otherwise
// one that looks like names over data. Rows of words only cannot tell.
DelimitedFormat guessHeader(const QList<QStringList> &rows, const QStringList &expected,
                            DelimitedFormat format);

// Bytes of a whole file are valid UTF-8 (a leading byte-order mark allowed). Reads the
// device from where it stands to its end.
bool isValidUtf8(QIODevice &device);

} // namespace vx
