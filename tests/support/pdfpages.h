// A PDF read back by poppler's tools: its text, and its pages drawn as pictures.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace vx::test {

// What a tool writes on its standard output for the arguments.
inline QByteArray toolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), arguments);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

// Each page drawn at 150 dots per inch, as PNG files' bytes, in order.
inline QList<QByteArray> pageImages(const QString &pdf)
{
    QTemporaryDir dir;
    toolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf,
                dir.filePath(QStringLiteral("page"))});
    QList<QByteArray> pages;
    for (const QString &name :
         QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            pages << file.readAll();
    }
    return pages;
}

} // namespace vx::test
