// The image control of image objects.
#include "objects/imagecomponent.h"

#include "common/inputfile.h"
#include "objects/svgcontent.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>

namespace vx {

namespace {

quint32 bigEndian32(const QByteArray &b, qsizetype at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) |
           (quint32(quint8(b[at + 2])) << 8) | quint32(quint8(b[at + 3]));
}

quint16 bigEndian16(const QByteArray &b, qsizetype at)
{
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}

qint32 littleEndian32(const QByteArray &b, qsizetype at)
{
    return qint32(quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) |
                  (quint32(quint8(b[at + 2])) << 16) | (quint32(quint8(b[at + 3])) << 24));
}

int dpiFromPerMetre(double perMetre)
{
    return int(std::lround(perMetre * 0.0254));
}

// pHYs must come before the first IDAT chunk; unit 1 is metres, 0 an aspect ratio only.
int pngResolution(const QByteArray &b)
{
    qsizetype at = 8;
    while (at + 8 <= b.size()) {
        const quint32 length = bigEndian32(b, at);
        const QByteArray type = b.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "pHYs" && length >= 9 && at + 8 + 9 <= b.size()) {
            if (quint8(b[at + 16]) != 1)
                return 0;
            return dpiFromPerMetre(bigEndian32(b, at + 8));
        }
        if (length > quint32(b.size()))
            break;
        at += 12 + qsizetype(length);
    }
    return 0;
}

// The JFIF segment (APP0) gives units 1 dots per inch, 2 dots per centimetre, 0 none.
int jpegResolution(const QByteArray &b)
{
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (quint8(b[at]) != 0xFF)
            return 0;
        const quint8 marker = quint8(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // image data follows: no header left
            return 0;
        const quint16 length = bigEndian16(b, at + 2);
        if (marker == 0xE0 && length >= 14 && at + 4 + 12 <= b.size() &&
            b.mid(at + 4, 5) == QByteArray("JFIF", 5)) {
            const quint8 units = quint8(b[at + 11]);
            const quint16 density = bigEndian16(b, at + 12);
            if (units == 1)
                return density;
            if (units == 2)
                return int(std::lround(density * 2.54));
            return 0;
        }
        if (length < 2)
            return 0;
        at += 2 + length;
    }
    return 0;
}

// Only the Windows info headers (40 bytes and longer) carry pixels per metre.
int bmpResolution(const QByteArray &b)
{
    if (b.size() < 14 + 4 + 28)
        return 0;
    if (littleEndian32(b, 14) < 40)
        return 0;
    const qint32 perMetre = littleEndian32(b, 38);
    return perMetre > 0 ? dpiFromPerMetre(perMetre) : 0;
}

bool isSvgFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// A renderer that starts no timer: an animated picture prints and shows as it stands,
// and a timer would tie the renderer to its thread's event loop.
std::unique_ptr<QSvgRenderer> stillRenderer(const QByteArray &drawing)
{
    auto svg = std::make_unique<QSvgRenderer>();
    svg->setFramesPerSecond(0);
    svg->load(drawing);
    return svg;
}

} // namespace

bool isImportReference(const QString &fileName)
{
    return fileName.startsWith(QLatin1String("*IMPORT*"), Qt::CaseInsensitive);
}

std::optional<int> statedResolution(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return pngResolution(bytes);
    if (bytes.startsWith("\xFF\xD8"))
        return jpegResolution(bytes);
    if (bytes.startsWith("BM"))
        return bmpResolution(bytes);
    return std::nullopt;
}

void ImageComponent::unload()
{
    m_image = QImage();
    m_svg.reset();
    m_drawing.clear();
    m_size = QSize(0, 0);
    m_dpi = 0;
    m_photographic = false;
    m_error = NoError;
    m_reason.clear();
}

