// The print job: plans (checks its inputs and asks its questions), then prints one copy
// of the card at every label position of every sheet, with import records, numbering and
// crop marks, from a copy of the form taken as it was planned, then says what it found.
// The three steps are planJob, renderJob and the report; this class runs them in turn.
#pragma once

#include "common/prompts.h"
#include "print/jobplan.h"
#include "print/jobrenderer.h"
#include "print/jobresult.h"
#include "print/labelpositions.h"
#include "print/printcontrols.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace vx {

class FormDocument;
class PageTarget;

class PrintJob
{
public:
    // Messages of the job.
    static QString sheetsPrompt() { return QStringLiteral("Enter number of sheets to be printed"); }
    static QString noImportFileMessage()
    {
        return QStringLiteral("Please specify file name for imported text.");
    }
    static QString noImportFieldsMessage()
    {
        return QStringLiteral("There is an import file, but no import fields are specified'");
    }
    static QString importNotFoundSuffix() { return QStringLiteral(" import file not found"); }
    // The import file cannot be read: the message above when it does not exist, else the
    // reason given.
    static QString importUnreadableMessage(const QString &path, const QString &reason);
    // The sheet's labels run past the paper's bottom or right edge by overhang twips: the
    // side and the amount are said, in the format's units and in twips.
    static QString verticalFitWarning(double overhang, bool millimetres);
    static QString horizontalFitWarning(double overhang, bool millimetres);

    // The printer cannot reach part of the labels: each side with the amount cut off, in
    // the format's units and in twips.
    static QString borderWarning(const QList<BorderCut> &cuts, bool millimetres);
    // The label printer has no media that matches the roll; loaded names what it has.
    static QString rollMediaWarning(const SheetFormat &format, const QString &loaded);
    // The tape was to be cut once after the job, and the printer's driver offers no choice.
    static QString tapeCutNote()
    {
        return QStringLiteral("This printer's driver offers no choice of where the tape is cut: "
                              "it cuts as the printer is set up.");
    }
    // The format asks for labels no sheet can hold; nothing is printed.
    static QString impossibleSheetMessage(const SheetFormat &format);
    static QString textCutWarning();
    // A range of records (or, without an import file, labels) that starts past the end.
    static QString rangePastEndMessage(bool records, qint64 count, qint64 first)
    {
        return records
                   ? QStringLiteral("The import file holds %1 records: record %2 is past its end.")
                         .arg(count)
                         .arg(first)
                   : QStringLiteral("The job prints %1 labels: label %2 is past its end.")
                         .arg(count)
                         .arg(first);
    }
    static QString codeRefusedWarning(const QString &what);
    // The form names fields (as "[Name]") that the import file has no column for; asking
    // whether to print anyway, or saying that nothing printed.
    static QString missingFieldsWarning(const QStringList &fields, const QString &path,
                                        const QStringList &names, bool ask);
    // The import file could not tell whether its first line names the columns; it was
    // read as a record.
    static QString headerChoiceNotice(const QString &path, const QStringList &firstLine);
    // A text object whose text ran past its label: the records (or, without an import
    // file, labels) first found so, and how many there were in all.
    static QString wideTextWarning(const QString &caption, const QList<qint64> &first,
                                   qint64 count, bool records);
    // A text fitted to its box that did not fit even at its smallest size, on these records
    // (or labels): it was cut with an ellipsis.
    static QString cutTextWarning(const QString &caption, const QList<qint64> &first,
                                  qint64 count, bool records);
    // A numbering (what: the object, "text", "rotated text" or a code's name) that keeps
    // its width ran out of digits; sheet 0 when the job began past that label.
    static QString numberingWrapWarning(const QString &what, const QString &start, int sheet,
                                        int position);
    // Picture fields that name pictures that cannot be found or read: the records (in
    // rising order) and the first picture's name.
    static QString missingPicturesWarning(const QList<qint64> &records, const QString &first);
    // A job until the file ends stopped at MostSheets with records first to last left.
    static QString sheetLimitMessage(qint64 first, qint64 last);
    // A workbook's or database's reading stopped before its end (a part past its limit, a
    // damaged part): the labels printed end with the records read before.
    static QString tableStoppedMessage(const QString &path, qint64 records, const QString &why);
    // The field that says how many labels each record prints holds no number in these
    // records (the first few): they printed none.
    static QString uncountedCopiesWarning(const QString &field, const QList<qint64> &records);
    // The job ended without printing a label; why, for the message.
    static QString nothingPrintedMessage(bool importEnded);

