// Checking an import file against the form, record by record.
#include "print/mergecheck.h"

#include "common/numbers.h"
#include "formfile/formfilereader.h"
#include "merge/captionforms.h"
#include "merge/numbering.h"
#include "objects/formdocument.h"
#include "print/recordcheck.h"
#include "print/recordcopies.h"

#include <QFileInfo>
#include <algorithm>

namespace vx {

namespace {

// Records listed under each finding; the rest are counted.
constexpr int ShownRecords = 5;

// One kind of problem, told apart by its title. A count of 0 marks a remark on the file or form as
// a whole, which text() prints without a number of records.
struct Finding
{
    QString title;
    qint64 count = 0;
    QStringList examples;
};

// Findings in the order they were first met.
class Findings
{
public:
    void add(const QString &title, const ImportRecord &record, qint64 number,
             const QString &detail = {})
    {
        // The title is the key under which records are gathered, so what differs from record to
        // record belongs in detail. Put in the title, it would start a new finding for each
        // record.
        Finding &f = find(title);
        ++f.count;
        if (f.examples.size() < ShownRecords) {
            QString example = QStringLiteral("record %1 (line %2)").arg(number).arg(record.line);
            if (!detail.isEmpty())
                example += QStringLiteral(": ") + detail;
            f.examples.append(example);
        }
    }
    // Creates the entry but leaves its count alone; noting the same title twice still gives one
    // entry.
    void note(const QString &title) { find(title); }
    int size() const { return int(m_list.size()); }

