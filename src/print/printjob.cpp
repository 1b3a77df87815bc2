// The print job's checks and its walk over sheets and label positions.
#include "print/printjob.h"

#include "barcodes/symbology.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/units.h"
#include "formfile/formfilereader.h"
#include "merge/captionforms.h"
#include "merge/numbering.h"
#include "objects/formdocument.h"
#include "objects/lengthbounds.h"
#include "print/importedpictures.h"
#include "print/labelpositions.h"
#include "print/pagetarget.h"
#include "print/shaperenderers.h"
#include "print/textrenderers.h"

#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <vector>

namespace vx {

namespace {

const QLatin1String ImportMarker("*IMPORT*");
const QLatin1String UntilFileEnds("...");

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Whole sheets of the field: 2.5 prints two.
int wholeSheets(const QString &field)
{
    const double n = leadingNumber(field);
    return n >= 1 ? int(std::min(n, 1e9)) : 0;
}

// The first position of the first sheet; 0, empty and negative starts take 1.
int startingLabel(const QString &field)
{
    const double n = roundHalfEven(leadingNumber(field));
    return n >= 1 ? int(std::min(n, 1e9)) : 1;
}

QString statusText(int sheet, int position)
{
    return QStringLiteral("Now printing\r\nSheet %1\r\nLabel %2").arg(sheet).arg(position);
}

} // namespace

struct PrintJob::Checked
{
    bool importSwitch = false;
    bool importedImages = false;
    ImportSource source;
};

PrintJob::PrintJob(FormDocument &document, Prompts &prompts)
    : m_document(document), m_prompts(prompts)
{
}

PrintJob::~PrintJob() = default;

void PrintJob::doYield()
{
    if (m_stop.load(std::memory_order_relaxed))
        m_state.StopRequested = 1;
    if (m_yieldInterval > 0) {
        // Events and repaints cost more than a label: a window that yields per label
        // prints several times slower than the command line.
        if (m_sinceYield.isValid() && m_sinceYield.elapsed() < m_yieldInterval)
            return;
        m_sinceYield.start();
        flushProgress();
    }
    if (yield)
        yield();
}

void PrintJob::showProgress(int sheet, int position)
{
    m_progressSheet = sheet;
    m_progressLabel = position;
    m_progressShown = false;
    if (m_yieldInterval <= 0)
        flushProgress();
}

void PrintJob::flushProgress()
{
    if (m_progressShown)
        return;
    m_progressShown = true;
    if (status)
        status(statusText(m_progressSheet, m_progressLabel));
}

bool PrintJob::check(PrintControls &controls, PageTarget &target, Checked &checked)
{
    m_state.PrintCropMarks = controls.CropMarks ? 1 : 0;

    SheetFormat format = m_form.format;
    m_state.ColumnPitch = format.ColumnPitch();
    m_state.RowPitch = format.RowPitch();
    // A negative count is as good as none: the job prints one, on its own copy of the
    // format. The user's form is never written by printing.
    if (format.Rows < 1 || format.Columns < 1) {
        format.Rows = std::max<qint16>(format.Rows, 1);
        format.Columns = std::max<qint16>(format.Columns, 1);
        m_form.format = format;
    }
    if (format.LabelWidth <= 0 || format.LabelHeight <= 0 ||
        int(format.Rows) * int(format.Columns) > MaxLabelsPerSheet) {
        m_prompts.message(impossibleSheetMessage(format), {}, Prompts::Buttons::Ok,
                          Prompts::Icon::Warning);
        return false;
    }

    m_state.StopRequested = 0;
    m_state.ImportEnded = 0;
    m_state.TextCut = false;
    m_cutWarned = false;
    m_state.CodeRefused.clear();
    m_codeWarned = false;
    m_state.LabelCounter = 0;
    m_state.ImportFields = {};
    m_state.ImportFieldNames.clear();

    if (wholeSheets(controls.Sheets) < 1 && controls.Sheets != UntilFileEnds) {
        const std::optional<QString> answer = m_prompts.input(sheetsPrompt());
        const double n = answer ? leadingNumber(*answer) : 0;
        // Below one whole sheet there is nothing to print, so no document is begun.
        if (n < 1)
            return false;
        controls.Sheets = formatDouble(n);
    }

    auto refersToImport = [](const QString &text) {
        return text.contains(ImportMarker, Qt::CaseInsensitive);
    };
    bool missingFile = false;
    auto scan = [&](const QString &text) {
        if (missingFile || !refersToImport(text))
            return;
        checked.importSwitch = true;
        missingFile = isBlank(controls.Filepanel);
    };
    m_wrappings.clear();
    m_wideTexts.clear();
    // The fields the form names ("[Name]"), each once, in the order first met.
    QStringList namedFields;
    auto names = [&namedFields](const QString &text) {
        for (const FieldReference &r : fieldReferences(text))
            if (r.number == 0 && !namedFields.contains(r.name))
                namedFields.append(r.name);
    };
    auto caption = [&](const QString &what, const CaptionForm &form) {
        if (form.kind == CaptionKind::Import)
            names(form.rest);
        if (form.kind != CaptionKind::Numbering)
            return;
        if (const std::optional<qint64> count = firstWrappingCount(form.rest))
            m_wrappings.push_back({what, form.rest, *count, false});
    };
    auto scanForm = [&](const FormSnapshot &form) {
        for (const TextLabel &o : form.texts) {
            scan(o.Caption);
            const std::optional<SymbolTag> code = readSymbolTag(o.Tag);
            caption(code ? QString(code->kind->name) : QStringLiteral("text"),
                    textCaptionForm(o.Caption));
        }
        for (const RotatedTextObject &o : form.rotatedTexts) {
            scan(o.Control.Caption);
            caption(QStringLiteral("rotated text"), rotatedCaptionForm(o.Control.Caption));
        }
        for (const ImageObject &o : form.images) {
            scan(o.Control.fileName());
            if (isImportReference(o.Control.fileName()))
                names(o.Control.fileName());
            checked.importedImages =
                checked.importedImages || isImportReference(o.Control.fileName());
        }
    };
    scanForm(m_form);
    m_back.reset();
    if (!isBlank(controls.BackForm)) {
        FormDocument back;
        if (const Result<void> read = ReadFormFile(back, controls.BackForm); !read) {
            m_prompts.message(read.error().message);
            return false;
        }
        if (controls.BackSheet)
            back.setCurrentFormat(*controls.BackSheet);
        if (!sameLabels(format, back.CurrentFormat())) {
            m_prompts.message(differentLabelsMessage(format, back.CurrentFormat()), {},
                              Prompts::Buttons::Ok, Prompts::Icon::Warning);
            return false;
        }
        m_back = FormSnapshot(back);
        scanForm(*m_back);
    }
    if (missingFile) {
        m_prompts.message(noImportFileMessage());
        return false;
    }
    if (!isBlank(controls.Filepanel) && !checked.importSwitch) {
        m_prompts.message(noImportFieldsMessage());
        return false;
    }
    if (checked.importSwitch) {
        ImportFileKind kind = controls.ImportKind;
        if (kind == ImportFileKind::Automatic && kindForName(controls.Filepanel)
                == ImportFileKind::TextImport && oneRecordButDelimited(controls.Filepanel)) {
            kind = m_prompts.message(oneRecordQuestion(), {}, Prompts::Buttons::YesNo,
                                     Prompts::Icon::Question)
                    == Prompts::Answer::Yes
                ? ImportFileKind::Delimited
                : ImportFileKind::TextImport;
            controls.ImportKind = kind;
        }
        if (const Result<void> opened =
                checked.source.open(controls.Filepanel, kind, controls.Header, namedFields,
                                    controls.Sheet);
            !opened) {
            m_prompts.message(importUnreadableMessage(controls.Filepanel, opened.error().message));
            return false;
        }
        m_state.ImportFieldNames = checked.source.fieldNames();
        if (const QStringList firstLine = checked.source.unsureHeader(); !firstLine.isEmpty())
            notice(headerChoiceNotice(controls.Filepanel, firstLine), Prompts::Icon::Information);
        // Fields named for columns the file does not have would print as they stand.
        QStringList missing;
        for (const QString &name : std::as_const(namedFields))
            if (!namedField(name, m_state.ImportFieldNames))
                missing.append(u'[' + name + u']');
        using MissingFields = PrintControls::MissingFields;
        if (!missing.isEmpty() && controls.IfFieldsMissing != MissingFields::PrintAnyway) {
            const bool ask = controls.IfFieldsMissing == MissingFields::Ask;
            const QString warning = missingFieldsWarning(missing, controls.Filepanel,
                                                         m_state.ImportFieldNames, ask);
            if (!ask) {
                m_prompts.message(warning, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
                return false;
            }
            if (m_prompts.message(warning, QStringLiteral("Warning"), Prompts::Buttons::OkCancel,
                                  Prompts::Icon::Warning)
                != Prompts::Answer::Ok)
                return false;
        }
        m_firstRecord = std::max<qint64>(1, controls.FirstRecord);
        m_lastRecord = controls.LastRecord >= m_firstRecord ? controls.LastRecord : 0;
        qint64 records = 0;
        while (records + 1 < m_firstRecord && checked.source.next())
            ++records;
        // The first record of the range must be there too, not only the ones before it.
        if (m_firstRecord > 1 && (records + 1 < m_firstRecord || checked.source.atEnd())) {
            m_prompts.message(rangePastEndMessage(true, records, m_firstRecord));
            m_rangePastEnd = true;
            return false;
        }
        // Numbers go on as they went for these records: the first one printed counts as
        // the label it was in a whole run.
        m_state.LabelCounter = m_firstRecord - 1;
        m_untilFileEnds = controls.Sheets == UntilFileEnds;
        if (m_untilFileEnds)
            controls.Sheets = QString::number(MostSheets);
    }
    // Without an import file "..." would print no sheet at all.
    if (wholeSheets(controls.Sheets) < 1)
        return false;
    if (!checked.importSwitch && (controls.FirstRecord > 1 || controls.LastRecord > 0)) {
        // The labels A to B of the whole run, with their numbers, from the starting label.
        const qint64 positions = qint64(std::max<qint16>(format.Rows, 1)) * std::max<qint16>(format.Columns, 1);
        const qint64 start = std::min<qint64>(startingLabel(controls.Startlabel), positions);
        const qint64 run = wholeSheets(controls.Sheets) * positions - (start - 1);
        const qint64 first = std::max<qint64>(1, controls.FirstRecord);
        const qint64 last = controls.LastRecord > 0 ? std::min(controls.LastRecord, run) : run;
        if (first > last) {
            m_prompts.message(rangePastEndMessage(false, run, first));
            m_rangePastEnd = true;
            return false;
        }
        m_firstRecord = first;
        m_lastRecord = last;
        m_labelLimit = last - first + 1;
        m_state.LabelCounter = first - 1;
        controls.Sheets = QString::number((start - 1 + m_labelLimit + positions - 1) / positions);
    }

    const QSizeF paper = target.pageSize();
    // A length read from a form is within the card's limit already; one set otherwise is
    // bounded here, by the card's limit or the paper where that is larger.
    const double limit = std::max({MaxCardLength, paper.width(), paper.height()});
    m_form.boundLengths(limit);
    if (m_back)
        m_back->boundLengths(limit);
    const bool mm = format.UnitMillimetres;
    if (!labelsFitVertically(format, paper.height()) &&
        m_prompts.message(verticalFitWarning(sheetBottom(format) - paper.height(), mm),
                          QStringLiteral("Warning"), Prompts::Buttons::OkCancel,
                          Prompts::Icon::Warning) != Prompts::Answer::Ok)
        return false;
    if (!labelsFitHorizontally(format, paper.width()) &&
        m_prompts.message(horizontalFitWarning(sheetRight(format) - paper.width(), mm),
                          QStringLiteral("Warning"), Prompts::Buttons::OkCancel,
                          Prompts::Icon::Warning) != Prompts::Answer::Ok)
        return false;

    m_state.Format = jobFormat(format, target.printableOffset());
    if (m_back) {
        const BackFlip flip = controls.Flip;
        m_backFormat = jobFormat(backFormat(format, paper, flip), target.printableOffset());
        m_backMirrorsColumns = backMirrorsColumns(flip, paper);
        if (!target.setTwoSided(flip == BackFlip::ShortEdge))
            notice(oneSidedPrinterNote(flip), Prompts::Icon::Information);
    }
    const QList<BorderCut> cuts =
        borderCuts(m_state.Format, target.origin(), paper, target.unprintableBorder());
    if (!cuts.isEmpty()
        && m_prompts.message(borderWarning(cuts, format.UnitMillimetres),
                             QStringLiteral("Warning"), Prompts::Buttons::OkCancel,
                             Prompts::Icon::Warning)
            != Prompts::Answer::Ok)
        return false;
    m_state.PageHeight = paper.height();
    m_state.TwipsPerDot = twipsPerDot(std::max(1.0, target.dotsPerInch()));
    m_state.DrawColor = Qt::black;
    m_state.Beep = [this] { ++m_beeps; };
    return true;
}

bool PrintJob::plan(PrintControls &controls, PageTarget &target)
{
    if (m_running)
        return false; // one job at a time
    m_running = true;
    m_stop = false;
    m_labelsPrinted = 0;
    m_pages = 0;
    m_error.clear();
    m_notices.clear();
    m_beeps = 0;
    m_untilFileEnds = false;
    m_recordsRead = 0;
    m_firstRecord = 1;
    m_lastRecord = 0;
    m_labelLimit = 0;
    m_rangePastEnd = false;
    m_unprinted.reset();
    m_sinceYield.invalidate();
    m_progressShown = true;

    m_form = FormSnapshot(m_document);
    // Taken here, on the window's thread: rendering never asks the screen.
    m_state.Measure = m_measure ? *m_measure : TextMeasure::ofScreen();
    m_pictures = ImportedPictures(pictureFolders(controls.Filepanel, m_document.fileName()));
    m_missingPictures.clear();
    m_missingPicture.clear();
    m_checked = std::make_unique<Checked>();
    if (!check(controls, target, *m_checked) || !target.prepare()) {
        m_checked.reset();
        m_running = false;
        return false;
    }
    m_controls = controls;
    // The thread that renders takes the open import file over.
    m_checked->source.moveToThread(nullptr);
    return true;
}

void PrintJob::notice(const QString &text, Prompts::Icon icon)
{
    m_notices.push_back({text, icon});
}

PrintOutcome PrintJob::render(PageTarget &target)
{
    if (!m_checked)
        return PrintOutcome::Refused; // nothing planned
    // What this thread makes to render with is deleted here, on it: the pictures'
    // renderers, and the import file, which plan() let go of for this thread to take.
    VectorRenderers renderers;
    m_state.Renderers = &renderers;
    m_checked->source.moveToThread(QThread::currentThread());
    struct Running
    {
        PrintJob &job;
        ~Running()
        {
            job.m_checked.reset();
            job.m_state.Renderers = nullptr;
            job.m_running = false;
        }
    } running{*this};
    PrintControls &controls = m_controls;
    const QString dataPath = controls.Filepanel; // the job forgets it when the file ends

    if (!target.begin()) {
        m_error = target.errorString();
        if (m_error.isEmpty())
            return PrintOutcome::Refused; // the file's name was not given
        notice(m_error);
        return PrintOutcome::Failed;
    }
    bool written = false;
    // A failure while rendering (a page target out of memory, say) ends this job as failed
    // with its reason; the program lives on.
    QString broke;
    try {
        written = printSheets(controls, target, *m_checked);
    } catch (const std::bad_alloc &) {
        broke = QStringLiteral("there was not enough memory for it");
    } catch (const std::exception &e) {
        broke = QString::fromLocal8Bit(e.what());
    } catch (...) {
        broke = QStringLiteral("an unexpected error");
    }
    if (!broke.isEmpty()) {
        target.abort(); // the document ends whatever happens
        controls.Sheets = QStringLiteral("1");
        m_error = QStringLiteral("The print job stopped: %1.").arg(broke);
        notice(m_labelsPrinted > 0 && target.keepsPagesOnFailure()
                   ? m_error + QStringLiteral("\r\n\r\n") + howFarMessage()
                   : m_error,
               Prompts::Icon::Critical);
        return PrintOutcome::Failed;
    }
    if (const QString why = m_checked->source.failure(); !why.isEmpty())
        notice(tableStoppedMessage(dataPath, m_firstRecord + m_recordsRead - 1, why),
               Prompts::Icon::Warning);
    if (isBlank(controls.Filepanel) && status)
        status(QString());
    if (written && m_labelsPrinted == 0) {
        // An empty page is no printout: an earlier file of the same name stays as it was.
        target.abort();
        controls.Sheets = QStringLiteral("1");
        if (m_state.StopRequested != 1)
            notice(nothingPrintedMessage(m_state.ImportEnded == 1), Prompts::Icon::Warning);
        return PrintOutcome::Refused;
    }
    if (written) {
        written = target.end();
        if (!written)
            m_error = target.errorString();
    } else {
        if (m_error.isEmpty())
            m_error = target.errorString();
        target.abort();
    }
    controls.Sheets = QStringLiteral("1");
    if (!written) {
        if (!m_error.isEmpty())
            notice(m_labelsPrinted > 0 && target.keepsPagesOnFailure()
                       ? m_error + QStringLiteral("\r\n\r\n") + howFarMessage()
                       : m_error);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

void PrintJob::report()
{
    if (std::exchange(m_beeps, 0) > 0)
        m_prompts.beep();
    for (const Notice &n : std::exchange(m_notices, {}))
        m_prompts.message(n.text, {}, Prompts::Buttons::Ok, n.icon);
}

PrintOutcome PrintJob::run(PrintControls &controls, PageTarget &target)
{
    if (!plan(controls, target))
        return PrintOutcome::Refused;
    const PrintOutcome outcome = render(target);
    controls = m_controls;
    report();
    return outcome;
}

QString PrintJob::howFarMessage() const
{
    // The sheet under way when the job failed may not have come out whole.
    if (m_recordsRead > 0) {
        const qint64 last = m_firstRecord + m_recordsRead - 1;
        return QStringLiteral("The last record sent to the printer was record %1: Records from "
                              "%2 (--records %2-) prints the rest.")
            .arg(last)
            .arg(last + 1);
    }
    return QStringLiteral("The last label sent to the printer was label %1.")
        .arg(m_state.LabelCounter);
}

bool PrintJob::printSheets(PrintControls &controls, PageTarget &target, Checked &checked)
{
    const int sheets = wholeSheets(controls.Sheets);
    const int positions = int(m_state.Format.Rows) * int(m_state.Format.Columns);
    // Each printed position's number and record, for its images and its back.
    std::vector<PrintedLabel> labels;
    const bool keepLabels = checked.importedImages || m_back;

    for (int sheet = 1; sheet <= sheets; ++sheet) {
        doYield();
        // A range that ends with a sheet leaves no empty sheet after it.
        const bool rangeDone = (m_labelLimit > 0 && m_labelsPrinted >= m_labelLimit) ||
                               (checked.importSwitch && m_lastRecord > 0 &&
                                m_firstRecord + m_recordsRead > m_lastRecord);
        if (sheet > 1 && rangeDone)
            break;
        const int start = sheet == 1 ? startingLabel(controls.Startlabel) : 1;
        // STOP or the end of the data before a sheet begins: no empty page is ejected.
        if (sheet > 1 && (m_state.StopRequested == 1 || m_state.ImportEnded == 1))
            break;
        if (sheet > 1 && !target.newPage())
            return false;
        ++m_pages;
        QPainter &painter = *target.painter();
        // A page only counted on the way to a later one: its labels take their records and
        // numbers, and nothing is drawn.
        const bool draw = target.drawsPage();
        if (sheetStarted)
            sheetStarted(sheet, sheets);
        if (m_state.StopRequested == 1 || m_state.ImportEnded == 1)
            break;

        int lastPrinted = start - 1;
        labels.clear();
        for (int p = start; p <= positions; ++p) {
            if (m_labelLimit > 0 && m_labelsPrinted >= m_labelLimit) {
                m_state.ImportEnded = 1; // the range is printed
                break;
            }
            m_state.LabelCounter += 1;
            if (checked.importSwitch) {
                std::optional<ImportRecord> record;
                if (m_lastRecord == 0 || m_firstRecord + m_recordsRead <= m_lastRecord)
                    record = checked.source.next();
                if (record) {
                    m_state.ImportFields = std::move(record->fields);
                    ++m_recordsRead;
                } else
                    m_state.ImportEnded = 1;
            }
            doYield();
            if (m_state.StopRequested == 1 || m_state.ImportEnded == 1)
                break;
            showProgress(sheet, p);
            m_currentRecord = checked.importSwitch ? m_firstRecord + m_recordsRead - 1
                                                   : m_state.LabelCounter;
            if (keepLabels)
                labels.push_back({m_state.LabelCounter, m_currentRecord, m_state.ImportFields});
            if (draw)
                renderLabel(painter, m_form, p, m_currentRecord);
            lastPrinted = p;
            ++m_labelsPrinted;
            if (m_state.TextCut && !m_cutWarned) {
                m_cutWarned = true;
                notice(textCutWarning(), Prompts::Icon::Warning);
            }
            if (!m_state.CodeRefused.isEmpty() && !m_codeWarned) {
                m_codeWarned = true;
                notice(codeRefusedWarning(m_state.CodeRefused), Prompts::Icon::Warning);
            }
            if (!m_wrappings.empty())
                warnOfWrappings(sheet, p);
        }

        // The pictures in front of everything go on after the sheet's other objects, each
        // position with its own record, and only where the first pass printed.
        for (int p = start; draw && p <= lastPrinted; ++p)
            renderImages(painter, m_form, p,
                         keepLabels ? labels[size_t(p - start)].fields : m_state.ImportFields,
                         keepLabels ? labels[size_t(p - start)].record : m_currentRecord);
        if (m_back && lastPrinted >= start && !printBack(target, start, labels))
            return false;
        // Records that fill the sheet exactly end the job with it: the next sheet would
        // only find the end of the file.
        if (checked.importSwitch && m_state.ImportEnded != 1 && m_state.StopRequested != 1
            && checked.source.atEnd())
            m_state.ImportEnded = 1;

        if (m_state.ImportEnded == 1 || m_state.StopRequested == 1) {
            controls.Sheets = QStringLiteral("1");
            controls.Filepanel.clear();
            break;
        }
        doYield();
    }
    flushProgress(); // the last label printed stays in view
    for (const WideText &w : m_wideTexts)
        notice(wideTextWarning(w.caption, w.first, w.count, checked.importSwitch),
               Prompts::Icon::Warning);
    if (!m_missingPictures.isEmpty()) {
        std::sort(m_missingPictures.begin(), m_missingPictures.end());
        m_missingPictures.erase(std::unique(m_missingPictures.begin(), m_missingPictures.end()),
                                m_missingPictures.end());
        notice(missingPicturesWarning(m_missingPictures, m_missingPicture),
               Prompts::Icon::Warning);
    }
    if (m_untilFileEnds && m_state.ImportEnded != 1 && m_state.StopRequested != 1) {
        // The sheets ran out before the records did: say which records are left.
        const qint64 next = m_firstRecord + m_recordsRead;
        qint64 left = 0;
        while ((m_lastRecord == 0 || next + left <= m_lastRecord) && checked.source.next())
            ++left;
        if (left > 0) {
            m_unprinted = RecordRange{next, next + left - 1};
            notice(sheetLimitMessage(m_unprinted->first, m_unprinted->last),
                   Prompts::Icon::Warning);
        }
    }
    return true;
}

void PrintJob::warnOfWrappings(int sheet, int position)
{
    const qint64 count = m_state.serialCount();
    for (Wrapping &w : m_wrappings) {
        if (w.warned || count < w.count)
            continue;
        w.warned = true;
        // A job that begins past the label where the numbers wrapped names no place.
        const bool here = count == w.count;
        notice(numberingWrapWarning(w.what, w.start, here ? sheet : 0, here ? position : 0),
               Prompts::Icon::Warning);
    }
}

void PrintJob::noteWideText(bool back, qsizetype index, const QString &caption)
{
    const qint64 number = m_currentRecord;
    auto found = std::find_if(m_wideTexts.begin(), m_wideTexts.end(), [&](const WideText &w) {
        return w.back == back && w.index == index;
    });
    if (found == m_wideTexts.end())
        found = m_wideTexts.insert(m_wideTexts.end(), WideText{back, index, caption, {}, 0});
    ++found->count;
    if (found->first.size() < 5)
        found->first.append(number);
}

void PrintJob::renderLabel(QPainter &painter, const FormSnapshot &form, int p, qint64 record)
{
    if (m_state.PrintCropMarks == 1)
        DrawCropMarks(painter, p, m_state);
    // As the objects lie on the form; the pictures in front of all wait for the sheet.
    const qsizetype under = form.order.size() - form.frontPictures;
    for (qsizetype i = 0; i < under; ++i) {
        const FormSnapshot::Drawn &d = form.order[i];
        switch (d.set) {
        case ObjectSet::Shapebox:
            PrintShape(painter, form.shapes[d.item], p, m_state);
            break;
        case ObjectSet::Linebox:
            PrintLine(painter, form.lines[d.item], p, m_state);
            break;
        case ObjectSet::Textbox:
            m_state.TextTooWide = false;
            PrintTextObject(painter, form.texts[d.item], p, m_state);
            if (m_state.TextTooWide)
                noteWideText(&form != &m_form, d.item, form.texts[d.item].Caption);
            break;
        case ObjectSet::Rotextbox:
            PrintRotatedTextObject(painter, form.rotatedTexts[d.item], p, m_state);
            break;
        case ObjectSet::Graphicsbox:
            renderPicture(painter, form.images[d.item], p, m_state.ImportFields, record);
            break;
        }
    }
}

void PrintJob::renderPicture(QPainter &painter, const ImageObject &o, int p,
                             const vx::ImportFields &fields, qint64 record)
{
    const QString &name = o.Control.fileName();
    if (name.isEmpty())
        return;
    if (!isImportReference(name)) {
        PrintImage(painter, o, o.Control, p, m_state);
        return;
    }
    bool missing = false;
    PrintImage(painter, o, m_pictures.picture(name, fields, m_state.ImportFieldNames, &missing),
               p, m_state);
    if (missing) {
        if (m_missingPictures.isEmpty())
            m_missingPicture = pictureName(name, fields, m_state.ImportFieldNames);
        if (m_missingPictures.isEmpty() || m_missingPictures.last() != record)
            m_missingPictures.append(record);
    }
}

void PrintJob::renderImages(QPainter &painter, const FormSnapshot &form, int p,
                            const vx::ImportFields &fields, qint64 record)
{
    for (qsizetype i = form.order.size() - form.frontPictures; i < form.order.size(); ++i)
        renderPicture(painter, form.images[form.order[i].item], p, fields, record);
}

bool PrintJob::printBack(PageTarget &target, int start, const std::vector<PrintedLabel> &labels)
{
    target.setBackSide(true);
    if (!target.newPage())
        return false;
    ++m_pages;
    if (!target.drawsPage()) {
        target.setBackSide(false);
        return true;
    }
    QPainter &painter = *target.painter();
    // The back's labels print with the back's margins, each with its front's number and
    // record, and without crop marks.
    const SheetFormat front = m_state.Format;
    const qint16 cropMarks = m_state.PrintCropMarks;
    const qint64 counter = m_state.LabelCounter;
    const vx::ImportFields fields = m_state.ImportFields;
    m_state.Format = m_backFormat;
    m_state.PrintCropMarks = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        m_state.LabelCounter = labels[i].counter;
        m_state.ImportFields = labels[i].fields;
        m_currentRecord = labels[i].record;
        renderLabel(painter, *m_back, backPosition(start + int(i), front, m_backMirrorsColumns),
                    labels[i].record);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        m_state.LabelCounter = labels[i].counter;
        renderImages(painter, *m_back, backPosition(start + int(i), front, m_backMirrorsColumns),
                     labels[i].fields, labels[i].record);
    }
    m_state.Format = front;
    m_state.PrintCropMarks = cropMarks;
    m_state.LabelCounter = counter;
    m_state.ImportFields = fields;
    target.setBackSide(false);
    return true;
}

} // namespace vx
