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

private:
    QDoubleSpinBox *m_across;
    QDoubleSpinBox *m_down;
    QDoubleSpinBox *m_rulerAcross;
    QDoubleSpinBox *m_rulerDown;
    bool m_millimetres;
    double m_twipsPerUnit;
};

} // namespace vx
