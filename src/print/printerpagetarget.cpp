// The QPrinter page target.
#include "print/printerpagetarget.h"

#include "common/units.h"
#include "format/rollfeed.h"
#include "print/printqueue.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace vx {

PrinterPageTarget::PrinterPageTarget(QPrinter *printer) : m_printer(printer)
{
    // The painter starts at the paper's corner; the printable offset is ours.
    m_printer->setFullPage(true);
}

PrinterPageTarget::~PrinterPageTarget()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_duplexBefore)
        m_printer->setDuplex(QPrinter::DuplexMode(*m_duplexBefore));
}

bool PrinterPageTarget::setTwoSided(bool shortEdge)
{
    if (queue().isEmpty())
        return true; // a file: the pages alternate
    const QPrinter::DuplexMode wanted =
        shortEdge ? QPrinter::DuplexShortSide : QPrinter::DuplexLongSide;
    const QList<QPrinter::DuplexMode> modes = QPrinterInfo(*m_printer).supportedDuplexModes();
    if (!modes.contains(wanted))
        return false;
    if (!m_duplexBefore)
        m_duplexBefore = int(m_printer->duplex());
    m_printer->setDuplex(wanted);
    return true;
}

bool PrinterPageTarget::setTapeCut(bool eachLabel)
{
    const QString name = queue();
    if (name.isEmpty())
        return true; // a file: nothing is cut
    // The QL printers' drivers cut after every label, or print on and cut at the end.
    const QStringList choices = driverOptionChoices(name, QStringLiteral("AutoCut"));
    if (!choices.contains(QLatin1String("True")) || !choices.contains(QLatin1String("False")))
        return false;
    // The options Qt's CUPS print engine hands the server with the job: its key for them, as
    // Qt's own printing support defines it.
    constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QStringList options = m_printer->printEngine()->property(CupsOptions).toStringList();
    const qsizetype at = options.indexOf(QLatin1String("AutoCut"));
    if (at >= 0 && at % 2 == 0)
        options.remove(at, 2);
    options << QStringLiteral("AutoCut") << (eachLabel ? QStringLiteral("True") : QStringLiteral("False"));
    m_printer->printEngine()->setProperty(CupsOptions, options);
    return true;
}

QString PrinterPageTarget::takeRollMedia(const SheetFormat &format)
{
    if (queue().isEmpty())
        return {}; // a file: the page as the card lies
    const QPrinterInfo info(*m_printer);
    if (const std::optional<QPageSize> media = rollMedia(info.supportedPageSizes(), format)) {
        m_printer->setPageSize(*media);
        return {};
    }
    m_printer->setPageSize(rollPaper(format, true));
    const QPageSize loaded = info.defaultPageSize();
    return loaded.isValid() ? mediaText(loaded, format.UnitMillimetres)
                            : QStringLiteral("no media it names");
}

std::unique_ptr<PrinterPageTarget> PrinterPageTarget::forQueue(const QString &queue,
                                                               const QPageSize &paper,
                                                               QString *error)
{
    const QPrinterInfo info =
        queue.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(queue);
    if (info.isNull()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        QString why = queue.isEmpty() ? QStringLiteral("there is no default printer")
                                      : QStringLiteral("there is no printer named '%1'").arg(queue);
        why += names.isEmpty() ? QStringLiteral(" (no printer is installed)")
                               : QStringLiteral(" (printers: %1)").arg(names.join(u", "));
        if (error)
            *error = why;
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(paper.isValid() ? paper : info.defaultPageSize());
    auto target = std::make_unique<PrinterPageTarget>(printer.get());
    target->m_owned = std::move(printer);
    return target;
}

QString PrinterPageTarget::printerName() const { return m_printer->printerName(); }

QSizeF PrinterPageTarget::pageSize() const
{
    return pointsToTwips(m_printer->pageLayout().fullRect(QPageLayout::Point).size());
}

QMarginsF PrinterPageTarget::unprintableBorder() const
{
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(QPageLayout::Point); // converts the margins too
    // The margins set for the page are only a wish; the minimum ones are what the
    // printer cannot reach.
    const QMarginsF least = pointsToTwips(layout.minimumMargins());
    return {std::max(0.0, least.left()), std::max(0.0, least.top()), std::max(0.0, least.right()),
            std::max(0.0, least.bottom())};
}

double PrinterPageTarget::dotsPerInch() const { return std::max(1, m_printer->resolution()); }

QString PrinterPageTarget::queue() const
{
    return m_printer->outputFormat() == QPrinter::NativeFormat
                   && m_printer->outputFileName().isEmpty()
               ? m_printer->printerName()
               : QString();
}

void PrinterPageTarget::setNextPageSize(const QSizeF &twips)
{
    m_printer->setPageSize(
        QPageSize(twipsToPoints(twips), QPageSize::Point, QString(), QPageSize::ExactMatch));
}

bool PrinterPageTarget::begin()
{
    m_error.clear();
    if (const QString name = queue(); !name.isEmpty()) {
        // A queue that refuses jobs, or a server that is gone, is said before anything is
        // drawn; the newest job is noted, so the one this document makes can be found.
        m_error = queueRefusal(name);
        std::optional<QueueJob> newest;
        if (m_error.isEmpty()) {
            QString why;
            newest = newestJob(name, &why);
            if (!newest)
                m_error = QStringLiteral("The print server cannot be reached: %1").arg(why);
        }
        if (!m_error.isEmpty())
            return false;
        m_jobBefore = newest->id;
    }
    if (!m_painter.begin(m_printer)) {
        m_error = QStringLiteral("The printer could not be started.");
        return false;
    }
    setTwipsTransform(m_painter, dotsPerInch(), origin(), scale());
    return true;
}

bool PrinterPageTarget::newPage()
{
    if (!m_printer->newPage())
        return false;
    setTwipsTransform(m_painter, dotsPerInch(), origin(), scale());
    return true;
}

bool PrinterPageTarget::end()
{
    if (!m_painter.isActive() || !m_painter.end())
        return false;
    // The document is handed over as it ends; whether the queue took it is asked after.
    if (const QString name = queue(); !name.isEmpty()) {
        m_error = jobFailure(name, m_jobBefore);
        return m_error.isEmpty();
    }
    return true;
}

void PrinterPageTarget::abort()
{
    // What was printed so far still goes out: the document is ended, not thrown away.
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace vx
