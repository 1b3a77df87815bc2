// The Import and Numbering buttons of the panels: the two stages of an Import button with
// its list of field numbers, and the numbering question.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QListWidget;
class QPushButton;
class QWidget;

namespace vx {

class Prompts;

namespace importfields {

// The button waits for the choice to be confirmed ("&OK Import").
bool waiting(const QPushButton *button);
// Stage one: the list shows (its choice cleared when asked) and the button waits.
void startChoosing(QPushButton *button, QListWidget *list, bool clearChoice);
// Back at rest: the list hidden, the button's caption "&Import".
void finish(QPushButton *button, QListWidget *list);
// The list's entries: the empty one, then "1 Name", "2 Street", ... for a data file with a
// header line, or the numbers 1 to 15 without one. The choice is cleared.
void showFieldNames(QListWidget *list, const QStringList &names);
// "[n]" for every chosen entry in list order, joined by CR LF. With the header's names the
// references are "[Name]", and several chosen together are joined as the user arranges
// them in "Insert Fields"; nothing when that dialog is cancelled.
std::optional<QString> chosenReferences(const QListWidget *list, const QStringList &names = {},
                                        QWidget *dialogParent = nullptr);
int chosenCount(const QListWidget *list);
// The number the single chosen entry shows; 0 for the empty entry or none.
int chosenNumber(const QListWidget *list);

} // namespace importfields

// Asks for a numbering's starting value; the caption to write, or nothing when the answer
// is empty or cancelled.
std::optional<QString> askNumberingCaption(Prompts &prompts);

} // namespace vx
