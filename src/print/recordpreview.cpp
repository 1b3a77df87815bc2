// The form as it prints one record.
#include "print/recordpreview.h"

#include "merge/numbering.h"
#include "objects/formdocument.h"

namespace vx {

// Builds what one label shows for a record: the text of each object that numbers or imports, the
// size a fitted text is set in, and the problems of each object. Texts come from the form itself,
// while the record's problems come from checkRecord by way of imports. The three maps share the
// object's reference as their key, so imports has to be read from this same document, or problems
// would land on the wrong objects.
RecordView viewRecord(const FormDocument &document, const FormImports &imports,
                      const ImportRecord &record, const QStringList &names, qint64 labelNumber)
{
    RecordView view;
    // The job counts labels from 0 for its serial numbers.
    const qint64 count = std::max<qint64>(0, labelNumber - 1);
    // A number that ran out of its digits repeats an earlier label's.
    const auto checkWrap = [&](const ObjectRef &ref, const CaptionForm &form) {
        // Import captions have no count that could wrap. A start that gives no serial number is
        // passed over as well.
        if (form.kind != CaptionKind::Numbering)
            return;
        const std::optional<SerialNumber> serial = serialNumber(form.rest, count);
        if (serial && serial->wrapped)
            view.problems[ref].append(QStringLiteral("Its number repeats an earlier label's: ")
                                      + wrappingDescription(form.rest));
    };
    document.Textbox().forEach(document.TextCount(), [&](qint16 i, const TextLabel &o) {
        const CaptionForm form = textCaptionForm(o.Caption);
        // Plain captions print the same for every record, so they get no entry in the view.
        if (drawnSetForTag(o.Tag) || form.kind == CaptionKind::Plain)
            return;
        const TextFit fit = readTextFit(o.Tag).value_or(TextFit{});
        const QString text =
            textObjectPrintText(o.Caption, record.fields, count, {}, names, nullptr, fit.drop);
        view.texts.insert({ObjectSet::Textbox, i}, text);
        // A symbol fills its box by its own rules, so a fitted size is kept for real texts alone.
        if (fit.fit && !readSymbolTag(o.Tag))
            view.fittedSizes.insert(
                {ObjectSet::Textbox, i},
                layoutText(text, objectFont(o.FontName, o.FontSize, o.FontBold, o.FontItalic,
                                            o.FontUnderline),
                           QSizeF(o.Width, o.Height), fit, imports.fitMeasure)
                    .pointSize);
        checkWrap({ObjectSet::Textbox, i}, form);
    });
    document.Rotextbox().forEach(document.RotatedCount(), [&](qint16 i, const RotatedTextObject &o) {
        const CaptionForm form = rotatedCaptionForm(o.Control.Caption);
        if (form.kind == CaptionKind::Plain)
            return;
        const TextFit fit = readTextFit(o.Tag).value_or(TextFit{});
        const QString text = rotatedTextPrintText(o.Control.Caption, record.fields, count, {},
                                                  names, nullptr, fit.drop);
        view.texts.insert({ObjectSet::Rotextbox, i}, text);
        // The object itself is passed on, so its own font, box and angle decide the size.
        if (fit.fit)
            view.fittedSizes.insert({ObjectSet::Rotextbox, i},
                                    fitRotatedText(o, text, fit, imports.fitMeasure).pointSize);
        checkWrap({ObjectSet::Rotextbox, i}, form);
    });
    const float width = document.CurrentFormat().LabelWidth;
    for (const RecordFinding &f : checkRecord(imports, record, names, width)) {
        // A missing field has no detail, and its title stands alone.
        const QString reason = f.detail.isEmpty() ? f.title : f.title + QStringLiteral(": ") + f.detail;
        // A finding can concern several objects: a missing [4] used by objects 0 and 2 is noted
        // under both, after any wrapped number found above.
        for (int i : f.objects)
            view.problems[imports.objects[i].ref].append(reason);
    }
    return view;
}

} // namespace vx
