// The tool bar: nine picture buttons that create objects, with a yellow tip box shown
// after the pointer has moved over a button for a moment.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace vx {

enum class ToolKind { Text, RotatedText, Image, Line, Rectangle, Oval, BarCode, PostNet, QrCode };

class ToolButton : public QWidget
{
    Q_OBJECT
public:
    ToolButton(ToolKind kind, QWidget *parent = nullptr);
    ToolKind kind() const { return m_kind; }
    QString tipText() const;
    bool isPressed() const { return m_pressed; }

signals:
    void pressed();
    void released(); // the button's command runs now, wherever the pointer is
    void hovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ToolKind m_kind;
    bool m_pressed = false;
};

// The row of buttons with the tip box and its two timers.
class ToolBarRow : public QObject
{
    Q_OBJECT
public:
    // Creates the buttons on parent, the first at left, each 360 x 330 twips, at top 60; the
    // QR button just before the first.
    ToolBarRow(QWidget *parent, int left, double twipsPerPixel);

    ToolButton *button(ToolKind kind) const { return m_buttons[int(kind)]; }
    QLabel *Yellowbox = nullptr;
    QTimer Timer1; // 600 ms: shows the tip
    QTimer Timer2; // 900 ms: hides the tip

    // The pointer moved over the window's background: the tip goes at once.
    void hideTip();

signals:
    void commandRequested(vx::ToolKind kind);

private:
    void onHovered(ToolButton *button);
    void placeTip(const ToolButton *button);
    ToolButton *m_buttons[9] = {};
    QSize m_tipSize; // the box's usual size; it grows for a text that needs more
};

} // namespace vx
