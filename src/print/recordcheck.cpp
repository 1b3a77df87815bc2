// What can go wrong with one record on the form.
#include "print/recordcheck.h"

#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "barcodes/code39.h"
#include "print/importedpictures.h"

#include <QImageReader>
#include <algorithm>

namespace vx {

namespace {

// Reads a form once into FormImports, a list of its objects that take import fields, and then
// tests records against that list without going back to the form. checkRecord builds each object's
// text with importObjectText, lays fitted ones out with fittedLayout, and reports findings that
// point at objects by their index in the list. The measures are kept in FormImports, so
// formImports has to run on the window's thread while the checks can run on another. Texts shown
// in findings go through this function, which puts them on one line of at most 40 characters.
QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String(" / "));
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    return u'"' + shown + u'"';
}

bool sameReference(const FieldReference &a, const FieldReference &b)
{
    // Number and name must both agree, so [3] and [Name] stay two references even where the header
    // gives field 3 that name.
    return a.number == b.number && a.name == b.name;
}

} // namespace

QString referenceText(const FieldReference &r)
{
    return QStringLiteral("[%1]").arg(r.number > 0 ? QString::number(r.number) : r.name);
}

// The added objects go behind the present ones, so indexes already held in findings stay valid.
// The pictures' folders and the measures remain those of imports.
void appendImports(FormImports &imports, const FormImports &more)
{
    imports.objects += more.objects;
    imports.numberings += more.numberings;
    for (const FieldReference &r : more.used)
        if (std::none_of(imports.used.cbegin(), imports.used.cend(),
                         [&r](const FieldReference &u) { return sameReference(u, r); }))
            imports.used.append(r);
}

FormImports formImports(const FormDocument &document)
{
    FormImports imports;
    imports.pictures = pictureFolders({}, document.fileName());
    imports.measure = TextMeasure::ofScreen(); // read here, on the window's thread
    // Fills in the references from the text handed over, notes the ones not met before, and only
    // then moves the object into the list. Its place there is the index that findings use.
    auto use = [&imports](ImportObject object, const QString &text) {
        object.references = fieldReferences(text);
        for (const FieldReference &r : std::as_const(object.references))
            if (std::none_of(imports.used.cbegin(), imports.used.cend(),
                             [&r](const FieldReference &u) { return sameReference(u, r); }))
                imports.used.append(r);
        imports.objects.append(std::move(object));
    };
    document.Textbox().forEach(document.TextCount(), [&](qint16 i, const TextLabel &o) {
        const CaptionForm form = textCaptionForm(o.Caption);
        const std::optional<SymbolTag> code = readSymbolTag(o.Tag);
        if (form.kind == CaptionKind::Numbering && !drawnSetForTag(o.Tag))
            imports.numberings.append({{ObjectSet::Textbox, i},
                                       code ? QString(code->kind->name) : QStringLiteral("text"),
                                       form.rest});
        if (form.kind != CaptionKind::Import)
            return;
        // The kind decides which test checkRecord applies. A text without a symbol tag is plain
        // Text; a symbol whose data rule is neither Code 39 nor PostNET becomes OtherCode, which
        // is validated with its own options and box.
        const ImportObject::Kind kind = !code ? ImportObject::Text
            : code->kind->dataRule == DataRule::Code39Characters ? ImportObject::BarCode
            : code->kind->dataRule == DataRule::PostNetDigits    ? ImportObject::PostNet
                                                                 : ImportObject::OtherCode;
        // The values follow the order of ImportObject's fields. The room stays 0, since an
        // unrotated text is measured from its left edge to the label's width, and the empty
        // references are filled in by use.
        use({kind, {ObjectSet::Textbox, i}, o.Caption,
             objectFont(o.FontName, o.FontSize, o.FontBold, o.FontItalic, o.FontUnderline), o.Left,
             0, {}, code, QSizeF(o.Width, o.Height), readTextFit(o.Tag).value_or(TextFit{})},
            form.rest);
    });
    const SheetFormat &format = document.CurrentFormat();
    document.Rotextbox().forEach(document.RotatedCount(), [&](qint16 i, const RotatedTextObject &o) {
        const CaptionForm form = rotatedCaptionForm(o.Control.Caption);
        if (form.kind == CaptionKind::Numbering)
            imports.numberings.append(
                {{ObjectSet::Rotextbox, i}, QStringLiteral("rotated text"), form.rest});
        if (form.kind != CaptionKind::Import)
            return;
        // The text runs across the label at 0 and 180 degrees, down it at 90 and 270.
        const bool across = o.Control.Angle % 180 == 0;
        // On a label 4000 wide, a text at 0 degrees with Left 1000 has a room of 3000; at 90
        // degrees its Top is taken from the label's height instead.
        const float room = across ? format.LabelWidth - o.Left : format.LabelHeight - o.Top;
        use({ImportObject::Rotated, {ObjectSet::Rotextbox, i}, o.Control.Caption, o.Control.font(),
             o.Left, room, {}, {}, QSizeF(o.Width, o.Height),
             readTextFit(o.Tag).value_or(TextFit{}), o.Control.Angle},
            form.rest);
    });
    document.Graphicsbox().forEach(document.ImageCount(), [&](qint16 i, const ImageObject &o) {
        // A picture's file name serves as its caption, and is also the text its references are
        // read from.
        if (isImportReference(o.Control.fileName()))
            use({ImportObject::Image, {ObjectSet::Graphicsbox, i}, o.Control.fileName(), {}, o.Left,
                 0, {}, {}, {}, {}, 0},
                o.Control.fileName());
    });
    return imports;
}

