// The image control: pixel size, stated resolution per file format, the vector kind, load
// errors, the quarter turn and drawing stretched into a rectangle.
#include "objects/imagecomponent.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// Builds small pictures in memory, alters their bytes where a case calls for it, writes them to a
// temporary folder and loads them through ImageComponent. The helpers produce encoded bytes, and
// the tests check the state the control reports after a load: size, resolution, kind, error code
// and kept name. Painting is checked by drawing onto a white canvas and reading single pixels
// back. A test function with a partner ending in _data runs once for each row that partner adds,
// with a new control each time, so no state passes between rows.
constexpr int PerMetreAt300Dpi = 11811;

// Stops the whole run when Qt has no writer for the format, so callers can use the result without
// checking for an empty array.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode %s", format);
    return bytes;
}

// A picture whose top-left pixel is red and the rest blue, so turns can be followed.
QImage marked(int width, int height, int perMetre)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Set after the fill, which would otherwise paint over it. PNG and BMP keep this exact red;
    // JPEG may blur it, so the JPEG rows compare only size and resolution.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image;
}

// Each byte goes through quint8 first because char may be signed: 0xff would otherwise widen to
// 0xffffffff and overwrite the higher bytes. The bytes 00 00 00 0d give 13. The caller has to make
// sure that four bytes exist from at onward.
quint32 bigEndian32(const QByteArray &b, qsizetype at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) |
           (quint32(quint8(b[at + 2])) << 8) | quint32(quint8(b[at + 3]));
}

// Qt writes a resolution into every PNG, JPEG and BMP; these take it out again, the way
// a file that states none looks.
QByteArray withoutPngResolution(QByteArray png)
{
    // Chunks start after the 8-byte signature. Each has a 4-byte length, a 4-byte type, the data
    // and a 4-byte checksum, so a step is length + 12: the 13-byte IHDR chunk at 8 leads to the
    // next one at 33. Every chunk has its own checksum, so cutting one out whole leaves the others
    // valid.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const qsizetype length = bigEndian32(png, at);
        if (png.mid(at + 4, 4) == "pHYs")
            return png.remove(at, length + 12);
        at += length + 12;
    }
    // qFatal does not return, which is why this path needs no return value.
    qFatal("no pHYs chunk");
}

QByteArray withoutJpegDensity(QByteArray jpeg)
{
    // The length 5 takes in the closing zero byte, which belongs to the identifier in the file.
    const qsizetype jfif = jpeg.indexOf(QByteArray("JFIF", 5));
    if (jfif < 0)
        qFatal("no JFIF segment");
    // Five identifier bytes and two version bytes come before the units byte, hence 7. The density
    // numbers behind it stay, but without a unit they give no dots per inch.
    jpeg[jfif + 7] = 0; // units: aspect ratio only
    return jpeg;
}

QByteArray withoutBmpResolution(QByteArray bmp)
{
    // The file header takes 14 bytes, and the two 4-byte pixels-per-metre fields lie 24 bytes into
    // the info header: 14 + 24 = 38 up to and including 45.
    for (int i = 38; i < 46; ++i)
        bmp[i] = 0;
    return bmp;
}

const QByteArray Svg = "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='60'>"
                       "<rect x='0' y='0' width='120' height='60' fill='#00ff00'/></svg>";

} // namespace

