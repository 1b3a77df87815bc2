// Windows-1252 with a UTF-8 fallback for characters it cannot hold.
#include "common/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace vx {
namespace {

// 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined map to the C1 controls of
// the same number, so any byte survives a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (HighControls[size_t(i)] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(b);
    }
    return out;
}

bool fitsWindows1252(QStringView text)
{
    for (QChar c : text)
        if (byteFor(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray encodeFileText(QStringView text)
{
    if (!fitsWindows1252(text)) {
        QStringEncoder utf8(QStringEncoder::Utf8);
        return QByteArray(Utf8Bom) + QByteArray(utf8(text));
    }
    QByteArray out(text.size(), Qt::Uninitialized);
    char *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = char(byteFor(text[i].unicode()));
    return out;
}

QString decodeFileText(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8Bom)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8(bytes.sliced(3));
    }
    return decodeWindows1252(bytes);
}

QString upperCaseWindows1252(QStringView text)
{
    QString upper;
    upper.reserve(text.size());
    for (QChar c : text) {
        // QChar's capital is the one-to-one mapping: ß has none and does not grow into SS.
        const QChar capital = c.toUpper();
        upper += fitsWindows1252(QStringView(&capital, 1)) ? capital : c;
    }
    return upper;
}

} // namespace vx
