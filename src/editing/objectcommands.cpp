// Undo, redo, cut, copy, paste and duplicate on the layout.
#include "editing/objectcommands.h"

#include "common/prompts.h"
#include "formfile/objectclipboard.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace vx {

ObjectCommands::ObjectCommands(const EditorContext &context, ObjectLayer *layer, QObject *parent)
    : QObject(parent), m_context(context), m_layer(layer)
{
}

// Refs that the document no longer holds are skipped, so the commands work only on existing
// objects.
QList<ObjectRef> ObjectCommands::selected() const
{
    QList<ObjectRef> refs;
    for (const ObjectRef &ref : m_context.selection->selected())
        if (m_context.document->contains(ref))
            refs.append(ref);
    return refs;
}

bool ObjectCommands::canCopy() const
{
    const auto &cur = m_context.selection->CurrentObject();
    return cur && m_context.document->contains(*cur);
}

// Only the kind of data is checked here. Any text enables Paste, and paste() reports text that
// yields no objects.
bool ObjectCommands::canPaste() const
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && (data->hasFormat(ObjectsMimeType) || data->hasText());
}

QImage ObjectCommands::picture(ObjectRef ref) const
{
    return m_layer->picture(ref);
}

void ObjectCommands::copy()
{
    if (!canCopy())
        return;
    const ObjectRef ref = *m_context.selection->CurrentObject();
    // The section is built before the clipboard is touched, so an empty result leaves the old
    // contents in place.
    const QByteArray text = objectSectionText(*m_context.document, selected());
    if (text.isEmpty())
        return;
    auto *data = new QMimeData;
    // The same section goes out under its own type and as plain text, which lets paste() read it
    // back either way. The image shows the current object alone, even when several are copied.
    data->setData(ObjectsMimeType, text);
    data->setText(QString::fromLatin1(text));
    const QImage image = picture(ref);
    if (!image.isNull())
        data->setImageData(image);
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(data);
}

void ObjectCommands::cut()
{
    if (!canCopy())
        return;
    // Copying comes first, while the objects still exist.
    copy();
    FormDocument &document = *m_context.document;
    // The list is taken before the removal, because selected() leaves out objects that are gone.
    const QList<ObjectRef> refs = selected();
    {
        // One step covers all removals, so a single undo restores the whole group. The block
        // closes it before the selection is cleared.
        EditStep step(m_context.history, stepName(QStringLiteral("Cut"), document, refs));
        for (const ObjectRef &ref : refs)
            removeObject(document, ref);
    }
    m_context.selection->clear();
    m_context.panels->hideAll();
    emit selectionDropped();
}

void ObjectCommands::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    // The objects' own format wins; plain text is read only when that is missing or empty.
    QByteArray text = data->data(ObjectsMimeType);
    if (text.isEmpty() && data->hasText()) {
        const QString plain = data->text();
        // Form files are 8-bit text; anything else is no form's section.
        text = plain.size() > MaxObjectText ? QByteArray("?") : plain.toLatin1();
    }
    FormDocument &document = *m_context.document;
    // Declared outside the block because the result is needed after the step has closed; the Error
    // is only a starting value.
    Result<QList<ObjectRef>> added = Error{};
    {
        EditStep step(m_context.history, QStringLiteral("Paste"));
        added = pasteObjects(document, text);
        // The name depends on the objects added, which are known only now, so the step begins as
        // plain "Paste" and is renamed while still open.
        if (added)
            m_context.history->rename(stepName(QStringLiteral("Paste"), document, *added));
    }
    if (!added) {
        m_context.prompts->message(added.error().message, {}, Prompts::Buttons::Ok,
                                   Prompts::Icon::Warning);
        return;
    }
    selectAdded(*added);
}

void ObjectCommands::duplicate()
{
    if (!canCopy())
        return;
    FormDocument &document = *m_context.document;
    const QList<ObjectRef> refs = selected();
    // As in paste(), the result outlives the step, and a failure is reported after the step has
    // closed. The clipboard is not involved.
    Result<QList<ObjectRef>> added = Error{};
    {
        EditStep step(m_context.history, stepName(QStringLiteral("Duplicate"), document, refs));
        added = duplicateObjects(document, refs);
    }
    if (!added) {
        m_context.prompts->message(added.error().message);
        return;
    }
    selectAdded(*added);
}

void ObjectCommands::selectAdded(const QList<ObjectRef> &refs)
{
    FormDocument &document = *m_context.document;
    Selection *selection = m_context.selection;
    // The list must not be empty. Its last object becomes the current one, and its panel is shown.
    const ObjectRef ref = refs.last();
    selection->setSelected(refs, ref);
    // For a Rotextbox object the ratio keeps its earlier value.
    if (ref.set != ObjectSet::Rotextbox)
        selection->AspectRatio = aspectOf(document, ref);
    m_context.panels->ShowObjectPanel(ref);
    selection->follow();
}

// The selection is not adjusted here; selected() and canCopy() pass over refs that the document no
// longer contains.
void ObjectCommands::undo()
{
    m_context.history->undo();
}

void ObjectCommands::redo()
{
    m_context.history->redo();
}

} // namespace vx
