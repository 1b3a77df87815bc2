// The Format Control window: its controls, the field keys and focus colours, activation
// and the unit options.
#include "formatcontrol/formatcontrol.h"

#include "common/units.h"
#include "formatcontrol/formatcommands.h"
#include "formatcontrol/formatpicture.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "shell/shortcuts.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace vx {

namespace {

// Builds the window from positions in twips and keeps its fields, unit options and crop marks box
// in step with the document's format. Data comes in through activate, which refills everything
// when the window is switched to. Text typed into a field stays in the field, and choosing a unit
// only converts those texts, while the crop marks box writes to the document at once. m_filling
// marks a refill, so that setting the options does not start a conversion. An event filter on the
// fields handles keys, selection, colours and the picture's marker.
const QColor LightGrey(0xC0, 0xC0, 0xC0);

// The position is the field's index, shared by m_fields, the field texts and the picture's marker,
// so the order must not change on its own.
const char *const FieldCaptions[FormatFieldCount] = {
    "Sheet Left Margin", "Sheet Top Margin",  "Form/Label Width", "Form/Label Height",
    "Number of  Rows",   "Number of Columns", "Column Gap",       "Row Gap"};

// Starts from the widget's own palette so that its other colours are kept.
void setBackground(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

} // namespace

FormatControl::FormatControl(FormatCommands *commands, QWidget *parent)
    : QWidget(parent), m_commands(commands), m_tpp(commands->twipsPerPixel())
{
    setObjectName(QStringLiteral("Formats"));
    setWindowTitle(QStringLiteral("Format Control"));
    // Closing destroys the window, so its owner must hold it through a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowLook(this);

    buildControls();
    buildMenus();

    // Load: the unit options from the format, "Crop Marks" from PrintCropMarks (which
    // reaches CropMarks through the box's change rule).
    const SheetFormat &format = m_commands->document()->CurrentFormat();
    // The options are already connected, and without this flag setting them would convert the
    // fields.
    m_filling = true;
    setOption(0, format.UnitInches);
    setOption(1, format.UnitMillimetres);
    m_filling = false;
    // The box starts unchecked, so a value of 0 causes no toggle and leaves the format's CropMarks
    // as it is.
    m_cropMarks->setChecked(m_commands->PrintCropMarks() != 0);
}

void FormatControl::buildControls()
{
    const auto place = [&](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(twipsToPixels(left, m_tpp), twipsToPixels(top, m_tpp),
                       twipsToPixels(width, m_tpp), twipsToPixels(height, m_tpp));
    };
    // At 15 twips per pixel this is 532 x 262 pixels.
    setFixedSize(twipsToPixels(7980, m_tpp), twipsToPixels(3930, m_tpp));

    auto *standard = new QGroupBox(QStringLiteral("Standard"), this);
    place(standard, 180, 60, 2880, 660);
    const char *unitCaptions[2] = {"Inches", "Millimeters"};
    const int optionLeft[2] = {120, 1260}, optionWidth[2] = {1080, 1560};
    for (int i = 0; i < 2; ++i) {
        m_units[i] = new QRadioButton(QString::fromLatin1(unitCaptions[i]), standard);
        m_units[i]->setObjectName(QStringLiteral("Measurebox%1").arg(i));
        place(m_units[i], optionLeft[i], 270, optionWidth[i], 300);
        connect(m_units[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of unit toggles both buttons, one off and one on. Reacting to the one going
            // on converts the fields once.
            if (on)
                unitChosen(i);
        });
    }

    for (int i = 0; i < FormatFieldCount; ++i) {
        // The rows are 360 twips apart, so the last one, index 7, starts at 840 + 2520 = 3360.
        const int top = 840 + 360 * i;
        auto *caption = new QLabel(QString::fromLatin1(FieldCaptions[i]), this);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(i));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(caption, 120, top, 1860, 285);
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Field%1").arg(i));
        place(field, 2040, top, 732, 285);
        setBackground(field, QPalette::Base, LightGrey);
        // Rows and columns take two characters, so 99 is the largest count that can be entered.
        if (!isLengthField(i))
            field->setMaxLength(2);
        field->installEventFilter(this);
        caption->setBuddy(field);
        m_fields[i] = field;
    }

