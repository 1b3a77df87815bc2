// The print preview's pages and its place among them.
#include "print/previewpages.h"

#include <algorithm>

namespace vx {

namespace {

// A job never prints more sheets than this.
constexpr int MostPages = 9999;

} // namespace

void PreviewPages::finish()
{
    m_finished = true;
    m_current = std::clamp(m_current, 1, std::max(1, count()));
}

const QPicture *PreviewPages::currentPage() const
{
    return currentRendered() ? &m_pages[m_current - 1] : nullptr;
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
    return true;
}

int PreviewPages::newlyWanted()
{
    if (m_finished || m_current + Ahead <= m_wanted)
        return 0;
    m_wanted = m_current + Ahead;
    return m_wanted;
}

QString PreviewPages::countText() const
{
    if (m_finished)
        return QStringLiteral("Page %1 of %2").arg(m_current).arg(count());
    // Before the first page arrives the page looked at is the one there will be.
    return QStringLiteral("Page %1 of at least %2").arg(m_current).arg(std::max(1, count()));
}

} // namespace vx
