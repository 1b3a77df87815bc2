// Print Control: the window from which sheets are printed, with the import file, the
// number of sheets, the starting label, crop marks, and the print job's progress.
#pragma once

#include "common/appsettings.h"
#include "format/labelproduct.h"
#include "shell/childwindow.h"
#include "print/jobslices.h"
#include "print/printjob.h"

#include <QPrinter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vx {

class FormDataFile;

class FormDocument;
class PageTarget;
class PreviewDialog;
class Prompts;
class RepeatedAnswers;

class Printing : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    static QString copiesMessage()
    {
        return QStringLiteral("Number of copies must be set in Print Control window.");
    }

    // The form's file name names the PDF proposed when there is no printer.
    Printing(FormDocument *document, const AppSettings &settings, Prompts *prompts,
             QWidget *parent = nullptr);
    ~Printing() override;

    // The state of the "&Crop Marks" box, which each job takes as its crop-marks flag.
    bool cropMarks() const;

    // The window became the active one: the status box shows the sheet's columns and rows.
    void activate();
    // "&Browse" or a click on the file name.
    void chooseImportFile();
    // "&Print": runs the job into the printer (a PDF file when the machine has none);
    // refused while a job runs.
    void printSheets();
    // "Print to P&DF...": runs the job into a PDF file chosen in a save dialog.
    void printToPdf();
    // "Printer Set&up". With no printer installed it offers the PDF file's page set-up and
    // says so in the status box.
    void printerSetup();
    static QString noPrinterMessage()
    {
        return QStringLiteral("No printer is installed: jobs are written to a PDF file.");
    }
    // "&Back Side...": the back form and its flip, in a dialog.
    void chooseBackSide();
    // The form printed on the back of every sheet (empty: none), and how the sheet turns.
    void setBackSide(const QString &form, BackFlip flip);
    // "&Check Data": the report on the import file against the form, in a message box.
    void checkData();
    // "Print Pre&view": the pages the job would print, in Qt's print preview.
    void printPreview();
    // "Printer &Calibration...": the shift of the chosen printer's sheet, in a dialog that
    // also prints the calibration sheet.
    void printerCalibration();
    // The calibration sheet of the current format into a target, with its back when
    // two-sided; false when it failed.
    bool printCalibrationSheet(PageTarget &target, bool twoSided = false);
    // "&STOP" and "&Stop Print".
    void requestStop();
    // "&Close" and "E&xit"; refused while a job runs.
    void closeWindow();

    bool isPrinting() const { return m_running; }
    QPrinter *printer() { return &m_printer; }
    // The paper the next job prints on: the one chosen in the printer dialog, else the
    // sheet format's own, else the printer's default (a file: the locale's).
    QPageSize jobPaper(bool toPrinter) const;
    // The label product the form's sheet came from: while the form keeps that sheet, its
    // paper is the job's (unless one was chosen).
    void setProductPaper(const std::optional<ProductPaper> &product) { m_product = product; }
    // The form's data file: Print Control starts with it where it is still there, and a
    // file chosen here becomes it.
    void setDataFile(FormDataFile *data);
    // A job of the print history again: its data file, the range (from the first record
    // that did not print), its starting label.
    void setReprint(const QString &data, qint64 first, qint64 last, int startLabel,
                    const QString &sheets);
    // Another form is edited: the job's choices start again from that form's data file.
    void startAnotherForm();
    // The status box's text as the job wrote it (lines end in CR LF).
    const QString &statusText() const { return m_statusText; }

    // Where "&Print" sends its pages; unset, the printer, or a PDF file when the machine
    // has no printer. Tests put their own target here.
    using TargetFactory = std::function<std::unique_ptr<PageTarget>()>;
    void setTargetFactory(TargetFactory factory) { m_targetFactory = std::move(factory); }
    // How a large job into a PDF is printed by processes side by side: the program (empty:
    // this one), from how many labels, and how many at most (0: one for each core).
    struct Slicing
    {
        QString program;
        qint64 fromLabels = SlicedRunLabels;
        int jobs = 0;
    };
    void setSlicing(const Slicing &slicing) { m_slicing = slicing; }

