// 8-bit text files with CR LF lines.
#include "common/textfile.h"

#include "common/textcodec.h"

#include <QSaveFile>
#include <algorithm>

namespace vx {

namespace {
// Text passes through here in both directions: LineReader pulls a device in by chunks and cuts the
// buffer into decoded lines, while the writers join lines, encode them and replace the file whole.
// Everything in the reader rests on m_buffer and m_pos: bytes before m_pos are used up, those
// after it still wait. fill() alone adds bytes; atEnd() and readLine() call it when they run
// short. The limits have to be set before reading starts, as readTextLines does.
constexpr qsizetype ChunkSize = 64 * 1024;
}

LineReader::LineReader(LineEnds ends) : m_ends(ends) {}

Result<void> LineReader::open(const QString &path, InputKind kind)
{
    m_file = std::make_unique<QFile>(path);
    if (Result<void> opened = openInput(*m_file, kind); !opened)
        return opened;
    setDevice(m_file.get());
    return {};
}

// Starts over as for a fresh device, but keeps the line-length and byte limits, so these may be
// set before open().
void LineReader::setDevice(QIODevice *device)
{
    m_device = device;
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_first = true;
    m_utf8 = false;
    m_lineNumber = 0;
    m_bytesRead = 0;
    m_cut = false;
}

// The device runs ahead of the lines, so unread buffer is subtracted: with 65536 bytes fetched and
// m_pos at 100, the position is 100.
qint64 LineReader::position() const
{
    return m_device ? m_device->pos() - (m_buffer.size() - m_pos) : 0;
}

void LineReader::moveToThread(QThread *thread)
{
    if (m_file)
        m_file->moveToThread(thread);
}

bool LineReader::seek(qint64 offset, int linesBefore)
{
    // The start is read first, so that a byte-order mark has said how to decode.
    atEnd();
    if (!m_device || m_device->isSequential() || !m_device->seek(offset))
        return false;
    // What was buffered belongs to the old place. Clearing m_eof lets reading resume after the end
    // was reached, and m_utf8 stays as found.
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_first = false;
    m_lineNumber = linesBefore;
    return true;
}

bool LineReader::fill()
{
    if (m_eof || !m_device)
        return false;
    if (m_byteLimit > 0 && m_bytesRead >= m_byteLimit) {
        // What lies past the limit is never read: a file that never ends ends here.
        m_cut = !m_device->read(1).isEmpty();
        m_eof = true;
        return false;
    }
    // A limit of 100000 gives one read of 65536 bytes and one of 34464.
    const qint64 want = m_byteLimit > 0 ? std::min<qint64>(ChunkSize, m_byteLimit - m_bytesRead)
                                        : ChunkSize;
    const QByteArray chunk = m_device->read(want);
    m_bytesRead += chunk.size();
    if (chunk.isEmpty()) {
        // Leave the buffer as it is: the caller still scans it.
        m_eof = true;
        return false;
    }
    // Dropping used bytes shifts the buffer, so callers keep offsets relative to m_pos across
    // fill(), not absolute indexes.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    m_buffer += chunk;
    if (m_first && m_buffer.size() >= 3) {
        m_first = false;
        if (m_buffer.startsWith(Utf8Bom)) {
            m_utf8 = true;
            m_pos = 3;
        }
    }
    return true;
}

bool LineReader::atEnd()
{
    // Keeps filling until three bytes are there to test for the mark, or the input ends. A file
    // holding just the mark counts as empty, since m_pos then equals the size.
    while (m_pos >= m_buffer.size() || (m_first && !m_eof)) {
        if (!fill())
            break;
    }
    return m_pos >= m_buffer.size();
}

std::optional<QString> LineReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    qsizetype scan = m_pos;
    for (;;) {
        qsizetype i = scan;
        const qsizetype n = m_buffer.size();
        const char *d = m_buffer.constData();
        // For "a", LF, "b", CR LF, the default mode returns one line with the LF inside; Any
        // returns "a" and "b".
        while (i < n && d[i] != '\r' && !(d[i] == '\n' && m_ends == LineEnds::Any))
            ++i;
        if (i < n) {
            // A CR at the very end of the buffer may be followed by an LF in the next chunk.
            if (d[i] == '\r' && i + 1 == n && !m_eof) {
                const qsizetype offset = i - m_pos;
                if (fill()) {
                    scan = m_pos + offset;
                    continue;
                }
            }
            const QByteArrayView bytes(m_buffer.constData() + m_pos, i - m_pos);
            qsizetype next = i + 1;
            if (m_buffer.at(i) == '\r' && next < m_buffer.size() && m_buffer.at(next) == '\n')
                ++next;
            QString line = m_utf8 ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
            m_pos = next;
            ++m_lineNumber;
            return line;
        }
        if (m_maxLine > 0 && n - m_pos > m_maxLine) {
            // Past the most a line keeps: the rest of it is read over, not kept.
            m_buffer.truncate(m_pos + m_maxLine);
        }
        // Remembers how far the scan got, so a long line is not searched again from its start
        // after each chunk.
        const qsizetype offset = m_buffer.size() - m_pos;
        if (!fill()) {
            // The last line has no end.
            const QByteArrayView bytes(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
            QString line = m_utf8 ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
            m_pos = m_buffer.size();
            ++m_lineNumber;
            return line;
        }
        scan = m_pos + offset;
    }
}

Result<QStringList> readTextLines(const QString &path, LineEnds ends, qint64 maxBytes, bool *cut)
{
    LineReader reader(ends);
    reader.setByteLimit(maxBytes);
    if (const Result<void> opened = reader.open(path); !opened)
        return opened.error();
    QStringList lines;
    while (auto line = reader.readLine())
        lines.append(*line);
    if (cut)
        *cut = reader.cut();
    return lines;
}

// An empty list still gives one CR LF. Read back, the extra CR LF shows up as an empty last line:
// "a" returns as "a" and "".
QByteArray fileBytes(const QStringList &lines)
{
    QString text;
    // Counts characters, two for each line end: "ab" and "c" need 2 + 4 + 3 = 9.
    qsizetype size = 2;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    text += QLatin1String("\r\n");
    return encodeFileText(text);
}

Result<void> writeTextLines(const QString &path, const QStringList &lines)
{
    return writeFileBytes(path, fileBytes(lines));
}

Result<void> writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{Error::Kind::Open, file.errorString(), 0};
    if (file.write(bytes) != bytes.size()) {
        // The message is taken first because cancelWriting() puts its own in its place.
        const QString message = file.errorString();
        file.cancelWriting();
        return Error{Error::Kind::Write, message, 0};
    }
    if (!file.commit())
        return Error{Error::Kind::Write, file.errorString(), 0};
    return {};
}

} // namespace vx
