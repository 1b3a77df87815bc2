// Reading spreadsheet CSV and TSV files row by row, and finding their format.
#include "merge/delimitedtext.h"

#include "common/inputfile.h"
#include "common/textcodec.h"

#include <QBuffer>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace vx {

namespace {

constexpr qsizetype ChunkSize = 64 * 1024;
// The format is judged from this much of the file's start, and at most this many rows.
constexpr qsizetype SampleSize = 64 * 1024;
constexpr int SampleRows = 50;
constexpr std::array<char, 3> Delimiters = {',', ';', '\t'};

// What a field looks like, for telling a header from the rows below it.
enum class FieldShape : char { Empty, Words, Number, Mixed };

FieldShape shapeOf(const QString &field)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return FieldShape::Empty;
    bool digit = false;
    bool letter = false;
    for (QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (c.isLetter())
            letter = true;
    }
    if (!digit)
        return FieldShape::Words;
    return letter ? FieldShape::Mixed : FieldShape::Number;
}

QList<FieldShape> shapeOf(const QStringList &row)
{
    QList<FieldShape> shape;
    shape.reserve(row.size());
    for (const QString &field : row)
        shape.append(shapeOf(field));
    return shape;
}

// A first row looks like names when none of its fields is empty, a number or of several
// lines, and no two are alike.
bool looksLikeNames(const QStringList &row)
{
    const QList<FieldShape> shape = shapeOf(row);
    if (shape.contains(FieldShape::Number) || shape.contains(FieldShape::Empty))
        return false;
    QStringList names;
    for (const QString &name : row) {
        if (name.contains(u'\n') || names.contains(name.trimmed(), Qt::CaseInsensitive))
            return false;
        names.append(name.trimmed());
    }
    return true;
}

// A first row is a header when it looks like names and no row below it looks the same:
// names over data.
bool looksLikeHeader(const QList<QStringList> &rows)
{
    if (rows.size() < 2 || !looksLikeNames(rows.first()))
        return false;
    const QList<FieldShape> first = shapeOf(rows.first());
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (shapeOf(rows[i]) == first)
            return false;
    return true;
}

// Every name the form uses stands in the row (blanks around and letter case aside).
bool holdsEveryName(const QStringList &row, const QStringList &expected)
{
    if (expected.isEmpty())
        return false;
    for (const QString &name : expected)
        if (std::none_of(row.cbegin(), row.cend(), [&name](const QString &field) {
                return field.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
            }))
            return false;
    return true;
}

bool isBlanks(const QByteArray &text)
{
    for (char c : text)
        if (c != ' ')
            return false;
    return !text.isEmpty();
}

} // namespace

// Whether the first row names the columns, and whether the file could tell. A first row
// that holds every name the form uses is its header; otherwise one that looks like names
// over data is. A file of words only cannot tell, and is taken as having none.
DelimitedFormat guessHeader(const QList<QStringList> &rows, const QStringList &expected,
                            DelimitedFormat format)
{
    format.header = false;
    format.headerUnsure = false;
    if (rows.isEmpty())
        return format;
    if (holdsEveryName(rows.first(), expected) || looksLikeHeader(rows)) {
        format.header = true;
        return format;
    }
    format.headerUnsure = looksLikeNames(rows.first());
    return format;
}

// Reads the start of a file once per delimiter to judge its format.
struct DelimitedSniffer
{
    static QList<QStringList> rows(const QByteArray &sample, bool complete,
                                   const DelimitedFormat &format)
    {
        QBuffer buffer;
        buffer.setData(sample);
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader reader;
        reader.m_device = &buffer;
        reader.m_format = format;
        reader.start();
        QList<QStringList> rows;
        while (rows.size() < SampleRows) {
            const std::optional<QStringList> row = reader.readRow();
            if (!row)
                break;
            rows.append(*row);
        }
        // The sample may have cut the last row short.
        if (!complete && rows.size() < SampleRows && rows.size() > 1)
            rows.removeLast();
        return rows;
    }

