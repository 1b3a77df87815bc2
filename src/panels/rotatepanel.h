// The Rotated Text Panel: text, font, style, rotation and colour of rotated text.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vx {

class RotatePanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit RotatePanel(QWidget *parent = nullptr);

    QLineEdit *Field = nullptr; // Field(1)
    QPushButton *Fontbutton2 = nullptr;
    QCheckBox *Fontprop2[3] = {};
    QLabel *Label6 = nullptr;
    QComboBox *Rotatelist = nullptr;
    QPushButton *Command2 = nullptr; // colour
    QPushButton *Command3 = nullptr; // snap to grid
    QPushButton *Ansibutton2 = nullptr;
    QPushButton *Numberingbutton2 = nullptr;
    QPushButton *Importbutton3 = nullptr;
    QListWidget *Importlist3 = nullptr;
    // A text fitted to its box: shrunk along it down to the smallest size.
    QCheckBox *Fitcheck2 = nullptr;
    QDoubleSpinBox *Smallestspin2 = nullptr;
};

// The angle of each entry of the rotation list: None, Down, Up, Upside.
int rotationAngle(int listIndex);
int rotationIndex(int angle);

} // namespace vx
