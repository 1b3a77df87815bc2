// The Text Panel: text, font, style, alignment and colour of text, PostNET and bar code
// objects, with the numbering, import and snap buttons.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vx {

class TextPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit TextPanel(QWidget *parent = nullptr);

    QPlainTextEdit *Field = nullptr; // Field(0)
    QPushButton *Fontbutton = nullptr;
    QCheckBox *Fontprop[3] = {};
    QGroupBox *Alignmentpanel = nullptr;
    QRadioButton *Aligncheck[3] = {};
    QPushButton *Colorbutton = nullptr;
    QPushButton *Snapbutton4 = nullptr;
    QPushButton *Ansibutton = nullptr;
    QPushButton *Numberingbutton = nullptr;
    QPushButton *Importbutton = nullptr;
    QListWidget *Importlist = nullptr;
    // The options of the other bar codes, shown only for a kind that has them.
    QGroupBox *Codepanel = nullptr;
    QComboBox *Correctioncombo = nullptr; // QR Code: L, M, Q, H
    QCheckBox *Readablecheck = nullptr;   // 1D codes: the digits under the bars
    QCheckBox *Gs1check = nullptr;        // Data Matrix: GS1 data
    QPushButton *Contactbutton = nullptr; // QR Code: a vCard
    // How a text fits its box: shrunk down to the smallest size, wrapped, empty lines dropped.
    QGroupBox *Fitpanel = nullptr;
    QCheckBox *Fitcheck = nullptr;
    QDoubleSpinBox *Smallestspin = nullptr;
    QCheckBox *Wrapcheck = nullptr;
    QCheckBox *Dropcheck = nullptr;
};

} // namespace vx
