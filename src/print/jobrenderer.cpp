// The walk over sheets and label positions of a planned job, and what it finds on the way.
#include "print/jobrenderer.h"

#include "common/numbers.h"
#include "format/rollfeed.h"
#include "merge/captionforms.h"
#include "merge/readahead.h"
#include "print/labelpositions.h"
#include "print/labelreach.h"
#include "print/pagetarget.h"
#include "print/printjob.h"
#include "print/recordcopies.h"
#include "print/shaperenderers.h"
#include "print/textrenderers.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <deque>
#include <exception>
#include <new>
#include <vector>

namespace vx {

namespace {

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A roll's page turned for the sheet's drawing, and back after it.
class PageTurn
{
public:
    PageTurn(QPainter &painter, const std::optional<QTransform> &turn)
        : m_painter(turn ? &painter : nullptr)
    {
        if (!m_painter)
            return;
        m_painter->save();
        m_painter->setWorldTransform(*turn, true);
    }
    ~PageTurn()
    {
        if (m_painter)
            m_painter->restore();
    }
    PageTurn(const PageTurn &) = delete;
    PageTurn &operator=(const PageTurn &) = delete;

private:
    QPainter *m_painter;
};

QString statusText(int sheet, int position)
{
    return QStringLiteral("Now printing\r\nSheet %1\r\nLabel %2").arg(sheet).arg(position);
}

class JobRenderer
{
public:
    JobRenderer(JobPlan &plan, PageTarget &target, const std::atomic_bool &stop,
                const JobHooks &hooks);
    JobResult run();

private:
    // What a printed label was printed with, for its images and its back.
    struct PrintedLabel
    {
        qint64 counter = 0;
        qint64 record = 0; // the record's number in the file; without one, the label's
        ImportFields fields;
    };
    // Text objects that ran past their label, each with the records (or labels) concerned,
    // by the object's place among the texts of the front (or the back) form.
    struct WideText
    {
        bool back = false;
        qsizetype index = 0;
        QString caption;
        QList<qint64> first; // the first few records
        qint64 count = 0;
        bool cut = false; // fitted to its box and cut there, rather than too wide
        ObjectSet set = ObjectSet::Textbox;
    };

    void notice(const QString &text, Prompts::Icon icon = Prompts::Icon::None)
    {
        m_result.notices.push_back({text, icon});
    }
    bool printSheets();
    // The objects of the form at position p, back to front, but the pictures in front
    // of all of them; pictures take the current fields, of the record numbered record.
    void renderLabel(QPainter &painter, const FormSnapshot &form, int p, qint64 record);
    // The form's pictures in front of all its other objects, at position p, with the
    // record its label printed with.
    void renderImages(QPainter &painter, const FormSnapshot &form, int p,
                      const ImportFields &fields, qint64 record);
    // One picture; a picture field naming no readable picture is noted for the warning.
    void renderPicture(QPainter &painter, const ImageObject &image, int p,
                       const ImportFields &fields, qint64 record);
    // The back page behind the labels printed from position start on.
    bool printBack(int start, const std::vector<PrintedLabel> &labels);
    // Says what the finished walk found: texts too wide, pictures missing, records left.
    void sayWhatWasFound();
    void warnOfWrappings(int sheet, int position);
    void noteWideText(bool back, qsizetype index, const QString &caption, bool cut = false,
                      ObjectSet set = ObjectSet::Textbox);
    // How far a job that failed part-way got, so that a range can take it up again.
    QString howFarMessage() const;
    // A continuous tape's next label: its record read ahead, its page cut to its content.
    void sizeTapePage();
    std::optional<ImportRecord> nextRecord();
    void doYield();
    void showProgress(int sheet, int position);
    void flushProgress();

    JobPlan &m_plan;
    PageTarget &m_target;
    const std::atomic_bool &m_stop;
    const JobHooks &m_hooks;
    PrintJobState m_state;
    JobResult m_result;

