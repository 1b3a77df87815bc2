// Refusing paths that are not files before they are read.
#include "common/inputfile.h"

#include <QFile>
#include <QDebug>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <mutex>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace vx {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The kernel's files (/proc, /sys) call themselves regular and claim no size, whatever
// they hold: some never end.
bool isSystemFile(const QString &path)
{
    struct statfs fs = {};
    // A path whose file system cannot be asked counts as an ordinary one, so the caller goes on
    // with its other checks.
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return false;
    constexpr unsigned long Proc = 0x9fa0;
    constexpr unsigned long Sys = 0x62656572;
    constexpr unsigned long Debug = 0x64626720;
    const auto type = static_cast<unsigned long>(fs.f_type);
    return type == Proc || type == Sys || type == Debug;
}

QString sizeText(qint64 bytes)
{
    // A limit of 1048576 reads "1 MB", while 1500000, not a whole multiple, is given as "1500000
    // bytes".
    constexpr qint64 MiB = 1024 * 1024;
    return bytes % MiB == 0 ? QStringLiteral("%1 MB").arg(bytes / MiB)
                            : QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

// The checks run from name to type to size, and the first to fail supplies the reason. Nothing is
// opened here.
std::optional<QString> inputProblem(const QString &path, InputKind kind, qint64 maxBytes)
{
    if (path.isEmpty())
        return QStringLiteral("no file name was given");
    struct stat info = {};
    // stat follows links, so a link is judged by what it points to.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return systemReason(errno);
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a directory");
    const bool pipe = S_ISFIFO(info.st_mode);
    if (!S_ISREG(info.st_mode) && !(pipe && kind == InputKind::RegularFileOrPipe))
        return QStringLiteral("it is not a regular file");
    // An ordinary empty file also has size 0, so the file system decides between the two.
    if (info.st_size == 0 && isSystemFile(path))
        return QStringLiteral("it is not a regular file");
    // The size reported for a pipe says nothing of what will come through it; readBounded applies
    // the limit while reading.
    if (maxBytes > 0 && !pipe && info.st_size > maxBytes)
        return QStringLiteral("it is larger than %1").arg(sizeText(maxBytes));
    return std::nullopt;
}

Result<QByteArray> readBounded(QFile &file, qint64 maxBytes)
{
    constexpr qint64 Chunk = 1024 * 1024;
    QByteArray bytes;
    for (;;) {
        // Room for one byte beyond the limit tells a full file from one too large. With a limit of
        // 10, a 10-byte file leaves room for 1, the next read is empty and the bytes are returned;
        // an 11th byte is refused.
        const qint64 room = maxBytes + 1 - bytes.size();
        const QByteArray chunk = file.read(std::min(Chunk, room));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > maxBytes)
            return Error{Error::Kind::Read,
                         QStringLiteral("it is larger than %1").arg(sizeText(maxBytes)), 0};
    }
    // An empty chunk ends the loop at the end of the file and on a failed read alike; the file's
    // error tells them apart, so a partial read is not returned as a whole.
    if (file.error() != QFileDevice::NoError)
        return Error{Error::Kind::Read, file.errorString(), 0};
    return bytes;
}

bool settingsFileUsable(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    const std::optional<QString> problem = inputProblem(path, InputKind::RegularFile,
                                                        MaxSettingsBytes);
    if (!problem)
        return true;
    // The lock is held over the lookup, the insertion and the warning, so two threads cannot both
    // report the same path. Paths are compared as spelled.
    static std::mutex guard;
    static QSet<QString> told;
    const std::lock_guard lock(guard);
    if (!told.contains(path)) {
        told.insert(path);
        qWarning().noquote() << QStringLiteral("vellumix: the settings file %1 is not read: %2.")
                                    .arg(path, *problem);
    }
    return false;
}

Result<void> openInput(QFile &file, InputKind kind, qint64 maxBytes)
{
    // Checked before opening, because opening a pipe for reading can wait for a writer: an
    // unwanted pipe must be turned away first.
    if (const std::optional<QString> problem = inputProblem(file.fileName(), kind, maxBytes))
        return Error{Error::Kind::Open, *problem, 0};
    if (!file.open(QIODevice::ReadOnly))
        return Error{Error::Kind::Open, file.errorString(), 0};
    return {};
}

} // namespace vx
