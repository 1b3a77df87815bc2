// The QPrinter page target.
#include "print/printerpagetarget.h"

#include <QPrinter>
#include <algorithm>

namespace vx {

PrinterPageTarget::PrinterPageTarget(QPrinter *printer) : m_printer(printer)
{
    // The painter starts at the printable area, whose offset the job takes from us.
    m_printer->setFullPage(false);
}

QSizeF PrinterPageTarget::pageSize() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Inch).size() * 1440.0;
}

QPointF PrinterPageTarget::printableOffset() const
{
    const QPointF corner = m_printer->pageLayout().paintRect(QPageLayout::Inch).topLeft() * 1440.0;
    return {std::max(0.0, corner.x()), std::max(0.0, corner.y())};
}

double PrinterPageTarget::dotsPerInch() const { return std::max(1, m_printer->resolution()); }

bool PrinterPageTarget::begin()
{
    m_error.clear();
    if (!m_painter.begin(m_printer)) {
        m_error = QStringLiteral("The printer could not be started.");
        return false;
    }
    setTwipsTransform(m_painter, dotsPerInch());
    return true;
}

bool PrinterPageTarget::newPage()
{
    if (!m_printer->newPage())
        return false;
    setTwipsTransform(m_painter, dotsPerInch());
    return true;
}

bool PrinterPageTarget::end() { return m_painter.isActive() && m_painter.end(); }

void PrinterPageTarget::abort()
{
    // What was printed so far still goes out: the document is ended, not thrown away.
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace vx
