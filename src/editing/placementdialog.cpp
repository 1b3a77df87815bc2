// Typing an object's position and size.
#include "editing/placementdialog.h"

#include "format/formatfields.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

namespace {
// Shows a placement, held in twips, as four text fields in inches or millimetres and turns the
// typed text back into twips. The constructor fills the fields and keeps two things for each: the
// exact value and the text it was shown as. placement() compares against both and returns either a
// result or nothing, leaving the reason in m_problem. accept() calls it as the check before
// closing, so a bad entry keeps the dialog open with the reason shown.
const char *const BoxNames[4] = {"&Left:", "&Top:", "&Width:", "&Height:"};
// The ampersands mark the shortcut letters. placement() strips them and the colon to name a field
// in its message, so "End t&op:" is reported as "End top".
const char *const LineNames[4] = {"&Start left:", "Start &top:", "&End left:", "End t&op:"};
} // namespace

PlacementDialog::PlacementDialog(const Placement &placement, bool inches, QWidget *parent)
    : QDialog(parent), m_original(placement), m_inches(inches)
{
    setObjectName(QStringLiteral("Placementdialog"));
    setWindowTitle(QStringLiteral("Position and Size"));
    const double factor = unitFactor(inches);
    const QString unit = inches ? QStringLiteral("in") : QStringLiteral("mm");
    // Still in twips: a line's slots 2 and 3 are its end point, a box's are its width and height.
    // Everything indexed by i below relies on this order.
    const std::array<double, 4> values =
        placement.isLine
            ? std::array<double, 4>{placement.ends.x1(), placement.ends.y1(), placement.ends.x2(),
                                    placement.ends.y2()}
            : std::array<double, 4>{placement.box.x(), placement.box.y(), placement.box.width(),
                                    placement.box.height()};
    auto *form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        auto *edit = new QLineEdit(formatFieldLength(values[size_t(i)] / factor, fieldLocale(),
                                                     unitDecimals(inches)),
                                   this);
        edit->setObjectName(QStringLiteral("Placement%1").arg(i));
        // A text's or code's size follows what it shows: it is seen, not typed.
        if (!placement.isLine && i >= 2 && !placement.sizable) {
            edit->setReadOnly(true);
            // Greyed like a field that cannot be typed in, with the reason at hand.
            QPalette greyed = edit->palette();
            greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
            edit->setPalette(greyed);
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setToolTip(QStringLiteral("The size follows what the object shows."));
        }
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(unit, this));
        const char *name = placement.isLine ? LineNames[i] : BoxNames[i];
        auto *label = new QLabel(QString::fromUtf8(name), this);
        // The form row holds a layout, not the edit itself, so the label's shortcut reaches the
        // edit through this buddy.
        label->setBuddy(edit);
        form->addRow(label, row);
        m_fields[size_t(i)] = edit;
        m_values[size_t(i)] = values[size_t(i)];
        m_shown[size_t(i)] = edit->text();
    }
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Placementmessage"));
    m_message->setStyleSheet(QStringLiteral("color: #a00000"));
    m_message->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlacementDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PlacementDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
}

std::optional<Placement> PlacementDialog::placement() const
{
    const double factor = unitFactor(m_inches);
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) {
        const QString text = m_fields[size_t(i)]->text();
        // Rounded text would shift an untouched object: 1000 twips show as 0.6944 in, which reads
        // back as 999.936 twips. Unchanged text therefore yields the stored value.
        if (text == m_shown[size_t(i)]) {
            v[size_t(i)] = m_values[size_t(i)];
            continue;
        }
        // The first field that fails ends the loop, so the message names one field even when
        // several are wrong.
        const auto number = fieldNumber(text.trimmed());
        if (!number) {
            const char *name = m_original.isLine ? LineNames[i] : BoxNames[i];
            m_problem = QStringLiteral("%1 is not a number.")
                            .arg(QString::fromUtf8(name).remove(u'&').remove(u':'));
            return std::nullopt;
        }
        v[size_t(i)] = *number * factor;
    }
    Placement p = m_original;
    if (p.isLine) {
        p.ends = QLineF(v[0], v[1], v[2], v[3]);
        return p;
    }
    // Zero passes. A line has returned already, since its ends may lie in any direction.
    if (p.sizable && (v[2] < 0 || v[3] < 0)) {
        m_problem = QStringLiteral("Width and Height cannot be negative.");
        return std::nullopt;
    }
    p.box = QRectF(v[0], v[1], p.sizable ? v[2] : p.box.width(),
                   p.sizable ? v[3] : p.box.height());
    return p;
}

void PlacementDialog::accept()
{
    // The call is made for its side effect too: on failure it has just set m_problem. The result
    // is not kept, so placement() works it out again from the fields when it is next asked.
    if (!placement()) {
        m_message->setText(m_problem);
        m_message->show();
        return;
    }
    QDialog::accept();
}

} // namespace vx
