// The Back Side dialog's fields.
#include "print/backsidedialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vx {

// Builds the dialog's fields and wires them so that the form's path and the flip edge live in the
// widgets themselves: form() and flip() read them back whenever they are asked. The path can
// change in two ways, through chooseForm, which Browse runs, and through None, which empties it.
// OK and Cancel just close the dialog with their result, so a caller has to look at that result
// before using the values.
BackSideDialog::BackSideDialog(const QString &form, BackFlip flip,
                               std::function<std::optional<QString>()> chooseForm,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BackSide"));
    setWindowTitle(QStringLiteral("Back Side"));
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(QStringLiteral("A second form printed on the back of every sheet: "
                                           "each card's back lands behind its front, with the "
                                           "same record and number. Its sheet format must be "
                                           "the front's."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Back form:"), this), 0, 0);
    m_form = new QLineEdit(form, this);
    m_form->setObjectName(QStringLiteral("Backform"));
    // Typing is barred, so a path comes from the caller or from chooseForm; setText() and clear()
    // still work on a read-only field.
    m_form->setReadOnly(true);
    m_form->setPlaceholderText(QStringLiteral("none: one-sided"));
    m_form->setMinimumWidth(320);
    grid->addWidget(m_form, 0, 1);
    auto *browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("Backbrowse"));
    grid->addWidget(browse, 0, 2);
    auto *none = new QPushButton(QStringLiteral("&None"), this);
    none->setObjectName(QStringLiteral("Backnone"));
    grid->addWidget(none, 0, 3);
    layout->addLayout(grid);
    // chooseForm is captured by copy because the click comes long after the constructor's argument
    // is gone. When it gives nothing, the path already shown stays.
    connect(browse, &QPushButton::clicked, this, [this, chooseForm] {
        if (const std::optional<QString> path = chooseForm())
            m_form->setText(*path);
    });
    connect(none, &QPushButton::clicked, m_form, &QLineEdit::clear);

    // The two radio buttons share this dialog as their parent, which makes them exclusive without
    // a button group.
    m_longEdge = new QRadioButton(QStringLiteral("Flip on the &long edge (upright paper: left and right swap)"),
                                  this);
    m_longEdge->setObjectName(QStringLiteral("Flip0"));
    m_shortEdge = new QRadioButton(
        QStringLiteral("Flip on the &short edge (upright paper: top and bottom swap)"), this);
    m_shortEdge->setObjectName(QStringLiteral("Flip1"));
    (flip == BackFlip::LongEdge ? m_longEdge : m_shortEdge)->setChecked(true);
    layout->addWidget(m_longEdge);
    layout->addWidget(m_shortEdge);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString BackSideDialog::form() const { return m_form->text(); }

BackFlip BackSideDialog::flip() const
{
    // One button is checked from the start, so asking the second one is enough.
    return m_shortEdge->isChecked() ? BackFlip::ShortEdge : BackFlip::LongEdge;
}

} // namespace vx
