// Wrapping, shrinking and cutting a fitted text.
#include "objects/textlayout.h"

#include "objects/objectrecords.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vx {

namespace {

const QChar Ellipsis(0x2026);

// Whole dots, as the measure counts them, so a line that fits here fits on every device.
double dots(double v)
{
    return std::ceil(v - 1e-6);
}

class Setting
{
public:
    Setting(const QFont &font, const TextMeasure &measure)
        : m_metrics(measure.metrics(font)), m_twips(measure.twipsPerPixel()),
          m_maxWidth(dots(m_metrics.maxWidth()) * m_twips)
    {
    }
    double width(const QString &line) const { return dots(m_metrics.horizontalAdvance(line)) * m_twips; }
    // Whether the line fits the width: most lines are short enough that no glyph of the
    // font could make them too wide, which spares shaping them (a Latin line only: other
    // scripts may come from other fonts).
    bool fits(const QString &line, double width) const
    {
        if (isLatin(line) && double(line.size()) * m_maxWidth <= width)
            return true;
        return this->width(line) <= width;
    }
    double height(qsizetype lines) const
    {
        return dots(m_metrics.height() + double(lines - 1) * m_metrics.lineSpacing()) * m_twips;
    }
    double lineSpacing() const { return m_metrics.lineSpacing() * m_twips; }
    // How many lines stand in a height; at least one.
    qsizetype linesIn(double height) const
    {
        qsizetype n = 1;
        while (this->height(n + 1) <= height + 1e-6)
            ++n;
        return n;
    }

private:
    static bool isLatin(const QString &line)
    {
        return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x250; });
    }

    QFontMetricsF m_metrics;
    double m_twips;
    double m_maxWidth; // the widest glyph, twips
};

// Greedy breaking at blanks; a word wider than the box keeps a line of its own.
QStringList wrapped(const QStringList &paragraphs, const Setting &setting, double width)
{
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        if (setting.fits(paragraph, width)) {
            lines.append(paragraph);
            continue;
        }
        QString line;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || setting.fits(longer, width)) {
                line = longer;
            } else {
                lines.append(line);
                line = word;
            }
        }
        lines.append(line);
    }
    return lines;
}

// The line cut to the width, ending in an ellipsis; the ellipsis alone when nothing fits.
QString elided(const QString &line, const Setting &setting, double width)
{
    qsizetype lo = 0, hi = line.size(); // the longest prefix that fits lies in [lo, hi]
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (setting.width(line.left(mid).trimmed() + Ellipsis) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return line.left(lo).trimmed() + Ellipsis;
}

} // namespace

TextLayout layoutText(const QString &text, const QFont &font, QSizeF box, const TextFit &fit,
                      const TextMeasure &measure)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList paragraphs = text.split(lineEnd);
    const double width = box.width() + 1e-6;
    const double height = box.height() + 1e-6;
    const float own = font.pointSizeF() > 0 ? float(font.pointSizeF()) : 9.f;
    const float smallest = std::min(own, fit.smallest);

    TextLayout layout;
    QFont f = font;
    for (float size = own;; size = std::max(smallest, size - FitStep)) {
        f.setPointSizeF(size);
        const Setting setting(f, measure);
        QStringList lines = fit.wrap ? wrapped(paragraphs, setting, width) : paragraphs;
        bool fits = setting.height(lines.size()) <= height;
        for (qsizetype i = 0; fits && i < lines.size(); ++i)
            fits = setting.fits(lines[i], width);
        layout.pointSize = size;
        layout.shrunk = size < own;
        layout.lineSpacing = setting.lineSpacing();
        if (fits) {
            layout.lines = lines;
            return layout;
        }
        if (size <= smallest) {
            layout.cut = true;
            const qsizetype room = setting.linesIn(height);
            if (lines.size() > room) {
                lines.resize(room);
                lines.last() += Ellipsis; // the cut shows at the end of what is kept
            }
            for (QString &line : lines)
                if (setting.width(line) > width)
                    line = elided(line.endsWith(Ellipsis) ? line.chopped(1) : line, setting, width);
            layout.lines = lines;
            return layout;
        }
    }
}

double lineLeft(double boxLeft, double boxWidth, double lineWidth, qint16 alignment)
{
    if (alignment == 1)
        return boxLeft + boxWidth - lineWidth;
    if (alignment == 2)
        return boxLeft + (boxWidth - lineWidth) / 2;
    return boxLeft;
}

double layoutLineWidth(const QString &line, const QFont &font, const TextMeasure &measure)
{
    return Setting(font, measure).width(line);
}

void drawTextLayout(QPainter &painter, const TextLayout &layout, const QFont &font,
                    const TextMeasure &measure, qint16 alignment, const QRectF &box)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    QFont set = font;
    set.setPointSizeF(layout.pointSize);
    qreal y = box.top() + metrics.ascent();
    for (const QString &line : layout.lines) {
        // Left-aligned lines need no width.
        if (!line.isEmpty())
            painter.drawText(
                QPointF(alignment == 1 || alignment == 2
                            ? lineLeft(box.left(), box.width(), layoutLineWidth(line, set, measure),
                                       alignment)
                            : box.left(),
                        y),
                line);
        y += layout.lineSpacing;
    }
}

RotatedFit fitRotatedText(const RotatedTextObject &object, const QString &text,
                          const TextFit &fit, const TextMeasure &measure)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString line = text;
    line.replace(lineEnd, QStringLiteral(" "));
    const int turn = ((object.Control.Angle % 360) + 360) % 360;
    const bool upright = turn == 90 || turn == 270;
    const QSizeF band = upright ? QSizeF(object.Height, object.Width)
                                : QSizeF(object.Width, object.Height);
    TextFit oneLine = fit;
    oneLine.wrap = false;
    const TextLayout layout = layoutText(line, object.Control.font(), band, oneLine, measure);
    return {layout.lines.value(0), layout.pointSize, layout.cut};
}

} // namespace vx