    // The most sheets one job prints, as many as the sheets field holds.
    static constexpr int MostSheets = 9999;
    // The most labels a sheet may hold: a sheet of letter paper in 1/10 inch squares.
    static constexpr int MaxLabelsPerSheet = 10000;

    PrintJob(FormDocument &document, Prompts &prompts);
    ~PrintJob();

    // The hooks below are called on the thread that renders.
    // Called between sheets and labels.
    std::function<void()> yield;
    // The status box's text ("Now printing" ...); empty clears it.
    std::function<void(const QString &)> status;
    // A sheet begins: its number and how many are asked for.
    std::function<void(int sheet, int sheets)> sheetStarted;

    // Yield and show progress at most once in this many milliseconds; 0 (the default)
    // yields at every label.
    void setYieldInterval(int milliseconds) { m_yieldInterval = milliseconds; }
    void setBarcodeSize(qint16 size) { m_settings.barcodeSize = size; }
    // The screen's twips per pixel, rounded; line widths count in screen pixels.
    void setTwipsPerPixel(int twips) { m_settings.twipsPerPixel = twips; }
    // How the job measures texts; without one, plan() takes the window's resolution.
    void setTextMeasure(const TextMeasure &measure) { m_settings.measure = measure; }

    // Plans the job on the prompts' thread: every check and question, a copy of the form
    // and the target's own questions (a file's name). False when it was refused (having
    // said why) or cancelled; true leaves a job for render().
    bool plan(PrintControls &controls, PageTarget &target);
    // Prints the planned job into the target, on any thread, asking nothing: what it has
    // to say waits for report(). The form may change meanwhile; the copy prints.
    PrintOutcome render(PageTarget &target);
    // Says what the last render found (warnings, a failure and how far it got), on the
    // prompts' thread.
    void report();
    // The job as planned, until render() takes it; null when none is.
    JobPlan *plannedJob() { return m_plan.get(); }
    // The controls as the job wrote them back, after render().
    const PrintControls &controls() const { return m_result.controls; }
    // Plans, renders and reports; the controls get what the job writes back.
    PrintOutcome run(PrintControls &controls, PageTarget &target);

    // STOP, from any thread: the job stops before its next label.
    void requestStop() { m_stop = true; }
    bool isRunning() const { return m_running; }
    // Label positions the last job took up, the starting label's empty ones included.
    qint64 labelCounter() const { return m_result.labelCounter; }
    int labelsPrinted() const { return m_result.labelsPrinted; }
    // The records whose labels were all sent, from the first printed.
    qint64 wholeRecords() const { return m_result.wholeRecords; }
    // The last job was refused because its range of records or labels starts past the end.
    bool rangePastEnd() const { return m_rangePastEnd; }
    int pagesPrinted() const { return m_result.pagesPrinted; }
    // Why the output failed, when the outcome is Failed.
    const QString &errorString() const { return m_result.error; }
    // The records of the import file a job until its end left at MostSheets, numbered
    // from 1; none when every record printed.
    const std::optional<RecordRange> &unprintedRecords() const { return m_result.unprinted; }

private:
    FormDocument &m_document;
    Prompts &m_prompts;
    JobSettings m_settings;
    int m_yieldInterval = 0;
    std::unique_ptr<JobPlan> m_plan; // planned, not rendered yet
    JobResult m_result;
    bool m_rangePastEnd = false;
    std::atomic_bool m_stop = false;
    std::atomic_bool m_running = false;
};

} // namespace vx
