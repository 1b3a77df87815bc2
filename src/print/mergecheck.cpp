// Checking an import file against the form, record by record.
#include "print/mergecheck.h"

#include "barcodes/symbology.h"

#include "common/numbers.h"
#include "merge/captionforms.h"
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "print/code39.h"
#include "print/importedpictures.h"

#include <QFileInfo>
#include <algorithm>

namespace vx {

namespace {

// Records listed under each finding; the rest are counted.
constexpr int ShownRecords = 5;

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
        Finding &f = find(title);
        ++f.count;
        if (f.examples.size() < ShownRecords) {
            QString example = QStringLiteral("record %1 (line %2)").arg(number).arg(record.line);
            if (!detail.isEmpty())
                example += QStringLiteral(": ") + detail;
            f.examples.append(example);
        }
    }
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
            if (f.count > f.examples.size())
                out += QStringLiteral("    and %1 more\n").arg(f.count - f.examples.size());
        }
        return out;
    }

private:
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

QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String(" / "));
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    return u'"' + shown + u'"';
}

QString referenceText(const FieldReference &r)
{
    return QStringLiteral("[%1]").arg(r.number > 0 ? QString::number(r.number) : r.name);
}

// What can go wrong with one object of the form, for each record.
struct ImportObject
{
    enum Kind { Text, BarCode, PostNet, Rotated, Image, OtherCode } kind = Text;
    QString caption;
    QFont font;
    float left = 0;
    float room = 0; // rotated text: the length its band has on the label
    std::optional<SymbolTag> code; // OtherCode: its kind and options
    QSizeF box;                    // OtherCode: the box the symbol fills
};

