// Pages sent to a QPrinter: the system's printer, or Qt's print preview.
#pragma once

#include "print/pagetarget.h"

#include <QPainter>

class QPrinter;

namespace vx {

class PrinterPageTarget : public PageTarget
{
public:
    explicit PrinterPageTarget(QPrinter *printer);

    // The paper as the printer's page layout gives it, turned as it is set.
    QSizeF pageSize() const override;
    // The printer's own unprintable border, never below 0.
    QPointF printableOffset() const override;
    double dotsPerInch() const override;
    bool begin() override;
    bool newPage() override;
    bool end() override;
    void abort() override;
    QPainter *painter() override { return &m_painter; }
    QString errorString() const override { return m_error; }

private:
    QPrinter *m_printer;
    QPainter m_painter;
    QString m_error;
};

} // namespace vx