class ImageControl : public QObject
{
    Q_OBJECT
private slots:
    void sizeAndResolution_data()
    {
        // The column types have to match both the values streamed into each row and the QFETCH
        // lines of the test, or the run fails.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        // 11811 dots per metre times 0.0254 is 299.9994 dots per inch, so the expected 300 holds
        // only if the control rounds; cutting off the fraction would give 299.
        const QImage stated = marked(40, 30, PerMetreAt300Dpi);
        QTest::newRow("png with pHYs") << encode(stated, "PNG") << 300 << QSize(40, 30);
        QTest::newRow("png without pHYs")
            << withoutPngResolution(encode(stated, "PNG")) << 0 << QSize(40, 30);
        QTest::newRow("jpeg with density") << encode(stated, "JPEG") << 300 << QSize(40, 30);
        QTest::newRow("jpeg, aspect ratio only")
            << withoutJpegDensity(encode(stated, "JPEG")) << 0 << QSize(40, 30);
        QTest::newRow("bmp with pixels per metre") << encode(stated, "BMP") << 300 << QSize(40, 30);
        QTest::newRow("bmp without")
            << withoutBmpResolution(encode(stated, "BMP")) << 0 << QSize(40, 30);
        // Qt writes no GIF: a hand-made one pixel picture.
        const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                             "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01"
                             "\x00\x00\x02\x02\x44\x01\x00;",
                             43);
        // The array is built with its length, 43, because the data holds zero bytes and would
        // otherwise end at the first one.
        QTest::newRow("gif states none") << gif << 0 << QSize(1, 1);
        // A file stating 96 dpi, the resolution Qt gives pictures that state none.
        QTest::newRow("png at 96 dpi")
            << encode(marked(40, 30, 3780), "PNG") << 96 << QSize(40, 30);
    }
    void sizeAndResolution()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, dpi);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        // The file name has no extension, so the format has to be recognised from the content.
        const QString path = test::writeRaw(dir, "picture", bytes);
        ImageComponent image;
        QVERIFY(image.load(path));
        QCOMPARE(image.ErrCode(), 0);
        QCOMPARE(image.fileName(), path);
        QCOMPARE(QSize(image.pixelWidth(), image.pixelHeight()), size);
        // 0 means that the file states no resolution. The 96 dpi row shows that a stated 96 must
        // stay distinct from that, although Qt reports the same figure for both.
        QCOMPARE(image.resolution(), dpi);
        QVERIFY(!image.isVector());
        QCOMPARE(image.ImageFlags(), 0);
    }

    void svgIsTheVectorKind()
    {
        QTemporaryDir dir;
        ImageComponent image;
        QVERIFY(image.load(test::writeRaw(dir, "drawing.svg", Svg)));
        QVERIFY(image.isVector());
        QCOMPARE(image.ImageFlags(), 1);
        QCOMPARE(image.pixelWidth(), 120);
        QCOMPARE(image.pixelHeight(), 60);
        // The width and height in the drawing are not taken as a statement of resolution.
        QCOMPARE(image.resolution(), 0);
        QVERIFY(!image.Rotate(90, 0)); // only raster pictures turn

        QImage canvas(60, 60, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The target covers 10 to 50 on both axes, so (30, 30) lies in its middle and (5, 5)
        // outside it, where the white must survive.
        image.draw(painter, QRectF(10, 10, 40, 40));
        painter.end();
        QCOMPARE(canvas.pixel(30, 30), qRgb(0, 255, 0));
        QCOMPARE(canvas.pixel(5, 5), qRgb(255, 255, 255));
    }

    void failedLoads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is not created
        QTest::addColumn<int>("error");
        QTest::newRow("missing file")
            << "missing.png" << QByteArray() << int(ImageComponent::FileNotFound);
        QTest::newRow("not a picture")
            << "notes.png" << QByteArray("just some text\r\n") << int(ImageComponent::CannotDecode);
        QTest::newRow("broken svg")
            << "broken.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect")
            << int(ImageComponent::CannotDecode);
        // The text is handled like any other file name: no such file exists in the folder, so the
        // load reports it as not found.
        QTest::newRow("import reference")
            << "*Import*[3]" << QByteArray() << int(ImageComponent::FileNotFound);
    }
    void failedLoads()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path =
            bytes.isEmpty() ? dir.filePath(name) : test::writeRaw(dir, name, bytes);
        ImageComponent image;
        // A good picture is loaded first so that the checks below can tell a cleared control from
        // one that was never filled.
        image.load(test::writeRaw(dir, "good.png", encode(marked(4, 4, 3780), "PNG")));
        QVERIFY(!image.load(path));
        QCOMPARE(image.ErrCode(), error);
        // Guards the enum itself: an error constant equal to 0 would pass the comparison above yet
        // read as success.
        QVERIFY(image.ErrCode() != 0);
        QCOMPARE(image.fileName(), path); // the name is kept for the form file
        QVERIFY(!image.hasPicture());     // the earlier picture is gone
        QCOMPARE(image.pixelWidth(), 0);
    }

    // Reading a device or a folder would never end or make no sense; the reason is kept
    // for the message.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a device") << "/dev/zero"
                                  << "it is not a regular file";
        QTest::newRow("a directory") << "/tmp"
                                     << "it is a directory";
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        ImageComponent image;
        QVERIFY(!image.load(path));
        // Both cases share the error code of a missing file; only the reason text tells them
        // apart.
        QCOMPARE(image.ErrCode(), int(ImageComponent::FileNotFound));
        QCOMPARE(image.errorReason(), reason);
    }

    // A vector picture naming another file must not bring that file into the drawing; a
    // picture embedded as data stays.
    void svgDrawsOnlyWhatItHolds_data()
    {
        QTest::addColumn<QString>("reference"); // %1: the other file's path
        QTest::addColumn<bool>("drawn");
        QTest::newRow("absolute path") << "%1" << false;
        QTest::newRow("file URL") << "file://%1" << false;
        QTest::newRow("embedded data") << "data:image/png;base64,%2" << true;
    }
    void svgDrawsOnlyWhatItHolds()
    {
        QFETCH(QString, reference);
        QFETCH(bool, drawn);
        QTemporaryDir dir;
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QByteArray png = encode(red, "PNG");
        const QString other = test::writeRaw(dir, "red.png", png);
        // Each row uses one of the two placeholders, and the replacement for the other finds
        // nothing to change.
        const QString href = QString(reference)
                                 .replace("%1", other)
                                 .replace("%2", QString::fromLatin1(png.toBase64()));
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' "
                               "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' "
                               "height='40'><rect width='40' height='40' fill='#00ff00'/>"
                               "<image x='10' y='10' width='20' height='20' xlink:href='" +
                               href.toUtf8() + "'/></svg>";
        // The compressed form must obey the same rule as the plain one, so each reference is tried
        // both ways.
        for (const bool compressed : {false, true}) {
            ImageComponent image;
            QByteArray bytes = svg;
            if (compressed) {
                // gzip around the deflate stream Qt makes (its zlib header and checksum go).
                const QByteArray z = qCompress(svg).mid(4);
                // qCompress puts a 4-byte length in front, dropped above. What remains is a 2-byte
                // zlib header, the deflate stream and a 4-byte checksum, so 2 + 4 = 6 bytes go.
                bytes = QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10) + z.mid(2, z.size() - 6);
                // The gzip checksum is taken over the uncompressed text, hence the loop over svg.
                // It starts with all bits set and is inverted at the end; 0u - (crc & 1u) is a
                // mask of all ones or all zeros that replaces a branch.
                quint32 crc = 0xffffffffu;
                for (const char c : svg) {
                    crc ^= quint8(c);
                    for (int k = 0; k < 8; ++k)
                        crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
                }
                crc ^= 0xffffffffu;
                // The trailer is the checksum followed by the uncompressed length, both with the
                // lowest byte first.
                for (const quint32 v : {crc, quint32(svg.size())})
                    for (int k = 0; k < 4; ++k)
                        bytes += char((v >> (8 * k)) & 0xff);
            }
            QVERIFY(image.load(test::writeRaw(dir, compressed ? "p.svgz" : "p.svg", bytes)));
            QImage canvas(40, 40, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            image.draw(painter, QRectF(0, 0, 40, 40));
            painter.end();
            // The embedded image covers 10 to 30 on both axes, so (20, 20) is red when it was
            // drawn and shows the green rectangle beneath when it was not.
            QVERIFY2(canvas.pixel(20, 20) == (drawn ? qRgb(255, 0, 0) : qRgb(0, 255, 0)),
                     compressed ? "compressed" : "plain");
        }
    }

    void emptyNameUnloads()
    {
        QTemporaryDir dir;
        ImageComponent image;
        // The failed load leaves a name and an error behind, which gives the empty name something
        // to clear. That second load returns false too, but with error code 0.
        image.load(dir.filePath("missing.png"));
        QVERIFY(!image.load(QString()));
        QCOMPARE(image.ErrCode(), 0);
        QVERIFY(!image.hasPicture());
        QVERIFY(image.fileName().isEmpty());
    }

    void quarterTurn_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("red"); // where the top-left pixel ends up
        // Turning is clockwise. A 40 x 30 picture becomes 30 x 40, and its top-left pixel moves to
        // the top right, at x = 30 - 1 = 29.
        QTest::newRow("90") << 90 << QPoint(29, 0);
        QTest::newRow("180") << 180 << QPoint(39, 29);
        QTest::newRow("270") << 270 << QPoint(0, 39);
        QTest::newRow("-90") << -90 << QPoint(0, 39);
    }
    void quarterTurn()
    {
        QFETCH(int, angle);
        QFETCH(QPoint, red);
        QTemporaryDir dir;
        ImageComponent image;
        image.load(test::writeRaw(dir, "turn.png", encode(marked(40, 30, 3780), "PNG")));
        QVERIFY(image.Rotate(angle, 0));
        // The remainder keeps the sign of the angle, so -90 gives -90; comparing with 0 treats it
        // like 90.
        const bool swapped = angle % 180 != 0;
        QCOMPARE(image.pixelWidth(), swapped ? 30 : 40);
        QCOMPARE(image.pixelHeight(), swapped ? 40 : 30);
        QCOMPARE(image.image().pixel(red), qRgb(255, 0, 0));
        QVERIFY(!image.Rotate(45, 0));
    }

    void drawsStretchedWithoutTheFile()
    {
        QTemporaryDir dir;
        QImage quarters(2, 2, QImage::Format_RGB32);
        quarters.setPixel(0, 0, qRgb(255, 0, 0));
        quarters.setPixel(1, 0, qRgb(0, 255, 0));
        quarters.setPixel(0, 1, qRgb(0, 0, 255));
        quarters.setPixel(1, 1, qRgb(255, 255, 0));
        const QString path = test::writeRaw(dir, "quarters.bmp", encode(quarters, "BMP"));
        ImageComponent image;
        QVERIFY(image.load(path));
        QFile::remove(path); // decoded once: painting never goes back to the file

        QImage canvas(200, 100, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        image.draw(painter, QRectF(0, 0, 200, 100));
        painter.end();
        // Each source pixel covers 100 x 50 on the canvas. The points sit 10 pixels in from the
        // corners, away from the middle where smooth scaling could mix colours.
        QCOMPARE(canvas.pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(canvas.pixel(190, 10), qRgb(0, 255, 0));
        QCOMPARE(canvas.pixel(10, 90), qRgb(0, 0, 255));
        QCOMPARE(canvas.pixel(190, 90), qRgb(255, 255, 0));
    }
};

VX_TEST(ImageControl)
#include "tst_imagecomponent.moc"
