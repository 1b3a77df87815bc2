// Reading one value from a Windows-style INI file.
#include "common/inifile.h"

#include "common/inputfile.h"
#include "common/textfile.h"

#include <QDebug>

namespace vx {

QString readProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &defaultValue, int bufferSize)
{
    // A settings file is small: one far larger is read only as far as a settings file goes.
    bool cut = false;
    const Result<QStringList> lines = readTextLines(path, LineEnds::Any, MaxSettingsBytes, &cut);
    if (cut)
        qWarning().noquote() << QStringLiteral("vellumix: the settings file %1 is larger than "
                                               "1 MB; only its first 1 MB is read.")
                                    .arg(path);
    // A failed read passes no lines, which leads profileString to the default, cut to the same
    // length.
    return profileString(lines ? *lines : QStringList(), section, key, defaultValue, bufferSize);
}

QString profileString(const QStringList &lines, const QString &section, const QString &key,
                      const QString &defaultValue, int bufferSize)
{
    // One place is kept back, as for a terminating null. The lower bound of 0 matters because
    // left() with a negative count would return the whole string.
    const int room = qMax(0, bufferSize - 1);
    QString value = defaultValue;
    {
        bool inSection = false;
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'[')) {
                const qsizetype close = line.indexOf(u']');
                // Without a closing bracket the rest of the line is the name: "[Print" still opens
                // section Print.
                const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
                // Set anew at each header, so a section that appears twice is searched in both
                // places.
                inSection = name.compare(section, Qt::CaseInsensitive) == 0;
                continue;
            }
            if (!inSection || line.startsWith(u';'))
                continue;
            const qsizetype eq = line.indexOf(u'=');
            // The first equals sign divides key from value, so the value may hold more of them.
            if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
                continue;
            value = line.mid(eq + 1).trimmed();
            // The length test stops a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                                      (value.startsWith(u'\'') && value.endsWith(u'\''))))
                value = value.mid(1, value.size() - 2);
            // The first match wins, even when its value is empty; the default is for a missing key
            // only.
            break;
        }
    }
    return value.left(room);
}

} // namespace vx
