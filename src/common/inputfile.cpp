// Refusing paths that are not files before they are read.
#include "common/inputfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vx {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    return bytes % MiB == 0 ? QStringLiteral("%1 MB").arg(bytes / MiB)
                            : QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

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
    if (maxBytes > 0 && !pipe && info.st_size > maxBytes)
        return QStringLiteral("it is larger than %1").arg(sizeText(maxBytes));
    return std::nullopt;
}

Result<void> openInput(QFile &file, InputKind kind, qint64 maxBytes)
{
    if (const std::optional<QString> problem = inputProblem(file.fileName(), kind, maxBytes))
        return Error{Error::Kind::Open, *problem, 0};
    if (!file.open(QIODevice::ReadOnly))
        return Error{Error::Kind::Open, file.errorString(), 0};
    return {};
}

} // namespace vx
