// Pictures in a PDF: a logo keeps its exact pixels (a lossless stream), a photograph
// stays a JPEG stream.
#include "objects/imagecomponent.h"
#include "print/pdfpagetarget.h"
#include "support/testrunner.h"

#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

const QString Logo = QStringLiteral(VX_TEST_DATA "/print/logo.png");

// The picture drawn 3 device pixels a picture pixel (at 288 dots per inch, 5 twips a
// pixel), one inch and a quarter from the paper's top-left corner.
constexpr int Dpi = 288;
constexpr int Scale = 3;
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

    // Rendered again, each of the logo's pixels comes out as it is in the file.
    void logoEdgesExact()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("logo.pdf"));
        QVERIFY(!printPicture(Logo, pdf).isEmpty());
        QProcess render;
        render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(Dpi),
                                QStringLiteral("-singlefile"), pdf,
                                dir.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());

        // The logo as it looks on white paper.
        const QImage source(Logo);
        QImage expected(source.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, source);

        const int origin = (At + 360) * Dpi / 1440;
        int worst = 0;
        QPoint where;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                // The middle of the pixel's block, where no smoothing reaches.
                const QRgb got = page.pixel(origin + x * Scale + 1, origin + y * Scale + 1);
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
