// Pages recorded as pictures and handed on one by one, rendered only as far as they are wanted:
// the print preview's target.
#pragma once

#include "print/pagepicture.h"
#include "print/pagetarget.h"

#include <QPainter>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace vx {

// Each page's picture holds the paper, its top-left corner at (0, 0), in the picture's
// own pixels (PagePicture::DotsPerInch of them to an inch), whatever the screen.
// Text sizes are resolved with the resolution of the device a picture is replayed on, so
// replayPage() replays it on a device of the picture's resolution and scales with the
// painter: a page looks the same on any screen, and whatever the screen does meanwhile.
//
// The pages are rendered on the job's thread; want() and release() are called from any
// other thread to let it go on.
class PicturePageTarget : public PageTarget
{
public:
    using PageSink = std::function<void(int page, const PagePicture &picture)>;

    // dotsPerInch is the device the job prepares for (its line widths are counted in those
    // dots); it does not change the pictures' scale.
    PicturePageTarget(const QSizeF &paperTwips, double dotsPerInch);
    ~PicturePageTarget() override;

    // Called on the rendering thread with each finished page, numbered from 1.
    void setPageSink(PageSink sink);

    // Called on the rendering thread when the document ends or is given up: no page follows.
    void setEndSink(std::function<void()> sink) { m_ended = std::move(sink); }

    // Lets pages up to this number be rendered; a smaller number than before changes nothing.
    // Pages before drawFrom are only counted: handed on as null pictures, with nothing drawn.
    void want(int pages, int drawFrom = 1);
    // Lets the job run to its end without waiting again: it is stopping, or nobody looks.
    void release();
    int wanted() const;

    QSizeF pageSize() const override { return m_paper; }
    double dotsPerInch() const override { return m_dpi; }
    // Page 1 never waits.
    bool begin() override;
    // Hands on the finished page, then waits until the next one is wanted or released.
    bool newPage() override;
    // Hands on the last page.
    bool end() override;
    // Hands on nothing more.
    void abort() override;
    QPainter *painter() override { return &m_painter; }
    bool drawsPage() const override { return m_drawing; }

private:
    void startPage();
    void finishPage();
    void waitForPage(int page);

    QSizeF m_paper;
    double m_dpi;
    PageSink m_sink;
    std::function<void()> m_ended;
    PagePicture m_picture;
    QPainter m_painter;
    int m_page = 0; // the page being drawn
    bool m_drawing = true; // whether it is drawn, or only counted

    // The standard library's, whose hand-overs the thread sanitizer sees.
    mutable std::mutex m_mutex;
    std::condition_variable m_wanted;
    int m_want = 1;
    int m_drawFrom = 1;
    bool m_released = false;
};

} // namespace vx
