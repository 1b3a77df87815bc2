// The checks and questions of a print job, step by step, into its plan.
#include "print/jobplanner.h"

#include "barcodes/symbology.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/units.h"
#include "format/rollfeed.h"
#include "formfile/formfilereader.h"
#include "merge/captionforms.h"
#include "merge/numbering.h"
#include "objects/formdocument.h"
#include "objects/lengthbounds.h"
#include "print/labelpositions.h"
#include "print/pagetarget.h"
#include "print/printjob.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

const QLatin1String ImportMarker("*IMPORT*");
const QLatin1String UntilFileEnds("...");

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool refersToImport(const QString &text)
{
    return text.contains(ImportMarker, Qt::CaseInsensitive);
}

class JobPlanner
{
public:
    JobPlanner(const FormDocument &document, Prompts &prompts, PrintControls &controls,
               PageTarget &target)
        : m_document(document), m_prompts(prompts), m_controls(controls), m_target(target)
    {
    }
    Planning run(const JobSettings &settings);

private:
    using Answer = Prompts::Answer;
    bool warnOkCancel(const QString &text)
    {
        return m_prompts.message(text, QStringLiteral("Warning"), Prompts::Buttons::OkCancel,
                                 Prompts::Icon::Warning)
            == Answer::Ok;
    }
    // Every check and question in turn; false at the first refusal.
    bool planned();
    // The sheet format's copy the job prints with: a count below one prints one.
    bool sheetHoldsLabels();
    bool sheetsAsked();
    // What the form's objects ask of the job: a data file, the fields it names, numberings
    // that wrap.
    void scanForm(const FormSnapshot &form);
    bool backRead();
    bool importNamed();
    bool importOpened();
    bool fieldsFound();
    bool firstRecordReached();
    bool labelRangeSet();
    bool paperFits();
    // A roll's media asked of the target, and whether its page is turned.
    bool rollMediaTaken();
    void sidesSet();
    bool bordersReached();
    // The paper as the card lies on it: a roll's page turned back when the card is turned
    // onto it.
    QSizeF designPaper() const;

    const FormDocument &m_document;
    Prompts &m_prompts;
    PrintControls &m_controls;
    PageTarget &m_target;
    JobPlan *m_plan = nullptr;
    SheetFormat m_format; // the job's copy of the form's sheet format
    bool m_missingFile = false;
    QStringList m_namedFields; // the fields the forms name ("[Name]"), in the order first met
    bool m_rangePastEnd = false;
};

Planning JobPlanner::run(const JobSettings &settings)
{
    auto plan = std::make_unique<JobPlan>();
    m_plan = plan.get();
    plan->front = FormSnapshot(m_document);
    PrintJobState &start = plan->start;
    start.BarcodeSize = settings.barcodeSize;
    start.TwipsPerPixel = settings.twipsPerPixel;
    // Taken here, on the window's thread: rendering never asks the screen.
    start.Measure = settings.measure ? *settings.measure : TextMeasure::ofScreen();
    plan->pictures =
        ImportedPictures(pictureFolders(m_controls.Filepanel, m_document.fileName()));
    // Crop marks cut sheets; a roll's labels come cut.
    start.PrintCropMarks = m_controls.CropMarks && !m_document.CurrentFormat().Roll.isRoll() ? 1 : 0;

    if (!planned())
        return {nullptr, m_rangePastEnd};

    start.PageHeight = m_target.pageSize().height();
    start.TwipsPerDot = twipsPerDot(std::max(1.0, m_target.dotsPerInch()));
    start.DrawColor = Qt::black;
    plan->controls = m_controls;
    // The thread that renders takes the open data file over.
    plan->source.moveToThread(nullptr);
    return {std::move(plan), false};
}

bool JobPlanner::planned()
{
    if (!sheetHoldsLabels() || !sheetsAsked())
        return false;
    scanForm(m_plan->front);
    if (!backRead() || !importNamed())
        return false;
    if (m_plan->importSwitch && !(importOpened() && fieldsFound() && firstRecordReached()))
        return false;
    // Without a data file "..." would print no sheet at all.
    if (wholeSheets(m_controls.Sheets) < 1 || !labelRangeSet() || !paperFits())
        return false;
    sidesSet();
    return bordersReached() && m_target.prepare();
}

