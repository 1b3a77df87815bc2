// The Graphics, Shape and Line panels: image file and rotation, border and fill of
// rectangles and ovals, width, style and colour of lines.
#pragma once

#include <QGroupBox>

class QLabel;
class QListWidget;
class QPushButton;

namespace vx {

class GraphicsPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit GraphicsPanel(QWidget *parent = nullptr);

    QLabel *Thelabel1 = nullptr; // Thelabel(1), "Graphics File Name"
    QLabel *Picturefile = nullptr;
    QPushButton *Importbutton2 = nullptr;
    QListWidget *Importlist2 = nullptr;
    QPushButton *Snapbutton3 = nullptr;
    QPushButton *Reproportionbutton = nullptr;
    QPushButton *Rotatebutton = nullptr;

signals:
    // A click on the file name or its label: choose another file.
    void fileNameClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class ShapePanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit ShapePanel(QWidget *parent = nullptr);

    QListWidget *Thicknesslist = nullptr;
    QListWidget *Borderstylelist = nullptr;
    QListWidget *Fillstylelist = nullptr;
    QPushButton *Snapbutton2 = nullptr;
    QPushButton *Colorbutton3 = nullptr; // border colour
    QPushButton *Colorbutton4 = nullptr; // fill colour
};

class LinePanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit LinePanel(QWidget *parent = nullptr);

    QListWidget *Linewidthlist = nullptr;
    QListWidget *Linestylelist = nullptr;
    QPushButton *Snapbutton = nullptr;
    QPushButton *Colorbutton2 = nullptr;
};

} // namespace vx