    m_picture = new FormatPicture(m_tpp, this);
    place(m_picture, 3360, 60, 3135, 3495);
    m_picture->setAutoFillBackground(true);
    setBackground(m_picture, QPalette::Window, LightGrey);

    m_cropMarks = new QCheckBox(QStringLiteral("Crop Marks"), this);
    m_cropMarks->setObjectName(QStringLiteral("Markerbox"));
    place(m_cropMarks, 3360, 3600, 1455, 285);
    // Connected before the constructor presets the box, because the preset reaches the document
    // through this signal.
    connect(m_cropMarks, &QCheckBox::toggled, this, &FormatControl::setCropMarks);

    struct Button
    {
        const char *caption, *name;
        void (FormatControl::*slot)();
    };
    const Button buttons[] = {{"&OK", "OKButton", &FormatControl::OK},
                              {"&Restore", "Restorebutton", &FormatControl::Restore},
                              {"C&lear", "Clearbutton", &FormatControl::Clear},
                              {"&Close", "Closebutton", &FormatControl::closeWindow}};
    int top = 240;
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        place(button, 6720, top, 1095, 375);
        connect(button, &QPushButton::clicked, this, b.slot);
        // Puts the buttons at 240, 720, 1200 and 1680, with 105 twips between them.
        top += 480;
    }
}

void FormatControl::buildMenus()
{
    auto *file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("fmtFile"));
    const auto add = [&](QMenu *menu, const char *caption, const char *name, QKeySequence key,
                         void (FormatControl::*slot)()) {
        QAction *action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // An entry without a slot is created unconnected, to be wired up from outside by its
        // object name.
        if (slot)
            connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, "&New", "fmtNew", QKeySequence(Qt::CTRL | Qt::Key_N), &FormatControl::New);
    add(file, "&Open", "fmtOpen", QKeySequence(Qt::CTRL | Qt::Key_O), &FormatControl::Open);
    add(file, "Save &As", "fmtSaveAs", {}, &FormatControl::SaveAs)->setShortcuts(saveAsKeys());
    file->addSeparator();
    add(file, "E&xit", "fmtExit", {}, &FormatControl::closeWindow);
    auto *help = new QMenu(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("fmtHelpMenu"));
    add(help, "Online &Help", "fmtHelp", {}, nullptr); // the frame connects it to the manual
    setMenus({file, help});
}

FormatFieldTexts FormatControl::fieldTexts() const
{
    FormatFieldTexts texts;
    for (int i = 0; i < FormatFieldCount; ++i)
        texts[i] = m_fields[i]->text();
    return texts;
}

void FormatControl::setFields(const FormatFieldTexts &texts)
{
    for (int i = 0; i < FormatFieldCount; ++i)
        m_fields[i]->setText(texts[i]);
}

void FormatControl::setOption(int index, bool on)
{
    // Each option follows its own flag, so both may end up off.
    QRadioButton *option = m_units[index];
    // Qt does not let the checked button of an exclusive group be switched off directly, so
    // exclusivity is lifted while clearing. When switching on it stays, and the other option goes
    // off by itself.
    option->setAutoExclusive(on);
    option->setChecked(on);
    option->setAutoExclusive(true);
}

void FormatControl::fillFromFormat()
{
    const SheetFormat &format = m_commands->document()->CurrentFormat();
    // The flag has to cover the options: their toggles would otherwise convert the old texts just
    // before they are replaced.
    m_filling = true;
    setOption(0, format.UnitInches);
    setOption(1, format.UnitMillimetres);
    setFields(fieldsFromFormat(format, fieldLocale()));
    m_filling = false;
}

void FormatControl::activate()
{
    fillFromFormat();
    // If this changes the box, setCropMarks runs and writes the same state back as 0 or 1.
    m_cropMarks->setChecked(m_commands->document()->CropMarks() != 0);
    m_picture->hideMarker();
}

