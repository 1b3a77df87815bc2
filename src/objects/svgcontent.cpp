// Taking references to other files out of vector pictures: a form shared with someone must
// not print whatever local file its picture names.
#include "objects/svgcontent.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <zlib.h>

namespace vx {

namespace {

// The size is tested first so that short input is never indexed. The casts matter where char is
// signed: 0x8b would otherwise compare as a negative number.
bool isGzip(const QByteArray &bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0x1f && quint8(bytes[1]) == 0x8b;
}

std::optional<QByteArray> gunzip(const QByteArray &bytes, qint64 maxBytes)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    QByteArray out;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        // The limit is tested after each chunk, so the output passes maxBytes by at most 64 KB
        // before the loop ends. The error code replaces even Z_STREAM_END, so an oversized last
        // chunk is refused too.
        if (out.size() > maxBytes)
            status = Z_MEM_ERROR;
        else if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_DATA_ERROR; // the input ended inside the stream
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// name() leaves out the namespace prefix, so xlink:href counts as well as href. Anything but a
// data: value counts as another file, a relative path included.
bool namesOtherFile(const QXmlStreamReader &xml)
{
    if (xml.name() != u"image")
        return false;
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() != u"href")
            continue;
        const QStringView value = a.value().trimmed();
        if (!value.startsWith(u"data:", Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool hasOtherFiles(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && namesOtherFile(xml))
            return true;
    return false;
}

QByteArray withoutOtherFiles(const QByteArray &svg)
{
    QByteArray out;
    QXmlStreamReader xml(svg);
    QXmlStreamWriter writer(&out);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::StartElement && namesOtherFile(xml)) {
            // This reads through to the matching end tag, so children go with the image. The
            // continue keeps that end tag from being written without its start.
            xml.skipCurrentElement();
            continue;
        }
        if (xml.tokenType() != QXmlStreamReader::Invalid)
            writer.writeCurrentToken(xml);
    }
    return out;
}

} // namespace

// The result is plain XML even when the input was compressed. maxBytes bounds only what gunzip
// produces.
std::optional<QByteArray> selfContainedSvg(const QByteArray &bytes, qint64 maxBytes)
{
    if (!isGzip(bytes))
        return hasOtherFiles(bytes) ? withoutOtherFiles(bytes) : bytes;
    const std::optional<QByteArray> inflated = gunzip(bytes, maxBytes);
    if (!inflated)
        return std::nullopt;
    return hasOtherFiles(*inflated) ? withoutOtherFiles(*inflated) : *inflated;
}

} // namespace vx
