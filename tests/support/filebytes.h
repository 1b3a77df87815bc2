// A file's bytes for tests: fixtures written as raw bytes and files read back whole.
#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace vx::test {

// Writes the bytes as the file name in the folder and returns its path; a failure ends the
// test program, since no test can go on without its fixture.
QString writeRaw(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// Writes the bytes to the path; false when they could not be written.
bool writeRawTo(const QString &path, const QByteArray &bytes);
// The file's bytes; empty when it cannot be read.
QByteArray readRaw(const QString &path);

} // namespace vx::test
