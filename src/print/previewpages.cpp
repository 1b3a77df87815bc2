// The print preview's pages and its place among them.
#include "print/previewpages.h"

#include <algorithm>

namespace vx {

namespace {

// A job never prints more sheets than this.
constexpr int MostPages = 9999;

} // namespace

void PreviewPages::add(int page, const PagePicture &picture)
{
    m_jobAt = page;
    if (m_finished && page > m_count)
        return; // a job started again goes no further than the first one ended
    m_count = std::max(m_count, page);
    if (!picture.isNull() && page >= drawFrom() && page <= keepTo())
        m_kept.insert(page, picture);
}

void PreviewPages::finish()
{
    m_jobRunning = false;
    m_finished = true;
    m_current = std::clamp(m_current, 1, std::max(1, count()));
}

void PreviewPages::startAgain()
{
    m_jobRunning = true;
    m_jobAt = 0;
    m_wanted = 0;
}

bool PreviewPages::needsStartAgain() const
{
    if (currentRendered())
        return false;
    return m_jobRunning ? m_current <= m_jobAt : m_current <= m_count;
}

const PagePicture *PreviewPages::currentPage() const
{
    const auto found = m_kept.constFind(m_current);
    return found == m_kept.constEnd() ? nullptr : &*found;
}

int PreviewPages::reachable() const
{
    return m_finished ? std::max(1, count()) : MostPages;
}

bool PreviewPages::go(int page)
{
    const int to = std::clamp(page, 1, reachable());
    if (to == m_current)
        return false;
    m_current = to;
    letGoFarPages();
    return true;
}

void PreviewPages::letGoFarPages()
{
    const int from = drawFrom();
    const int to = keepTo();
    m_kept.removeIf([from, to](const auto &page) { return page.key() < from || page.key() > to; });
}

int PreviewPages::drawFrom() const
{
    return std::max(1, m_current - Behind);
}

int PreviewPages::newlyWanted()
{
    if (!m_jobRunning || m_current + Ahead <= m_wanted)
        return 0;
    m_wanted = m_current + Ahead;
    return m_finished ? std::min(m_wanted, std::max(1, m_count)) : m_wanted;
}

QString PreviewPages::countText() const
{
    if (m_finished)
        return QStringLiteral("Page %1 of %2").arg(m_current).arg(count());
    // Before the first page arrives the page looked at is the one there will be.
    return QStringLiteral("Page %1 of at least %2").arg(m_current).arg(std::max(1, count()));
}

} // namespace vx
