// Tools > Grid: the grid sizes, the two Customize entries and Disabled.
#include "format/gridmenu.h"

#include "common/prompts.h"
#include "format/gridgeometry.h"

namespace vx {

namespace {
// One row of the menu; factor and prompt are read only when size is 0.
struct GridEntry
{
    const char *caption; // null for a separator
    qint16 size;         // 0: asked for
    double factor;
    const char *prompt;
};

// A row's position is its entry index: it goes into the action's object name and is what choose
// and checkEntry take, so a row inserted in the middle renumbers those after it.
const GridEntry Entries[] = {
    {nullptr, 0, 0, nullptr}, // index 0 is not used
    {"1/2 inch &L", 720, 0, nullptr},
    {"1/4 inch &M", 360, 0, nullptr},
    {"1/8 inch &S", 180, 0, nullptr},
    {"1/16 inch &VS", 90, 0, nullptr},
    {nullptr, 0, 0, nullptr},
    {"&1 cm ", 576, 0, nullptr},
    {"1/&2 cm", 288, 0, nullptr},
    {"1/&4 cm", 144, 0, nullptr},
    {"1/&8 cm", 72, 0, nullptr},
    {nullptr, 0, 0, nullptr},
    {"Customize (inches)", 0, 1440, "Enter grid size in inches."},
    {"Customize (cm)", 0, 576, "Enter grid size in centimeters."},
    {nullptr, 0, 0, nullptr},
    {"&Disabled", 12, 0, nullptr},
};
} // namespace

GridMenu::GridMenu(Prompts *prompts, QWidget *parent)
    : QMenu(QStringLiteral("&Grid"), parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("mnuGrid"));
    m_entries.append(nullptr);
    // Separators put a null into m_entries, which keeps its indexes equal to those of Entries.
    for (int i = 1; i < int(std::size(Entries)); ++i) {
        if (!Entries[i].caption) {
            addSeparator();
            m_entries.append(nullptr);
            continue;
        }
        QAction *action = addAction(QString::fromUtf8(Entries[i].caption));
        action->setObjectName(QStringLiteral("mnusnapsize(%1)").arg(i));
        action->setCheckable(true);
        // setChecked does not emit triggered, so checkEntry can move the mark without running
        // choose again.
        connect(action, &QAction::triggered, this, [this, i] { choose(i); });
        m_entries.append(action);
    }
    // Entry 2 is the 360 twip grid, the value m_current starts with.
    checkEntry(2);
}

QAction *GridMenu::entry(int index) const
{
    return index > 0 && index < m_entries.size() ? m_entries[index] : nullptr;
}

// The marks are cleared first, so an index that is a gap or out of range leaves nothing checked
// and checkedEntry returns 0.
void GridMenu::checkEntry(int index)
{
    for (QAction *action : std::as_const(m_entries))
        if (action)
            action->setChecked(false);
    if (QAction *action = entry(index))
        action->setChecked(true);
}

int GridMenu::checkedEntry() const
{
    for (int i = 1; i < m_entries.size(); ++i)
        if (m_entries[i] && m_entries[i]->isChecked())
            return i;
    return 0;
}

void GridMenu::choose(int index)
{
    // A click toggles a checkable action, so choosing the checked entry again would clear it; this
    // puts the mark back.
    checkEntry(index);
    const GridEntry &e = Entries[index];
    qint16 size = e.size;
    if (size == 0) {
        const auto answer = m_prompts->input(QString::fromUtf8(e.prompt), QStringLiteral("Grid Size"));
        // No answer counts as an empty entry, which customGridSize refuses, so the current size is
        // kept. An answer of 0.5 in inches gives 720.
        size = customGridSize(answer.value_or(QString()), e.factor).value_or(m_current);
    }
    m_current = size;
    emit gridSizeChosen(size);
}

} // namespace vx
