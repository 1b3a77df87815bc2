// The image control of image objects: loads a picture file once, reports its size,
// resolution and kind, turns raster pictures and draws them stretched into a rectangle.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;

namespace vx {

// True when an image's file name is an import reference ("*Import*[n]", any case): the
// picture comes from a field of each record, not from a file of its own.
bool isImportReference(const QString &fileName);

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
    bool hasPicture() const { return m_svg || !m_image.isNull(); }

    // The picture's size in pixels (a vector picture's own size); 0 without a picture.
    int pixelWidth() const { return m_size.width(); }
    int pixelHeight() const { return m_size.height(); }
    // Dots per inch as the file states it; 0 when it states none.
    int resolution() const { return m_dpi; }
    bool isVector() const { return bool(m_svg); }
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
    // on any device (screen, printer, image). Draws nothing without a picture.
    void draw(QPainter &painter, const QRectF &target) const;

    // A copy that draws on another thread than this one: a vector picture gets a
    // renderer of its own, since a renderer may not be used by two threads at once.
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
    std::shared_ptr<QSvgRenderer> m_svg; // shared by copies; drawing does not change it
    QByteArray m_drawing;                 // the vector picture's drawing, for detached()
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