// Checks leave count at 0. Both branches drop empty lines as the object's fit says, so the text
// tested has the same lines as the one shown.
QString importObjectText(const ImportObject &o, const ImportRecord &record,
                         const QStringList &names, qint64 count)
{
    return o.kind == ImportObject::Rotated
               ? rotatedTextPrintText(o.caption, record.fields, count, {}, names, nullptr, o.fit.drop)
               : textObjectPrintText(o.caption, record.fields, count, {}, names, nullptr, o.fit.drop);
}

TextLayout fittedLayout(const FormImports &imports, const ImportObject &o, const QString &text)
{
    if (o.kind != ImportObject::Rotated)
        return layoutText(text, o.font, o.box, o.fit, imports.fitMeasure);
    // fitRotatedText wants a whole rotated object, while ImportObject keeps just a font, a box and
    // an angle; the fields are copied back into a temporary one.
    RotatedTextObject rotated;
    rotated.Control.FontName = o.font.family();
    rotated.Control.FontSize = float(o.font.pointSizeF());
    rotated.Control.FontBold = o.font.bold();
    rotated.Control.FontItalic = o.font.italic();
    rotated.Control.FontUnderline = o.font.underline();
    rotated.Control.Angle = o.angle;
    rotated.Width = float(o.box.width());
    rotated.Height = float(o.box.height());
    const RotatedFit fitted = fitRotatedText(rotated, text, o.fit, imports.fitMeasure);
    TextLayout layout;
    layout.lines = {fitted.caption};
    layout.pointSize = fitted.pointSize;
    // Both sizes are compared as float, the type FontSize was given in, so that rounding from
    // double does not pass for shrinking.
    layout.shrunk = fitted.pointSize < float(o.font.pointSizeF());
    layout.cut = fitted.cut;
    return layout;
}