bool JobPlanner::sheetHoldsLabels()
{
    SheetFormat &format = m_plan->front.format;
    m_plan->start.ColumnPitch = format.ColumnPitch();
    m_plan->start.RowPitch = format.RowPitch();
    // A negative count is as good as none: the job prints one, on its own copy of the
    // format. The user's form is never written by printing.
    format.Rows = std::max<qint16>(format.Rows, 1);
    format.Columns = std::max<qint16>(format.Columns, 1);
    m_format = format;
    if (format.LabelWidth <= 0 || format.LabelHeight <= 0
        || int(format.Rows) * int(format.Columns) > PrintJob::MaxLabelsPerSheet) {
        m_prompts.message(PrintJob::impossibleSheetMessage(format), {}, Prompts::Buttons::Ok,
                          Prompts::Icon::Warning);
        return false;
    }
    return true;
}

QSizeF JobPlanner::designPaper() const
{
    const QSizeF paper = m_target.pageSize();
    return m_plan->pageTurn ? paper.transposed() : paper;
}

bool JobPlanner::sheetsAsked()
{
    if (wholeSheets(m_controls.Sheets) >= 1 || m_controls.Sheets == UntilFileEnds)
        return true;
    const std::optional<QString> answer = m_prompts.input(PrintJob::sheetsPrompt());
    const double n = answer ? leadingNumber(*answer) : 0;
    // Below one whole sheet there is nothing to print, so no document is begun.
    if (n < 1)
        return false;
    m_controls.Sheets = formatDouble(n);
    return true;
}

void JobPlanner::scanForm(const FormSnapshot &form)
{
    auto scan = [this](const QString &text) {
        if (m_missingFile || !refersToImport(text))
            return;
        m_plan->importSwitch = true;
        m_missingFile = isBlank(m_controls.Filepanel);
    };
    auto names = [this](const QString &text) {
        for (const FieldReference &r : fieldReferences(text))
            if (r.number == 0 && !m_namedFields.contains(r.name))
                m_namedFields.append(r.name);
    };
    auto caption = [&](const QString &what, const CaptionForm &c) {
        if (c.kind == CaptionKind::Import)
            names(c.rest);
        if (c.kind != CaptionKind::Numbering)
            return;
        if (const std::optional<qint64> count = firstWrappingCount(c.rest))
            m_plan->wrappings.push_back({what, c.rest, *count});
    };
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
        const QString &name = o.Control.fileName();
        scan(name);
        if (isImportReference(name)) {
            names(name);
            m_plan->importedImages = true;
        }
    }
}

