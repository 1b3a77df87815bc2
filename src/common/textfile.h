// 8-bit text files with CR LF lines: a streaming line reader and an atomic writer that
// ends every file with one extra CR LF.
#pragma once

#include "common/errors.h"
#include "common/inputfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;
class QThread;

namespace vx {

enum class LineEnds {
    CrOrCrLf, // CR LF or a CR alone ends a line; an LF alone stays part of the line
    Any,      // CR LF, CR alone and LF alone each end a line
};

// Reads a file line by line without holding it in memory.
class LineReader
{
public:
    explicit LineReader(LineEnds ends = LineEnds::CrOrCrLf);
    // Opens the file; the error says why it cannot be read ("it is a directory").
    Result<void> open(const QString &path, InputKind kind = InputKind::RegularFile);
    // Reads from a device that is already open (the reader does not own it).
    void setDevice(QIODevice *device);

    bool atEnd();
    // The next line without its end; nothing at the end of the file.
    std::optional<QString> readLine();
    // Lines read so far.
    int lineNumber() const { return m_lineNumber; }
    // The file offset of the first byte not read yet.
    qint64 position() const;
    // Goes on reading from a file offset where a line begins, counting lines from
    // linesBefore; the file's encoding stays as its start said. False where the file
    // cannot seek.
    bool seek(qint64 offset, int linesBefore);
    // A line keeps at most about this many bytes (the rest of it is read over); 0 keeps all.
    void setMaxLineLength(qsizetype bytes) { m_maxLine = bytes; }
    // Reading ends after about this many bytes, as if the file ended there; 0 reads all.
    void setByteLimit(qint64 bytes) { m_byteLimit = bytes; }
    // Whether the file went on past the byte limit.
    bool cut() const { return m_cut; }
    // Hands the file the reader opened to the thread that reads on (nullptr lets go of it,
    // for whichever thread takes it next), so it is deleted where it belongs.
    void moveToThread(QThread *thread);

private:
    bool fill();

    LineEnds m_ends;
    std::unique_ptr<QFile> m_file;
    QIODevice *m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_first = true;
    bool m_utf8 = false;
    int m_lineNumber = 0;
    qsizetype m_maxLine = 0;
    qint64 m_byteLimit = 0;
    qint64 m_bytesRead = 0;
    bool m_cut = false;
};

// Every line of a file; an error when it cannot be opened or read. With maxBytes above 0,
// only the lines within that many bytes, and *cut says whether the file held more.
Result<QStringList> readTextLines(const QString &path, LineEnds ends = LineEnds::CrOrCrLf,
                                  qint64 maxBytes = 0, bool *cut = nullptr);

// The bytes a file holds for these lines: each line with CR LF, then one more CR LF.
QByteArray fileBytes(const QStringList &lines);

// Writes the lines atomically: a failed write leaves the earlier file as it was.
Result<void> writeTextLines(const QString &path, const QStringList &lines);

// Writes bytes atomically.
Result<void> writeFileBytes(const QString &path, const QByteArray &bytes);

} // namespace vx