    static char delimiter(const QByteArray &sample, bool complete, bool utf8)
    {
        char best = Delimiters.front();
        qsizetype bestAgreeing = 0;
        qsizetype bestWidth = 1;
        for (char candidate : Delimiters) {
            const QList<QStringList> found =
                rows(sample, complete, {candidate, utf8, false, false});
            // The number of fields most rows have, and how many rows have it.
            QHash<qsizetype, qsizetype> widths;
            for (const QStringList &row : found)
                ++widths[row.size()];
            qsizetype width = 1;
            qsizetype agreeing = 0;
            for (auto it = widths.cbegin(); it != widths.cend(); ++it)
                if (it.key() > 1
                    && (it.value() > agreeing || (it.value() == agreeing && it.key() > width))) {
                    width = it.key();
                    agreeing = it.value();
                }
            if (agreeing > bestAgreeing
                || (agreeing == bestAgreeing && agreeing > 0 && width > bestWidth)) {
                best = candidate;
                bestAgreeing = agreeing;
                bestWidth = width;
            }
        }
        return best;
    }
};

bool isValidUtf8(QIODevice &device)
{
    // Stateful, so a character split between two chunks is decoded whole.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray last;
    for (;;) {
        const QByteArray chunk = device.read(ChunkSize);
        if (chunk.isEmpty())
            break;
        (void)QString(utf8(chunk));
        if (utf8.hasError())
            return false;
        last = chunk;
    }
    // The decoder keeps a character cut off by the end of the file to itself: its lead
    // byte asks for more bytes than follow it.
    qsizetype lead = last.size() - 1;
    while (lead >= 0 && lead > last.size() - 4
           && (static_cast<unsigned char>(last[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < 0)
        return true;
    const auto b = static_cast<unsigned char>(last[lead]);
    const qsizetype needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return last.size() - lead >= needed;
}

Result<void> DelimitedReader::open(const QString &path, HeaderLine header, char delimiter)
{
    m_file = std::make_unique<QFile>(path);
    // The reader samples the start of the file and goes back: a pipe will not do.
    if (Result<void> opened = openInput(*m_file); !opened)
        return opened;
    setDevice(m_file.get(), header, delimiter);
    return {};
}

void DelimitedReader::setDevice(QIODevice *device, HeaderLine header, char delimiter)
{
    m_device = device;
    m_names.clear();
    const qint64 origin = device->pos();
    m_format.utf8 = isValidUtf8(*device);
    device->seek(origin);
    const QByteArray sample = device->read(SampleSize);
    const bool complete = device->atEnd();
    device->seek(origin);

    QByteArray body = sample;
    if (body.startsWith(Utf8Bom))
        body.remove(0, 3);
    m_format.delimiter =
        delimiter ? delimiter : DelimitedSniffer::delimiter(body, complete, m_format.utf8);
    m_unsureFirstRow.clear();
    if (header == HeaderLine::Detect) {
        const QList<QStringList> rows = DelimitedSniffer::rows(
            body, complete, {m_format.delimiter, m_format.utf8, false, false});
        m_format = guessHeader(rows, m_expected, m_format);
        if (m_format.headerUnsure)
            for (const QString &field : rows.first())
                m_unsureFirstRow.append(field.trimmed());
    } else {
        m_format.header = header == HeaderLine::Present;
        m_format.headerUnsure = false;
    }

    start();
    if (peek() == 0xEF) {
        // The byte-order mark of a UTF-8 file.
        fill();
        if (QByteArrayView(m_buffer).sliced(m_pos).startsWith(Utf8Bom))
            m_pos += 3;
    }
    if (m_format.header)
        if (const std::optional<QStringList> names = readRow())
            for (const QString &name : *names)
                m_names.append(name.trimmed());
}

qint64 DelimitedReader::position() const
{
    return m_device ? m_device->pos() - (m_buffer.size() - m_pos) : 0;
}

void DelimitedReader::moveToThread(QThread *thread)
{
    if (m_file)
        m_file->moveToThread(thread);
}

bool DelimitedReader::seek(qint64 offset, int line)
{
    if (!m_device || !m_device->seek(offset))
        return false;
    start();
    m_line = line - 1;
    return true;
}

void DelimitedReader::start()
{
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_line = 0;
    m_rowLine = 0;
}

bool DelimitedReader::fill()
{
    if (m_eof || !m_device)
        return false;
    const QByteArray chunk = m_device->read(ChunkSize);
    if (chunk.isEmpty()) {
        m_eof = true;
        return false;
    }
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    m_buffer += chunk;
    return true;
}

int DelimitedReader::peek()
{
    // Four bytes ahead, so that a byte-order mark is seen whole.
    if (m_pos + 3 >= m_buffer.size())
        fill();
    return m_pos < m_buffer.size() ? static_cast<unsigned char>(m_buffer[m_pos]) : -1;
}

int DelimitedReader::get()
{
    if (m_pos >= m_buffer.size() && !fill())
        return -1;
    return static_cast<unsigned char>(m_buffer[m_pos++]);
}

bool DelimitedReader::atEnd()
{
    // Empty lines before the end of the file are no row.
    for (;;) {
        const int c = peek();
        if (c == '\n' || c == '\r') {
            get();
            if (c == '\r' && peek() == '\n')
                get();
            ++m_line;
            continue;
        }
        return c < 0;
    }
}

std::optional<QList<QByteArray>> DelimitedReader::readRawRow()
{
    if (atEnd())
        return std::nullopt;
    m_rowLine = m_line + 1;
    const char delimiter = m_format.delimiter;
    QList<QByteArray> fields;
    QByteArray field;
    bool fieldStart = true;
    bool quoted = false;
    // Fields past the most a record uses, and text past the most a field needs, are read
    // over without being kept, so one endless row takes no more memory than a short one.
    const auto keep = [&](const char *bytes, qsizetype size) {
        if (fields.size() < MaxRowFields && field.size() < MaxFieldBytes)
            field.append(bytes, std::min(size, MaxFieldBytes - field.size()));
    };
    const auto endField = [&] {
        if (fields.size() < MaxRowFields)
            fields.append(field);
        field.clear();
    };
    for (;;) {
        // Plain text is taken in runs, up to the next byte that means something here.
        if (m_pos < m_buffer.size()) {
            const char *d = m_buffer.constData();
            const qsizetype n = m_buffer.size();
            qsizetype end = m_pos;
            if (quoted)
                while (end < n && d[end] != '"' && d[end] != '\r' && d[end] != '\n')
                    ++end;
            else
                while (end < n && d[end] != '"' && d[end] != '\r' && d[end] != '\n'
                       && d[end] != delimiter)
                    ++end;
            if (end > m_pos) {
                keep(d + m_pos, end - m_pos);
                m_pos = end;
                fieldStart = false;
                continue;
            }
        }
        const int c = get();
        if (c < 0) {
            // The file ends the row, even inside quotes; its last line end is no text.
            if (quoted && field.endsWith("\r\n"))
                field.chop(2);
            break;
        }
        if (quoted) {
            if (c == '"') {
                if (peek() == '"') {
                    get();
                    keep("\"", 1);
                } else {
                    quoted = false;
                }
            } else if (c == '\r' || c == '\n') {
                if (c == '\r' && peek() == '\n')
                    get();
                ++m_line;
                keep("\r\n", 2);
            } else {
                const char byte = char(c);
                keep(&byte, 1);
            }
            continue;
        }
        if (c == delimiter) {
            endField();
            fieldStart = true;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && peek() == '\n')
                get();
            ++m_line;
            break;
        }
        if (c == '"' && (fieldStart || isBlanks(field))) {
            field.clear(); // blanks before the opening quote, as in "a", "b", are no text
            quoted = true;
        } else {
            const char byte = char(c); // a quote within the text, or after a closing quote
            keep(&byte, 1);
        }
        fieldStart = false;
    }
    endField();
    return fields;
}

QString DelimitedReader::decode(const QByteArray &bytes) const
{
    return m_format.utf8 ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
}

std::optional<QStringList> DelimitedReader::readRow()
{
    const std::optional<QList<QByteArray>> raw = readRawRow();
    if (!raw)
        return std::nullopt;
    QStringList row;
    row.reserve(raw->size());
    for (const QByteArray &field : *raw)
        row.append(decode(field));
    return row;
}

} // namespace vx
