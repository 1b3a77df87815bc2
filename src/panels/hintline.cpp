// The hint line.
#include "panels/hintline.h"

#include "panels/panelwidgets.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace vx {

// One event filter serves the window, the surface and the panel controls, and picks the line's
// text by which of them was entered or moved over. Controls are collected once, here, so they need
// their hint before construction. Events are only watched and always travel on.
HintLine::HintLine(QLabel *line, QWidget *window, QWidget *surface, QWidget *instructions,
                   const QList<QWidget *> &panels)
    : QObject(window), m_line(line), m_window(window), m_surface(surface),
      m_instructions(instructions)
{
    for (QWidget *panel : panels)
        for (QWidget *control : panel->findChildren<QWidget *>())
            if (!hintOf(control).isEmpty())
                control->installEventFilter(this);
    // Moves over the background and the surface arrive without a button held.
    window->setMouseTracking(true);
    window->installEventFilter(this);
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

bool HintLine::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return false;
    if (watched == m_window) {
        m_line->clear();
        emit backgroundEntered();
    } else if (watched == m_surface) {
        const QPoint at = type == QEvent::MouseMove
                              ? static_cast<QMouseEvent *>(event)->position().toPoint()
                              : m_surface->mapFromGlobal(QCursor::pos());
        const QString hint = m_surfaceHint ? m_surfaceHint(at) : QString();
        if (!hint.isEmpty())
            m_line->setText(hint);
        else if (!m_instructions->isVisible())
            m_line->clear();
        m_window->unsetCursor();
    } else if (auto *control = qobject_cast<QWidget *>(watched)) {
        m_line->setText(hintOf(control));
    }
    return false;
}

} // namespace vx
