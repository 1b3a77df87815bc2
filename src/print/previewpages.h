// What the print preview holds and where it stands: the pages rendered so far, the page
// looked at and how many pages the job is asked for.
#pragma once

#include <QList>
#include <QPicture>
#include <QString>

namespace vx {

class PreviewPages
{
public:
    // Pages rendered beyond the one looked at, so paging on finds them ready.
    static constexpr int Ahead = 2;

    // A page rendered, the next in order.
    void add(const QPicture &page) { m_pages.append(page); }
    // No more pages will come; a page looked at beyond the last becomes the last.
    void finish();
    bool finished() const { return m_finished; }

    int count() const { return m_pages.size(); }
    // The page looked at, from 1; may lie beyond the pages rendered while more are coming.
    int current() const { return m_current; }
    // Null while the page looked at is not rendered yet.
    const QPicture *currentPage() const;
    bool currentRendered() const { return m_current <= count(); }
    // Moves to a page, kept within what there is (or may be, while pages are coming).
    // Returns whether the page looked at changed.
    bool go(int page);
    // The highest page that can be asked for: the last one once finished.
    int reachable() const;

    // The number of pages to have rendered for the page looked at, when that is more than
    // asked for before; else, and once no more pages will come, 0.
    int newlyWanted();

    // "Page 2 of 3", or while pages are still coming "Page 2 of at least 3".
    QString countText() const;

private:
    QList<QPicture> m_pages;
    bool m_finished = false;
    int m_current = 1;
    int m_wanted = 0;
};

} // namespace vx