    QString text() const
    {
        QString out;
        for (const Finding &f : m_list) {
            out += QStringLiteral("- ") + f.title;
            if (f.count > 0)
                out += QStringLiteral(" (%1 %2)")
                           .arg(f.count)
                           .arg(f.count == 1 ? "record" : "records");
            out += u'\n';
            for (const QString &e : f.examples)
                out += QStringLiteral("    ") + e + u'\n';
            // For 12 records the list shows 5 examples and then "and 7 more". A note has neither
            // count nor examples, so the test fails for it.
            if (f.count > f.examples.size())
                out += QStringLiteral("    and %1 more\n").arg(f.count - f.examples.size());
        }
        return out;
    }

private:
    // The reference points into m_list and may dangle once another finding is appended, so use it
    // before the next call.
    Finding &find(const QString &title)
    {
        for (Finding &f : m_list)
            if (f.title == title)
                return f;
        m_list.append(Finding{title, 0, {}});
        return m_list.last();
    }
    QList<Finding> m_list;
};

// Takes the kind, format and names from the opened source, so the report tells how the file was
// really read. Tables are dealt with before the delimiter and encoding, which are worded for CSV
// files alone.
QString kindName(ImportFileKind kind, const DelimitedFormat &format, const QStringList &names,
                 const QString &table)
{
    if (kind == ImportFileKind::TextImport)
        return QStringLiteral("text import file");
    if (kind == ImportFileKind::Table) {
        QString text = table.isEmpty() ? QStringLiteral("workbook or database, its first sheet or table")
                       : isQuery(table) ? QStringLiteral("database, query: %1").arg(table.simplified())
                                        : QStringLiteral("workbook or database, sheet or table \"%1\"").arg(table);
        text += names.isEmpty() ? QStringLiteral(", no header line")
                                : QStringLiteral(", fields: ") + names.join(QStringLiteral(", "));
        return text;
    }
    // A tab between quotes could not be seen in the report, so it is spelled out.
    const QString delimiter = format.delimiter == '\t'
                                  ? QStringLiteral("TAB")
                                  : QStringLiteral("'%1'").arg(format.delimiter);
    QString text =
        QStringLiteral("spreadsheet CSV, %1 between fields, %2")
            .arg(delimiter, format.utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"));
    text += names.isEmpty() ? QStringLiteral(", no header line")
                            : QStringLiteral(", header line: ") + names.join(QStringLiteral(", "));
    return text;
}

} // namespace

// Gathers what the check needs of the form beforehand, so the pass over the records takes no
// FormDocument. Only the imports of the back are added: the format stays the front's, and labels
// and sheets are counted by it.
MergeCheckForm mergeCheckForm(const FormDocument &document, const QString &backForm)
{
    MergeCheckForm form{formImports(document), document.CurrentFormat()};
    FormDocument back;
    // A back that cannot be read is the job's to say.
    if (!backForm.isEmpty() && ReadFormFile(back, backForm))
        appendImports(form.imports, formImports(back));
    return form;
}

MergeReport checkMergeData(const FormDocument &document, const PrintControls &controls)
{
    return checkMergeData(mergeCheckForm(document, controls.BackForm), controls);
}

// Opens the file, notes what the header alone shows, reads the records once, then works out labels
// and sheets from the totals. Findings are collected apart from the text because they are printed
// after the counts, which are known only when the reading ends. An input that cannot be checked
// returns early with its message and one finding.
MergeReport checkMergeData(const MergeCheckForm &form, const PrintControls &controls,
                           const std::function<bool(qint64)> &going)
{
    MergeReport report;
    Findings findings;
    QString &out = report.text;

    // The objects that take fields, and the references they use; the pictures fields name
    // are looked for beside the data file first.
    FormImports imports = form.imports;
    // The imports are copied because the picture folder depends on this job's data file while the
    // form passed in stays unchanged.
    imports.pictures.data = pictureFolders(controls.Filepanel, {}).data;
    const QList<FieldReference> &used = imports.used;

    const QString path = controls.Filepanel.trimmed();
    if (path.isEmpty()) {
        out += QStringLiteral("No import file is chosen.\n");
        report.findings = 1;
        return report;
    }
    ImportSource source;
    ImportFileKind kind = controls.ImportKind;
    if (kind == ImportFileKind::Automatic)
        kind = kindForName(path);
    // A first line that holds every name the form uses is the header, as for the job.
    QStringList formNames;
    // A number of 0 marks a reference made by name; only those can help to recognise a header
    // line.
    for (const FieldReference &r : used)
        if (r.number == 0)
            formNames.append(r.name);
    if (const Result<void> opened = source.open(path, kind, controls.Header, formNames, controls.Sheet);
        !opened) {
        out += PrintJob::importUnreadableMessage(path, opened.error().message) + u'\n';
        report.findings = 1;
        return report;
    }
    const QStringList &names = source.fieldNames();
    out += QStringLiteral("Import file: %1\n").arg(QFileInfo(path).fileName());
    out += QStringLiteral("Read as: %1\n")
               .arg(kindName(source.kind(), source.delimitedFormat(), names, controls.Sheet));
    if (const QStringList firstLine = source.unsureHeader(); !firstLine.isEmpty())
        out += QStringLiteral("First line: %1, read as a record; it may name the columns (the "
                              "Header Line decides)\n")
                   .arg(firstLine.join(QStringLiteral(", ")));

    if (used.isEmpty())
        findings.note(
            QStringLiteral("The form has no import fields: nothing of the file would print"));
    // Checked once before the reading, since the header is the same for all records.
    for (const FieldReference &r : used)
        if (r.number == 0 && !namedField(r.name, names))
            findings.note(names.isEmpty()
                              ? QStringLiteral("%1 names a field, but the file has no header "
                                               "line; it prints as it stands")
                                    .arg(referenceText(r))
                              : QStringLiteral("%1 is no field's name in the file's header "
                                               "line; it prints as it stands")
                                    .arg(referenceText(r)));

    // Labels and sheets, as the job takes them up.
    const SheetFormat &format = form.format;
    // Rows or Columns of 0 count as 1, as jobFormat takes them.
    const qint64 positions =
        qint64(std::max<qint16>(format.Rows, 1)) * std::max<qint16>(format.Columns, 1);
    const qint64 first = startingLabel(controls.Startlabel);
    const double asked = leadingNumber(controls.Sheets);
    const bool untilEnd = controls.Sheets == u"..." || asked < 1;
    // The limit is applied while the number is still a double, so a huge entry cannot overflow the
    // conversion to qint64.
    const qint64 sheetsAsked =
        untilEnd ? PrintJob::MostSheets : qint64(std::min(asked, 1e6));
    // Positions before the starting label are lost once, on the first sheet: 2 sheets of 24 from
    // label 5 leave 48 - 4 = 44. The result stops at 0 when the start lies beyond all the sheets.
    const qint64 room = std::max<qint64>(0, sheetsAsked * positions - (first - 1));
    qint64 number = 0;
    qint64 labelsWanted = 0; // each record's copies
    qint64 firstLeft = 0;     // the first record with a label past the room of one job
    // Starts at the top of the range so that the first record's field count replaces it.
    int fewest = MaxImportField;
    int most = 0;
    const float labelWidth = form.format.LabelWidth;
    bool stopped = false;
    while (std::optional<ImportRecord> record = source.next()) {
        ++number;
        // Asks only at each thousandth record. It breaks out instead of returning, so the report
        // still covers what was read so far.
        if (going && number % 1000 == 0 && !going(number)) {
            stopped = true;
            break;
        }
        fewest = std::min(fewest, record->fieldCount);
        most = std::max(most, record->fieldCount);
        for (const RecordFinding &f : checkRecord(imports, *record, names, labelWidth))
            findings.add(f.title, *record, number, f.detail);
        const std::optional<qint64> copies =
            recordCopies(record->fields, names, controls.Copies, controls.CopiesField);
        // No value means the field could not be read as a number, which is reported; it then adds
        // nothing to the labels, just as 0 does.
        if (!copies)
            findings.add(QStringLiteral("The field [%1] holds no number of labels: the record "
                                        "prints none")
                             .arg(controls.CopiesField.trimmed()),
                         *record, number,
                         namedField(controls.CopiesField.trimmed(), names)
                             ? record->fields[size_t(*namedField(controls.CopiesField.trimmed(), names))]
                             : QString());
        // Must come before this record's copies are added. With room for 44 and 40 wanted so far,
        // a record of 5 copies is the first that does not fit whole, though 4 of its labels still
        // do. Later records leave firstLeft as it is.
        if (firstLeft == 0 && copies.value_or(0) > 0 && labelsWanted + *copies > room)
            firstLeft = number;
        labelsWanted += copies.value_or(0);
    }
    // The loop ends the same way at the end of the file and on a read error, so the source is
    // asked which it was.
    report.records = number;
    if (const QString why = source.failure(); !why.isEmpty())
        findings.note(QStringLiteral("The file could not be read after record %1: %2").arg(number).arg(why));

    // Tests the kind the source was opened as, so a file whose kind was chosen by its name is
    // covered too.
    if (source.kind() == ImportFileKind::TextImport && oneRecordButDelimited(path))
        findings.note(QStringLiteral("The whole file is one record, so it prints one single "
                                     "label. It reads as a spreadsheet's CSV file: choose "
                                     "\"Spreadsheet CSV\" as the import file kind (on the "
                                     "command line --import-kind csv)"));

    if (source.kind() == ImportFileKind::TextImport && utf8WithoutMark(path))
        findings.note(QStringLiteral("The file is UTF-8 without a byte-order mark, which a text "
                                     "import file is not: its accented letters print garbled. "
                                     "Choose \"Spreadsheet CSV\" as the import file kind (on "
                                     "the command line --import-kind csv)"));

    if (stopped)
        findings.note(QStringLiteral("The check was stopped at record %1: the records after "
                                     "it were not read")
                          .arg(number));

    report.labels = std::min(labelsWanted, room);
    // A given number of sheets may well leave records over; that is reported only for a job meant
    // to run to the file's end.
    if (untilEnd && labelsWanted > room)
        findings.note(QStringLiteral("Records %1 to %2 would not print: one job prints at most "
                                     "%3 sheets")
                          .arg(firstLeft)
                          .arg(number)
                          .arg(PrintJob::MostSheets));
    // Rounds up, counting the skipped positions: 44 labels from label 5 at 24 a sheet give (4 + 44
    // + 23) / 24 = 2. No labels is a case of its own, since the skipped positions alone would make
    // one sheet.
    report.sheets =
        report.labels == 0 ? 0 : (first - 1 + report.labels + positions - 1) / positions;
    // A numbering that keeps its width and runs out of digits within the job.
    for (const NumberingObject &n : imports.numberings) {
        // Compared with the labels that fit the job, not all that were wanted, so a repeat beyond
        // the last printed label is not reported.
        const std::optional<qint64> wraps = firstWrappingCount(n.start);
        if (wraps && *wraps < report.labels)
            findings.note(QStringLiteral("The %1 numbered from %2: its numbers repeat from there")
                              .arg(n.what, wrappingDescription(n.start)));
    }

    out += QStringLiteral("Records: %1").arg(number);
    if (number > 0)
        out += fewest == most
                   ? QStringLiteral(", %1 %2 each").arg(most).arg(most == 1 ? "field" : "fields")
                   : QStringLiteral(", %1 to %2 fields").arg(fewest).arg(most);
    out += u'\n';
    out += QStringLiteral("Labels: %1 on %2 %3 (%4 labels a sheet, starting at label %5)\n")
               .arg(report.labels)
               .arg(report.sheets)
               .arg(report.sheets == 1 ? "sheet" : "sheets")
               .arg(positions)
               .arg(first);
    if (!used.isEmpty()) {
        QStringList refs;
        for (const FieldReference &r : used)
            refs.append(referenceText(r));
        out += QStringLiteral("Fields the form uses: %1\n").arg(refs.join(QStringLiteral(", ")));
    }
    // Counts distinct titles: one problem met in a thousand records is one finding.
    report.findings = findings.size();
    if (findings.size() == 0)
        out += QStringLiteral("No problems found.\n");
    else
        out += QStringLiteral("Problems found:\n") + findings.text();
    return report;
}

} // namespace vx
