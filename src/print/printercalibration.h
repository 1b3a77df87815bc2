// Printer calibration: per printer, the shift that moves its whole sheet onto the place
// the format gives it, kept in a settings file under the printer's name; and the one-page
// sheet from which the user measures that shift.
#pragma once

#include "format/sheetformat.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace vx {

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

private:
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

} // namespace vx
