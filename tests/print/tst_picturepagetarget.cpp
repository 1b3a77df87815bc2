// The preview's page target: pages handed on in order as pictures of the paper, rendered only
// as far as they are wanted, and text replayed at its true size.
#include "print/imagepagetarget.h"
#include "print/picturepagetarget.h"
#include "print/printjob.h"
#include "print/textrenderers.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"
#include "support/threadsync.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <memory>

using namespace vx;

namespace {

const QSizeF Letter(12240, 15840);

// A page replayed as the preview replays it, pixelsPerInch dots to the paper's inch.
QImage replay(const PagePicture &page, double pixelsPerInch)
{
    QImage image(QSize(int(std::ceil(Letter.width() / 1440 * pixelsPerInch)),
                       int(std::ceil(Letter.height() / 1440 * pixelsPerInch))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    replayPage(painter, page, pixelsPerInch, image.rect());
    return image;
}

// The smallest rectangle holding every dark pixel; empty when there is none.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// How many pixels of a page are dark.
int inkCount(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// The pages a sink received, taken on the rendering thread.
struct Received
{
    QMutex mutex;
    QList<int> numbers;
    QList<PagePicture> pictures;
    test::Semaphore arrived;

    PicturePageTarget::PageSink sink()
    {
        return [this](int page, const PagePicture &picture) {
            {
                const QMutexLocker lock(&mutex);
                numbers << page;
                pictures << picture;
            }
            arrived.release();
        };
    }
};

} // namespace

class PicturePages : public QObject
{
    Q_OBJECT
private slots:
    void pagesArriveInOrderWithTheirDrawing_data()
    {
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("true") << QPointF();
        QTest::newRow("calibrated") << QPointF(144, -72);
    }
    void pagesArriveInOrderWithTheirDrawing()
    {
        QFETCH(QPointF, shift);
        PicturePageTarget target(Letter, 600);
        target.setShift(shift);
        target.release(); // no pacing here
        Received received;
        target.setPageSink(received.sink());

        // Each page's square a further inch to the right, so pages cannot be mixed up.
        QVERIFY(target.begin());
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                QVERIFY(target.newPage());
            QCOMPARE(received.numbers.size(), page - 1); // a page goes on only when finished
            target.painter()->fillRect(QRectF(1440 * page, 720, 720, 720), Qt::black);
        }
        QVERIFY(target.end());
        QCOMPARE(received.numbers, QList<int>({1, 2, 3}));

        // Twips from the printable corner, a quarter inch inside the paper, shifted.
        const double pixelsPerInch = 144; // 10 twips a pixel
        for (int page = 1; page <= 3; ++page) {
            const QRect ink = inkBounds(replay(received.pictures[page - 1], pixelsPerInch));
            const QPointF expected = (QPointF(360 + 1440 * page, 360 + 720) + shift) / 10;
            QVERIFY2(std::abs(ink.left() - expected.x()) <= 1 &&
                         std::abs(ink.top() - expected.y()) <= 1,
                     qPrintable(QStringLiteral("page %1: square at %2,%3")
                                    .arg(page)
                                    .arg(ink.left())
                                    .arg(ink.top())));
            QVERIFY(std::abs(ink.width() - 72) <= 1);
        }
    }

    void abortHandsOnNothingMore()
    {
        PicturePageTarget target(Letter, 300);
        Received received;
        target.setPageSink(received.sink());
        target.want(5);
        QVERIFY(target.begin());
        QVERIFY(target.newPage());
        target.abort();
        QCOMPARE(received.numbers, QList<int>({1}));
    }

    void renderingWaitsForTheWantedPages()
    {
        PicturePageTarget target(Letter, 300);
        Received received;
        target.setPageSink(received.sink());
        // Recorded on the rendering thread: how many pages were wanted when each one began.
        QList<int> wantedAtStart;
        bool allStarted = true;
        test::WorkerThread job([&] {
            allStarted = target.begin();
            for (int page = 1; page <= 5; ++page) {
                if (page > 1)
                    allStarted = target.newPage() && allStarted;
                wantedAtStart << target.wanted();
                target.painter()->drawText(QPointF(0, 720), QString::number(page));
            }
            target.end();
        });
        job.start();

        QVERIFY(received.arrived.tryAcquire(1, 10000)); // the first page comes unasked
        target.want(3);
        QVERIFY(received.arrived.tryAcquire(2, 10000));
        target.want(2); // a smaller number takes nothing back
        QCOMPARE(target.wanted(), 3);
        target.release(); // the rest runs to its end
        QVERIFY(received.arrived.tryAcquire(2, 10000));
        QVERIFY(job.wait(10000));

        QVERIFY(allStarted);
        QCOMPARE(received.numbers, QList<int>({1, 2, 3, 4, 5}));
        // No page began before it was wanted: pages 2 and 3 after want(3), 4 and 5 only
        // once released (want still 3).
        QCOMPARE(wantedAtStart, QList<int>({1, 3, 3, 3, 3}));
    }

    void releaseWakesAWaitingJob()
    {
        PicturePageTarget target(Letter, 300);
        Received received;
        target.setPageSink(received.sink());
        test::WorkerThread job([&] {
            target.begin();
            target.newPage(); // waits: page 2 was never wanted
            target.end();
        });
        job.start();
        QVERIFY(received.arrived.tryAcquire(1, 10000));
        target.release();
        QVERIFY(job.wait(10000));
        QCOMPARE(received.numbers, QList<int>({1, 2}));
    }

    void aJobPrintsAsOnAnImage()
    {
        // Two sheets of labels with a caption and a frame each, printed by the job into
        // pictures and into images of the same resolution.
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("Sample label"), 200, 200);
        test::addShape(document, QStringLiteral("square"), 100, 100, 3000, 1000);
        const double dpi = 150;
        const auto run = [&document](PageTarget &target) {
            test::ScriptedPrompts prompts;
            PrintJob job(document, prompts);
            PrintControls controls;
            controls.Sheets = QStringLiteral("2");
            return job.run(controls, target);
        };
        ImagePageTarget images(Letter, dpi);
        QCOMPARE(run(images), PrintOutcome::Printed);
        PicturePageTarget pictures(Letter, dpi);
        pictures.release(); // the job runs through
        Received received;
        pictures.setPageSink(received.sink());
        QCOMPARE(run(pictures), PrintOutcome::Printed);

        QCOMPARE(received.numbers, QList<int>({1, 2}));
        QCOMPARE(images.pages().size(), 2);
        for (int page = 0; page < 2; ++page) {
            const QImage expected = images.pages()[page];
            const QImage replayed = replay(received.pictures[page], dpi);
            const QRect want = inkBounds(expected);
            const QRect got = inkBounds(replayed);
            QVERIFY(!want.isEmpty());
            QVERIFY2(std::abs(got.left() - want.left()) <= 1 &&
                         std::abs(got.top() - want.top()) <= 1 &&
                         std::abs(got.right() - want.right()) <= 1 &&
                         std::abs(got.bottom() - want.bottom()) <= 1,
                     qPrintable(QStringLiteral("page %1: ink in %2,%3 %4x%5, %6,%7 %8x%9 expected")
                                    .arg(page + 1)
                                    .arg(got.left())
                                    .arg(got.top())
                                    .arg(got.width())
                                    .arg(got.height())
                                    .arg(want.left())
                                    .arg(want.top())
                                    .arg(want.width())
                                    .arg(want.height())));
            // The captions as heavy as on the image: the same size and the same frames.
            const int inkWanted = inkCount(expected);
            QVERIFY2(std::abs(inkCount(replayed) - inkWanted) <= inkWanted / 50,
                     qPrintable(QStringLiteral("page %1: %2 dark pixels, %3 expected")
                                    .arg(page + 1)
                                    .arg(inkCount(replayed))
                                    .arg(inkWanted)));
        }
    }

    // Pages the preview only counts its way past are handed on empty, and the pages drawn
    // after them are the very pages a job drawing everything makes: the same numbers, the
    // same drawing.
    void pagesCountedPastLeaveLaterPagesAsTheyWere_data()
    {
        QTest::addColumn<QString>("startLabel");
        QTest::newRow("whole sheets") << QStringLiteral("1");
        QTest::newRow("from label 29") << QStringLiteral("29");
    }
    void pagesCountedPastLeaveLaterPagesAsTheyWere()
    {
        QFETCH(QString, startLabel);
        FormDocument document;
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, QStringLiteral("*NUMBERING* 100"), 200, 200);
        test::addShape(document, QStringLiteral("square"), 100, 100, 3000, 1000);
        const auto run = [&](int drawFrom) {
            PicturePageTarget target(Letter, 300);
            target.want(1, drawFrom);
            target.release();
            Received received;
            target.setPageSink(received.sink());
            test::ScriptedPrompts prompts;
            PrintJob job(document, prompts);
            PrintControls controls;
            controls.Sheets = QStringLiteral("4");
            controls.Startlabel = startLabel;
            job.run(controls, target);
            return received.pictures;
        };
        const QList<PagePicture> whole = run(1);
        const QList<PagePicture> counted = run(3);
        QCOMPARE(whole.size(), 4);
        QCOMPARE(counted.size(), 4);
        QVERIFY(counted[0].isNull() && counted[1].isNull());
        for (int page = 2; page < 4; ++page) {
            QVERIFY(!whole[page].isNull());
            QVERIFY2(replay(counted[page], 100) == replay(whole[page], 100),
                     qPrintable(QStringLiteral("page %1 differs").arg(page + 1)));
        }
    }

