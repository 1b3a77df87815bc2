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
#include <tuple>
#include <utility>

namespace vx {

// Builds the fields group by group and fills them at the end. The spin boxes hold millimetres or
// inches while callers pass and receive twips, so each accessor converts through m_twipsPerUnit,
// which is fixed for the dialog's life.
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
        // The decimals come before the range because setRange rounds its bounds to the decimals in
        // force; a new box has two, too coarse for inch bounds with three.
        box->setDecimals(millimetres ? 1 : 3);
        box->setSingleStep(step);
        box->setRange(low, high);
        box->setSuffix(millimetres ? QStringLiteral(" mm") : QStringLiteral(" in"));
        return box;
    };
    // An across and a down field under their captions.
    struct Names
    {
        const char *object;
        QString caption;
    };
    // Returns the two boxes as (across, down), the order in which the std::tie calls below unpack
    // them into members.
    auto pair = [&field, layout](Names across, Names down, double step, double low, double high) {
        auto *form = new QFormLayout;
        auto fields = std::pair(field(across.object, step, low, high),
                                field(down.object, step, low, high));
        form->addRow(across.caption, fields.first);
        form->addRow(down.caption, fields.second);
        layout->addLayout(form);
        return fields;
    };
    // Nearly the same reach in either unit, as 4 in is 101.6 mm. A shift beyond it is clamped by
    // the field: 5 in shows as 4 in.
    const double most = millimetres ? 100 : 4;
    const double shiftStep = millimetres ? 0.5 : 0.01;
    std::tie(m_across, m_down) = pair({"Across", QStringLiteral("&Across:")},
                                      {"Down", QStringLiteral("&Down:")}, shiftStep, -most, most);

    // The rulers' lengths as measured: a printer that prints them short or long is scaled.
    const double ruler = calibrationRulerLength(millimetres) / m_twipsPerUnit;
    auto *rulers = new QLabel(QStringLiteral("The sheet's two rulers are %1 long. Where they "
                                             "measure otherwise, type what you measured:")
                                  .arg(lengthText(calibrationRulerLength(millimetres), millimetres)),
                              this);
    rulers->setWordWrap(true);
    layout->addWidget(rulers);
    const double rulerStep = millimetres ? 0.1 : 0.005;
    // Ten percent either way keeps the measured length above zero. A scale that needs more is
    // clamped: a factor of 0.8 asks for 1.25 times the ruler, and the field stops at 1.1 times.
    std::tie(m_rulerAcross, m_rulerDown) =
        pair({"RulerAcross", QStringLiteral("Ruler a&cross measures:")},
             {"RulerDown", QStringLiteral("Ruler d&own measures:")}, rulerStep, ruler * 0.9,
             ruler * 1.1);
    // Without this the boxes would start at their lower bound, since their initial 0 lies outside
    // the range, and an untouched dialog would report rulers measured ten percent short.
    m_rulerAcross->setValue(ruler);
    m_rulerDown->setValue(ruler);

    auto *sheet = new QPushButton(QStringLiteral("Print Calibration &Sheet"), this);
    sheet->setObjectName(QStringLiteral("PrintSheet"));
    // The lambda keeps its own copy of printSheet, which outlives the constructor's argument. The
    // shift is read at the click, so the sheet shows values typed but not yet accepted; an empty
    // function makes the click do nothing.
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
    std::tie(m_backAcross, m_backDown) =
        pair({"BackAcross", QStringLiteral("&Back across:")},
             {"BackDown", QStringLiteral("Back do&wn:")}, shiftStep, -most, most);
    auto *twoSided = new QPushButton(QStringLiteral("Print &Two-Sided Sheet"), this);
    twoSided->setObjectName(QStringLiteral("PrintTwoSided"));
    // Looks up m_printTwoSided at the click, so setTwoSidedPrinter may be called after
    // construction; until then the button does nothing.
    connect(twoSided, &QPushButton::clicked, this, [this] {
        if (m_printTwoSided)
            m_printTwoSided(this->shift(), backShift());
    });
    layout->addWidget(twoSided);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Accepting only closes the dialog. The values stay in the fields, for the caller to read
    // through shift(), scale() and backShift().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Needs the fields built above. The back shift stays at 0 and the rulers at their own length
    // until setBackShift and setScale are called.
    setShift(shift);
}

QPointF CalibrationDialog::shift() const
{
    // For example, 0.5 in across gives 720 twips.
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
    // The measured length is the ruler divided by the factor, so 0.96 shows a ruler about 4% too
    // long. A factor of zero or less shows the ruler's own length, which also avoids dividing by
    // zero.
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
    // The field rounds to its decimals, so shift() may not return exactly what was set: 100 twips
    // are 0.0694 in, shown as 0.069, and read back as 99.36.
    m_across->setValue(twips.x() / m_twipsPerUnit);
    m_down->setValue(twips.y() / m_twipsPerUnit);
}

} // namespace vx
