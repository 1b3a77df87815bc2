// A file's bytes for tests.
#include "support/filebytes.h"

#include <QFile>
#include <QTemporaryDir>

namespace vx::test {

QString writeRaw(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    if (!writeRawTo(path, bytes))
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

bool writeRawTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly truncates a file already there. Comparing the count makes a partial write return
    // false as well.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readRaw(const QString &path)
{
    QFile file(path);
    // An empty result can also mean a file that opened and held nothing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vx::test
