// Small builders shared by the property panels.
#include "panels/panelwidgets.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVariant>

namespace vx {

namespace {

// Builds named buttons, check boxes, labels and lists for the panels, attaches hint texts to
// controls and lets a plain text field break lines on Ctrl+Enter. The builders share no state and
// give each new widget its parent, which deletes it in the end. The line break is done by an event
// filter that newLineOnCtrlEnter() installs on the field.
class CtrlEnterNewLine : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Both of these types arrive as QKeyEvent, which the cast below depends on.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Return and the keypad's Enter both count. Ctrl with Alt is passed on, and Shift makes no
        // difference.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers().testFlag(Qt::AltModifier) ||
            !key->modifiers().testFlag(Qt::ControlModifier))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept(); // the field keeps the key from any shortcut of the window
            return true;
        }
        // The cast holds because newLineOnCtrlEnter() accepts nothing but a QPlainTextEdit.
        // Returning true keeps the field from handling the key a second time.
        static_cast<QPlainTextEdit *>(watched)->textCursor().insertBlock();
        return true;
    }
};

} // namespace

void newLineOnCtrlEnter(QPlainTextEdit *field)
{
    // The field is the filter's parent, so the filter lives exactly as long as it is needed.
    field->installEventFilter(new CtrlEnterNewLine(field));
}

QPushButton *namedButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog, an auto-default button could be pressed by the Enter key.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *namedCheck(const QString &caption, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLabel *namedLabel(const QString &caption, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QListWidget *namedList(const QStringList &entries, const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(entries);
    // With no current row, even choosing row 0 is a change and sends currentRowChanged.
    list->setCurrentRow(-1);
    return list;
}

QListWidget *importList(const QString &name, bool multiple, QWidget *parent)
{
    // The blank entry in front makes row and number agree: row 3 reads "3", and row 0 stands for
    // no number.
    QStringList entries{QString()};
    for (int i = 1; i <= 15; ++i)
        entries.append(QString::number(i));
    QListWidget *list = namedList(entries, name, parent);
    list->setSelectionMode(multiple ? QAbstractItemView::MultiSelection
                                    : QAbstractItemView::SingleSelection);
    list->hide();
    return list;
}

void setHint(QWidget *control, const QString &hint)
{
    control->setProperty("hint", hint);
}

QString hintOf(const QWidget *control)
{
    // A control that was given no hint yields an empty string.
    return control->property("hint").toString();
}

} // namespace vx
