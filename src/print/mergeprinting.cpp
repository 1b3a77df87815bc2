/*
 * Prints the rows of a merge file by turning them into plain lines and drawing those on a page
 * target picked for each job. A target factory, when set, takes precedence; otherwise the printer
 * dialog is shown, or a PDF path is asked for when no printer is installed. A null target means
 * the user cancelled, and nothing is printed. The printer object is a member, so it outlives the
 * target that points to it and carries its settings over to the next print.
 */
#include "print/mergeprinting.h"

#include "common/dialogfolders.h"
#include "common/outputfile.h"
#include "common/prompts.h"
#include "print/mergeprintout.h"
#include "print/pagetarget.h"
#include "print/pdfpagetarget.h"
#include "print/printerpagetarget.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <algorithm>

namespace vx {

MergePrinting::MergePrinting(const AppSettings &settings, Prompts *prompts, QObject *parent)
    : QObject(parent), m_settings(settings), m_prompts(prompts),
      m_printer(QPrinter::HighResolution)
{
}

void MergePrinting::print(const QList<MergeRow> &rows, const QString &fileName)
{
    int copies = 1;
    const std::unique_ptr<PageTarget> target = makeTarget(fileName, &copies);
    if (!target)
        return; // cancelled
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<void> printed = printMergeLines(*target, mergePrintLines(rows), copies);
    // Restored before any message, so the error box does not appear under a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!printed && !printed.error().message.isEmpty())
        m_prompts->message(printed.error().message, {}, Prompts::Buttons::Ok,
                           Prompts::Icon::Critical);
}

std::unique_ptr<PageTarget> MergePrinting::makeTarget(const QString &fileName, int *copies)
{
    *copies = 1;
    // An injected target shows no dialog and prints one copy.
    if (m_targetFactory)
        return m_targetFactory();
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        if (!m_prompts->printSetup(&m_printer))
            return nullptr;
        // The copies are printed here, one after the other.
        *copies = std::max(1, m_printer.copyCount());
        // The count is taken over first and then reset. Left at 3, the device could repeat each of
        // the 3 copies drawn here.
        m_printer.setCopyCount(1);
        return std::make_unique<PrinterPageTarget>(&m_printer);
    }
    // No printer: the pages go to a PDF file.
    Prompts::FileRequest request;
    request.title = QStringLiteral("Save PDF As");
    request.filter = QStringLiteral("PDF File (*.pdf)|*.pdf");
    request.folder = fileName.isEmpty() ? DialogFolders(m_settings).start(FileKind::Pdf)
                                        : QFileInfo(fileName).absolutePath();
    const QString base = QFileInfo(fileName).completeBaseName();
    request.fileName =
        (base.isEmpty() ? QStringLiteral("Untitled") : base) + QStringLiteral(".pdf");
    const std::optional<QString> path =
        askOutputPath(*m_prompts, request, QStringLiteral("pdf"), {fileName});
    if (!path)
        return nullptr;
    // The path is settled already, so the target needs no chooser of its own.
    auto pdf = std::make_unique<PdfPageTarget>(*path, defaultPaper());
    pdf->setTitle(base);
    return pdf;
}

} // namespace vx
