// The form's history of edits.
#include "objects/edithistory.h"

#include "barcodes/symbology.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"

#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <atomic>

namespace vx {

namespace {
std::atomic<UnnamedChangeHandler> unnamedChangeHandler{nullptr};
} // namespace

void setUnnamedChangeHandler(UnnamedChangeHandler handler)
{
    unnamedChangeHandler = handler;
}

// One step on the stack: the delta it made, replayed backwards by undo and forwards by redo.
// The first redo is the gesture itself, done already.
class FormStep : public QUndoCommand
{
public:
    FormStep(EditHistory *history, FormDelta delta, const QString &name, const QString &mergeKey,
             quint64 generation)
        : QUndoCommand(name), m_history(history), m_delta(std::move(delta)), m_mergeKey(mergeKey),
          m_generation(generation)
    {
    }
    int id() const override { return m_mergeKey.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const FormStep *>(other);
        if (next->m_mergeKey != m_mergeKey || next->m_generation != m_generation)
            return false;
        m_history->m_bytes -= m_delta.approximateBytes();
        m_delta.append(next->m_delta);
        m_history->m_bytes += m_delta.approximateBytes();
        return true;
    }
    // The history tells the views once the stack has moved (afterReplay).
    void undo() override { m_history->m_document->applyDelta(m_delta, false); }
    void redo() override
    {
        if (m_done) {
            m_done = false;
            return;
        }
        m_history->m_document->applyDelta(m_delta, true);
    }
    const FormDelta &delta() const { return m_delta; }
    // Pushing it again after a trim must not replay it.
    void markDone() { m_done = true; }

private:
    EditHistory *m_history;
    FormDelta m_delta;
    QString m_mergeKey;
    quint64 m_generation;
    bool m_done = true;
};

EditHistory::EditHistory(FormDocument *document, QObject *parent)
    : QObject(parent), m_document(document), m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(MaxSteps);
    connect(m_stack, &QUndoStack::indexChanged, this, &EditHistory::changed);
    connect(m_stack, &QUndoStack::cleanChanged, this, &EditHistory::changed);
    // The form holds unsaved work exactly when the history is away from where it was saved.
    connect(m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (!m_rebuilding)
            m_document->setDirty(clean ? 0 : 1);
    });
    // A change no gesture announced still becomes a step of its own, closed once the
    // events of the moment are done.
    m_document->setUnrecordedChangeHook([this] { openImplicit(); });
    // A form declared saved from outside the history (a test's or a tool's setDirty(0)) is
    // saved here: undoing back to here leaves nothing to save.
    connect(m_document, &FormDocument::changed, this, [this](const DocumentChange &change) {
        if (change.kind == DocumentChange::Kind::Dirty && m_document->Dirty() == 0)
            m_stack->setClean();
    });
}

EditHistory::~EditHistory()
{
    if (m_document)
        m_document->setUnrecordedChangeHook({});
}

void EditHistory::openImplicit()
{
    if (m_depth > 0)
        return;
    const quint64 id = ++m_implicitCount;
    m_implicit = id;
    if (const UnnamedChangeHandler handler = unnamedChangeHandler)
        handler();
    open(QStringLiteral("Change"));
    QTimer::singleShot(0, this, [this, id] {
        if (m_implicit == id)
            close();
    });
}

void EditHistory::open(const QString &name, const QString &mergeKey)
{
    if (m_implicit && m_depth == 1) {
        // The implicit step gives way: what it caught becomes part of this named one.
        m_implicit = 0;
        m_name = name;
        m_mergeKey = mergeKey;
        return;
    }
    if (m_depth++ > 0)
        return;
    m_name = name;
    m_mergeKey = mergeKey;
    m_document->beginRecording();
}

void EditHistory::close()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    const bool implicit = m_implicit != 0;
    m_implicit = 0;
    FormDelta delta = m_document->endRecording();
    if (delta.isEmpty())
        return;
    const QString name = implicit ? implicitName(delta) : m_name;
    push(std::move(delta), name, m_mergeKey);
}

QString EditHistory::implicitName(const FormDelta &delta) const
{
    const QString change = QStringLiteral("Change");
    if (delta.elements.empty())
        return delta.formatAfter ? QStringLiteral("Change Format") : change;
    // One object (a proxy with its drawn part counts once) is named by its kind.
    const ObjectRef first = delta.elements.front().ref;
    for (const FormDelta::Element &e : delta.elements)
        if (e.ref.index != first.index ||
            (e.ref.set != first.set && e.ref.set != ObjectSet::Linebox &&
             e.ref.set != ObjectSet::Shapebox && first.set != ObjectSet::Textbox))
            return change;
    ObjectRef named = first;
    if (named.set == ObjectSet::Linebox || named.set == ObjectSet::Shapebox)
        named.set = ObjectSet::Textbox;
    return stepName(change, *m_document, named);
}