bool ImageComponent::load(const QString &fileName)
{
    unload();
    m_fileName = fileName;
    if (fileName.isEmpty())
        return false;

    QFile file(fileName);
    if (const Result<void> opened = openInput(file, InputKind::RegularFile, MaxPictureBytes);
        !opened) {
        m_error = FileNotFound;
        m_reason = opened.error().message;
        return false;
    }
    Result<QByteArray> read = readBounded(file, MaxPictureBytes);
    file.close();
    if (!read) {
        m_error = FileNotFound;
        m_reason = read.error().message;
        return false;
    }
    QByteArray bytes = std::move(*read);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (isSvgFormat(format)) {
        const std::optional<QByteArray> drawing = selfContainedSvg(bytes, MaxPictureBytes);
        std::shared_ptr<QSvgRenderer> svg;
        if (drawing)
            svg = stillRenderer(*drawing);
        if (!svg || !svg->isValid()) {
            m_error = CannotDecode;
            return false;
        }
        m_svg = std::move(svg);
        m_drawing = *drawing;
        m_size = m_svg->defaultSize();
        return true;
    }

    buffer.seek(0);
    QImageReader reader(&buffer, format);
    QImage image = reader.read();
    if (image.isNull()) {
        m_error = CannotDecode;
        return false;
    }
    m_image = std::move(image);
    m_size = m_image.size();
    m_photographic = format == "jpeg";
    if (auto dpi = statedResolution(bytes)) {
        m_dpi = *dpi;
    } else {
        // Other formats: Qt's decoders leave the default resolution of a new image when
        // the file states none, so only a different value counts as stated. A file that
        // states exactly that default reads as none.
        const int defaultPerMetre = QImage(1, 1, QImage::Format_Mono).dotsPerMeterX();
        if (m_image.dotsPerMeterX() != defaultPerMetre && m_image.dotsPerMeterX() > 0)
            m_dpi = dpiFromPerMetre(m_image.dotsPerMeterX());
    }
    return true;
}

bool ImageComponent::Rotate(int angle, quint32 fillColour)
{
    Q_UNUSED(fillColour); // quarter turns uncover nothing
    if (isVector() || m_image.isNull() || angle % 90 != 0)
        return false;
    const int turn = ((angle % 360) + 360) % 360;
    if (turn == 0)
        return true;
    m_image = m_image.transformed(QTransform().rotate(turn));
    m_size = m_image.size();
    return true;
}

void ImageComponent::draw(QPainter &painter, const QRectF &target,
                          VectorRenderers *renderers) const
{
    if (!hasPicture())
        return;
    painter.save();
    // Qt's PDF writer stores every picture as a JPEG unless told otherwise, which blurs
    // the hard edges of logos, line art and a vector picture's embedded pictures.
    painter.setRenderHint(QPainter::LosslessImageRendering, !m_photographic);
    if (m_svg) {
        m_svg->render(&painter, target);
    } else if (isVector()) {
        if (renderers)
            renderers->renderer(m_drawing).render(&painter, target);
        else
            stillRenderer(m_drawing)->render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    }
    painter.restore();
}

ImageComponent ImageComponent::detached() const
{
    ImageComponent copy = *this;
    copy.m_svg.reset();
    return copy;
}

VectorRenderers::VectorRenderers() = default;
VectorRenderers::~VectorRenderers() = default;

QSvgRenderer &VectorRenderers::renderer(const QByteArray &drawing)
{
    // Copies of one picture share its bytes: the same data is the same picture.
    for (const Kept &k : m_kept)
        if (k.drawing.constData() == drawing.constData() && k.drawing.size() == drawing.size())
            return *k.renderer;
    if (m_kept.size() >= MaxKept)
        m_kept.clear();
    m_kept.push_back({drawing, stillRenderer(drawing)});
    return *m_kept.back().renderer;
}

bool ImageComponent::operator==(const ImageComponent &other) const
{
    return m_fileName == other.m_fileName && m_error == other.m_error && m_dpi == other.m_dpi &&
           m_size == other.m_size && m_svg == other.m_svg &&
           m_drawing.constData() == other.m_drawing.constData() && m_image == other.m_image &&
           m_photographic == other.m_photographic &&
           Property5 == other.Property5 && Property42 == other.Property42 &&
           Property29 == other.Property29;
}

} // namespace vx
