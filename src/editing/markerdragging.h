// Reshaping the current line by one of its two end markers: the dragged marker becomes the
// line's second end and the line follows the pointer; the release fits the proxy again.
#pragma once

#include <QObject>
#include <QPointF>

namespace vx {

class EditHistory;
class FormDocument;
class Selection;

class MarkerDragging : public QObject
{
    Q_OBJECT
public:
    MarkerDragging(FormDocument *document, EditHistory *history, Selection *selection,
                   QObject *parent = nullptr);

private:
    void move(int marker, QPointF pointer, Qt::MouseButtons buttons);
    void release(int marker, QPointF pointer, Qt::MouseButton button);

    FormDocument *m_document;
    EditHistory *m_history;
    Selection *m_selection;
    bool m_dragging = false; // a click without a move leaves the line and marker alone
};

} // namespace vx