    qint64 m_recordsRead = 0;
    // Copies of the record read last: still to print, the one printing (from 1), in all.
    qint64 m_copiesLeft = 0;
    qint64 m_copy = 0;
    qint64 m_copies = 0;
    QList<qint64> m_uncounted; // the first records whose copies field holds no number
    qint64 m_currentRecord = 0; // the label being printed: PrintedLabel::record
    // A continuous tape of one label across: each page is cut to its label, whose record is
    // read before its page begins.
    bool m_tape = false;
    std::deque<ImportRecord> m_ahead; // the next record that prints, and those of no labels before it
    // The next record of the file within the range, past those read ahead.
    std::optional<ImportRecord> readRecord();
    // A workbook's records, read on a thread of their own while the labels are drawn.
    std::unique_ptr<ReadAhead> m_readAhead;
    bool sourceAtEnd() { return m_readAhead ? m_readAhead->atEnd() : m_plan.source.atEnd(); }
    bool m_cutWarned = false;
    bool m_codeWarned = false;
    std::vector<bool> m_wrapWarned; // by the plan's wrappings
    std::vector<WideText> m_wideTexts;
    QList<qint64> m_missingPictures; // records whose picture field names no readable one
    QString m_missingPicture;        // the first such picture's name
    QElapsedTimer m_sinceYield;
    int m_progressSheet = 0;
    int m_progressLabel = 0;
    bool m_progressShown = true;
};

JobRenderer::JobRenderer(JobPlan &plan, PageTarget &target, const std::atomic_bool &stop,
                         const JobHooks &hooks)
    : m_plan(plan), m_target(target), m_stop(stop), m_hooks(hooks), m_state(plan.start),
      m_wrapWarned(plan.wrappings.size(), false)
{
    m_result.controls = plan.controls;
    m_result.notices = std::move(plan.notices);
    m_state.Beep = [this] { ++m_result.beeps; };
    m_tape = plan.front.format.Roll.kind == RollFeed::Continuous && plan.front.format.Columns <= 1;
}

std::optional<ImportRecord> JobRenderer::nextRecord()
{
    if (!m_ahead.empty()) {
        ImportRecord record = std::move(m_ahead.front());
        m_ahead.pop_front();
        return record;
    }
    return readRecord();
}

std::optional<ImportRecord> JobRenderer::readRecord()
{
    const qint64 last = m_plan.lastRecord;
    if (last == 0 || m_plan.firstRecord + m_recordsRead + qint64(m_ahead.size()) <= last)
        return m_readAhead ? m_readAhead->next() : m_plan.source.next();
    return std::nullopt;
}

void JobRenderer::sizeTapePage()
{
    if (!m_tape)
        return;
    // The next label as it will print: its record, its serial number.
    PrintJobState next = m_state;
    next.LabelCounter += 1;
    // The next copy of a record prints the record's own fields.
    // A record of no labels prints nothing: the page is the next one's that prints.
    if (m_plan.importSwitch && m_copiesLeft == 0) {
        for (;;) {
            std::optional<ImportRecord> record = readRecord();
            if (!record)
                return; // the data has ended: no page follows
            m_ahead.push_back(std::move(*record));
            // A long run of records of no labels is not all kept: memory stays bounded.
            if (m_ahead.size() >= 4096
                || recordCopies(m_ahead.back().fields, m_state.ImportFieldNames,
                                m_result.controls.Copies, m_result.controls.CopiesField)
                           .value_or(0)
                    > 0)
                break;
        }
        next.ImportFields = m_ahead.back().fields;
    }
    const SheetFormat &format = m_plan.front.format;
    const RollPage fed = rollPage(format);
    const double length = tapeLength(m_plan.front, next);
    const double across = format.Roll.Width;
    m_target.setNextPageSize(m_plan.pageTurn || !fed.turned ? QSizeF(across, length)
                                                            : QSizeF(length, across));
}

JobResult JobRenderer::run()
{
    // The renderers of vector pictures are made, used and deleted on this thread.
    VectorRenderers renderers;
    m_state.Renderers = &renderers;
    PrintControls &controls = m_result.controls;
    auto finish = [this](PrintOutcome outcome) {
        m_result.outcome = outcome;
        m_result.labelCounter = m_state.LabelCounter;

        m_state.Renderers = nullptr;
        return std::move(m_result);
    };

    if (m_plan.importSwitch && m_plan.source.slowToRead()) {
        const qint64 last = m_plan.lastRecord;
        m_readAhead = std::make_unique<ReadAhead>(
            m_plan.source, last > 0 ? last - m_plan.firstRecord + 1 : 0);
    }
    sizeTapePage();
    if (!m_target.begin()) {
        m_result.error = m_target.errorString();
        if (m_result.error.isEmpty())
            return finish(PrintOutcome::Refused); // the file's name was not given
        notice(m_result.error);
        return finish(PrintOutcome::Failed);
    }
    const QString dataPath = controls.Filepanel; // the job forgets it when the file ends
    bool written = false;
    // A failure while rendering (a page target out of memory, say) ends this job as failed
    // with its reason; the program lives on.
    QString broke;
    try {
        written = printSheets();
    } catch (const std::bad_alloc &) {
        broke = QStringLiteral("there was not enough memory for it");
    } catch (const std::exception &e) {
        broke = QString::fromLocal8Bit(e.what());
    } catch (...) {
        broke = QStringLiteral("an unexpected error");
    }
    if (!broke.isEmpty()) {
        m_target.abort(); // the document ends whatever happens
        controls.Sheets = QStringLiteral("1");
        m_result.error = QStringLiteral("The print job stopped: %1.").arg(broke);
        notice(m_result.labelsPrinted > 0 && m_target.keepsPagesOnFailure()
                   ? m_result.error + QStringLiteral("\r\n\r\n") + howFarMessage()
                   : m_result.error,
               Prompts::Icon::Critical);
        return finish(PrintOutcome::Failed);
    }
    m_readAhead.reset(); // the source is this thread's again, read as far as it was
    if (const QString why = m_plan.source.failure(); !why.isEmpty())
        notice(PrintJob::tableStoppedMessage(dataPath, m_plan.firstRecord + m_recordsRead - 1, why),
               Prompts::Icon::Warning);
    if (isBlank(controls.Filepanel) && m_hooks.status)
        m_hooks.status(QString());
    if (written && m_result.labelsPrinted == 0) {
        // An empty page is no printout: an earlier file of the same name stays as it was.
        m_target.abort();
        controls.Sheets = QStringLiteral("1");
        if (m_state.StopRequested != 1)
            notice(PrintJob::nothingPrintedMessage(m_state.ImportEnded == 1),
                   Prompts::Icon::Warning);
        return finish(PrintOutcome::Refused);
    }
    if (written) {
        written = m_target.end();
        if (!written)
            m_result.error = m_target.errorString();
    } else {
        if (m_result.error.isEmpty())
            m_result.error = m_target.errorString();
        m_target.abort();
    }
    controls.Sheets = QStringLiteral("1");
    if (!written) {
        if (!m_result.error.isEmpty())
            notice(m_result.labelsPrinted > 0 && m_target.keepsPagesOnFailure()
                       ? m_result.error + QStringLiteral("\r\n\r\n") + howFarMessage()
                       : m_result.error);
        return finish(PrintOutcome::Failed);
    }
    return finish(PrintOutcome::Printed);
}

void JobRenderer::doYield()
{
    if (m_stop.load(std::memory_order_relaxed))
        m_state.StopRequested = 1;
    if (m_hooks.yieldInterval > 0) {
        // Events and repaints cost more than a label: a window that yields per label
        // prints several times slower than the command line.
        if (m_sinceYield.isValid() && m_sinceYield.elapsed() < m_hooks.yieldInterval)
            return;
        m_sinceYield.start();
        flushProgress();
    }
    if (m_hooks.yield)
        m_hooks.yield();
}

void JobRenderer::showProgress(int sheet, int position)
{
    m_progressSheet = sheet;
    m_progressLabel = position;
    m_progressShown = false;
    if (m_hooks.yieldInterval <= 0)
        flushProgress();
}

void JobRenderer::flushProgress()
{
    if (m_progressShown)
        return;
    m_progressShown = true;
    if (m_hooks.status)
        m_hooks.status(statusText(m_progressSheet, m_progressLabel));
}

QString JobRenderer::howFarMessage() const
{
    // The sheet under way when the job failed may not have come out whole.
    if (m_recordsRead > 0 && m_copy < m_copies) {
        // The record's copies were cut short: printed again, all of them.
        const qint64 record = m_plan.firstRecord + m_recordsRead - 1;
        return QStringLiteral("The last label sent to the printer was copy %1 of %2 of record "
                              "%3: Records from %3 (--records %3-) prints that record's "
                              "copies again and the rest.")
            .arg(m_copy)
            .arg(m_copies)
            .arg(record);
    }
    if (m_recordsRead > 0) {
        const qint64 last = m_plan.firstRecord + m_recordsRead - 1;
        return QStringLiteral("The last record sent to the printer was record %1: Records from "
                              "%2 (--records %2-) prints the rest.")
            .arg(last)
            .arg(last + 1);
    }
    return QStringLiteral("The last label sent to the printer was label %1.")
        .arg(m_state.LabelCounter);
}

bool JobRenderer::printSheets()
{
    PrintControls &controls = m_result.controls;
    const bool importing = m_plan.importSwitch;
    const qint64 first = m_plan.firstRecord;
    const qint64 last = m_plan.lastRecord;
    const qint64 labelLimit = m_plan.labelLimit;
    const int sheets = wholeSheets(controls.Sheets);
    const int positions = int(m_state.Format.Rows) * int(m_state.Format.Columns);
    // Each printed position's number and record, for its images and its back.
    std::vector<PrintedLabel> labels;
    const bool keepLabels = m_plan.importedImages || m_plan.back;

    for (int sheet = 1; sheet <= sheets; ++sheet) {
        doYield();
        // A range that ends with a sheet leaves no empty sheet after it.
        const bool rangeDone = (labelLimit > 0 && m_result.labelsPrinted >= labelLimit) ||
                               (importing && last > 0 && first + m_recordsRead > last &&
                                m_copiesLeft == 0);
        if (sheet > 1 && rangeDone)
            break;
        const int start = sheet == 1 ? startingLabel(controls.Startlabel) : 1;
        // STOP or the end of the data before a sheet begins: no empty page is ejected.
        if (sheet > 1 && (m_state.StopRequested == 1 || m_state.ImportEnded == 1))
            break;
        if (sheet > 1) {
            sizeTapePage();
            if (!m_target.newPage())
                return false;
        }
        ++m_result.pagesPrinted;
        QPainter &painter = *m_target.painter();
        // A page only counted on the way to a later one: its labels take their records and
        // numbers, and nothing is drawn.
        const bool draw = m_target.drawsPage();
        const PageTurn turn(painter, m_plan.pageTurn);
        if (m_hooks.sheetStarted)
            m_hooks.sheetStarted(sheet, sheets);
        if (m_state.StopRequested == 1 || m_state.ImportEnded == 1)
            break;

        int lastPrinted = start - 1;
        labels.clear();
        for (int p = start; p <= positions; ++p) {
            if (labelLimit > 0 && m_result.labelsPrinted >= labelLimit) {
                m_state.ImportEnded = 1; // the range is printed
                break;
            }
            m_state.LabelCounter += 1;
            // A record prints its copies in a row before the next one is read; one of no
            // copies takes no label.
            while (importing && m_copiesLeft == 0) {
                std::optional<ImportRecord> record = nextRecord();
                if (!record) {
                    m_state.ImportEnded = 1;
                    break;
                }
                m_state.ImportFields = std::move(record->fields);
                ++m_recordsRead;
                const std::optional<qint64> copies =
                    recordCopies(m_state.ImportFields, m_state.ImportFieldNames, controls.Copies,
                                 controls.CopiesField);
                if (!copies && m_uncounted.size() < 5)
                    m_uncounted.append(first + m_recordsRead - 1);
                m_copies = m_copiesLeft = copies.value_or(0);
                m_copy = 0;
            }
            if (importing && m_copiesLeft > 0) {
                --m_copiesLeft;
                ++m_copy;
            }
            doYield();
            if (m_state.StopRequested == 1 || m_state.ImportEnded == 1)
                break;
            showProgress(sheet, p);
            m_currentRecord = importing ? first + m_recordsRead - 1 : m_state.LabelCounter;
            if (keepLabels)
                labels.push_back({m_state.LabelCounter, m_currentRecord, m_state.ImportFields});
            if (draw)
                renderLabel(painter, m_plan.front, p, m_currentRecord);
            lastPrinted = p;
            ++m_result.labelsPrinted;
            if (importing && m_copiesLeft == 0)
                ++m_result.wholeRecords; // its last label
            if (m_state.TextCut && !m_cutWarned) {
                m_cutWarned = true;
                notice(PrintJob::textCutWarning(), Prompts::Icon::Warning);
            }
            if (!m_state.CodeRefused.isEmpty() && !m_codeWarned) {
                m_codeWarned = true;
                notice(PrintJob::codeRefusedWarning(m_state.CodeRefused), Prompts::Icon::Warning);
            }
            if (!m_plan.wrappings.empty())
                warnOfWrappings(sheet, p);
        }

        // The pictures in front of everything go on after the sheet's other objects, each
        // position with its own record, and only where the first pass printed.
        for (int p = start; draw && p <= lastPrinted; ++p)
            renderImages(painter, m_plan.front, p,
                         keepLabels ? labels[size_t(p - start)].fields : m_state.ImportFields,
                         keepLabels ? labels[size_t(p - start)].record : m_currentRecord);
        if (m_plan.back && lastPrinted >= start && !printBack(start, labels))
            return false;
        // Records that fill the sheet exactly end the job with it: the next sheet would
        // only find the end of the file.
        if (importing && m_state.ImportEnded != 1 && m_state.StopRequested != 1 && m_ahead.empty()
            && m_copiesLeft == 0 && sourceAtEnd())
            m_state.ImportEnded = 1;

        if (m_state.ImportEnded == 1 || m_state.StopRequested == 1) {
            controls.Sheets = QStringLiteral("1");
            controls.Filepanel.clear();
            break;
        }
        doYield();
    }
    flushProgress(); // the last label printed stays in view
    sayWhatWasFound();
    return true;
}

void JobRenderer::sayWhatWasFound()
{
    if (!m_uncounted.isEmpty())
        notice(PrintJob::uncountedCopiesWarning(m_result.controls.CopiesField, m_uncounted),
               Prompts::Icon::Warning);
    for (const WideText &w : m_wideTexts)
        notice(w.cut ? PrintJob::cutTextWarning(w.caption, w.first, w.count, m_plan.importSwitch)
                     : PrintJob::wideTextWarning(w.caption, w.first, w.count, m_plan.importSwitch),
               Prompts::Icon::Warning);
    if (!m_missingPictures.isEmpty()) {
        std::sort(m_missingPictures.begin(), m_missingPictures.end());
        m_missingPictures.erase(std::unique(m_missingPictures.begin(), m_missingPictures.end()),
                                m_missingPictures.end());
        notice(PrintJob::missingPicturesWarning(m_missingPictures, m_missingPicture),
               Prompts::Icon::Warning);
    }
    if (m_plan.untilFileEnds && m_state.ImportEnded != 1 && m_state.StopRequested != 1) {
        // The sheets ran out before the records did: say which records are left.
        const qint64 next = m_plan.firstRecord + m_recordsRead;
        const qint64 last = m_plan.lastRecord;
        // A tape's record read ahead for a page not begun, and the records read ahead.
        qint64 left = qint64(m_ahead.size());
        if (m_readAhead) {
            m_readAhead->stop();
            left += m_readAhead->left();
            m_readAhead.reset();
        }
        while ((last == 0 || next + left <= last) && m_plan.source.next())
            ++left;
        if (left > 0) {
            m_result.unprinted = RecordRange{next, next + left - 1};
            notice(PrintJob::sheetLimitMessage(next, next + left - 1), Prompts::Icon::Warning);
        }
    }
}

void JobRenderer::warnOfWrappings(int sheet, int position)
{
    const qint64 count = m_state.serialCount();
    for (size_t i = 0; i < m_plan.wrappings.size(); ++i) {
        const JobWrapping &w = m_plan.wrappings[i];
        if (m_wrapWarned[i] || count < w.count)
            continue;
        m_wrapWarned[i] = true;
        // A job that begins past the label where the numbers wrapped names no place.
        const bool here = count == w.count;
        notice(PrintJob::numberingWrapWarning(w.what, w.start, here ? sheet : 0,
                                              here ? position : 0),
               Prompts::Icon::Warning);
    }
}

void JobRenderer::noteWideText(bool back, qsizetype index, const QString &caption, bool cut,
                               ObjectSet set)
{
    const qint64 number = m_currentRecord;
    auto found = std::find_if(m_wideTexts.begin(), m_wideTexts.end(), [&](const WideText &w) {
        return w.back == back && w.index == index && w.set == set && w.cut == cut;
    });
    if (found == m_wideTexts.end())
        found = m_wideTexts.insert(m_wideTexts.end(),
                                   WideText{back, index, caption, {}, 0, cut, set});
    ++found->count;
    if (found->first.size() < 5)
        found->first.append(number);
}

void JobRenderer::renderLabel(QPainter &painter, const FormSnapshot &form, int p, qint64 record)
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
                noteWideText(&form != &m_plan.front, d.item, form.texts[d.item].Caption);
            if (m_state.FitCut)
                noteWideText(&form != &m_plan.front, d.item, form.texts[d.item].Caption, true);
            break;
        case ObjectSet::Rotextbox:
            PrintRotatedTextObject(painter, form.rotatedTexts[d.item], p, m_state);
            if (m_state.FitCut)
                noteWideText(&form != &m_plan.front, d.item,
                             form.rotatedTexts[d.item].Control.Caption, true, ObjectSet::Rotextbox);
            break;
        case ObjectSet::Graphicsbox:
            renderPicture(painter, form.images[d.item], p, m_state.ImportFields, record);
            break;
        }
    }
}