bool JobPlanner::backRead()
{
    if (isBlank(m_controls.BackForm))
        return true;
    FormDocument back;
    if (const Result<void> read = ReadFormFile(back, m_controls.BackForm); !read) {
        m_prompts.message(read.error().message);
        return false;
    }
    if (m_controls.BackSheet)
        back.setCurrentFormat(*m_controls.BackSheet);
    if (!sameLabels(m_format, back.CurrentFormat())) {
        m_prompts.message(differentLabelsMessage(m_format, back.CurrentFormat()), {},
                          Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return false;
    }
    m_plan->back = FormSnapshot(back);
    scanForm(*m_plan->back);
    return true;
}

bool JobPlanner::importNamed()
{
    if (m_missingFile) {
        m_prompts.message(PrintJob::noImportFileMessage());
        return false;
    }
    if (!isBlank(m_controls.Filepanel) && !m_plan->importSwitch) {
        m_prompts.message(PrintJob::noImportFieldsMessage());
        return false;
    }
    return true;
}

bool JobPlanner::importOpened()
{
    ImportFileKind kind = m_controls.ImportKind;
    const QString &path = m_controls.Filepanel;
    if (kind == ImportFileKind::Automatic && kindForName(path) == ImportFileKind::TextImport
        && oneRecordButDelimited(path)) {
        kind = m_prompts.message(oneRecordQuestion(), {}, Prompts::Buttons::YesNo,
                                 Prompts::Icon::Question)
                == Answer::Yes
            ? ImportFileKind::Delimited
            : ImportFileKind::TextImport;
        m_controls.ImportKind = kind;
    }
    ImportSource &source = m_plan->source;
    // The field that counts each record's labels is a field the file must have, as the
    // form's own are.
    const QString copiesField = m_controls.CopiesField.trimmed();
    bool byNumber = false;
    copiesField.toInt(&byNumber);
    if (!copiesField.isEmpty() && !byNumber && !m_namedFields.contains(copiesField))
        m_namedFields.append(copiesField);
    if (const Result<void> opened = source.open(path, kind, m_controls.Header, m_namedFields,
                                                      m_controls.Sheet);
        !opened) {
        m_prompts.message(PrintJob::importUnreadableMessage(path, opened.error().message));
        return false;
    }
    m_plan->start.ImportFieldNames = source.fieldNames();
    if (const QStringList firstLine = source.unsureHeader(); !firstLine.isEmpty())
        m_plan->notices.push_back(
            {PrintJob::headerChoiceNotice(path, firstLine), Prompts::Icon::Information});
    return true;
}

bool JobPlanner::fieldsFound()
{
    // Fields named for columns the file does not have would print as they stand.
    const QStringList &columns = m_plan->start.ImportFieldNames;
    QStringList missing;
    for (const QString &name : std::as_const(m_namedFields))
        if (!namedField(name, columns))
            missing.append(u'[' + name + u']');
    using MissingFields = PrintControls::MissingFields;
    if (missing.isEmpty() || m_controls.IfFieldsMissing == MissingFields::PrintAnyway)
        return true;
    const bool ask = m_controls.IfFieldsMissing == MissingFields::Ask;
    const QString warning =
        PrintJob::missingFieldsWarning(missing, m_controls.Filepanel, columns, ask);
    if (!ask) {
        m_prompts.message(warning, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return false;
    }
    return warnOkCancel(warning);
}

bool JobPlanner::firstRecordReached()
{
    JobPlan &plan = *m_plan;
    plan.firstRecord = std::max<qint64>(1, m_controls.FirstRecord);
    plan.lastRecord = m_controls.LastRecord >= plan.firstRecord ? m_controls.LastRecord : 0;
    qint64 records = 0;
    while (records + 1 < plan.firstRecord && plan.source.next())
        ++records;
    // The first record of the range must be there too, not only the ones before it.
    if (plan.firstRecord > 1 && (records + 1 < plan.firstRecord || plan.source.atEnd())) {
        m_prompts.message(PrintJob::rangePastEndMessage(true, records, plan.firstRecord));
        m_rangePastEnd = true;
        return false;
    }
    // Numbers go on as they went for these records: the first one printed counts as the
    // label it was in a whole run.
    plan.start.LabelCounter = plan.firstRecord - 1;
    plan.untilFileEnds = m_controls.Sheets == UntilFileEnds;
    if (plan.untilFileEnds)
        m_controls.Sheets = QString::number(PrintJob::MostSheets);
    return true;
}

bool JobPlanner::labelRangeSet()
{
    if (m_plan->importSwitch || (m_controls.FirstRecord <= 1 && m_controls.LastRecord <= 0))
        return true;
    // The labels A to B of the whole run, with their numbers, from the starting label.
    const qint64 positions = qint64(m_format.Rows) * m_format.Columns;
    const qint64 start = std::min<qint64>(startingLabel(m_controls.Startlabel), positions);
    const qint64 run = wholeSheets(m_controls.Sheets) * positions - (start - 1);
    const qint64 first = std::max<qint64>(1, m_controls.FirstRecord);
    const qint64 last = m_controls.LastRecord > 0 ? std::min(m_controls.LastRecord, run) : run;
    if (first > last) {
        m_prompts.message(PrintJob::rangePastEndMessage(false, run, first));
        m_rangePastEnd = true;
        return false;
    }
    m_plan->firstRecord = first;
    m_plan->lastRecord = last;
    m_plan->labelLimit = last - first + 1;
    m_plan->start.LabelCounter = first - 1;
    m_controls.Sheets =
        QString::number((start - 1 + m_plan->labelLimit + positions - 1) / positions);
    return true;
}

bool JobPlanner::paperFits()
{
    if (m_format.Roll.isRoll() && !rollMediaTaken())
        return false;
    const QSizeF paper = designPaper();
    // A length read from a form is within the card's limit already; one set otherwise is
    // bounded here, by the card's limit or the paper where that is larger.
    const double limit = std::max({MaxCardLength, paper.width(), paper.height()});
    m_plan->front.boundLengths(limit);
    if (m_plan->back)
        m_plan->back->boundLengths(limit);
    // A roll's page is its label, on media matched within a millimetre: nothing overhangs.
    if (m_format.Roll.isRoll())
        return true;
    const bool mm = m_format.UnitMillimetres;
    if (!labelsFitVertically(m_format, paper.height())
        && !warnOkCancel(
            PrintJob::verticalFitWarning(sheetBottom(m_format) - paper.height(), mm)))
        return false;
    return labelsFitHorizontally(m_format, paper.width())
        || warnOkCancel(PrintJob::horizontalFitWarning(sheetRight(m_format) - paper.width(), mm));
}

bool JobPlanner::rollMediaTaken()
{
    // A roll's labels come one row to a page, from the first: no starting label.
    m_controls.Startlabel = QStringLiteral("1");
    if (const QString loaded = m_target.takeRollMedia(m_format);
        !loaded.isEmpty() && !warnOkCancel(PrintJob::rollMediaWarning(m_format, loaded)))
        return false;
    if (m_format.Roll.kind == RollFeed::Continuous && !m_target.setTapeCut(m_controls.CutEachLabel)
        && !m_controls.CutEachLabel)
        m_plan->notices.push_back({PrintJob::tapeCutNote(), Prompts::Icon::Information});
    const RollPage fed = rollPage(m_format);
    const QSizeF page = m_target.pageSize();
    if (fed.turned && std::abs(page.width() - fed.size.width()) <= TrueTwipsPerMillimetre
        && std::abs(page.height() - fed.size.height()) <= TrueTwipsPerMillimetre) {
        // Onto the page as fed, a quarter turn clockwise about the paper's corner: the
        // painter's origin lies at the printable offset from it.
        const QPointF o = m_target.printableOffset();
        QTransform turn;
        turn.translate(page.width() - o.y() - o.x(), o.x() - o.y());
        turn.rotate(90);
        m_plan->pageTurn = turn;
    }
    return true;
}

void JobPlanner::sidesSet()
{
    m_plan->start.Format = jobFormat(m_format, m_target.printableOffset());
    if (!m_plan->back)
        return;
    const BackFlip flip = m_controls.Flip;
    const QSizeF paper = m_target.pageSize();
    m_plan->backFormat = jobFormat(backFormat(m_format, paper, flip), m_target.printableOffset());
    m_plan->backMirrorsColumns = backMirrorsColumns(flip, paper);
    if (!m_target.setTwoSided(flip == BackFlip::ShortEdge))
        m_plan->notices.push_back({oneSidedPrinterNote(flip), Prompts::Icon::Information});
}

bool JobPlanner::bordersReached()
{
    // A label printer's driver keeps a hair's breadth of every label unprinted; a roll's
    // labels are designed with it in mind, and a warning at every job would say nothing.
    if (m_format.Roll.isRoll())
        return true;
    const QList<BorderCut> cuts = borderCuts(m_plan->start.Format, m_target.origin(),
                                             m_target.pageSize(), m_target.unprintableBorder());
    return cuts.isEmpty()
        || warnOkCancel(PrintJob::borderWarning(cuts, m_format.UnitMillimetres));
}

} // namespace

Planning planJob(const FormDocument &document, Prompts &prompts, PrintControls &controls,
                 PageTarget &target, const JobSettings &settings)
{
    return JobPlanner(document, prompts, controls, target).run(settings);
}

} // namespace vx