QString kindName(ImportFileKind kind, const DelimitedFormat &format, const QStringList &names)
{
    if (kind == ImportFileKind::TextImport)
        return QStringLiteral("text import file");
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

MergeReport checkMergeData(const FormDocument &document, const PrintControls &controls)
{
    MergeReport report;
    Findings findings;
    QString &out = report.text;

    // The objects that take fields, and the references they use.
    QList<ImportObject> objects;
    QList<FieldReference> used;
    auto use = [&used](const QString &text) {
        for (const FieldReference &r : fieldReferences(text)) {
            const bool known =
                std::any_of(used.cbegin(), used.cend(), [&r](const FieldReference &u) {
                    return u.number == r.number && u.name == r.name;
                });
            if (!known)
                used.append(r);
        }
    };
    document.Textbox().forEach(document.TextCount(), [&](qint16, const TextLabel &o) {
        const CaptionForm form = textCaptionForm(o.Caption);
        if (form.kind != CaptionKind::Import)
            return;
        use(form.rest);
        const std::optional<SymbolTag> code = readSymbolTag(o.Tag);
        const ImportObject::Kind kind = !code ? ImportObject::Text
                                        : code->kind->id == SymbolId::Code39 ? ImportObject::BarCode
                                        : code->kind->id == SymbolId::PostNet
                                            ? ImportObject::PostNet
                                            : ImportObject::OtherCode;
        objects.append(
            {kind, o.Caption,
             objectFont(o.FontName, o.FontSize, o.FontBold, o.FontItalic, o.FontUnderline),
             o.Left, 0, code, QSizeF(o.Width, o.Height)});
    });
    document.Rotextbox().forEach(document.RotatedCount(), [&](qint16, const RotatedTextObject &o) {
        const CaptionForm form = rotatedCaptionForm(o.Control.Caption);
        if (form.kind != CaptionKind::Import)
            return;
        use(form.rest);
        // The text runs across the label at 0 and 180 degrees, down it at 90 and 270.
        const bool across = o.Control.Angle % 180 == 0;
        const SheetFormat &format = document.CurrentFormat();
        const float room = across ? format.LabelWidth - o.Left : format.LabelHeight - o.Top;
        objects.append({ImportObject::Rotated, o.Control.Caption, o.Control.font(), o.Left, room, {}, {}});
    });
    document.Graphicsbox().forEach(document.ImageCount(), [&](qint16, const ImageObject &o) {
        if (isImportReference(o.Control.fileName()))
            use(o.Control.fileName());
    });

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
    if (const Result<void> opened = source.open(path, kind, controls.Header); !opened) {
        out += PrintJob::importUnreadableMessage(path, opened.error().message) + u'\n';
        report.findings = 1;
        return report;
    }
    const QStringList &names = source.fieldNames();
    out += QStringLiteral("Import file: %1\n").arg(QFileInfo(path).fileName());
    out += QStringLiteral("Read as: %1\n")
               .arg(kindName(source.kind(), source.delimitedFormat(), names));

    if (used.isEmpty())
        findings.note(
            QStringLiteral("The form has no import fields: nothing of the file would print"));
    for (const FieldReference &r : used)
        if (r.number == 0 && !namedField(r.name, names))
            findings.note(names.isEmpty()
                              ? QStringLiteral("%1 names a field, but the file has no header "
                                               "line; it prints as it stands")
                                    .arg(referenceText(r))
                              : QStringLiteral("%1 is no field's name in the file's header "
                                               "line; it prints as it stands")
                                    .arg(referenceText(r)));

    const Code39Table code39(100);
    qint64 number = 0;
    int fewest = MaxImportField;
    int most = 0;
    while (std::optional<ImportRecord> record = source.next()) {
        ++number;
        fewest = std::min(fewest, record->fieldCount);
        most = std::max(most, record->fieldCount);
        for (const FieldReference &r : used) {
            const std::optional<int> n =
                r.number > 0 ? std::optional<int>(r.number) : namedField(r.name, names);
            if (n && *n > record->fieldCount)
                findings.add(QStringLiteral("Records without the field %1").arg(referenceText(r)),
                             *record, number);
        }
        for (const ImportObject &o : objects) {
            if (o.kind == ImportObject::Rotated) {
                const QString text = rotatedTextPrintText(o.caption, record->fields, 0, {}, names);
                if (measureCaption(text, o.font).width() > o.room)
                    findings.add(QStringLiteral("Texts wider than their label"), *record, number,
                                 quoted(text.trimmed()));
                continue;
            }
            const QString text = textObjectPrintText(o.caption, record->fields, 0, {}, names);
            if (o.kind == ImportObject::OtherCode) {
                const QString reason = validateSymbol(*o.code, text, o.box);
                if (!reason.isEmpty())
                    findings.add(QStringLiteral("%1 data the code cannot encode (its box prints "
                                                "empty)")
                                     .arg(o.code->kind->name),
                                 *record, number, quoted(text) + QStringLiteral(": ") + reason);
            } else if (o.kind == ImportObject::BarCode) {
                QString bad;
                for (QChar c : text.toUpper())
                    if ((c.unicode() >= 100 || code39.patterns[c.unicode()].isEmpty()) &&
                        !bad.contains(c))
                        bad += c;
                if (!bad.isEmpty())
                    findings.add(QStringLiteral("Bar code texts with characters Code 39 cannot "
                                                "encode"),
                                 *record, number,
                                 quoted(text) + QStringLiteral(", cannot encode ") + quoted(bad));
                if (text != text.toUpper())
                    findings.add(QStringLiteral("Bar code texts in small letters, encoded in "
                                                "capitals"),
                                 *record, number, quoted(text));
            } else if (o.kind == ImportObject::PostNet) {
                const auto digits = std::count_if(text.cbegin(), text.cend(),
                                                  [](QChar c) { return c >= u'0' && c <= u'9'; });
                if (digits != 5 && digits != 9 && digits != 11)
                    findings.add(QStringLiteral("PostNET texts without 5, 9 or 11 digits (no "
                                                "bars print)"),
                                 *record, number, quoted(text));
            } else if (o.left + measureCaption(text, o.font).width() >
                       document.CurrentFormat().LabelWidth) {
                findings.add(QStringLiteral("Texts wider than their label"), *record, number,
                             quoted(text));
            }
        }
    }
    report.records = number;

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

    // Labels and sheets, as the job takes them up.
    const SheetFormat &format = document.CurrentFormat();
    const qint64 positions =
        qint64(std::max<qint16>(format.Rows, 1)) * std::max<qint16>(format.Columns, 1);
    const double start = roundHalfEven(leadingNumber(controls.Startlabel));
    const qint64 first = start >= 1 ? qint64(std::min(start, 1e9)) : 1;
    const double asked = leadingNumber(controls.Sheets);
    const bool untilEnd = controls.Sheets == u"..." || asked < 1;
    const qint64 sheetsAsked =
        untilEnd ? PrintJob::MostSheets : qint64(std::min(asked, 1e6));
    const qint64 room = std::max<qint64>(0, sheetsAsked * positions - (first - 1));
    report.labels = std::min(number, room);
    if (untilEnd && number > room)
        findings.note(QStringLiteral("Records %1 to %2 would not print: one job prints at most "
                                     "%3 sheets")
                          .arg(room + 1)
                          .arg(number)
                          .arg(PrintJob::MostSheets));
    report.sheets =
        report.labels == 0 ? 0 : (first - 1 + report.labels + positions - 1) / positions;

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
    report.findings = findings.size();
    if (findings.size() == 0)
        out += QStringLiteral("No problems found.\n");
    else
        out += QStringLiteral("Problems found:\n") + findings.text();
    return report;
}

} // namespace vx