void EditHistory::push(FormDelta delta, const QString &name, const QString &mergeKey)
{
    m_bytes += delta.approximateBytes();
    m_stack->push(new FormStep(this, std::move(delta), name, mergeKey, m_generation));
    if (m_bytes > MaxBytes)
        trim();
    // The stack drops the oldest steps beyond its limit itself; count what is left.
    qsizetype bytes = 0;
    for (int i = 0; i < m_stack->count(); ++i)
        bytes += static_cast<const FormStep *>(m_stack->command(i))->delta().approximateBytes();
    m_bytes = bytes;
}

void EditHistory::trim()
{
    // The newest steps that fit in half the budget stay; the rest of the history goes.
    const int top = m_stack->index();
    std::vector<std::pair<FormDelta, QString>> kept;
    qsizetype bytes = 0;
    for (int i = top - 1; i >= 0; --i) {
        const auto *step = static_cast<const FormStep *>(m_stack->command(i));
        bytes += step->delta().approximateBytes();
        if (bytes > MaxBytes / 2 && !kept.empty())
            break;
        kept.emplace_back(step->delta(), step->text());
    }
    const int clean = m_stack->cleanIndex();
    const int first = top - int(kept.size());
    // Rebuilding passes through clean states the form is not in.
    m_rebuilding = true;
    m_stack->clear();
    if (clean == first)
        m_stack->setClean();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        auto *step = new FormStep(this, std::move(it->first), it->second, {}, m_generation);
        m_stack->push(step);
        if (m_stack->index() + first == clean)
            m_stack->setClean();
    }
    m_rebuilding = false;
    m_document->setDirty(m_stack->isClean() ? 0 : 1);
}

bool EditHistory::canUndo() const
{
    return m_depth == 0 && m_stack->canUndo();
}

bool EditHistory::canRedo() const
{
    return m_depth == 0 && m_stack->canRedo();
}

QString EditHistory::undoText() const
{
    return m_stack->undoText();
}

QString EditHistory::redoText() const
{
    return m_stack->redoText();
}

void EditHistory::undo()
{
    // A change still open (an implicit one) goes on the history first.
    if (m_implicit)
        close();
    if (m_depth > 0 || !m_stack->canUndo())
        return;
    m_stack->undo();
    afterReplay();
}

void EditHistory::redo()
{
    if (m_implicit)
        close();
    if (m_depth > 0 || !m_stack->canRedo())
        return;
    m_stack->redo();
    afterReplay();
}

void EditHistory::afterReplay()
{
    ++m_generation;
    // The views follow first; then the form is as saved exactly when the stack says so.
    emit replayed();
    if (m_document->isRecording() && m_implicit && m_depth == 1) {
        // Whatever the views did while following is no step of its own.
        m_document->abortRecording();
        m_implicit = 0;
        m_depth = 0;
    }
    m_document->setDirty(m_stack->isClean() ? 0 : 1);
}

void EditHistory::rename(const QString &name)
{
    if (m_depth > 0)
        m_name = name;
}

void EditHistory::reset()
{
    m_document->abortRecording();
    m_depth = 0;
    m_implicit = 0;
    ++m_generation;
    m_stack->clear();
    m_stack->setClean();
    m_bytes = 0;
    m_document->setDirty(0);
    emit changed();
}

void EditHistory::markSaved()
{
    m_stack->setClean();
    m_document->setDirty(0);
}

int EditHistory::count() const
{
    return m_stack->count();
}

QString stepName(const QString &verb, const FormDocument &document, ObjectRef ref)
{
    const auto kind = document.kindOf(ref);
    if (!kind)
        return verb;
    if (*kind == ObjectKind::OtherCode) // named by its kind: "Create QR Code"
        return verb + QLatin1Char(' ') + QString(readSymbolTag(tagOf(document, ref))->kind->name);
    static const char *const names[] = {"Text",  "PostNET Code", "Bar Code",  "Rotated Text",
                                        "Image", "Line",         "Rectangle", "Oval"};
    return verb + QLatin1Char(' ') + QLatin1String(names[int(*kind)]);
}

QString stepName(const QString &verb, const FormDocument &document, const QList<ObjectRef> &refs)
{
    if (refs.size() == 1)
        return stepName(verb, document, refs.first());
    return verb + QStringLiteral(" %1 Objects").arg(refs.size());
}

} // namespace vx
