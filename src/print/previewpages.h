// What the print preview holds and where it stands: the pages rendered so far, the few kept
// around the page looked at, the page looked at and how many pages the job is asked for.
#pragma once

#include <QMap>
#include "print/pagepicture.h"
#include <QString>

namespace vx {

class PreviewPages
{
public:
    // Pages rendered beyond the one looked at, so paging on finds them ready.
    static constexpr int Ahead = 2;
    // Pages kept before the one looked at, so paging back finds them ready, and as many
    // after it. Others are let go: a long job's pages would fill the memory. A page let go
    // is drawn again when asked.
    static constexpr int Behind = 8;
    static constexpr int MostKept = 2 * Behind + 1;

    // A page of the job, numbered from 1; a null picture is one the job counted its way past
    // without drawing it. Only pages near the one looked at are kept.
    void add(int page, const PagePicture &picture);
    // The job ended: no more pages will come from it, and when it was the first to run, the
    // last page is known; a page looked at beyond the last becomes the last.
    void finish();
    bool finished() const { return m_finished; }
    // A job runs and may hand on more pages.
    bool jobRunning() const { return m_jobRunning; }
    // A job starts again from the first page, to draw pages that were let go.
    void startAgain();

    // The pages the job got to so far, kept or not.
    int count() const { return m_count; }
    // How many pages are kept now.
    int kept() const { return int(m_kept.size()); }
    // The page looked at, from 1; may lie beyond the pages rendered while more are coming.
    int current() const { return m_current; }
    // Null while the page looked at is not there.
    const PagePicture *currentPage() const;
    bool currentRendered() const { return m_kept.contains(m_current); }
    // The page looked at was let go, and the job has gone past it (or ended): a job must
    // start again to draw it.
    bool needsStartAgain() const;
    // Moves to a page, kept within what there is (or may be, while pages are coming).
    // Returns whether the page looked at changed.
    bool go(int page);
    // The highest page that can be asked for: the last one once finished.
    int reachable() const;

    // The first page worth drawing for the page looked at: those before it would be let go.
    int drawFrom() const;
    // The number of pages the running job should get to for the page looked at, when that
    // is more than asked of it before; else, and when no job runs, 0.
    int newlyWanted();

    // "Page 2 of 3", or while pages are still coming "Page 2 of at least 3".
    QString countText() const;

private:
    void letGoFarPages();
    int keepTo() const { return m_current + Behind; }

    QMap<int, PagePicture> m_kept;
    int m_count = 0;
    bool m_finished = false;
    bool m_jobRunning = true;
    int m_jobAt = 0; // the pages the running job has handed on
    int m_current = 1;
    int m_wanted = 0;
};

} // namespace vx
