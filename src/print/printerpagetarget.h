// Pages sent to a QPrinter: the system's printer, or a file.
#pragma once

#include "print/pagetarget.h"

#include <QPainter>
#include <memory>
#include <optional>

class QPrinter;

namespace vx {

// Draws in paper coordinates (the printer's full page), with the printable origin a
// quarter inch inside the paper as on every target: the printer's own border decides
// only what it can reach, never where a label lands.
class PrinterPageTarget : public PageTarget
{
public:
    explicit PrinterPageTarget(QPrinter *printer);
    ~PrinterPageTarget() override;

    // A target with a printer of its own: the queue by its name (empty: the default
    // printer) on the paper (invalid: the printer's default paper). Null, with the
    // reason, when there is no such printer.
    static std::unique_ptr<PrinterPageTarget> forQueue(const QString &queue,
                                                       const QPageSize &paper, QString *error);

    QString printerName() const;
    // The paper as the printer's page layout gives it, turned as it is set.
    QSizeF pageSize() const override;
    // The printer's hardware margins: the least margins its page layout allows.
    QMarginsF unprintableBorder() const override;
    double dotsPerInch() const override;
    bool begin() override;
    bool newPage() override;
    bool end() override;
    void abort() override;
    QPainter *painter() override { return &m_painter; }
    QString errorString() const override { return m_error; }
    bool keepsPagesOnFailure() const override { return true; }
    // Asks the queue for duplex when it offers it; the printer's own setting comes back
    // when the target goes.
    bool setTwoSided(bool shortEdge) override;
    QString takeRollMedia(const SheetFormat &format) override;
    void setNextPageSize(const QSizeF &twips) override;
    bool setTapeCut(bool eachLabel) override;

private:
    // The queue the print system takes the job on; empty for a printer that is no queue
    // (a file).
    QString queue() const;

    std::unique_ptr<QPrinter> m_owned;
    QPrinter *m_printer;
    std::optional<int> m_duplexBefore; // the printer's duplex before setTwoSided changed it
    int m_jobBefore = 0; // the queue's newest job of this user when the document began
    QPainter m_painter;
    QString m_error;
};

} // namespace vx
