// The image control of image objects: loads a picture file once, reports its size,
// resolution and kind, turns raster pictures and draws them stretched into a rectangle.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace vx {

// True when an image's file name is an import reference ("*Import*[n]", any case): the
// picture comes from a field of each record, not from a file of its own.
bool isImportReference(const QString &fileName);

// Renderers of vector pictures, made, used and deleted on the thread that draws with them:
// a job's rendering keeps one for its length, so each picture is read once per job and no
// renderer (a QObject) crosses to another thread or outlives the one that made it.
class VectorRenderers
{
public:
    VectorRenderers();
    ~VectorRenderers();
    VectorRenderers(const VectorRenderers &) = delete;
    VectorRenderers &operator=(const VectorRenderers &) = delete;

    // The renderer of a vector picture's drawing, made the first time it is asked for.
    QSvgRenderer &renderer(const QByteArray &drawing);

private:
    // A merge may name a new picture on every record: a bound keeps memory flat.
    static constexpr size_t MaxKept = 32;
    struct Kept
    {
        QByteArray drawing; // held, so that its bytes (the key) stay where they are
        std::unique_ptr<QSvgRenderer> renderer;
    };
    std::vector<Kept> m_kept;
};

class ImageComponent
{
public:
    // ErrCode values after a load.
    enum Error : int {
        NoError = 0,
        FileNotFound = 1, // the file does not exist or cannot be opened
        CannotDecode = 2, // the file is not a picture the program can read
    };

    // Loads the picture file and keeps its name, even when the load fails; an empty name
    // unloads. True when a picture was loaded.
    bool load(const QString &fileName);

    // The name last loaded, as given.
    const QString &fileName() const { return m_fileName; }
    bool hasPicture() const { return !m_drawing.isEmpty() || !m_image.isNull(); }

    // The picture's size in pixels (a vector picture's own size); 0 without a picture.
    int pixelWidth() const { return m_size.width(); }
    int pixelHeight() const { return m_size.height(); }
    // Dots per inch as the file states it; 0 when it states none.
    int resolution() const { return m_dpi; }
    bool isVector() const { return !m_drawing.isEmpty(); }
    // A photograph's format (JPEG): it goes into a PDF compressed as JPEG again; every
    // other picture goes in without loss, so that a logo's edges stay sharp.
    bool isPhotographic() const { return m_photographic; }
    // 1 for a vector picture, 0 otherwise.
    int ImageFlags() const { return isVector() ? 1 : 0; }
    int ErrCode() const { return m_error; }
    // Why the file could not be opened, in words that follow its name; empty otherwise.
    const QString &errorReason() const { return m_reason; }
    // Picture files larger than this are not read.
    static constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

    // Turns a raster picture by whole quarter turns (90 is a quarter clockwise, as the
    // picture is seen). The fill colour would fill uncovered corners; quarter turns leave
    // none. False for a vector picture, no picture or another angle.
    bool Rotate(int angle, quint32 fillColour);

    // Draws the picture stretched into the rectangle, in the painter's own coordinates,
    // on any device (screen, printer, image). Draws nothing without a picture. A copy
    // without a renderer of its own draws a vector picture with the one renderers keeps
    // for it, or with one made for this drawing alone.
    void draw(QPainter &painter, const QRectF &target,
              VectorRenderers *renderers = nullptr) const;

    // A copy that is a plain value, for another thread: a vector picture keeps its
    // drawing's bytes but no renderer, which belongs to the thread that made it.
    ImageComponent detached() const;

    // The decoded raster picture (null for a vector picture).
    const QImage &image() const { return m_image; }

    // Settings the form file gives the control on reading; kept, not interpreted.
    bool Property5 = false;
    qint16 Property42 = 0;
    qint16 Property29 = 0;

    bool operator==(const ImageComponent &other) const;

private:
    void unload();

    QString m_fileName;
    QImage m_image;
    // The loading thread's renderer, shared by its copies (drawing does not change it);
    // none in a detached copy.
    std::shared_ptr<QSvgRenderer> m_svg;
    QByteArray m_drawing; // a vector picture's drawing; empty for a raster one
    QSize m_size{0, 0};
    int m_dpi = 0;
    bool m_photographic = false;
    int m_error = NoError;
    QString m_reason;
};

// Dots per inch stated in the header of a PNG (pHYs in metres), JPEG (JFIF density in
// inches or centimetres) or BMP (pixels per metre) file, 0 when such a header states
// none; nothing when the bytes are none of these formats.
std::optional<int> statedResolution(const QByteArray &bytes);

} // namespace vx
