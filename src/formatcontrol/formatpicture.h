// The sheet picture of the Format Control window: a label sheet that never changes and the
// red bar that shows which dimension the field being edited stands for.
#pragma once

#include <QGroupBox>
#include <QRect>

namespace vx {

class FormatPicture : public QGroupBox
{
    Q_OBJECT
public:
    // twipsPerPixel scales the picture's twips to the screen.
    explicit FormatPicture(double twipsPerPixel, QWidget *parent = nullptr);

    // The marker bar of a field inside the panel, in twips; empty for rows and columns.
    static QRect markerBarFor(int field);

    // Places and shows the bar for the field, or hides it for a field without one.
    void showMarker(int field);
    void hideMarker();
    bool markerVisible() const;
    // Where the bar stands, in twips inside the panel.
    QRect markerTwips() const { return m_marker; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect toPixels(const QRect &twips) const;

    double m_tpp;
    QWidget *m_bar; // Shape3
    QRect m_marker;
};

} // namespace vx
