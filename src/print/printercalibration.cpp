// Printer calibration shifts in a settings file, and the calibration sheet.
#include "print/printercalibration.h"

#include "common/inputfile.h"
#include "common/numbers.h"
#include "print/backside.h"
#include "print/labelpositions.h"
#include "print/pagetarget.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vx {

namespace {

// Keeps three "x,y" pairs per printer in an INI file (front shift, scale, back shift) and draws
// the two-sided sheet from which a user measures them. The public getters, setters and applyTo all
// go through pair and setPair, which open the file anew on each call, so nothing is cached between
// them. A stored pair counts once it parses and lies within its group's bounds; otherwise the
// neutral value stands in. The drawing functions work in twips from the printable origin, while
// the cross positions are given from the paper's edges, so the origin is subtracted before
// drawing. The sheet and scaleForMeasure share calibrationRulerLength, which ties a measured ruler
// back to a factor.
const QString Group = QStringLiteral("Calibration");
// The group names are part of the stored file: renaming one makes every calibration already saved
// under it read as absent.
const QString ScaleGroup = QStringLiteral("Scale");
const QString BackGroup = QStringLiteral("BackShift");

// A pair "x,y" of finite numbers.
std::optional<QPointF> readPair(const QString &text)
{
    const QStringList parts = text.split(u',');
    // Empty parts are kept by split, so "1,2," has three parts and is refused, and the empty text
    // of a printer with no entry has one and is refused too.
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const double x = parts[0].toDouble(&okX);
    const double y = parts[1].toDouble(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

// A key QSettings keeps as it is: printer names may hold blanks and slashes.
QString keyOf(const QString &printer)
{
    // QSettings takes a slash as a step into a subgroup, so "Office/Laser 1" is stored as
    // "Office%2FLaser%201". Reading, writing and removing must all use this form to meet the same
    // entry.
    return QString::fromLatin1(printer.toUtf8().toPercentEncoding());
}

// Ticks from the paper's edge along one side: every millimetre or eighth of an inch,
// longer every 5 mm or half inch, numbered every centimetre or inch.
void drawRuler(QPainter &painter, const QPointF &paperCorner, double length, bool across,
               bool millimetres)
{
    const double step = millimetres ? TwipsPerMillimetre : TwipsPerInch / 8;
    const int perNumber = millimetres ? 10 : 8;
    const int perMiddle = millimetres ? 5 : 4;
    // Begins at 1, so the corner itself gets no tick. Each place is multiplied out from i instead
    // of summed, which keeps rounding errors from growing along the ruler.
    for (int i = 1; i * step <= length; ++i) {
        const double at = i * step;
        // The numbered case is tested first because its multiples are also middle ones. In inches
        // a step is 180 twips: i = 4 gives a 240 tick at the half inch, i = 8 a 360 tick at 1440
        // twips, numbered 1.
        const double tick = i % perNumber == 0 ? 360 : i % perMiddle == 0 ? 240 : 120;
        const QPointF from = across ? paperCorner + QPointF(at, 0) : paperCorner + QPointF(0, at);
        const QPointF to = across ? from + QPointF(0, tick) : from + QPointF(tick, 0);
        painter.drawLine(from, to);
        if (i % perNumber == 0) {
            const QString number = QString::number(i / perNumber);
            painter.drawText(across ? to + QPointF(-60, 200) : to + QPointF(40, 80), number);
        }
    }
}

} // namespace

// A missing file, a missing entry and text that is no pair all give nothing without a word; a
// well-formed pair out of bounds is the one case added to ignored.
std::optional<QPointF> PrinterCalibrations::pair(const QString &group, const QString &printer,
                                                 QStringList *ignored) const
{
    if (m_path.isEmpty() || !settingsFileUsable(m_path))
        return std::nullopt;
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(group);
    const QString stored = settings.value(keyOf(printer)).toString();
    const std::optional<QPointF> value = readPair(stored);
    if (!value)
        return std::nullopt;
    // A calibration far beyond any printer's error is a broken file, not a printer.
    const bool scale = group == ScaleGroup;
    // Every group but the scale's gets the offset limit, taken on the absolute value as shifts may
    // be negative. The limits themselves are allowed.
    const auto inBounds = [scale](double v) {
        return scale ? v >= MinCalibrationScale && v <= MaxCalibrationScale
                     : std::abs(v) <= MaxCalibrationShift;
    };
    // Both numbers must pass: a scale of "0.5,1" is dropped whole, so its good half is not applied
    // either.
    if (inBounds(value->x()) && inBounds(value->y()))
        return value;
    // All five texts go into one arg call, so a "%1" inside a printer's name or the stored text is
    // not taken for a placeholder. The stored text is cut to 40 characters to keep the message
    // short.
    if (ignored)
        *ignored << QStringLiteral("The %1 \"%2\" stored for the printer %3 in %4 is ignored: "
                                   "%5.")
                        .arg(group == Group ? QStringLiteral("offset")
                             : scale        ? QStringLiteral("scale")
                                            : QStringLiteral("back offset"),
                             stored.left(40), printer, QFileInfo(m_path).fileName(),
                             scale ? QStringLiteral("a scale lies between 80 and 125 percent")
                                   : QStringLiteral("an offset is at most 10 inches"));
    return std::nullopt;
}

QStringList PrinterCalibrations::applyTo(PageTarget &target, const QString &printer) const
{
    QStringList ignored;
    // Each setting falls back to its neutral value instead of being skipped, so a target
    // calibrated earlier for another printer keeps nothing of it.
    target.setShift(pair(Group, printer, &ignored).value_or(QPointF()));
    target.setScale(pair(ScaleGroup, printer, &ignored).value_or(QPointF(1, 1)));
    target.setBackShift(pair(BackGroup, printer, &ignored).value_or(QPointF()));
    return ignored;
}

bool PrinterCalibrations::setPair(const QString &group, const QString &printer,
                                  const QPointF &value, const QPointF &uncalibrated)
{
    if (m_path.isEmpty() || !settingsFileUsable(m_path))
        return false;
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(group);
    // QPointF compares approximately, so a value within rounding of the neutral one also removes
    // the entry. Bounds are not applied here but in pair, on reading.
    if (value == uncalibrated)
        settings.remove(keyOf(printer));
    else
        settings.setValue(keyOf(printer), formatDouble(value.x()) + u',' + formatDouble(value.y()));
    settings.endGroup();
    // QSettings may put off writing; sync does it now, so that the status below tells whether the
    // file took the change.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QPointF PrinterCalibrations::shift(const QString &printer) const
{
    // No list is passed, so an out-of-bounds entry reads as uncalibrated without a message;
    // applyTo is the call that reports it.
    return pair(Group, printer).value_or(QPointF());
}

bool PrinterCalibrations::setShift(const QString &printer, const QPointF &twips)
{
    return setPair(Group, printer, twips, {});
}

QPointF PrinterCalibrations::scale(const QString &printer) const
{
    return pair(ScaleGroup, printer).value_or(QPointF(1, 1));
}

bool PrinterCalibrations::setScale(const QString &printer, const QPointF &factors)
{
    // The neutral value must equal the fallback in scale and applyTo, since setting it deletes the
    // entry.
    return setPair(ScaleGroup, printer, factors, {1, 1});
}

QPointF PrinterCalibrations::backShift(const QString &printer) const
{
    return pair(BackGroup, printer).value_or(QPointF());
}

bool PrinterCalibrations::setBackShift(const QString &printer, const QPointF &twips)
{
    return setPair(BackGroup, printer, twips, {});
}

double calibrationRulerLength(bool millimetres)
{
    return millimetres ? 100 * TwipsPerMillimetre : 4 * TwipsPerInch;
}

double scaleForMeasure(double measured, bool millimetres)
{
    const double length = calibrationRulerLength(millimetres);
    // Written as a negated range so that NaN also ends here, as zero does. Factors that pass lie
    // between about 0.91 and 1.11, well inside the bounds pair accepts.
    if (!(measured > length * 0.9 && measured < length * 1.1))
        return 1;
    // An inch ruler of 5760 twips that measures 5700 gives 5760 / 5700, about 1.0105: printed
    // short, so lengths must grow.
    return length / measured;
}

QPointF calibrationCross(bool millimetres)
{
    // Both distances must stay equal: the sheet's note quotes the x value for the left and the top
    // edge alike.
    const double at = millimetres ? 50 * TwipsPerMillimetre : 2 * TwipsPerInch;
    return {at, at};
}

// The shift is quoted in the note and does not move anything drawn here. The painter's pen, brush
// and font are put back at the end.
void drawCalibrationSheet(QPainter &painter, const SheetFormat &format, const QSizeF &paper,
                          const QPointF &shift)
{
    const bool metric = format.UnitMillimetres;
    const QPointF origin(PageTarget::PrintableOffset, PageTarget::PrintableOffset);
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(10); // half a point
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    // The label outlines, where the job prints them.
    const SheetFormat job = jobFormat(format, origin);
    const int positions = int(job.Rows) * int(job.Columns);
    for (int p = 1; p <= positions; ++p) {
        const LabelPosition at = labelPosition(p, job, job.ColumnPitch(), job.RowPitch());
        painter.drawRect(QRectF(at.x0, at.y0, job.LabelWidth, job.LabelHeight));
    }

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(160); // 8 points, in twips
    painter.setFont(font);
    drawRuler(painter, -origin, paper.width(), true, metric);
    drawRuler(painter, -origin, paper.height(), false, metric);

    // In inches the cross lies 2880 twips from the paper's edges, which is 2520 from a printable
    // origin 360 twips in.
    const QPointF cross = calibrationCross(metric) - origin;
    pen.setWidthF(6);
    painter.setPen(pen);
    painter.drawLine(cross - QPointF(720, 0), cross + QPointF(720, 0));
    painter.drawLine(cross - QPointF(0, 720), cross + QPointF(0, 720));
    painter.drawEllipse(cross, 360, 360);

    const QString place = lengthText(calibrationCross(metric).x(), metric);
    const QStringList note{
        QStringLiteral("Printer calibration sheet"),
        QStringLiteral("The cross belongs %1 from the paper's left edge and %1 from its top "
                       "edge.")
            .arg(place),
        QStringLiteral("Measure where it landed. Printed too far right or too low: lower the "
                       "offset by the difference;"),
        QStringLiteral("too far left or too high: raise it. Offsets in use: %1 across, %2 down.")
            .arg(lengthText(shift.x(), metric), lengthText(shift.y(), metric)),
        QStringLiteral("The two rulers below the cross are %1 long: measure them and type the "
                       "lengths in the dialog.")
            .arg(lengthText(calibrationRulerLength(metric), metric)),
    };
    font.setPixelSize(200); // 10 points
    painter.setFont(font);
    // Two rulers of a known length from one corner, across and down, for the scale.
    const double length = calibrationRulerLength(metric);
    const QPointF corner = cross + QPointF(0, 2160);
    const double tickStep = metric ? 10 * TwipsPerMillimetre : TwipsPerInch / 2;
    pen.setWidthF(6);
    painter.setPen(pen);
    painter.drawLine(corner, corner + QPointF(length, 0));
    painter.drawLine(corner, corner + QPointF(0, length));
    // The spare twip lets the last tick survive rounding, and the same margin below finds it to
    // draw it long. Metric rulers get 11 ticks, inch rulers 9.
    for (int i = 0; i * tickStep <= length + 1; ++i) {
        const double at = i * tickStep;
        const double tick = (i == 0 || at > length - 1) ? 360 : 160;
        // Ticks point up from the ruler across and left from the ruler down, away from the space
        // between the two, where their lengths are written.
        painter.drawLine(corner + QPointF(at, 0), corner + QPointF(at, -tick));
        painter.drawLine(corner + QPointF(0, at), corner + QPointF(-tick, at));
    }
    font.setPixelSize(160);
    painter.setFont(font);
    const QString rulerText = lengthText(length, metric);
    painter.drawText(corner + QPointF(length - 600, 260), rulerText);
    painter.drawText(corner + QPointF(120, length - 60), rulerText);

    QPointF line = cross + QPointF(1080, -300);
    // On white, so the outlines behind the note do not cross its words.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &text : note)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // This covers whatever was drawn before it, so it must follow the outlines and precede the
    // words. The note's last baseline is 1200 twips below the cross and the rulers' longest ticks
    // begin 1800 below, which limits how many lines can be added.
    painter.fillRect(QRectF(line.x() - 60, line.y() - metrics.ascent() - 60, widest + 120,
                            300 * note.size() + 60),
                     Qt::white);
    for (const QString &text : note) {
        painter.drawText(line, text);
        line.ry() += 300;
    }
    painter.restore();
}

QPointF backCalibrationCross(bool millimetres, const QSizeF &paper, bool shortEdge)
{
    const QPointF front = calibrationCross(millimetres);
    // One coordinate is mirrored, never both. On paper of 12240 by 15840 twips the inch cross at
    // (2880, 2880) goes to (9360, 2880) when the columns mirror, else to (2880, 12960).
    return backMirrorsColumns(shortEdge ? BackFlip::ShortEdge : BackFlip::LongEdge, paper)
               ? QPointF(paper.width() - front.x(), front.y())
               : QPointF(front.x(), paper.height() - front.y());
}

// The format decides nothing but the units here, and the back shift is only quoted in the note.
void drawBackCalibrationSheet(QPainter &painter, const SheetFormat &format, const QSizeF &paper,
                              const QPointF &backShift, bool shortEdge)
{
    const bool metric = format.UnitMillimetres;
    const QPointF origin(PageTarget::PrintableOffset, PageTarget::PrintableOffset);
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(6);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    // The same cross as the front's, so the two lie on one another when the printer is true.
    const QPointF cross = backCalibrationCross(metric, paper, shortEdge) - origin;
    // Arms and circle repeat the sizes used on the front; change them in both places, or the two
    // crosses no longer cover one another.
    painter.drawLine(cross - QPointF(720, 0), cross + QPointF(720, 0));
    painter.drawLine(cross - QPointF(0, 720), cross + QPointF(0, 720));
    painter.drawEllipse(cross, 360, 360);

    const QStringList note{
        QStringLiteral("Printer calibration sheet: the back"),
        shortEdge ? QStringLiteral("Printed for a sheet turned over its short edge.")
                  : QStringLiteral("Printed for a sheet turned over its long edge."),
        QStringLiteral("Hold the sheet against the light, this side towards you:"),
        QStringLiteral("the front's cross shows through it."),
        QStringLiteral("Measure how far this side's cross lies from the front's."),
        QStringLiteral("To the right or lower: lower the back offset by the distance;"),
        QStringLiteral("to the left or higher: raise it."),
        QStringLiteral("Back offsets in use: %1 across, %2 down.")
            .arg(lengthText(backShift.x(), metric), lengthText(backShift.y(), metric)),
    };
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(200); // 10 points, in twips
    painter.setFont(font);
    // Half-way down the sheet, where neither flip puts the cross.
    QPointF line = QPointF(TwipsPerInch, paper.height() / 2 - 600) - origin;
    for (const QString &text : note) {
        painter.drawText(line, text);
        line.ry() += 300;
    }
    painter.restore();
}

} // namespace vx
