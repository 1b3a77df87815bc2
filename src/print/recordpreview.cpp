// The form as it prints one record.
#include "print/recordpreview.h"

#include "objects/formdocument.h"

namespace vx {

RecordView viewRecord(const FormDocument &document, const FormImports &imports,
                      const ImportRecord &record, const QStringList &names, qint64 labelNumber)
{
    RecordView view;
    // The job counts labels from 0 for its serial numbers.
    const qint64 count = std::max<qint64>(0, labelNumber - 1);
    document.Textbox().forEach(document.TextCount(), [&](qint16 i, const TextLabel &o) {
        if (drawnSetForTag(o.Tag) || textCaptionForm(o.Caption).kind == CaptionKind::Plain)
            return;
        view.texts.insert({ObjectSet::Textbox, i},
                          textObjectPrintText(o.Caption, record.fields, count, {}, names));
    });
    document.Rotextbox().forEach(document.RotatedCount(), [&](qint16 i, const RotatedTextObject &o) {
        if (rotatedCaptionForm(o.Control.Caption).kind == CaptionKind::Plain)
            return;
        view.texts.insert({ObjectSet::Rotextbox, i},
                          rotatedTextPrintText(o.Control.Caption, record.fields, count, {}, names));
    });
    const float width = document.CurrentFormat().LabelWidth;
    for (const RecordFinding &f : checkRecord(imports, record, names, width)) {
        const QString reason = f.detail.isEmpty() ? f.title : f.title + QStringLiteral(": ") + f.detail;
        for (int i : f.objects)
            view.problems[imports.objects[i].ref].append(reason);
    }
    return view;
}

} // namespace vx
