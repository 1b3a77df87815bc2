// Print Control's printing commands: the job into the printer or a PDF file, the preview
// and the printer dialog.
#include "print/printcontrol.h"

#include "common/dialogfolders.h"
#include "common/outputfile.h"
#include "common/prompts.h"
#include "common/units.h"
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "print/calibrationdialog.h"
#include "print/jobinputs.h"
#include "print/pdfpagetarget.h"
#include "print/picturepagetarget.h"
#include "print/previewdialog.h"
#include "print/printercalibration.h"
#include "print/repeatedanswers.h"
#include "print/printerpagetarget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <atomic>
#include <cmath>

namespace vx {

namespace {

// The PDF name given last in this run, proposed again next time.
bool printerInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

// Progress at most this often while a job runs, milliseconds.
constexpr int ProgressInterval = 50;

} // namespace

QPageSize Printing::jobPaper(bool toPrinter) const
{
    if (m_paperChosen)
        return m_printer.pageLayout().pageSize();
    if (m_product && m_product->holds(m_document->CurrentFormat()) && m_product->paper.isValid())
        return m_product->paper;
    const QPageSize own = formatPaper(m_document->CurrentFormat());
    if (own.isValid())
        return own;
    if (toPrinter) {
        const QPageSize printers = QPrinterInfo(m_printer).defaultPageSize();
        if (printers.isValid())
            return printers;
    }
    return measuredPaper(m_document->CurrentFormat());
}

void Printing::applyJobPaper()
{
    if (!m_paperChosen)
        m_printer.setPageSize(jobPaper(true));
}

void Printing::printerSetup()
{
    if (m_running)
        return;
    if (!printerInstalled()) {
        // The jobs are written to PDF files: the set-up is that of the PDF's page, and an
        // empty printer list would only puzzle.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        setStatus(noPrinterMessage());
    }
    // The dialog starts on the paper the job would take.
    applyJobPaper();
    const QPageSize proposed = m_printer.pageLayout().pageSize();
    if (!m_prompts->printSetup(&m_printer))
        return; // a cancelled dialog changes nothing
    m_setUp = true;
    if (!m_printer.pageLayout().pageSize().isEquivalentTo(proposed))
        m_paperChosen = true;
    // Copies are made by printing more sheets.
    if (m_printer.copyCount() >= 2) {
        m_printer.setCopyCount(1);
        m_prompts->message(copiesMessage());
    }
}

std::optional<QString> Printing::choosePdfName()
{
    Prompts::FileRequest request;
    request.title = QStringLiteral("Save PDF As");
    request.filter = QStringLiteral("PDF File (*.pdf)|*.pdf");
    const DialogFolders folders(m_settings);
    if (const QString lastPdf = folders.lastFile(FileKind::Pdf); !lastPdf.isEmpty()) {
        const QFileInfo last(lastPdf);
        request.folder = last.absolutePath();
        request.fileName = last.fileName();
    } else {
        request.folder = folders.start(FileKind::Pdf);
        const QString base = QFileInfo(m_document->fileName()).completeBaseName();
        request.fileName = (base.isEmpty() ? QStringLiteral("Untitled") : base)
            + QStringLiteral(".pdf");
    }
    const std::optional<QString> path = askOutputPath(
        *m_prompts, request, QStringLiteral("pdf"),
        jobInputFiles(*m_document, m_document->fileName(), m_filepanel->text(), m_backForm));
    if (path)
        folders.remember(FileKind::Pdf, *path);
    return path;
}

std::unique_ptr<PageTarget> Printing::makeTarget(bool toPrinter, QString *pdfPath)
{
    if (m_targetFactory)
        return m_targetFactory();
    if (toPrinter) {
        applyJobPaper();
        auto target = std::make_unique<PrinterPageTarget>(&m_printer);
        const PrinterCalibrations calibrations(m_settings.CalibrationFile);
        const QStringList ignored = calibrations.applyTo(*target, m_printer.printerName());
        if (!ignored.isEmpty())
            m_prompts->message(ignored.join(u'\n'), QStringLiteral("Printer Calibration"),
                               Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return target;
    }
    auto pdf = std::make_unique<PdfPageTarget>(QString(), jobPaper(false));
    pdf->setTitle(QFileInfo(m_document->fileName()).completeBaseName());
    pdf->setPathChooser([this, pdfPath]() {
        std::optional<QString> path = choosePdfName();
        if (path)
            *pdfPath = *path;
        return path;
    });
    return pdf;
}

void Printing::runBeside(const std::function<void()> &work, const std::function<void()> &alongside)
{
    // What the work wrote is read here once it has ended: the flag hands it over in a way
    // the thread sanitizer sees too (Qt's own hand-over, in its library, it cannot).
    std::atomic_bool worked = false;
    QThread *thread = QThread::create([&work, &worked] {
        work();
        worked.store(true, std::memory_order_release);
    });
    QEventLoop loop;
    bool done = false; // set here, on this thread, when the thread's end has been seen
    connect(thread, &QThread::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    thread->start();
    if (alongside)
        alongside();
    if (!done)
        loop.exec();
    thread->wait();
    delete thread;
    worked.load(std::memory_order_acquire); // the work's writes are this thread's from here
}

PrintOutcome Printing::runJob(PageTarget &target, PrintControls &controls, bool interactive,
                              const Alongside &alongside, Prompts *asking, const QString *pdfPath)
{
    if (controls.LastRecord > 0 && controls.LastRecord < controls.FirstRecord) {
        m_prompts->message(QStringLiteral("The range of records ends before it begins."));
        return PrintOutcome::Refused;
    }
    m_running = true;
    setBusy(true);
    QWidget *frame = window();
    if (frame != this)
        frame->installEventFilter(this);

    // What the planning asks is kept, so that slices of the job do not say it again.
    RepeatedAnswers answers(asking ? *asking : *m_prompts);
    PrintJob job(*m_document, answers);
    job.setYieldInterval(ProgressInterval);
    job.setBarcodeSize(m_settings.BarcodeSize);
    job.setTwipsPerPixel(int(std::lround(twipsPerPixelX())));
    if (interactive) {
        // The job renders on a thread of its own; its progress comes here by the queue.
        job.status = [this](const QString &text) {
            QMetaObject::invokeMethod(this, [this, text] { setStatus(text); },
                                      Qt::QueuedConnection);
        };
    }
    m_job = &job;
    m_finished = {};
    PrintOutcome outcome = PrintOutcome::Refused;
    const std::optional<PrintOutcome> sliced =
        job.plan(controls, target) && pdfPath
            ? printPdfInSlices(job, controls, *pdfPath, answers.askedTexts())
            : std::nullopt;
    if (sliced) {
        outcome = *sliced;
    } else if (job.plannedJob()) {
        setCursor(Qt::BusyCursor);
        runBeside([&] { outcome = job.render(target); },
                  alongside ? std::function<void()>([&] { alongside(job); }) : nullptr);
        unsetCursor();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); // the last progress
        controls = job.controls();
        m_finished.labels = job.labelsPrinted();
        m_finished.pages = job.pagesPrinted();
        m_finished.labelCounter = job.labelCounter();
        m_finished.wholeRecords = job.wholeRecords();
        m_finished.error = job.errorString();
        m_finished.incomplete = job.unprintedRecords().has_value();
        job.report();
    }
    m_job = nullptr;

    if (frame != this)
        frame->removeEventFilter(this);
    m_running = false;
    setBusy(false);
    return outcome;
}

void Printing::printSheets() { runIntoTarget(printerInstalled()); }

void Printing::printToPdf() { runIntoTarget(false); }

void Printing::runIntoTarget(bool toPrinter)
{
    if (m_running)
        return; // one job at a time
    QString pdfPath;
    std::unique_ptr<PageTarget> target = makeTarget(toPrinter, &pdfPath);
    PrintControls c = controls();
    const PrintControls asked = c;
    const PrintOutcome outcome =
        runJob(*target, c, true, nullptr, nullptr, toPrinter ? nullptr : &pdfPath);
    if (outcome != PrintOutcome::Refused || m_finished.pages > 0)
        recordJob(asked, outcome,
                  toPrinter ? QStringLiteral("printer ") + m_printer.printerName() : pdfPath);
    // The file and the number of sheets stay as chosen, ready for a reprint of a range; the
    // job settles only how the file is read.
    m_importKind->setCurrentIndex(int(c.ImportKind));
    if (outcome == PrintOutcome::Printed && !pdfPath.isEmpty())
        setStatus(QStringLiteral("PDF written to\r\n") + QDir::toNativeSeparators(pdfPath));
    else if (m_statusText.startsWith(QLatin1String("PDF written to")))
        activate(); // an earlier job's file is not this job's outcome
    emit jobFinished(outcome);
}

void Printing::printPreview()
{
    if (m_running)
        return;
    if (!printerInstalled() && !m_setUp)
        m_printer.setOutputFormat(QPrinter::PdfFormat); // what the PDF file would hold
    applyJobPaper();
    const QSizeF paper = pointsToTwips(m_printer.pageLayout().fullRect(QPageLayout::Point).size());
    PreviewDialog dialog(paper, this);
    bool print = false;
    connect(&dialog, &PreviewDialog::printRequested, &dialog, [&print] { print = true; });
    // A page let go and looked at again is drawn by the job run again from its start, with
    // the answers the first run was given.
    RepeatedAnswers answers(*m_prompts);
    for (int pass = 1; previewPass(dialog, paper, answers, pass) && dialog.isVisible(); ++pass)
        answers.repeat();
    if (print)
        printSheets();
}

bool Printing::previewPass(PreviewDialog &dialog, const QSizeF &paper, RepeatedAnswers &answers,
                           int pass)
{
    // Pages are rendered as far as the user looks, a few ahead; those far behind are only
    // counted.
    PicturePageTarget target(paper, std::max(1, m_printer.resolution()));
    // A pass replaced by the next one has ended before that one starts, and the dialog
    // takes none of its pages from the moment it asked for the next.
    target.setPageSink([&dialog](int number, const PagePicture &page) {
        QMetaObject::invokeMethod(&dialog, [&dialog, number, page] { dialog.addPage(number, page); },
                                  Qt::QueuedConnection);
    });
    target.setEndSink([&dialog] {
        QMetaObject::invokeMethod(&dialog, &PreviewDialog::finish, Qt::QueuedConnection);
    });
    const QMetaObject::Connection wanted =
        connect(&dialog, &PreviewDialog::pagesWanted, &dialog,
                [&target](int upTo, int drawFrom) { target.want(upTo, drawFrom); });
    bool again = false;
    PrintControls c = controls(); // the preview leaves the window's fields as they are
    runJob(target, c, false, [&](PrintJob &job) {
        const QMetaObject::Connection stop =
            connect(&dialog, &PreviewDialog::stopRequested, &dialog, [&job, &target] {
                job.requestStop();
                target.release();
            });
        QEventLoop looking;
        connect(&dialog, &QDialog::finished, &looking, &QEventLoop::quit);
        connect(&dialog, &PreviewDialog::startAgainWanted, &looking, [&] {
            again = true;
            looking.quit();
        });
        if (pass == 1) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
        } else {
            dialog.jobStartedAgain();
        }
        if (dialog.isVisible() && !again)
            looking.exec();
        disconnect(stop);
        if (again)
            answers.silence(); // this run ends unseen, to start again
        job.requestStop(); // nobody looks at this run any more
        target.release();
    }, &answers);
    disconnect(wanted);
    return again;
}

bool Printing::printCalibrationSheet(PageTarget &target, bool twoSided)
{
    if (!target.prepare() || !target.begin())
        return false;
    drawCalibrationSheet(*target.painter(), m_document->CurrentFormat(), target.pageSize(),
                         target.shift());
    if (twoSided) {
        target.setBackSide(true);
        if (!target.newPage()) {
            target.abort();
            return false;
        }
        drawBackCalibrationSheet(*target.painter(), m_document->CurrentFormat(),
                                 target.pageSize(), target.backShift(), false);
        target.setBackSide(false);
    }
    return target.end();
}

void Printing::printerCalibration()
{
    if (m_running)
        return;
    const QString name = m_printer.printerName();
    if (name.isEmpty() || !printerInstalled()) {
        m_prompts->message(QStringLiteral("No printer is installed: calibration moves the sheet "
                                          "on a printer."));
        return;
    }
    PrinterCalibrations calibrations(m_settings.CalibrationFile);
    CalibrationDialog dialog(name, calibrations.shift(name),
                             m_document->CurrentFormat().UnitMillimetres,
                             [this](const QPointF &shift) {
                                 applyJobPaper();
                                 PrinterPageTarget target(&m_printer);
                                 target.setShift(shift);
                                 if (!printCalibrationSheet(target))
                                     m_prompts->message(target.errorString());
                             },
                             this);
    dialog.setScale(calibrations.scale(name));
    dialog.setBackShift(calibrations.backShift(name));
    dialog.setTwoSidedPrinter([this](const QPointF &shift, const QPointF &backShift) {
        applyJobPaper();
        PrinterPageTarget target(&m_printer);
        target.setShift(shift);
        target.setBackShift(backShift);
        if (!target.setTwoSided(false)) {
            m_prompts->message(QStringLiteral("This printer prints on one side only: a back "
                                              "offset is for duplex printers."));
            return;
        }
        if (!printCalibrationSheet(target, true))
            m_prompts->message(target.errorString());
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!calibrations.setShift(name, dialog.shift()) || !calibrations.setScale(name, dialog.scale())
        || !calibrations.setBackShift(name, dialog.backShift()))
        m_prompts->message(QStringLiteral("The calibration could not be kept in ")
                           + QDir::toNativeSeparators(m_settings.CalibrationFile));
}

} // namespace vx
