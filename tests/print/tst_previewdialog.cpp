// Print Preview's window: pages shown as they come, the pages asked of the job, the count,
// STOP, closing, Print and the zoom.
#include "print/previewdialog.h"
#include "print/pagepicture.h"
#include "print/previewsheet.h"
#include "support/testrunner.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace vx;

namespace {

const QSizeF Letter(12240, 15840);

// Page n as the job would record it: in the picture's own pixels, a square half an inch wide
// n inches from the paper's left edge and an inch down, and its number.
PagePicture numberedPage(int n)
{
    PagePicture picture;
    QPainter painter(&picture);
    const double inch = PagePicture::DotsPerInch;
    painter.fillRect(QRectF(n * inch, inch, inch / 2, inch / 2), Qt::black);
    painter.setFont(QFont(QStringLiteral("Arial"), 24));
    painter.drawText(QPointF(inch, 3 * inch), QStringLiteral("Page %1").arg(n));
    return picture;
}

// A dialog on the screen with its signals watched.
struct Shown
{
    std::unique_ptr<PreviewDialog> dialog = std::make_unique<PreviewDialog>(Letter);
    QSignalSpy wanted{dialog.get(), &PreviewDialog::pagesWanted};
    QSignalSpy stopped{dialog.get(), &PreviewDialog::stopRequested};
    QSignalSpy printed{dialog.get(), &PreviewDialog::printRequested};

    bool show()
    {
        dialog->show();
        dialog->activateWindow();
        return QTest::qWaitForWindowActive(dialog.get());
    }
    template <typename T> T *find(const char *name) const
    {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    PreviewSheet *sheet() const { return find<PreviewSheet>("PreviewSheet"); }
    QString count() const { return find<QLabel>("PreviewPages")->text(); }
    void click(const char *name) const
    {
        QAbstractButton *button = find<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QList<int> wantedSoFar() const
    {
        QList<int> numbers;
        for (const QList<QVariant> &signal : wanted)
            numbers << signal.first().toInt();
        return numbers;
    }
    void addPages(int from, int to) const
    {
        for (int n = from; n <= to; ++n)
            dialog->addPage(n, numberedPage(n));
    }
    // Which page's square is on the screen: its mark is dark only for the page drawn.
    int pageOnScreen() const
    {
        const QImage image = sheet()->grab().toImage();
        const QRect paper = sheet()->paperRect();
        const double inch = sheet()->pixelsPerInch();
        int found = 0;
        for (int n = 1; n <= 7; ++n) {
            const QPoint middle =
                paper.topLeft() + QPointF((n + 0.25) * inch, 1.25 * inch).toPoint();
            if (image.rect().contains(middle) && qGray(image.pixel(middle)) < 100)
                found = found ? -1 : n; // two squares would be two pages on one another
        }
        return found;
    }
};

} // namespace

class PreviewWindow : public QObject
{
    Q_OBJECT
private slots:
    void firstPageShowsAtOnce()
    {
        Shown s;
        QVERIFY(s.show());
        QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(s.wantedSoFar(), QList<int>({3})); // asked for as soon as it is shown
        QCOMPARE(s.sheet()->shownPage(), 0);        // "Rendering page 1…"
        QCOMPARE(s.pageOnScreen(), 0);
        QVERIFY(s.find<QPushButton>("PreviewStop")->isEnabled());

        s.addPages(1, 1);
        QCOMPARE(s.sheet()->shownPage(), 1);
        QCOMPARE(s.pageOnScreen(), 1);
        s.addPages(2, 2); // a later page leaves the one looked at
        QCOMPARE(s.pageOnScreen(), 1);
        QCOMPARE(s.count(), QStringLiteral("Page 1 of at least 2"));
    }

