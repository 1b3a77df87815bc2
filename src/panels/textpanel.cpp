// The Text Panel.
#include "panels/textpanel.h"

#include "panels/panelwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

// Builds the controls of the text panel and lays them out in a grid of two columns and nine rows,
// from the label at the top to the fit options at the bottom. The controls are public members, and
// TextPanelController connects their signals after this constructor has returned, so the starting
// values set here edit no object. The Code and Fit groups start hidden and are shown by the
// controller according to the object's tag. The widgets are children of the panel or of its
// groups, and Qt deletes them with it.
TextPanel::TextPanel(QWidget *parent) : QGroupBox(QStringLiteral("Text Panel"), parent)
{
    setObjectName(QStringLiteral("Textpanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);

    // The numbers after the widget are row, column, row span and column span; the label takes row
    // 0 across both columns.
    grid->addWidget(namedLabel(QStringLiteral("Text Edit"), QStringLiteral("Thelabel(0)"), this), 0,
                    0, 1, 2);
    Field = new QPlainTextEdit(this);
    Field->setObjectName(QStringLiteral("Field(0)"));
    Field->setProperty("tag", QStringLiteral("input"));
    // Property names are case sensitive, so this is a second property beside "tag", not a repeat
    // of it.
    Field->setProperty("Tag", QStringLiteral("input"));
    // Without wrapping, a line in the field is a line of the caption; a long one scrolls instead
    // of looking like two.
    Field->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, so it cannot put a tab character into the caption.
    Field->setTabChangesFocus(true);
    newLineOnCtrlEnter(Field);
    setHint(Field, QStringLiteral("Type the text for the text object. "));
    grid->addWidget(Field, 1, 0, 1, 2);

    Fontbutton = namedButton(QStringLiteral("&Fonts"), QStringLiteral("Fontbutton"), this);
    setHint(Fontbutton, QStringLiteral("Press this button for a selection of fonts."));
    Colorbutton = namedButton(QStringLiteral("&Color"), QStringLiteral("Colorbutton"), this);
    setHint(Colorbutton, QStringLiteral("To select a color, click this box."));
    grid->addWidget(Fontbutton, 2, 0);
    grid->addWidget(Colorbutton, 2, 1);

    // The order is fixed by the controller: index 0 is bold, 1 underline and 2 italic in onStyle,
    // fill and onFontButton.
    const QString styles[3] = {QStringLiteral("&Bold"), QStringLiteral("&Underline"),
                               QStringLiteral("&Italic")};
    auto *styleBox = new QVBoxLayout;
    styleBox->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        Fontprop[i] = namedCheck(styles[i], QStringLiteral("Fontprop(%1)").arg(i), this);
        setHint(Fontprop[i], QStringLiteral("Select a property (bold, underline, italic)."));
        styleBox->addWidget(Fontprop[i]);
    }
    // The grid takes ownership of styleBox, which was created without a parent.
    grid->addLayout(styleBox, 3, 0);

    Alignmentpanel = new QGroupBox(QStringLiteral("Alignment"), this);
    Alignmentpanel->setObjectName(QStringLiteral("Alignmentpanel"));
    setHint(Alignmentpanel,
            QStringLiteral("For multi-line text object, select the alignment method."));
    auto *alignBox = new QVBoxLayout(Alignmentpanel);
    alignBox->setContentsMargins(3, 0, 3, 0);
    alignBox->setSpacing(0);
    // The index is the value stored in a label's Alignment, so right is 1 and center is 2; another
    // order here would change what saved values show.
    const QString aligns[3] = {QStringLiteral("Left"), QStringLiteral("Right"),
                               QStringLiteral("Center")};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude each other. Choosing one therefore gives two
        // toggled signals, one for the button going off and one for the button going on.
        Aligncheck[i] = new QRadioButton(aligns[i], Alignmentpanel);
        Aligncheck[i]->setObjectName(QStringLiteral("Aligncheck(%1)").arg(i));
        alignBox->addWidget(Aligncheck[i]);
    }
    Aligncheck[0]->setChecked(true);
    grid->addWidget(Alignmentpanel, 3, 1);

    Snapbutton4 = namedButton(QStringLiteral("Snap-to-&Grid"), QStringLiteral("Snapbutton4"), this);
    setHint(Snapbutton4, QStringLiteral("Snap-to-Grid"));
    Ansibutton = namedButton(QStringLiteral("&ASCII Char"), QStringLiteral("Ansibutton"), this);
    setHint(Ansibutton,
            QStringLiteral("Press this button for a selection of ASCII characters and symbols."));
    Numberingbutton =
        namedButton(QStringLiteral("&Numbering"), QStringLiteral("Numberingbutton"), this);
    setHint(Numberingbutton,
            QStringLiteral("Press this button for auto-incrementing serial numbers."));
    Importbutton = namedButton(QStringLiteral("&Import "), QStringLiteral("Importbutton"), this);
    setHint(Importbutton, QStringLiteral("Select the field from the text import file."));
    grid->addWidget(Snapbutton4, 4, 0);
    grid->addWidget(Ansibutton, 4, 1);
    grid->addWidget(Numberingbutton, 5, 0);
    grid->addWidget(Importbutton, 5, 1);

    Importlist = importList(QStringLiteral("Importlist"), true, this);
    setHint(Importlist, QStringLiteral("Select the field from the text import file."));
    grid->addWidget(Importlist, 6, 0, 1, 2);

    // Holds the options of all code kinds together; showCodeOptions shows just the ones the
    // current kind has.
    Codepanel = new QGroupBox(QStringLiteral("Code"), this);
    Codepanel->setObjectName(QStringLiteral("Codepanel"));
    auto *codeBox = new QGridLayout(Codepanel);
    codeBox->setContentsMargins(3, 0, 3, 0);
    Correctioncombo = new QComboBox(Codepanel);
    Correctioncombo->setObjectName(QStringLiteral("Correctioncombo"));
    // The letter stored with each entry is what onCodeOption reads, so the visible text may change
    // freely. The order may not: showCodeOptions takes the position in "LMQH" as the list index,
    // so Q must stay at 2.
    Correctioncombo->addItem(QStringLiteral("L (7%)"), QStringLiteral("L"));
    Correctioncombo->addItem(QStringLiteral("M (15%)"), QStringLiteral("M"));
    Correctioncombo->addItem(QStringLiteral("Q (25%)"), QStringLiteral("Q"));
    Correctioncombo->addItem(QStringLiteral("H (30%)"), QStringLiteral("H"));
    setHint(Correctioncombo, QStringLiteral("How much of the QR code may be damaged and still "
                                            "read; more correction makes a denser code."));
    codeBox->addWidget(Correctioncombo, 0, 0);
    // The shortcut letter is o, as C already belongs to the Color button.
    Contactbutton = namedButton(QStringLiteral("C&ontact..."), QStringLiteral("Contactbutton"),
                                Codepanel);
    setHint(Contactbutton, QStringLiteral("Make the QR code a contact card (vCard)."));
    codeBox->addWidget(Contactbutton, 0, 1);
    Readablecheck = namedCheck(QStringLiteral("&Readable line"), QStringLiteral("Readablecheck"),
                               Codepanel);
    setHint(Readablecheck, QStringLiteral("Print the data in plain digits under the bars."));
    codeBox->addWidget(Readablecheck, 1, 0, 1, 2);
    Gs1check = namedCheck(QStringLiteral("GS&1 data"), QStringLiteral("Gs1check"), Codepanel);
    setHint(Gs1check, QStringLiteral("The data is GS1 application identifiers in brackets, "
                                     "such as (01)09501101530003."));
    codeBox->addWidget(Gs1check, 2, 0, 1, 2);
    grid->addWidget(Codepanel, 7, 0, 1, 2);
    // Stays hidden until an object's tag names a code with at least one of these options.
    Codepanel->hide();

    Fitpanel = new QGroupBox(QStringLiteral("Fit"), this);
    Fitpanel->setObjectName(QStringLiteral("Fitpanel"));
    auto *fitBox = new QGridLayout(Fitpanel);
    fitBox->setContentsMargins(3, 0, 3, 0);
    fitBox->setSpacing(2);
    Fitcheck = namedCheck(QStringLiteral("Fit to bo&x"), QStringLiteral("Fitcheck"), Fitpanel);
    setHint(Fitcheck, QStringLiteral("Lay the text out in its box, shrunk step by step down to "
                                     "the smallest size; drag the handles to size the box."));
    fitBox->addWidget(Fitcheck, 0, 0);
    Smallestspin = new QDoubleSpinBox(Fitpanel);
    Smallestspin->setObjectName(QStringLiteral("Smallestspin"));
    // The spin box limits whatever it is given, so a stored size below 1 shows as 1 and one above
    // 72 shows as 72.
    Smallestspin->setRange(1, 72);
    Smallestspin->setSingleStep(0.5);
    // Values are rounded to one decimal, which is enough for the half point steps: 6.0, 6.5, 7.0.
    Smallestspin->setDecimals(1);
    Smallestspin->setSuffix(QStringLiteral(" pt"));
    Smallestspin->setValue(6);
    Smallestspin->setToolTip(QStringLiteral("Smallest size"));
    setHint(Smallestspin, QStringLiteral("The smallest size the text is shrunk to; a text that "
                                         "still does not fit is cut with an ellipsis."));
    fitBox->addWidget(Smallestspin, 0, 1);
    Wrapcheck = namedCheck(QStringLiteral("&Wrap lines"), QStringLiteral("Wrapcheck"), Fitpanel);
    setHint(Wrapcheck, QStringLiteral("Break long lines between words to fit the box's width."));
    fitBox->addWidget(Wrapcheck, 1, 0, 1, 2);
    Dropcheck =
        namedCheck(QStringLiteral("&Drop empty lines"), QStringLiteral("Dropcheck"), Fitpanel);
    setHint(Dropcheck, QStringLiteral("Leave out a line whose fields are all empty, so the "
                                      "lines below move up."));
    fitBox->addWidget(Dropcheck, 2, 0, 1, 2);
    grid->addWidget(Fitpanel, 8, 0, 1, 2);
    // Shown by showFitOptions only for a plain text whose tag yields fit options.
    Fitpanel->hide();

    // The text field in row 1 and the import list in row 6 share the spare height equally; the
    // other rows do not stretch.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(6, 1);
}

} // namespace vx