signals:
    void helpRequested();
    // A job ended, whatever its outcome.
    void jobFinished(vx::PrintOutcome outcome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<FormDataFile> m_data;
    void buildControls();
    void buildMenus();
    // Fills the sheet list with the sheets or tables of the file, when it is a workbook or
    // a database, and chooses one (by name or number; a query stands as typed).
    void showSheets(const QString &path, const QString &chosen);
    // A sheet or table was chosen, or a query typed: the form's data file follows.
    void sheetChosen();
    // The data file's field names, for the field that counts each record's labels.
    void showFieldNames();
    void setStatus(const QString &text);
    void setBusy(bool busy);
    PrintControls controls() const;
    std::unique_ptr<PageTarget> makeTarget(bool toPrinter, QString *pdfPath);
    void runIntoTarget(bool toPrinter);
    void applyJobPaper();
    std::optional<QString> choosePdfName();
    // Runs the work on a thread of its own and returns when it ends; the window's events
    // go on meanwhile.
    // alongside, if given, runs on this thread while the work runs (a dialog, say).
    static void runBeside(const std::function<void()> &work,
                          const std::function<void()> &alongside = nullptr);
    // What the window does while a planned job renders, beside its own events.
    using Alongside = std::function<void(PrintJob &job)>;
    // The job asks its questions through asking, else through the window's prompts.
    // A PDF's path, given, is that of the job's file once it is planned: a large job is then
    // printed in slices.
    PrintOutcome runJob(PageTarget &target, PrintControls &controls, bool interactive,
                        const Alongside &alongside = nullptr, Prompts *asking = nullptr,
                        const QString *pdfPath = nullptr);
    // Prints the planned job into the PDF in slices when it is large and can be cut: how it
    // ended, with the fields written back; nothing when this process is to render it. The
    // slices do not say again what the planning asked.
    std::optional<PrintOutcome> printPdfInSlices(PrintJob &job, PrintControls &controls,
                                                 const QString &pdfPath,
                                                 const QStringList &asked);
    // One preview job into the dialog; true when the dialog asked for a job to start again.
    bool previewPass(PreviewDialog &dialog, const QSizeF &paper, RepeatedAnswers &answers,
                     int pass);

    FormDocument *m_document;
    AppSettings m_settings;
    Prompts *m_prompts;
    QPrinter m_printer;
    bool m_setUp = false;       // the printer dialog has been shown and accepted
    bool m_paperChosen = false; // and the user changed the paper it started on
    bool m_running = false;
    bool m_placed = false;
    PrintJob *m_job = nullptr;
    // How the last job ended, for the print history.
    struct FinishedJob
    {
        int labels = 0;
        int pages = 0;
        qint64 labelCounter = 0;
        qint64 wholeRecords = 0; // records whose labels were all sent
        QString error;
        bool stopped = false; // STOP was pressed while it ran
        bool incomplete = false;
    } m_finished;
    void recordJob(const PrintControls &asked, PrintOutcome outcome, const QString &output);
    TargetFactory m_targetFactory;
    Slicing m_slicing;
    std::optional<ProductPaper> m_product;
    QString m_statusText;
    QString m_backForm;
    BackFlip m_flip = BackFlip::LongEdge;

    QLabel *m_filepanel = nullptr;
    QPushButton *m_browse = nullptr;
    QCheckBox *m_cropMarks = nullptr;
    QCheckBox *m_cutEachLabel = nullptr; // continuous tape only
    QLabel *m_sheetsLabel = nullptr; // sheets, or a roll's labels
    QLineEdit *m_sheets = nullptr;
    QLabel *m_startLabelLabel = nullptr;
    QLineEdit *m_startLabel = nullptr;
    QLineEdit *m_firstRecord = nullptr;
    QLineEdit *m_lastRecord = nullptr;
    QLabel *m_statusbox = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_setup = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_close = nullptr;
    QComboBox *m_importKind = nullptr;
    QComboBox *m_headerLine = nullptr;
    QComboBox *m_sheet = nullptr;
    QLineEdit *m_copies = nullptr;
    QComboBox *m_copiesField = nullptr;
    QString m_sheetProblem; // why the file has no sheet to choose
    QPushButton *m_check = nullptr;
    QPushButton *m_backSide = nullptr;
    QLabel *m_backPanel = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
};

} // namespace vx
