// Printer calibration: per printer, the shift that moves its whole sheet onto the place
// the format gives it, kept in a settings file under the printer's name; and the one-page
// sheet from which the user measures that shift.
#pragma once

#include "format/sheetformat.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace vx {

class PageTarget;

// The furthest a calibration may move the sheet, twips (ten inches), as --offset allows;
// and the range of its scale factors.
inline constexpr double MaxCalibrationShift = 14400;
inline constexpr double MinCalibrationScale = 0.8;
inline constexpr double MaxCalibrationScale = 1.25;

class PrinterCalibrations
{
public:
    // An empty path keeps nothing: every printer reads as uncalibrated.
    explicit PrinterCalibrations(QString path) : m_path(std::move(path)) {}

    // Twips right and down; (0, 0) for a printer never calibrated.
    QPointF shift(const QString &printer) const;
    // False when the settings file cannot be written.
    bool setShift(const QString &printer, const QPointF &twips);
    // The factors across and down that make the printer's lengths true; (1, 1) for a
    // printer never calibrated so.
    QPointF scale(const QString &printer) const;
    bool setScale(const QString &printer, const QPointF &factors);
    // Where a duplex printer puts the back of the sheet against its front, twips right and
    // down as seen on the back; (0, 0) for a printer never calibrated so.
    QPointF backShift(const QString &printer) const;
    bool setBackShift(const QString &printer, const QPointF &twips);

    // Moves and scales the target's sheet as the printer is calibrated. A stored value out
    // of bounds (a broken or hostile file) is ignored: the messages name each one.
    QStringList applyTo(PageTarget &target, const QString &printer) const;

private:
    // A printer's "x,y" in a group; nothing when there is none, or no file.
    std::optional<QPointF> pair(const QString &group, const QString &printer,
                                QStringList *ignored = nullptr) const;
    // Writes it; a value equal to an uncalibrated printer's is removed.
    bool setPair(const QString &group, const QString &printer, const QPointF &value,
                 const QPointF &uncalibrated);

    QString m_path;
};

// Where the calibration sheet's cross is centred, twips from the paper's left and top
// edges: 2 inches, or 50 mm on a metric format.
QPointF calibrationCross(bool millimetres);

// The length of the sheet's two measuring rulers: 100 mm, or 4 inches on an inch format.
double calibrationRulerLength(bool millimetres);
// The factor that makes a ruler measured at this length (twips) print true; 1 for a
// measure that cannot be one (nothing, or more than a tenth off).
double scaleForMeasure(double measured, bool millimetres);

// The calibration sheet, in the job's coordinates (the printable origin a quarter inch
// inside the paper): the format's label outlines, rulers from the paper's top and left
// edges, the cross and a note saying where the cross belongs and which shift is in use.
void drawCalibrationSheet(QPainter &painter, const SheetFormat &format, const QSizeF &paper,
                          const QPointF &shift);

// Where the calibration cross lies on the back of the sheet, twips from the back's left and
// top edges: behind the front's cross once the sheet is turned over its long edge or its
// short edge.
QPointF backCalibrationCross(bool millimetres, const QSizeF &paper, bool shortEdge);
// The back of the calibration sheet, in the job's coordinates: the cross behind the front's
// and a note asking the user to hold the sheet against the light and measure how far this
// cross lies from the front's, with the back offsets in use.
void drawBackCalibrationSheet(QPainter &painter, const SheetFormat &format, const QSizeF &paper,
                              const QPointF &backShift, bool shortEdge);

} // namespace vx
