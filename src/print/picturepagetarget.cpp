// Pages as pictures, paced by what the preview asks for.
#include "print/picturepagetarget.h"


namespace vx {

PicturePageTarget::PicturePageTarget(const QSizeF &paperTwips, double dotsPerInch)
    : m_paper(paperTwips), m_dpi(dotsPerInch)
{
}

PicturePageTarget::~PicturePageTarget()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PicturePageTarget::setPageSink(PageSink sink)
{
    m_sink = std::move(sink);
}

void PicturePageTarget::want(int pages, int drawFrom)
{
    const std::lock_guard lock(m_mutex);
    m_drawFrom = drawFrom;
    if (pages <= m_want)
        return;
    m_want = pages;
    m_wanted.notify_all();
}

void PicturePageTarget::release()
{
    const std::lock_guard lock(m_mutex);
    m_released = true;
    m_wanted.notify_all();
}

int PicturePageTarget::wanted() const
{
    const std::lock_guard lock(m_mutex);
    return m_want;
}

void PicturePageTarget::startPage()
{
    // A fresh picture: the one handed on may still be read by whoever took it.
    m_picture = PagePicture();
    m_painter.begin(&m_picture);
    // Twips from the printable corner, scaled to the picture's own pixels so that fonts,
    // which printerFont() sizes from this device's resolution, come out true on replay.
    setTwipsTransform(m_painter, PagePicture::DotsPerInch, origin(), scale());
    ++m_page;
    // Settled once for the page: the job draws it or not from its start to its end.
    const std::lock_guard lock(m_mutex);
    m_drawing = m_page >= m_drawFrom;
}

void PicturePageTarget::finishPage()
{
    if (!m_painter.isActive())
        return;
    m_painter.end();
    if (m_sink)
        m_sink(m_page, m_drawing ? m_picture : PagePicture());
}

void PicturePageTarget::waitForPage(int page)
{
    std::unique_lock lock(m_mutex);
    m_wanted.wait(lock, [&] { return m_released || m_want >= page; });
}

bool PicturePageTarget::begin()
{
    m_page = 0;
    startPage();
    return m_painter.isActive();
}

bool PicturePageTarget::newPage()
{
    finishPage();
    // Nothing is open while waiting, so a job told to stop ends at once.
    waitForPage(m_page + 1);
    startPage();
    return m_painter.isActive();
}

bool PicturePageTarget::end()
{
    finishPage();
    if (m_ended)
        m_ended();
    return true;
}

void PicturePageTarget::abort()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_ended)
        m_ended();
}

} // namespace vx
