// Measuring captions in twips.
#include "objects/textmeasure.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <optional>

namespace vx {

namespace {
constexpr double DefaultDpi = 96.0;
double chosenDpi = 0; // 0 until a window sets the resolution it uses

QScreen *screen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}
} // namespace

double twipsPerPixelX()
{
    const QScreen *s = screen();
    const double dpi = chosenDpi > 0 ? chosenDpi : s ? s->logicalDotsPerInchX() : DefaultDpi;
    return twipsPerDot(dpi > 0 ? dpi : DefaultDpi);
}

double twipsPerPixelY()
{
    const QScreen *s = screen();
    const double dpi = chosenDpi > 0 ? chosenDpi : s ? s->logicalDotsPerInchY() : DefaultDpi;
    return twipsPerDot(dpi > 0 ? dpi : DefaultDpi);
}

void setScreenDotsPerInch(double dotsPerInch)
{
    chosenDpi = dotsPerInch;
}

namespace {
// Installed once, before the first object font is made. A family that is installed is still
// taken first; the substitutes only stand in for a missing one.
void installFontSubstitutes()
{
    static const bool installed = [] {
        const QString sans = QStringLiteral("Liberation Sans");
        QFont::insertSubstitutions(QStringLiteral("Arial"), {sans, QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                                   {QStringLiteral("Liberation Sans Narrow"), sans});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
        // The old dialog fonts have no metric twin; a plain sans of similar width is closest.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), sans);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

QString drawnFamily(const QString &name)
{
    installFontSubstitutes();
    return QFontInfo(QFont(name)).family();
}

QFont objectFont(const QString &name, double pointSize, bool bold, bool italic, bool underline)
{
    installFontSubstitutes();
    QFont font(name);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

namespace {
QSizeF measureLines(const QString &caption, const QFontMetricsF &metrics, double twipsX,
                    double twipsY)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = caption.split(lineEnd);
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
    // The screen lays text out in whole pixels.
    const auto pixels = [](double v) { return std::ceil(v - 1e-6); };
    return {pixels(width) * twipsX, pixels(height) * twipsY};
}
} // namespace

QSizeF measureCaption(const QString &caption, const QFont &font)
{
    // Measured against the screen, whose resolution also gives the twips per pixel.
    return measureLines(caption, QFontMetricsF(font), twipsPerPixelX(), twipsPerPixelY());
}

TextMeasure::TextMeasure(double dotsPerInch)
    : m_dpi(dotsPerInch >= 1 ? dotsPerInch : DefaultDpi), m_device(1, 1, QImage::Format_Mono)
{
    // Fonts take a device's resolution in whole dots per inch, from its dots per metre.
    const int perMetre = int(std::lround(m_dpi / 0.0254));
    m_device.setDotsPerMeterX(perMetre);
    m_device.setDotsPerMeterY(perMetre);
}

TextMeasure TextMeasure::ofScreen()
{
    return TextMeasure(TwipsPerInch / twipsPerPixelY());
}

QSizeF TextMeasure::caption(const QString &caption, const QFont &font) const
{
    return measureLines(caption, QFontMetricsF(font, &m_device), twipsPerPixel(),
                        twipsPerPixel());
}

namespace {
// Laying a line out (shaping it) costs far more than adding its characters' advances. For
// plain ASCII, kerning and ligatures move a line by a few per cent of its width at most; a
// quarter more than the sum of its advances (a character the font lacks counts with the
// face that stands in for it, as it is laid out), plus the pixel the screen rounds up to,
// is a width it never reaches.
constexpr double LayoutAllowance = 1.25;

// The widest the caption's lines can be laid out, in pixels; nullopt when a line holds a
// character outside plain ASCII, whose layout only shaping can tell.
std::optional<double> widestBound(const QString &caption, const QFontMetricsF &metrics)
{
    double widest = 0;
    double line = 0;
    for (const QChar c : caption) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        if (u < 0x20 || u > 0x7e)
            return std::nullopt;
        line += metrics.horizontalAdvance(c);
    }
    return std::max(widest, line) * LayoutAllowance + 1;
}
} // namespace

bool TextMeasure::widerThan(const QString &caption, const QFont &font, double twips) const
{
    const QFontMetricsF metrics(font, &m_device);
    if (const std::optional<double> bound = widestBound(caption, metrics);
        bound && std::ceil(*bound) * twipsPerPixel() <= twips)
        return false;
    return measureLines(caption, metrics, twipsPerPixel(), twipsPerPixel()).width() > twips;
}

} // namespace vx
