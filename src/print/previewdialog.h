// Print Preview: pages shown as they are rendered, the job asked for only as many as the user
// looks at, stopped or printed from here.
#pragma once

#include "print/previewpages.h"

#include <QDialog>
#include <QSizeF>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace vx {

class PreviewSheet;

class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewDialog(const QSizeF &paperTwips, QWidget *parent = nullptr);

    // A page as rendered, numbered from 1 (a null picture: counted, not drawn); the page
    // looked at is shown as soon as it comes. Only pages near it are kept.
    void addPage(int number, const PagePicture &page);
    // No more pages will come from the job. With none at all the dialog closes: the job has
    // said why.
    void finish();
    // A job started again from the first page, after startAgainWanted: it is asked for the
    // pages looked at.
    void jobStartedAgain();

    // Closing while pages are still coming asks the job to stop.
    void done(int result) override;

signals:
    // The job should render pages up to this number, and draw those from drawFrom on (the
    // ones before would not be kept); upTo only grows while one job runs. The first (3) is
    // sent when the dialog is shown, so connect before showing it.
    void pagesWanted(int upTo, int drawFrom);
    // The page looked at was let go and the job has gone past it: a job should start again
    // from the first page (then call jobStartedAgain).
    void startAgainWanted();
    // The job should end: STOP, or the dialog closed while pages were still coming.
    void stopRequested();
    // Print the job as previewed; the dialog then closes. A job still rendering pages is
    // asked to stop first.
    void printRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Fit { Page, Width, None };

    void go(int page);
    void stop();
    void print();
    void zoomBy(double factor);
    void setFit(Fit fit);
    void applyFit();
    void askForPages();
    void showCurrent();
    bool pagesComing() const { return m_pages.jobRunning() && !m_stopped; }

    PreviewPages m_pages;
    bool m_stopped = false;
    bool m_startingAgain = false; // startAgainWanted sent, the job not started yet
    Fit m_fit = Fit::Page;

    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QSpinBox *m_pageField = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_print = nullptr;
    QScrollArea *m_scroller = nullptr;
    PreviewSheet *m_sheet = nullptr;
};

} // namespace vx
