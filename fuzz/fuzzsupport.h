// What the fuzz targets share: a quiet offscreen application for fonts and pictures, and
// an input written where the readers that take a path can find it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <unistd.h>

namespace vx::fuzz {

inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Thousands of inputs a second: the readers' warnings would drown the fuzzer's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The file of one fuzzing process, removed when the process ends.
struct InputFile
{
    QString path;
    ~InputFile() { QFile::remove(path); }
};

// One file per fuzzing process, rewritten for every input: for the readers that take a path.
inline QString inputFile(const uint8_t *data, size_t size, const char *suffix)
{
    static const InputFile input{
        QDir::temp().filePath(QStringLiteral("vellumix-fuzz-%1.%2").arg(getpid()).arg(suffix))};
    const QString &path = input.path;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

} // namespace vx::fuzz
