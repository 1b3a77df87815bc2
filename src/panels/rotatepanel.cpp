// The Rotated Text Panel.
#include "panels/rotatepanel.h"

#include "panels/panelwidgets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

// Translates between rows of the rotation list and angles, and builds the panel that holds the
// list. The table in rotationAngle is the one source for both directions, and its order has to
// match the entries the constructor adds to Rotatelist. The panel has no behaviour of its own:
// RotatePanelController connects to the public control pointers and uses the two functions to read
// and set the rotation.
int rotationAngle(int listIndex)
{
    // Row 1, "Down", gives 270 and row 2, "Up", gives 90. A row outside 0 to 3, such as the -1 of
    // a combo box with no selection, gives 0.
    static const int Angles[] = {0, 270, 90, 180};
    return listIndex >= 0 && listIndex < 4 ? Angles[listIndex] : 0;
}

// Searches through rotationAngle, so 180 returns 3. An angle without an entry, 45 or 360 for
// example, returns -1, which the caller has to handle.
int rotationIndex(int angle)
{
    for (int i = 0; i < 4; ++i)
        if (rotationAngle(i) == angle)
            return i;
    return -1;
}

RotatePanel::RotatePanel(QWidget *parent) : QGroupBox(QStringLiteral("Rotated Text Panel"), parent)
{
    setObjectName(QStringLiteral("Rotatepanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);

    grid->addWidget(namedLabel(QStringLiteral("Text Edit"), QStringLiteral("Thelabel(2)"), this), 0,
                    0, 1, 2);
    Field = new QLineEdit(this);
    Field->setObjectName(QStringLiteral("Field(1)"));
    Field->setProperty("tag", QStringLiteral("input"));
    Field->setProperty("Tag", QStringLiteral("input"));
    setHint(Field, QStringLiteral("Type the text for the text object. "));
    grid->addWidget(Field, 1, 0, 1, 2);

    Fontbutton2 = namedButton(QStringLiteral("&Fonts"), QStringLiteral("Fontbutton2"), this);
    setHint(Fontbutton2, QStringLiteral("Press this button for a selection of fonts."));
    Command2 = namedButton(QStringLiteral("&Color"), QStringLiteral("Command2"), this);
    setHint(Command2, QStringLiteral("To select a color, click this box."));
    grid->addWidget(Fontbutton2, 2, 0);
    grid->addWidget(Command2, 2, 1);

    const QString styles[3] = {QStringLiteral("&Bold"), QStringLiteral("&Underline"),
                               QStringLiteral("&Italic")};
    auto *styleBox = new QVBoxLayout;
    styleBox->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        Fontprop2[i] = namedCheck(styles[i], QStringLiteral("Fontprop2(%1)").arg(i), this);
        setHint(Fontprop2[i], QStringLiteral("Select a property (bold, underline, italic)."));
        styleBox->addWidget(Fontprop2[i]);
    }
    grid->addLayout(styleBox, 3, 0);

    auto *rotation = new QVBoxLayout;
    Label6 = namedLabel(QStringLiteral("Rotation"), QStringLiteral("Label6"), this);
    setHint(Label6, QStringLiteral("The text can be rotated 90, 180 and 270 degrees. "));
    Rotatelist = new QComboBox(this);
    Rotatelist->setObjectName(QStringLiteral("Rotatelist"));
    Rotatelist->addItems({QStringLiteral("None"), QStringLiteral("Down"), QStringLiteral("Up"),
                          QStringLiteral("Upside")});
    Rotatelist->setCurrentIndex(0);
    rotation->addWidget(Label6);
    rotation->addWidget(Rotatelist);
    rotation->addStretch();
    grid->addLayout(rotation, 3, 1);

    Command3 = namedButton(QStringLiteral("Snap-to-&Grid"), QStringLiteral("Command3"), this);
    setHint(Command3, QStringLiteral("Snap-to-Grid"));
    Ansibutton2 = namedButton(QStringLiteral("&ASCII Char"), QStringLiteral("Ansibutton2"), this);
    setHint(Ansibutton2,
            QStringLiteral("Press this button for a selection of ASCII characters and symbols."));
    Numberingbutton2 =
        namedButton(QStringLiteral("&Numbering"), QStringLiteral("Numberingbutton2"), this);
    setHint(Numberingbutton2,
            QStringLiteral("Press this button for auto-incrementing serial numbers."));
    Importbutton3 = namedButton(QStringLiteral("&Import "), QStringLiteral("Importbutton3"), this);
    setHint(Importbutton3, QStringLiteral("Select the field from the text import file."));
    grid->addWidget(Command3, 4, 0);
    grid->addWidget(Ansibutton2, 4, 1);
    grid->addWidget(Numberingbutton2, 5, 0);
    grid->addWidget(Importbutton3, 5, 1);

    Importlist3 = importList(QStringLiteral("Importlist3"), true, this);
    setHint(Importlist3, QStringLiteral("Select the field from the text import file."));
    grid->addWidget(Importlist3, 6, 0, 1, 2);

    Fitcheck2 = namedCheck(QStringLiteral("Fit to bo&x"), QStringLiteral("Fitcheck2"), this);
    setHint(Fitcheck2, QStringLiteral("Keep the box and shrink the text along it, step by step "
                                      "down to the smallest size; drag the handles to size the "
                                      "box."));
    grid->addWidget(Fitcheck2, 8, 0);
    Smallestspin2 = new QDoubleSpinBox(this);
    Smallestspin2->setObjectName(QStringLiteral("Smallestspin2"));
    Smallestspin2->setRange(1, 72);
    Smallestspin2->setSingleStep(0.5);
    Smallestspin2->setDecimals(1);
    Smallestspin2->setSuffix(QStringLiteral(" pt"));
    Smallestspin2->setValue(6);
    setHint(Smallestspin2, QStringLiteral("The smallest size the text is shrunk to; a text that "
                                          "still does not fit is cut with an ellipsis."));
    grid->addWidget(Smallestspin2, 8, 1);
    grid->setRowStretch(6, 1);
    grid->setRowStretch(7, 1);
}

} // namespace vx
