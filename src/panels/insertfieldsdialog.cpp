// Joining several import fields.
#include "panels/insertfieldsdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vx {

// Lets the user put a list of field references in order and choose what goes between them, with a
// live preview of the joined text. The list widget and the separator box hold the whole state:
// joined() reads both afresh on every call, so the preview and a caller's result come from the
// same code. A move or a new separator ends in showResult(), which redraws the preview. OK and
// Cancel only close the dialog, so the text has to be fetched with joined().
InsertFieldsDialog::InsertFieldsDialog(const QStringList &references, QWidget *parent)
    : QDialog(parent), m_fields(new QListWidget(this)), m_separator(new QComboBox(this)),
      m_result(new QLabel(this))
{
    setObjectName(QStringLiteral("Insertfields"));
    setWindowTitle(QStringLiteral("Insert Fields"));
    m_fields->setObjectName(QStringLiteral("Insertfieldslist"));
    m_fields->addItems(references);
    m_fields->setCurrentRow(0);
    m_separator->setObjectName(QStringLiteral("Insertfieldsseparator"));
    // The order of the entries matters: joined() casts the chosen index straight to
    // FieldSeparator.
    m_separator->addItems({QStringLiteral("A blank"), QStringLiteral("A comma"),
                           QStringLiteral("A line break")});
    m_result->setObjectName(QStringLiteral("Insertfieldsresult"));
    // Keeps a reference that looks like markup from being drawn as rich text.
    m_result->setTextFormat(Qt::PlainText);
    auto *up = new QPushButton(QStringLiteral("Move &Up"), this);
    auto *down = new QPushButton(QStringLiteral("Move &Down"), this);
    connect(up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_separator, &QComboBox::currentIndexChanged, this, &InsertFieldsDialog::showResult);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("The fields in the order they are printed:"), this),
                    0, 0, 1, 2);
    grid->addWidget(m_fields, 1, 0, 3, 1);
    grid->addWidget(up, 1, 1);
    grid->addWidget(down, 2, 1);
    auto *between = new QLabel(QStringLiteral("&Between each:"), this);
    between->setBuddy(m_separator);
    grid->addWidget(between, 4, 0, 1, 2);
    grid->addWidget(m_separator, 5, 0, 1, 2);
    grid->addWidget(m_result, 6, 0, 1, 2);
    grid->addWidget(buttons, 7, 0, 1, 2);
    // The separator box took its first index before its signal was connected, so the first preview
    // has to be asked for here.
    showResult();
}

void InsertFieldsDialog::move(int direction)
{
    const int from = m_fields->currentRow();
    const int to = from + direction;
    // With three rows, row 0 moved up gives -1 and row 2 moved down gives 3; both stop here, as
    // does an empty list, whose current row is -1.
    if (from < 0 || to < 0 || to >= m_fields->count())
        return;
    // takeItem() hands the item over and insertItem() gives it back to the list. The target counts
    // without the taken item: B of A, B, C goes from 1 to 2 and gives A, C, B.
    QListWidgetItem *item = m_fields->takeItem(from);
    m_fields->insertItem(to, item);
    m_fields->setCurrentRow(to);
    showResult();
}

QString InsertFieldsDialog::joined() const
{
    QStringList references;
    for (int i = 0; i < m_fields->count(); ++i)
        references.append(m_fields->item(i)->text());
    return joinFieldReferences(references, FieldSeparator(m_separator->currentIndex()));
}

void InsertFieldsDialog::showResult()
{
    QString shown = joined();
    // Only the preview's copy is changed; joined() still returns its CR LF pairs.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_result->setText(shown);
}

} // namespace vx
