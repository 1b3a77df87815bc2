// The layout being edited.
#include "objects/formdocument.h"

namespace vx {

void FormDocument::setCurrentFormat(const SheetFormat &format)
{
    m_format = format;
    emit changed({DocumentChange::Kind::Format});
}

void FormDocument::setDirty(qint16 dirty)
{
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    emit changed({DocumentChange::Kind::Dirty});
}

} // namespace vx
