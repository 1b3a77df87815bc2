// The Printer Calibration dialog.
#include "print/calibrationdialog.h"

#include "format/sheetformat.h"
#include "print/printercalibration.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {

CalibrationDialog::CalibrationDialog(const QString &printer, const QPointF &shift,
                                     bool millimetres,
                                     std::function<void(const QPointF &)> printSheet,
                                     QWidget *parent)
    : QDialog(parent), m_millimetres(millimetres),
      m_twipsPerUnit(millimetres ? TwipsPerMillimetre : TwipsPerInch)
{
    setObjectName(QStringLiteral("PrinterCalibration"));
    setWindowTitle(QStringLiteral("Printer Calibration"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        QStringLiteral("Printer: %1\n\nPrint the calibration sheet and measure where its cross "
                       "landed. Move the whole sheet by the difference: right and down are "
                       "positive.")
            .arg(printer),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // A length in the format's unit.
    auto field = [this, millimetres](const char *name, double step, double low, double high) {
        auto *box = new QDoubleSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setDecimals(millimetres ? 1 : 3);
        box->setSingleStep(step);
        box->setRange(low, high);
        box->setSuffix(millimetres ? QStringLiteral(" mm") : QStringLiteral(" in"));
        return box;
    };
    const double most = millimetres ? 100 : 4;
    const double shiftStep = millimetres ? 0.5 : 0.01;
    m_across = field("Across", shiftStep, -most, most);
    m_down = field("Down", shiftStep, -most, most);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Across:"), m_across);
    form->addRow(QStringLiteral("&Down:"), m_down);
    layout->addLayout(form);

    // The rulers' lengths as measured: a printer that prints them short or long is scaled.
    const double ruler = calibrationRulerLength(millimetres) / m_twipsPerUnit;
    auto *rulers = new QLabel(QStringLiteral("The sheet's two rulers are %1 long. Where they "
                                             "measure otherwise, type what you measured:")
                                  .arg(lengthText(calibrationRulerLength(millimetres), millimetres)),
                              this);
    rulers->setWordWrap(true);
    layout->addWidget(rulers);
    const double rulerStep = millimetres ? 0.1 : 0.005;
    m_rulerAcross = field("RulerAcross", rulerStep, ruler * 0.9, ruler * 1.1);
    m_rulerDown = field("RulerDown", rulerStep, ruler * 0.9, ruler * 1.1);
    m_rulerAcross->setValue(ruler);
    m_rulerDown->setValue(ruler);
    auto *measured = new QFormLayout;
    measured->addRow(QStringLiteral("Ruler a&cross measures:"), m_rulerAcross);
    measured->addRow(QStringLiteral("Ruler d&own measures:"), m_rulerDown);
    layout->addLayout(measured);

    auto *sheet = new QPushButton(QStringLiteral("Print Calibration &Sheet"), this);
    sheet->setObjectName(QStringLiteral("PrintSheet"));
    connect(sheet, &QPushButton::clicked, this, [this, printSheet] {
        if (printSheet)
            printSheet(this->shift());
    });
    layout->addWidget(sheet);

    // A duplex printer may put the back elsewhere than the front.
    auto *back = new QLabel(QStringLiteral("Duplex printers: print the two-sided sheet, hold it "
                                           "against the light and type the back's offset "
                                           "(right and down as seen on the back):"),
                            this);
    back->setWordWrap(true);
    layout->addWidget(back);
    m_backAcross = field("BackAcross", shiftStep, -most, most);
    m_backDown = field("BackDown", shiftStep, -most, most);
    auto *backForm = new QFormLayout;
    backForm->addRow(QStringLiteral("&Back across:"), m_backAcross);
    backForm->addRow(QStringLiteral("Back do&wn:"), m_backDown);
    layout->addLayout(backForm);
    auto *twoSided = new QPushButton(QStringLiteral("Print &Two-Sided Sheet"), this);
    twoSided->setObjectName(QStringLiteral("PrintTwoSided"));
    connect(twoSided, &QPushButton::clicked, this, [this] {
        if (m_printTwoSided)
            m_printTwoSided(this->shift(), backShift());
    });
    layout->addWidget(twoSided);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setShift(shift);
}

QPointF CalibrationDialog::shift() const
{
    return QPointF(m_across->value(), m_down->value()) * m_twipsPerUnit;
}

QPointF CalibrationDialog::scale() const
{
    return {scaleForMeasure(m_rulerAcross->value() * m_twipsPerUnit, m_millimetres),
            scaleForMeasure(m_rulerDown->value() * m_twipsPerUnit, m_millimetres)};
}

void CalibrationDialog::setScale(const QPointF &factors)
{
    const double ruler = calibrationRulerLength(m_millimetres) / m_twipsPerUnit;
    m_rulerAcross->setValue(factors.x() > 0 ? ruler / factors.x() : ruler);
    m_rulerDown->setValue(factors.y() > 0 ? ruler / factors.y() : ruler);
}

QPointF CalibrationDialog::backShift() const
{
    return QPointF(m_backAcross->value(), m_backDown->value()) * m_twipsPerUnit;
}

void CalibrationDialog::setBackShift(const QPointF &twips)
{
    m_backAcross->setValue(twips.x() / m_twipsPerUnit);
    m_backDown->setValue(twips.y() / m_twipsPerUnit);
}

void CalibrationDialog::setShift(const QPointF &twips)
{
    m_across->setValue(twips.x() / m_twipsPerUnit);
    m_down->setValue(twips.y() / m_twipsPerUnit);
}

} // namespace vx
