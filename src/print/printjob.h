// The print job: plans (checks its inputs and asks its questions), then prints one copy
// of the card at every label position of every sheet, with import records, numbering and
// crop marks, from a copy of the form taken as it was planned.
#pragma once

#include "common/prompts.h"
#include "merge/importsource.h"
#include "print/backside.h"
#include "print/formsnapshot.h"
#include "print/importedpictures.h"
#include "print/labelpositions.h"
#include "print/printjobstate.h"

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace vx {

class FormDocument;
class PageTarget;

// The inputs of a job as Print Control holds them; the job writes some of them back.
struct PrintControls
{
    QString Filepanel;      // the text import file's path; empty for none
    QString Sheets = QStringLiteral("1"); // number of sheets, or "..." until the file ends
    QString Startlabel = QStringLiteral("1");
    bool CropMarks = false; // "Crop Marks" checked (or greyed)
    // How the import file is read; the job writes back the kind it was read as when it
    // asked which one a file is.
    ImportFileKind ImportKind = ImportFileKind::Automatic;
    HeaderLine Header = HeaderLine::Detect;
    // Of a workbook or database: the sheet or table by name or number, or a SELECT query;
    // empty for the first.
    QString Sheet;
    // The import file's records that print, numbered from 1: from FirstRecord to
    // LastRecord (0: to the file's end). A sheet after a jam is printed again so. Without
    // an import file they count the labels of the whole run instead.
    qint64 FirstRecord = 1;
    qint64 LastRecord = 0;
    // A second form printed on the back of every sheet, each card's back behind its front;
    // empty for none.
    QString BackForm;
    BackFlip Flip = BackFlip::LongEdge;
    // Fields the form names that the import file has no column for: the window asks
    // whether to print anyway, the command line refuses unless told to print anyway.
    enum class MissingFields { Ask, Refuse, PrintAnyway };
    MissingFields IfFieldsMissing = MissingFields::Ask;
    // The sheet both sides print on in place of the back form's own (a label product's that
    // replaced the front's); nothing: the back form's own, which must match the front's.
    std::optional<SheetFormat> BackSheet;
};

enum class PrintOutcome {
    Refused, // ended before printing: an input was refused, a question cancelled
    Failed,  // the output could not be begun or written
    Printed, // the document was ended: every sheet, or up to STOP or the file's end
};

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
    void setBarcodeSize(qint16 size) { m_state.BarcodeSize = size; }
    // The screen's twips per pixel, rounded; line widths count in screen pixels.
    void setTwipsPerPixel(int twips) { m_state.TwipsPerPixel = twips; }
    // How the job measures texts; without one, plan() takes the window's resolution.
    void setTextMeasure(const TextMeasure &measure) { m_measure = measure; }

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
    // The controls as the job wrote them back, after render().
    const PrintControls &controls() const { return m_controls; }
    // Plans, renders and reports; the controls get what the job writes back.
    PrintOutcome run(PrintControls &controls, PageTarget &target);

    // STOP, from any thread: the job stops before its next label.
    void requestStop() { m_stop = true; }
    bool isRunning() const { return m_running; }
    const PrintJobState &state() const { return m_state; }
    int labelsPrinted() const { return m_labelsPrinted; }
    // The last job was refused because its range of records or labels starts past the end.
    bool rangePastEnd() const { return m_rangePastEnd; }
    int pagesPrinted() const { return m_pages; }
    // Why the output failed, when the outcome is Failed.
    const QString &errorString() const { return m_error; }
    // The records of the import file a job until its end left at MostSheets, numbered
    // from 1; none when every record printed.
    struct RecordRange
    {
        qint64 first = 0;
        qint64 last = 0;
    };
    const std::optional<RecordRange> &unprintedRecords() const { return m_unprinted; }

private:
    struct Checked;
    struct Notice
    {
        QString text;
        Prompts::Icon icon = Prompts::Icon::None;
    };
    void notice(const QString &text, Prompts::Icon icon = Prompts::Icon::None);
    bool check(PrintControls &controls, PageTarget &target, Checked &checked);
    // How far a job that failed part-way got, so that a range can take it up again.
    QString howFarMessage() const;
    bool printSheets(PrintControls &controls, PageTarget &target, Checked &checked);
    // What a printed label was printed with, for its images and its back.
    struct PrintedLabel
    {
        qint64 counter = 0;
        qint64 record = 0; // the record's number in the file; without one, the label's
        vx::ImportFields fields;
    };
    // The objects of the form at position p, back to front, but the pictures in front
    // of all of them; pictures take the current fields, of the record numbered record.
    void renderLabel(QPainter &painter, const FormSnapshot &form, int p, qint64 record);
    // The form's pictures in front of all its other objects, at position p, with the
    // record its label printed with.
    void renderImages(QPainter &painter, const FormSnapshot &form, int p,
                      const vx::ImportFields &fields, qint64 record);
    // One picture; a picture field naming no readable picture is noted for the warning.
    void renderPicture(QPainter &painter, const ImageObject &image, int p,
                       const vx::ImportFields &fields, qint64 record);
    // The back page behind the labels printed from position start on.
    bool printBack(PageTarget &target, int start, const std::vector<PrintedLabel> &labels);
    void doYield();
    void showProgress(int sheet, int position);
    void flushProgress();

    FormDocument &m_document;
    Prompts &m_prompts;
    FormSnapshot m_form;
    std::optional<FormSnapshot> m_back; // the back form, when there is one
    SheetFormat m_backFormat;           // the format the back prints with
    bool m_backMirrorsColumns = true;
    ImportedPictures m_pictures;        // the pictures import fields name
    QList<qint64> m_missingPictures;    // records whose picture field names no readable one
    QString m_missingPicture;           // the first such picture's name
    std::unique_ptr<Checked> m_checked;
    std::optional<TextMeasure> m_measure; // as given; the job's own is in m_state
    PrintControls m_controls;
    PrintJobState m_state;
    std::atomic_bool m_stop = false;
    std::vector<Notice> m_notices;
    int m_beeps = 0;
    std::atomic_bool m_running = false;
    int m_labelsPrinted = 0;
    int m_pages = 0;
    QString m_error;
    int m_yieldInterval = 0;
    QElapsedTimer m_sinceYield;
    int m_progressSheet = 0;
    int m_progressLabel = 0;
    bool m_cutWarned = false;
    bool m_codeWarned = false;
    bool m_untilFileEnds = false;
    qint64 m_recordsRead = 0;
    bool m_rangePastEnd = false;
    qint64 m_labelLimit = 0; // without an import file: the labels of the range; 0 for all
    qint64 m_firstRecord = 1; // the record numbers the job prints, as the controls say
    qint64 m_lastRecord = 0;
    std::optional<RecordRange> m_unprinted;
    bool m_progressShown = true;
    // Numberings that keep their width and wrap within a long enough job: said once each.
    struct Wrapping
    {
        QString what;  // the object's kind
        QString start; // its starting value
        qint64 count = 0; // the first count at which it wraps
        bool warned = false;
    };
    std::vector<Wrapping> m_wrappings;
    void warnOfWrappings(int sheet, int position);
    // Text objects that ran past their label, each with the records (or labels) concerned,
    // by the object's place among the texts of the front (or the back) form.
    struct WideText
    {
        bool back = false;
        qsizetype index = 0;
        QString caption;
        QList<qint64> first; // the first few records
        qint64 count = 0;
    };
    std::vector<WideText> m_wideTexts;
    qint64 m_currentRecord = 0; // the label being printed: PrintedLabel::record
    void noteWideText(bool back, qsizetype index, const QString &caption);
};

} // namespace vx
