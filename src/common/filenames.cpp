// The extension rules of the program's file kinds.
#include "common/filenames.h"

#include <QFile>

namespace vx {

QString withFormExtension(const QString &name)
{
    // The size test keeps at() in range. "plan.doc" has its full stop four from the end and stays;
    // "page.html" has an h there and becomes "page.html.frm".
    if (name.size() >= 4 && name.at(name.size() - 4) == u'.')
        return name;
    return name + QStringLiteral(".frm");
}

QString withExtensionIfNoDot(const QString &name, const QString &extension)
{
    return name.contains(u'.') ? name : name + extension;
}

bool isRepresentableName(const QByteArray &raw)
{
    // Bytes that cannot be decoded are replaced on the way to text, so encoding back gives
    // different bytes.
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

QString unrepresentableNameMessage(const QByteArray &raw)
{
    return QStringLiteral("vellumix: the name \"%1\" holds bytes that are not text in this "
                          "system's encoding; rename the file, or choose another name")
        .arg(QString::fromLatin1(raw.toPercentEncoding("/._-~+ ")));
}

} // namespace vx
