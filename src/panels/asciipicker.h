// The character picker: the upper half of the 8-bit code page (161 to 255) in a grid on
// the Form Editor; a click puts the character into the text field being edited.
#pragma once

#include <QWidget>

namespace vx {

class AsciiPicker : public QWidget
{
    Q_OBJECT
public:
    // twipsPerPixel: the window's resolution, for the grid's twip measures.
    AsciiPicker(double twipsPerPixel, QWidget *parentWindow);

    // Opens the picker at the top of the window, or closes it when it is open.
    void toggle();
    // The code a click at this point (twips from the picker's corner) picks; above 255
    // picks nothing.
    static int codeAt(QPointF twips);

signals:
    // A character was picked (the picker has closed).
    void picked(QChar character);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    double m_tpp;
};

} // namespace vx