    // On a screen of any resolution (the screen's own differs from 96 dots per inch where
    // the test runs on a screen of another).
    void textReplaysAtItsPointSize_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("recordedAt96");
        QTest::addColumn<bool>("replayedAt96");
        QTest::newRow("Arial 72 pt") << QStringLiteral("Arial") << 72.0 << true << true;
        QTest::newRow("Arial 24 pt") << QStringLiteral("Arial") << 24.0 << true << true;
        QTest::newRow("DejaVu Serif 72 pt") << QStringLiteral("DejaVu Serif") << 72.0 << true
                                            << true;
        QTest::newRow("Arial 24 pt, on the screen's own")
            << QStringLiteral("Arial") << 24.0 << false << false;
    }
    void textReplaysAtItsPointSize()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, recordedAt96);
        QFETCH(bool, replayedAt96);
        const auto pinned = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi); });
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, recordedAt96);
        PicturePageTarget target(Letter, 600);
        Received received;
        target.setPageSink(received.sink());
        QVERIFY(target.begin());
        // As the job sets a text object's font.
        QPainter &painter = *target.painter();
        painter.setFont(printerFont(QFont(family, int(points)), painter.device()));
        painter.drawText(QPointF(1440, 2880), QStringLiteral("H"));
        QVERIFY(target.end());
        QCOMPARE(received.pictures.size(), 1);

        // A capital's height is the font's cap height in ems, an em being the point size.
        QFont reference(family);
        reference.setPixelSize(1000);
        const double capInches = QFontMetricsF(reference).capHeight() / 1000 * points / 72;
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, replayedAt96);
        const double pixelsPerInch = 300;
        const QRect ink = inkBounds(replay(received.pictures.first(), pixelsPerInch));
        const double inkInches = ink.height() / pixelsPerInch;
        QVERIFY2(std::abs(inkInches - capInches) <= 0.03 * capInches + 2 / pixelsPerInch,
                 qPrintable(
                     QStringLiteral("H %1 in high, %2 in expected").arg(inkInches).arg(capInches)));
        // Its baseline where it was drawn: 2 inches from the printable corner.
        QVERIFY(std::abs(ink.bottom() + 1 - (2880 + 360) / 1440.0 * pixelsPerInch) <= 2);
    }
};

VX_TEST(PicturePages)
#include "tst_picturepagetarget.moc"