    void pagesWantedFollowTheUserOnly_data()
    {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<int>("page");          // the page looked at afterwards
        QTest::addColumn<bool>("rendered");     // shown, or waited for
        QTest::addColumn<QList<int>>("wanted"); // every pagesWanted, in order
        QTest::newRow("next button twice")
            << QStringList{"PreviewNext", "PreviewNext"} << 3 << true << QList<int>{3, 4, 5};
        QTest::newRow("page down and back: nothing taken back")
            << QStringList{"PageDown", "PageUp", "PageDown"} << 2 << true << QList<int>{3, 4};
        QTest::newRow("a page typed beyond those rendered")
            << QStringList{"field 7"} << 7 << false << QList<int>{3, 9};
        QTest::newRow("end: the last page rendered")
            << QStringList{"End"} << 4 << true << QList<int>{3, 6};
        QTest::newRow("home after looking far")
            << QStringList{"field 9", "Home"} << 1 << true << QList<int>{3, 11};
        QTest::newRow("previous and first buttons")
            << QStringList{"PreviewLast", "PreviewPrevious", "PreviewFirst"} << 1 << true
            << QList<int>{3, 6};
        QTest::newRow("next past the pages rendered")
            << QStringList{"PreviewLast", "PreviewNext"} << 5 << false << QList<int>{3, 6, 7};
    }
    void pagesWantedFollowTheUserOnly()
    {
        QFETCH(QStringList, moves);
        QFETCH(int, page);
        QFETCH(bool, rendered);
        QFETCH(QList<int>, wanted);
        Shown s;
        QVERIFY(s.show());
        s.addPages(1, 4);
        for (const QString &move : moves) {
            if (move.startsWith(QLatin1String("Preview"))) {
                s.click(qPrintable(move));
            } else if (move.startsWith(QLatin1String("field "))) {
                auto *field = s.find<QSpinBox>("PreviewPage");
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, move.mid(6));
                QTest::keyClick(field, Qt::Key_Return);
                s.find<QScrollArea>("PreviewScroller")->setFocus();
            } else {
                const QHash<QString, Qt::Key> keys{{"PageDown", Qt::Key_PageDown},
                                                   {"PageUp", Qt::Key_PageUp},
                                                   {"Home", Qt::Key_Home},
                                                   {"End", Qt::Key_End}};
                QVERIFY(keys.contains(move));
                QTest::keyClick(s.dialog.get(), keys.value(move));
            }
        }
        QCOMPARE(s.find<QSpinBox>("PreviewPage")->value(), page);
        QCOMPARE(s.sheet()->shownPage(), rendered ? page : 0);
        if (rendered)
            QCOMPARE(s.pageOnScreen(), page);
        QCOMPARE(s.wantedSoFar(), wanted);

        // The page waited for shows when it comes.
        if (!rendered) {
            s.addPages(5, page);
            QCOMPARE(s.pageOnScreen(), page);
        }
    }

    void countExactOnceFinished_data()
    {
        QTest::addColumn<int>("lookAt");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("a page rendered")
            << 2 << QStringLiteral("Page 2 of at least 3") << QStringLiteral("Page 2 of 3");
        // The job ended short of the page looked at: the last one takes its place.
        QTest::newRow("beyond the last")
            << 6 << QStringLiteral("Page 6 of at least 3") << QStringLiteral("Page 3 of 3");
    }
    void countExactOnceFinished()
    {
        QFETCH(int, lookAt);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Shown s;
        QVERIFY(s.show());
        s.addPages(1, 3);
        s.find<QSpinBox>("PreviewPage")->setValue(lookAt);
        QCOMPARE(s.count(), before);
        const qsizetype asked = s.wanted.size();
        s.dialog->finish();
        QCOMPARE(s.count(), after);
        QVERIFY(s.dialog->isVisible());
        QVERIFY(s.sheet()->shownPage() > 0);
        QVERIFY(!s.find<QPushButton>("PreviewStop")->isEnabled());
        // Nothing lies beyond the last page now, and nothing more is asked for.
        QTest::keyClick(s.dialog.get(), Qt::Key_End);
        QVERIFY(!s.find<QToolButton>("PreviewNext")->isEnabled());
        QTest::keyClick(s.dialog.get(), Qt::Key_PageDown);
        QCOMPARE(s.find<QSpinBox>("PreviewPage")->value(), 3);
        QCOMPARE(s.wanted.size(), asked);
    }

    void stopEndsTheJobOnce()
    {
        Shown s;
        QVERIFY(s.show());
        s.addPages(1, 2);
        auto *stop = s.find<QPushButton>("PreviewStop");
        s.click("PreviewStop");
        QCOMPARE(s.stopped.size(), 1);
        QVERIFY(!stop->isEnabled());
        QVERIFY(s.dialog->isVisible()); // the pages so far stay to be looked at
        s.dialog->finish();
        QCOMPARE(s.count(), QStringLiteral("Page 1 of 2"));
        s.dialog->reject();
        QCOMPARE(s.stopped.size(), 1); // asked once
    }

    void closingWhilePagesComeStopsTheJob_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("stops");
        QTest::newRow("Escape") << QStringLiteral("Escape") << false << 1;
        QTest::newRow("Close button") << QStringLiteral("PreviewClose") << false << 1;
        QTest::newRow("window closed") << QStringLiteral("close") << false << 1;
        QTest::newRow("after the last page") << QStringLiteral("PreviewClose") << true << 0;
    }
    void closingWhilePagesComeStopsTheJob()
    {
        QFETCH(QString, how);
        QFETCH(bool, finished);
        QFETCH(int, stops);
        Shown s;
        QVERIFY(s.show());
        s.addPages(1, 1);
        if (finished)
            s.dialog->finish();
        if (how == QLatin1String("Escape"))
            QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            s.dialog->close();
        else
            s.click(qPrintable(how));
        QVERIFY(!s.dialog->isVisible());
        QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(s.stopped.size(), stops);
        QCOMPARE(s.printed.size(), 0);
    }