void FormatControl::unitChosen(int index)
{
    // A refill overwrites the fields right after setting the options.
    if (m_filling)
        return;
    // Works on a copy of the texts, and the fields are set only if the conversion reports success.
    // The document is not touched.
    FormatFieldTexts texts = fieldTexts();
    if (convertFieldsToUnit(texts, index == 0, fieldLocale()))
        setFields(texts);
}

void FormatControl::setCropMarks(bool on)
{
    SheetFormat format = m_commands->document()->CurrentFormat();
    format.CropMarks = on ? 1 : 0;
    // Opened before the change and closed when the function returns, so the new format falls
    // inside the step.
    EditStep step(m_commands->history(), QStringLiteral("Crop Marks"));
    m_commands->document()->setCurrentFormat(format);
}

// Returns true for a key that the field must not see. Enter is tested first because it carries a
// control character as its text and would otherwise be discarded below; Tab carries one too and is
// let through by name.
bool FormatControl::fieldKey(QKeyEvent *key)
{
    const QString text = key->text();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild(); // Enter moves on as Tab does
        return true;
    }
    if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false; // Tab moves on; arrows, Delete, Home and End are not characters
    // Only the digits, the full stop and backspace pass; letters, signs, commas and control
    // characters such as Ctrl+C or Ctrl+V are discarded.
    const char16_t c = text.at(0).unicode();
    const bool passes = text.size() == 1 && ((c >= u'0' && c <= u'9') || c == u'.' || c == u'\b');
    return !passes;
}

bool FormatControl::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    // The search yields FormatFieldCount for a line edit that is not in the array, so both that
    // and any other object go to the base class.
    const int index =
        field
            ? int(std::find(std::begin(m_fields), std::end(m_fields), field) - std::begin(m_fields))
            : FormatFieldCount;
    if (index == FormatFieldCount)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return fieldKey(static_cast<QKeyEvent *>(event));
    case QEvent::ShortcutOverride:
        // The window's menu shortcuts (Ctrl+A, Ctrl+O, ...) win over the field's own.
        if (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier) {
            // An ignored override tells Qt that the field does not claim the key, so it is handled
            // as a shortcut. Returning true keeps the line edit from claiming it after all.
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The press that gave the focus also placed the caret and dropped the selection;
        // select again so that typing replaces the value instead of merging into it.
        if (m_clickedInto == field)
            field->selectAll();
        // Cleared at the first release, so a second click in the same field places the caret as
        // usual.
        m_clickedInto = nullptr;
        break;
    case QEvent::FocusIn:
        // Only focus gained by the mouse needs the second selection; after Tab the selection made
        // here stays.
        m_clickedInto =
            static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason ? field : nullptr;
        field->selectAll();
        setBackground(field, QPalette::Base, Qt::white);
        m_picture->showMarker(index);
        break;
    case QEvent::FocusOut:
        setBackground(field, QPalette::Base, LightGrey);
        // Qt sends the focus loss before the next field's focus gain, so moving between fields
        // hides the marker and then shows it at the new one.
        m_picture->hideMarker();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers both ways the window can live: inside an MDI child it follows the area's activation
// signal, on its own it refills whenever it is activated.
bool FormatControl::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
            followMdiArea(window);
        break;
    case QEvent::WindowActivate:
        if (isWindow()) // on its own, outside the frame
            activate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FormatControl::followMdiArea(QMdiSubWindow *window)
{
    QMdiArea *area = window->mdiArea();
    if (!area)
        return;
    // Only a switch from another child window refills the fields: the frame losing and
    // regaining the focus (a message box) is no switch.
    connect(area, &QMdiArea::subWindowActivated, this, [this, window](QMdiSubWindow *active) {
        if (!active)
            return;
        // While a message box has the focus the area reports no active window and m_lastActive is
        // left alone. When this window returns it is still the last active one, so the texts typed
        // so far are kept. Coming from another child the two differ and the fields are refilled.
        const bool switched = active == window && m_lastActive != window;
        m_lastActive = active;
        if (switched)
            activate();
    });
}

// Inside the frame the surrounding child window has to be closed; closing only the content would
// leave its empty frame behind.
void FormatControl::closeWindow()
{
    if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
        window->close();
    else
        close();
}

} // namespace vx
