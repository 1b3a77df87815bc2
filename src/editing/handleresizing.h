// Resizing the current image, rectangle or oval by one of its eight handles: a dotted
// outline follows the pointer, and the release gives the object the outline's box.
#pragma once

#include "objects/selectiongeometry.h"

#include <QObject>
#include <QPointF>

class QGraphicsRectItem;
class QGraphicsScene;

namespace vx {

class EditHistory;
class FormDocument;
class Selection;

class HandleResizing : public QObject
{
    Q_OBJECT
public:
    HandleResizing(FormDocument *document, EditHistory *history, Selection *selection,
                   QGraphicsScene *scene, QObject *parent = nullptr);
    ~HandleResizing() override;

    bool resizing() const { return m_resizing; }

private:
    void press(int handle);
    void move(int handle, QPointF pointer, Qt::MouseButtons buttons);
    void release();
    void drawOutline();

    FormDocument *m_document;
    EditHistory *m_history;
    Selection *m_selection;
    QGraphicsRectItem *m_outline;
    bool m_resizing = false;
};

} // namespace vx
