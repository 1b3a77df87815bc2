// The Import and Numbering buttons of the panels.
#include "panels/importfields.h"

#include "common/prompts.h"

#include <QListWidget>
#include <QPushButton>

namespace vx {

namespace importfields {

namespace {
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

QString chosenReferences(const QListWidget *list)
{
    QStringList refs;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            refs.append(u'[' + QString::number(row) + u']');
    return refs.join(QStringLiteral("\r\n"));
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
    if (!answer || answer->trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("*Numbering* ") + *answer;
}

} // namespace vx
