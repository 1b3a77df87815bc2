// Reading one value from a Windows-style INI file, as the classic profile call does.
#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// The value of key in section (both matched without regard to case), blanks and one pair
// of surrounding quotes removed, cut to bufferSize - 1 characters. The default, cut the
// same way, when the file, the section or the key is missing.
QString readProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue, int bufferSize);
// The same from the file's lines, as a text file reader gives them.
QString profileString(const QStringList &lines, const QString &section, const QString &key,
                      const QString &defaultValue, int bufferSize);

} // namespace vx