void JobRenderer::renderPicture(QPainter &painter, const ImageObject &o, int p,
                                const ImportFields &fields, qint64 record)
{
    const QString &name = o.Control.fileName();
    if (name.isEmpty())
        return;
    if (!isImportReference(name)) {
        PrintImage(painter, o, o.Control, p, m_state);
        return;
    }
    bool missing = false;
    PrintImage(painter, o,
               m_plan.pictures.picture(name, fields, m_state.ImportFieldNames, &missing), p,
               m_state);
    if (missing) {
        if (m_missingPictures.isEmpty())
            m_missingPicture = pictureName(name, fields, m_state.ImportFieldNames);
        if (m_missingPictures.isEmpty() || m_missingPictures.last() != record)
            m_missingPictures.append(record);
    }
}

void JobRenderer::renderImages(QPainter &painter, const FormSnapshot &form, int p,
                               const ImportFields &fields, qint64 record)
{
    for (qsizetype i = form.order.size() - form.frontPictures; i < form.order.size(); ++i)
        renderPicture(painter, form.images[form.order[i].item], p, fields, record);
}

bool JobRenderer::printBack(int start, const std::vector<PrintedLabel> &labels)
{
    m_target.setBackSide(true);
    if (!m_target.newPage())
        return false;
    ++m_result.pagesPrinted;
    if (!m_target.drawsPage()) {
        m_target.setBackSide(false);
        return true;
    }
    QPainter &painter = *m_target.painter();
    // The back's labels print with the back's margins, each with its front's number and
    // record, and without crop marks.
    const SheetFormat front = m_state.Format;
    const qint16 cropMarks = m_state.PrintCropMarks;
    const qint64 counter = m_state.LabelCounter;
    const ImportFields fields = m_state.ImportFields;
    const bool mirrors = m_plan.backMirrorsColumns;
    m_state.Format = m_plan.backFormat;
    m_state.PrintCropMarks = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        m_state.LabelCounter = labels[i].counter;
        m_state.ImportFields = labels[i].fields;
        m_currentRecord = labels[i].record;
        renderLabel(painter, *m_plan.back, backPosition(start + int(i), front, mirrors),
                    labels[i].record);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        m_state.LabelCounter = labels[i].counter;
        renderImages(painter, *m_plan.back, backPosition(start + int(i), front, mirrors),
                     labels[i].fields, labels[i].record);
    }
    m_state.Format = front;
    m_state.PrintCropMarks = cropMarks;
    m_state.LabelCounter = counter;
    m_state.ImportFields = fields;
    m_target.setBackSide(false);
    return true;
}

} // namespace

JobResult renderJob(std::unique_ptr<JobPlan> plan, PageTarget &target,
                    const std::atomic_bool &stop, const JobHooks &hooks)
{
    // The data file planning let go of is this thread's now, and is deleted on it with the
    // plan.
    plan->source.moveToThread(QThread::currentThread());
    return JobRenderer(*plan, target, stop, hooks).run();
}

} // namespace vx