// Tests the references first and then each object by its kind. One record can give several
// findings, and one object can appear in more than one of them; an empty list means that none of
// the tests found anything.
QList<RecordFinding> checkRecord(const FormImports &imports, const ImportRecord &record,
                                 const QStringList &names, float labelWidth)
{
    // Built at the first call and shared by later ones, as this function runs once for every
    // record of a file.
    static const Code39Table code39(100);
    QList<RecordFinding> found;
    for (const FieldReference &r : imports.used) {
        const std::optional<int> n =
            r.number > 0 ? std::optional<int>(r.number) : namedField(r.name, names);
        // With 3 fields in the record, [4] is reported and [3] is not. A name that the header does
        // not have gives no number and is passed over here.
        if (!n || *n <= record.fieldCount)
            continue;
        RecordFinding f{QStringLiteral("Records without the field %1").arg(referenceText(r)), {}, {}};
        // Gathers the objects that use the reference, so that a missing field makes one finding
        // however many objects take it.
        for (int i = 0; i < imports.objects.size(); ++i)
            if (std::any_of(imports.objects[i].references.cbegin(),
                            imports.objects[i].references.cend(),
                            [&r](const FieldReference &u) { return sameReference(u, r); }))
                f.objects.append(i);
        found.append(f);
    }
    for (int i = 0; i < imports.objects.size(); ++i) {
        const ImportObject &o = imports.objects[i];
        // The title stays the same from record to record, so that records can be listed together
        // under it; what differs goes into the detail.
        const auto add = [&](const QString &title, const QString &detail) {
            found.append({title, detail, {i}});
        };
        if (o.kind == ImportObject::Image) {
            const QString name = pictureName(o.caption, record.fields, names);
            const QString path = picturePath(name, imports.pictures);
            // canRead fails for a file that does not exist as well as for one in no known picture
            // format, so one title covers both. An empty path gives no finding.
            if (!path.isEmpty() && !QImageReader(path).canRead())
                add(QStringLiteral("Pictures that cannot be found or read (their box prints "
                                   "empty)"),
                    quoted(name));
            continue;
        }
        // Symbols are left out even if their tag gives a fit, since their data is tested by the
        // rules of their code.
        const bool fitted = o.fit.fit && (o.kind == ImportObject::Text || o.kind == ImportObject::Rotated);
        if (fitted) {
            const QString text = importObjectText(o, record, names);
            if (fittedLayout(imports, o, text).cut)
                add(QStringLiteral("Texts cut to fit their box (even at their smallest size)"),
                    quoted(text.trimmed()));
            // A fitted text is set smaller until it fits, so its width at the full size says
            // nothing and the tests below are skipped.
            continue;
        }
        if (o.kind == ImportObject::Rotated) {
            const QString text = importObjectText(o, record, names);
            if (imports.measure.widerThan(text, o.font, o.room))
                add(QStringLiteral("Texts wider than their label"), quoted(text.trimmed()));
            continue;
        }
        const QString text = importObjectText(o, record, names);
        if (o.kind == ImportObject::OtherCode) {
            // An empty reason means that the data can be encoded in this box.
            const QString reason = validateSymbol(*o.code, text, o.box);
            if (!reason.isEmpty())
                add(QStringLiteral("%1 data the code cannot encode (its box prints empty)")
                        .arg(o.code->kind->name),
                    quoted(text) + QStringLiteral(": ") + reason);
        } else if (o.kind == ImportObject::BarCode) {
            QString bad;
            // The bound is tested first because the character's code is the index into the
            // patterns. Each bad character is noted once: "a#b#" gives "#".
            for (QChar c : text.toUpper())
                if ((c.unicode() >= 100 || code39.patterns[c.unicode()].isEmpty()) &&
                    !bad.contains(c))
                    bad += c;
            if (!bad.isEmpty())
                add(QStringLiteral("Bar code texts with characters Code 39 cannot encode"),
                    quoted(text) + QStringLiteral(", cannot encode ") + quoted(bad));
            // Separate from the test above, which looks at capitals: a text can have both
            // findings.
            if (text != text.toUpper())
                add(QStringLiteral("Bar code texts in small letters, encoded in capitals"),
                    quoted(text));
        } else if (o.kind == ImportObject::PostNet) {
            // Other characters are ignored, so "12345-6789" counts as 9 digits and passes.
            const auto digits = std::count_if(text.cbegin(), text.cend(),
                                              [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (digits != 5 && digits != 9 && digits != 11)
                add(QStringLiteral("PostNET texts without 5, 9 or 11 digits (no bars print)"),
                    quoted(text));
        } else if (imports.measure.widerThan(text, o.font, labelWidth - o.left)) {
            // Reached by plain, unfitted texts alone. A text at 500 on a label 4000 wide may be
            // 3500 wide.
            add(QStringLiteral("Texts wider than their label"), quoted(text));
        }
    }
    return found;
}

} // namespace vx