    // Only the pages near the one looked at are kept; one let go that the job has passed
    // asks for the job to start again, once, and shows when the new job hands it on.
    void farPagesAreLetGoAndDrawnAgain()
    {
        Shown s;
        QVERIFY(s.show());
        QSignalSpy again{s.dialog.get(), &PreviewDialog::startAgainWanted};
        auto *field = s.find<QSpinBox>("PreviewPage");
        field->setValue(30);
        // Pages before 22 are not worth drawing: they would be let go at once.
        QCOMPARE(s.wanted.last(), (QList<QVariant>{32, 22}));
        s.addPages(1, 32);
        QCOMPARE(s.sheet()->shownPage(), 30);
        for (int back = 1; back <= PreviewPages::Behind; ++back)
            QTest::keyClick(s.dialog.get(), Qt::Key_PageUp);
        QCOMPARE(s.sheet()->shownPage(), 22); // kept: no job asked for
        QCOMPARE(again.size(), 0);

        QTest::keyClick(s.dialog.get(), Qt::Key_Home);
        QCOMPARE(s.sheet()->shownPage(), 0);
        QCOMPARE(again.size(), 1);
        QTest::keyClick(s.dialog.get(), Qt::Key_PageDown);
        QCOMPARE(again.size(), 1); // asked once until the job starts again
        s.addPages(33, 33); // the old job's last page, come late: not looked at any more
        QCOMPARE(s.count(), QStringLiteral("Page 2 of at least 32"));

        s.dialog->jobStartedAgain();
        QCOMPARE(s.wanted.last(), (QList<QVariant>{4, 1}));
        s.addPages(1, 4);
        QCOMPARE(s.sheet()->shownPage(), 2);
        QCOMPARE(s.pageOnScreen(), 2);
        QCOMPARE(s.count(), QStringLiteral("Page 2 of at least 32"));
    }

    // However far the user pages, the preview holds no more than a few pages.
    void pagedToTheEndHoldsAFewPages()
    {
        PreviewPages pages;
        const PagePicture page = numberedPage(1);
        for (int n = 1; n <= 500; ++n) {
            pages.go(n);
            pages.add(n, page);
            QVERIFY(pages.kept() <= PreviewPages::MostKept);
        }
        pages.finish();
        QCOMPARE(pages.count(), 500);
        QVERIFY(pages.currentRendered());
        // A page counted past without being drawn is not kept.
        PreviewPages counted;
        counted.add(1, PagePicture());
        QCOMPARE(counted.count(), 1);
        QVERIFY(!counted.currentRendered());
        QVERIFY(counted.needsStartAgain());
    }

    void finishWithoutPagesCloses()
    {
        Shown s;
        QVERIFY(s.show());
        s.dialog->finish();
        QVERIFY(!s.dialog->isVisible());
        QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(s.stopped.size(), 0); // the job has ended already
    }

    void printClosesTheDialog_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("stops");
        QTest::newRow("pages still coming") << false << 1;
        QTest::newRow("all pages rendered") << true << 0;
    }
    void printClosesTheDialog()
    {
        QFETCH(bool, finished);
        QFETCH(int, stops);
        Shown s;
        QVERIFY(s.show());
        s.addPages(1, 2);
        if (finished)
            s.dialog->finish();
        QVERIFY(s.stopped.isEmpty());
        s.click("PreviewPrint");
        QCOMPARE(s.printed.size(), 1);
        QCOMPARE(s.stopped.size(), stops); // the preview's job ends before the printed one
        QVERIFY(!s.dialog->isVisible());
        QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    }

    void zoomFitsThePageOrItsWidth()
    {
        Shown s;
        QVERIFY(s.show());
        s.addPages(1, 1);
        const QSize space = s.find<QScrollArea>("PreviewScroller")->viewport()->size();
        PreviewSheet *sheet = s.sheet();
        // The whole page is seen at first.
        QVERIFY(sheet->width() <= space.width() && sheet->height() <= space.height());
        const double whole = sheet->pixelsPerInch();

        s.click("PreviewFitWidth");
        const double wide = sheet->pixelsPerInch();
        QVERIFY(wide > whole);
        QVERIFY(sheet->width() <= space.width());
        QVERIFY(sheet->width() > space.width() - 2 * PreviewSheet::Surround - 40);

        QTest::keyClick(s.dialog.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(sheet->pixelsPerInch(), wide * 1.25);
        QTest::keyClick(s.dialog.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(s.dialog.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(sheet->pixelsPerInch(), wide / 1.25);
        QCOMPARE(s.pageOnScreen(), 1); // drawn at every size

        s.click("PreviewFitPage");
        QCOMPARE(sheet->pixelsPerInch(), whole);
        // A fitted page follows the window.
        s.dialog->resize(s.dialog->width() + 200, s.dialog->height() + 200);
        QTRY_VERIFY(sheet->pixelsPerInch() > whole);
    }
};

VX_TEST(PreviewWindow)
#include "tst_previewdialog.moc"
