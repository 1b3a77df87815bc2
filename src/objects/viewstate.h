// How the editor shows the card: the grid size and the twips one screen pixel covers, one
// object that tells whoever draws or measures when they change.
#pragma once

#include <QObject>

namespace vx {

class ViewState : public QObject
{
    Q_OBJECT
public:
    explicit ViewState(QObject *parent = nullptr) : QObject(parent) {}

    qint16 gridSize() const { return m_gridSize; }
    void setGridSize(qint16 size)
    {
        if (size == m_gridSize)
            return;
        m_gridSize = size;
        emit gridSizeChanged(size);
    }

    double twipsPerPixelX() const { return m_twipsPerPixelX; }
    double twipsPerPixelY() const { return m_twipsPerPixelY; }
    void setTwipsPerPixel(double x, double y)
    {
        if (x == m_twipsPerPixelX && y == m_twipsPerPixelY)
            return;
        m_twipsPerPixelX = x;
        m_twipsPerPixelY = y;
        emit scaleChanged();
    }

signals:
    void gridSizeChanged(qint16 size);
    void scaleChanged();

private:
    qint16 m_gridSize = 360;
    double m_twipsPerPixelX = 15;
    double m_twipsPerPixelY = 15;
};

} // namespace vx
