// The Printer Calibration dialog: the shift that moves a printer's whole sheet, in the
// format's units, and the calibration sheet to measure it from.
#pragma once

#include <QDialog>
#include <QPointF>
#include <functional>

class QDoubleSpinBox;

namespace vx {

class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    // printSheet prints the calibration sheet with the shift the fields hold.
    CalibrationDialog(const QString &printer, const QPointF &shift, bool millimetres,
                      std::function<void(const QPointF &)> printSheet, QWidget *parent = nullptr);

    // The fields' shift, twips right and down.
    QPointF shift() const;
    void setShift(const QPointF &twips);
    // The scale across and down from the rulers' measured lengths; the fields show the
    // lengths a scale comes from (the rulers' own for (1, 1)).
    QPointF scale() const;
    void setScale(const QPointF &factors);
    // Where a duplex printer's back lands against its front, twips right and down.
    QPointF backShift() const;
    void setBackShift(const QPointF &twips);
    // printSheets prints the two-sided calibration sheet with the front and back shifts
    // the fields hold.
    void setTwoSidedPrinter(std::function<void(const QPointF &, const QPointF &)> printSheets)
    {
        m_printTwoSided = std::move(printSheets);
    }

private:
    QDoubleSpinBox *m_across;
    QDoubleSpinBox *m_down;
    QDoubleSpinBox *m_rulerAcross;
    QDoubleSpinBox *m_rulerDown;
    QDoubleSpinBox *m_backAcross;
    QDoubleSpinBox *m_backDown;
    std::function<void(const QPointF &, const QPointF &)> m_printTwoSided;
    bool m_millimetres;
    double m_twipsPerUnit;
};

} // namespace vx
