// The Import and Numbering buttons of the panels.
#include "panels/importfields.h"

#include "common/prompts.h"
#include "merge/captionforms.h"
#include "merge/importrecords.h"
#include "panels/insertfieldsdialog.h"

#include <QListWidget>
#include <QPushButton>

namespace vx {

namespace importfields {

namespace {
// Keeps the Import button's two stages in its caption: startChoosing() sets this text, waiting()
// compares against it and finish() replaces it. Any other change of the caption therefore changes
// the stage. The list functions rely on a row's position being its field number, and the numbering
// question builds a caption from the user's answer.
const QString Waiting = QStringLiteral("&OK Import");
} // namespace

bool waiting(const QPushButton *button)
{
    return button->text() == Waiting;
}

void startChoosing(QPushButton *button, QListWidget *list, bool clearChoice)
{
    if (clearChoice)
        list->clearSelection();
    list->show();
    button->setText(Waiting);
}

void finish(QPushButton *button, QListWidget *list)
{
    button->setText(QStringLiteral("&Import"));
    list->hide();
}

void showFieldNames(QListWidget *list, const QStringList &names)
{
    // The empty entry takes row 0, so field n sits at row n and rows can be read as field numbers.
    QStringList entries{QString()};
    if (names.isEmpty()) {
        for (int i = 1; i <= 15; ++i)
            entries.append(QString::number(i));
    } else {
        for (int i = 1; i <= names.size() && i <= MaxImportField; ++i)
            entries.append(QStringLiteral("%1 %2").arg(i).arg(names[i - 1]));
    }
    list->clear();
    list->addItems(entries);
    list->setCurrentRow(-1);
}

std::optional<QString> chosenReferences(const QListWidget *list, const QStringList &names,
                                        QWidget *dialogParent)
{
    QStringList refs;
    // Walking the rows keeps list order, whatever order the user selected them in.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            refs.append(names.isEmpty() ? u'[' + QString::number(row) + u']'
                                        : fieldReference(row, names));
    // Rows 2 and 5 without names give "[2]" and "[5]" on two lines, with no dialog. No selection
    // gives an empty string, which differs from the nullopt of a cancelled dialog.
    if (names.isEmpty() || refs.size() < 2)
        return refs.join(QStringLiteral("\r\n"));
    InsertFieldsDialog dialog(refs, dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.joined();
}

int chosenCount(const QListWidget *list)
{
    return int(list->selectedItems().size());
}

int chosenNumber(const QListWidget *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    return chosen.isEmpty() ? 0 : list->row(chosen.first());
}

} // namespace importfields

std::optional<QString> askNumberingCaption(Prompts &prompts)
{
    const QString prompt = QStringLiteral(
        "Enter the starting number.  The incrementing serial number may be a prefix, a suffix "
        "or it may be embedded.  Leading zeros are retained as digit placeholders.\r\n"
        "Examples: 123, AA123, 123XX, AA123XX, AA0001XX.");
    const auto answer = prompts.input(prompt, QStringLiteral("Automatic Numbering"), QString());
    // Trimming serves only the emptiness test; the answer is kept as typed, so "AA0001XX" becomes
    // "*Numbering* AA0001XX".
    if (!answer || answer->trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("*Numbering* ") + *answer;
}

} // namespace vx
