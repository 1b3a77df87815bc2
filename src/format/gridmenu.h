// Tools > Grid: the grid sizes, the two Customize entries and Disabled, one checked.
#pragma once

#include <QMenu>
#include <QtGlobal>

namespace vx {

class Prompts;

class GridMenu : public QMenu
{
    Q_OBJECT
public:
    GridMenu(Prompts *prompts, QWidget *parent = nullptr);

    // The entry of the group at index 1..14 (separators included); null for a gap.
    QAction *entry(int index) const;
    // Puts the check mark on the entry of this index only.
    void checkEntry(int index);
    int checkedEntry() const;
    // The size a Customize entry keeps when its answer cannot be used.
    void setCurrentGridSize(qint16 size) { m_current = size; }

signals:
    // A new grid size was chosen (also when a Customize entry kept the old one).
    void gridSizeChosen(qint16 gridSize);

private:
    void choose(int index);

    Prompts *m_prompts;
    QList<QAction *> m_entries; // index 0 unused
    qint16 m_current = 360;
};

} // namespace vx
