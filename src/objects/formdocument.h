// The layout being edited: the sheet format in use, the objects on the card and the
// changed flag, with one typed notification for the views that show it.
#pragma once

#include "format/sheetformat.h"

#include <QObject>

namespace vx {

struct DocumentChange
{
    enum class Kind { Format, Dirty };
    Kind kind = Kind::Format;
};

class FormDocument : public QObject
{
    Q_OBJECT
public:
    explicit FormDocument(QObject *parent = nullptr) : QObject(parent) {}

    const SheetFormat &CurrentFormat() const { return m_format; }
    // Replaces the sheet format and tells the views.
    void setCurrentFormat(const SheetFormat &format);

    qint16 Dirty() const { return m_dirty; }
    void setDirty(qint16 dirty);

signals:
    void changed(const vx::DocumentChange &change);

private:
    SheetFormat m_format;
    qint16 m_dirty = 0;
};

} // namespace vx
