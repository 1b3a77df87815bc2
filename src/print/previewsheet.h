// The print preview's view of one page: the paper on a grey surround, drawn from its picture
// at any size.
#pragma once

#include <QSizeF>
#include <QWidget>

namespace vx {

class PagePicture;

class PreviewSheet : public QWidget
{
    Q_OBJECT
public:
    // Grey around the paper, pixels.
    static constexpr int Surround = 16;

    explicit PreviewSheet(const QSizeF &paperTwips, QWidget *parent = nullptr);

    // The page to draw, from a PicturePageTarget; null while page number is being rendered.
    // The picture is not copied: it must live until the next call.
    void setPage(const PagePicture *page, int number);
    // The page drawn, 0 while waiting for one.
    int shownPage() const { return m_page ? m_number : 0; }

    // Screen pixels to the paper's inch; the widget takes the paper's size at it.
    void setPixelsPerInch(double pixels);
    double pixelsPerInch() const { return m_pixelsPerInch; }
    // The size at which the paper, with its surround, fills the space given.
    double pixelsPerInchToFit(const QSize &space) const;
    double pixelsPerInchToFitWidth(int width) const;
    // Where the paper lies in the widget.
    QRect paperRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF m_paperInches;
    const PagePicture *m_page = nullptr;
    int m_number = 1;
    double m_pixelsPerInch = 48;
};

} // namespace vx
