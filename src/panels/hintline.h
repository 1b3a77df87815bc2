// The hint line under the property panels: it shows the hint of the panel control under
// the pointer, and empties when the pointer is over the window's background or the design
// surface (there only once the instructions are gone).
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QLabel;
class QWidget;

namespace vx {

class HintLine : public QObject
{
    Q_OBJECT
public:
    // Follows the controls of the panels (every control given a hint), the window's
    // background and the surface.
    HintLine(QLabel *line, QWidget *window, QWidget *surface, QWidget *instructions,
             const QList<QWidget *> &panels);

    // What the line says over a point of the surface (empty: nothing), such as why the
    // object there is marked or how many objects are selected; none by default.
    void setSurfaceHint(std::function<QString(QPoint)> hint) { m_surfaceHint = std::move(hint); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The pointer is over the window's background: the tool bar's tip goes too.
    void backgroundEntered();

private:
    QLabel *m_line;
    QWidget *m_window;
    QWidget *m_surface;
    QWidget *m_instructions;
    std::function<QString(QPoint)> m_surfaceHint;
};

} // namespace vx
