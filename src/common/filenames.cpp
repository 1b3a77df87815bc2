// The extension rules of the program's file kinds.
#include "common/filenames.h"

namespace vx {

QString withFormExtension(const QString &name)
{
    if (name.size() >= 4 && name.at(name.size() - 4) == u'.')
        return name;
    return name + QStringLiteral(".frm");
}

QString withExtensionIfNoDot(const QString &name, const QString &extension)
{
    return name.contains(u'.') ? name : name + extension;
}

} // namespace vx
