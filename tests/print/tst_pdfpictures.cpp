// Pictures in a PDF: a logo keeps its exact pixels (a lossless stream), a photograph
// stays a JPEG stream.
#include "objects/imagecomponent.h"
#include "print/pdfpagetarget.h"
#include "support/testrunner.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

const QString Logo = QStringLiteral(VX_TEST_DATA "/print/logo.png");

// The picture drawn 8 rendered pixels a picture pixel (at 768 dots per inch), one inch
// and a quarter from the paper's top-left corner: a renderer smooths pictures it scales
// up a little, not one it scales up that much, so each pixel comes out as a square block.
constexpr int Dpi = 768;
constexpr int Scale = 8;
constexpr int At = 1440; // twips from the printable origin, which lies 360 inside

QByteArray printPicture(const QString &picture, const QString &pdf)
{
    ImageComponent component;
    if (!component.load(picture))
        return {};
    PdfPageTarget target(pdf, QPageSize(QPageSize::Letter));
    if (!target.begin())
        return {};
    const double twips = component.pixelWidth() * Scale * 1440.0 / Dpi;
    component.draw(*target.painter(),
                   QRectF(At, At, twips, component.pixelHeight() * Scale * 1440.0 / Dpi));
    if (!target.end())
        return {};
    QFile file(pdf);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class PdfPictures : public QObject
{
    Q_OBJECT
private slots:
    // The file's name is asked before the document begins, on the window's thread; a
    // document begun without it (on the job's thread) refuses instead of opening a dialog.
    void theNameIsAskedBeforeTheDocumentBegins()
    {
        QTemporaryDir dir;
        int asked = 0;
        const auto chooser = [&]() -> std::optional<QString> {
            ++asked;
            return dir.filePath(QStringLiteral("chosen.pdf"));
        };
        PdfPageTarget unprepared{QString(), QPageSize(QPageSize::Letter)};
        unprepared.setPathChooser(chooser);
        QVERIFY(!unprepared.begin());
        QCOMPARE(unprepared.errorString(), QStringLiteral("No file was chosen for the PDF."));
        QCOMPARE(asked, 0);

        PdfPageTarget prepared{QString(), QPageSize(QPageSize::Letter)};
        prepared.setPathChooser(chooser);
        QVERIFY(prepared.prepare());
        QCOMPARE(asked, 1);
        QVERIFY(prepared.begin());
        QVERIFY(prepared.end());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("chosen.pdf"))));
    }

    void streamKeepsTheKindOfPicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("filter");
        QTest::newRow("PNG logo: lossless") << QByteArray("png") << QByteArray("/FlateDecode");
        QTest::newRow("BMP: lossless") << QByteArray("bmp") << QByteArray("/FlateDecode");
        QTest::newRow("JPEG photograph: stays JPEG") << QByteArray("jpeg") << QByteArray("/DCTDecode");
    }
    // The image object's filter says how the picture was stored.
    void streamKeepsTheKindOfPicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, filter);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format));
        QImage logo(Logo);
        QVERIFY(!logo.isNull());
        QVERIFY(QImageWriter(picture, format).write(logo.convertToFormat(QImage::Format_RGB32)));
        const QByteArray bytes = printPicture(picture, dir.filePath(QStringLiteral("p.pdf")));
        QVERIFY(!bytes.isEmpty());
        const qsizetype image = bytes.indexOf("/Subtype /Image");
        QVERIFY(image >= 0);
        const QByteArray dictionary = bytes.mid(image, bytes.indexOf("stream", image) - image);
        QVERIFY2(dictionary.contains(filter), dictionary.constData());
    }

    // Rendered again, each pixel of the logo comes out exactly as it is in the file, its
    // edges too.
    void logoEdgesExact()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("logo.pdf"));
        QVERIFY(!printPicture(Logo, pdf).isEmpty());
        const QImage source = QImage(Logo).convertToFormat(QImage::Format_ARGB32);
        const int origin = (At + 360) * Dpi / 1440;
        QProcess render;
        render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(Dpi),
                                QStringLiteral("-x"), QString::number(origin),
                                QStringLiteral("-y"), QString::number(origin),
                                QStringLiteral("-W"), QString::number(source.width() * Scale),
                                QStringLiteral("-H"), QString::number(source.height() * Scale),
                                QStringLiteral("-singlefile"), pdf,
                                dir.filePath(QStringLiteral("logo"))});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath(QStringLiteral("logo.png")));
        QCOMPARE(page.size(), source.size() * Scale);

        // The logo as it looks on white paper.
        QImage expected(source.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, source);
        int worst = 0;
        QPoint where;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                const QRgb got = page.pixel(x * Scale + Scale / 2, y * Scale + Scale / 2);
                const QRgb want = expected.pixel(x, y);
                const int diff = std::max({std::abs(qRed(got) - qRed(want)),
                                           std::abs(qGreen(got) - qGreen(want)),
                                           std::abs(qBlue(got) - qBlue(want))});
                if (diff > worst) {
                    worst = diff;
                    where = {x, y};
                }
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("pixel (%1, %2) is off by %3")
                                            .arg(where.x()).arg(where.y()).arg(worst)));
    }
};

VX_TEST(PdfPictures)
#include "tst_pdfpictures.moc"
