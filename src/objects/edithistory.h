// The form's history of edits: every change is one named step that undo and redo replay,
// so a mistake can be taken back; typing into one field of one object is one step.
#pragma once

#include "objects/formdocument.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QUndoStack;

namespace vx {

// Called at every change to the form that no gesture announced as a named step; the change
// still becomes a step of its own ("Change Text"). None for users: the tests fail on it, so
// that each change a command makes is named.
using UnnamedChangeHandler = void (*)();
void setUnnamedChangeHandler(UnnamedChangeHandler handler);

class EditHistory : public QObject
{
    Q_OBJECT
public:
    // At least this many steps are kept, fewer only when they hold more than MaxBytes.
    static constexpr int MaxSteps = 1000;
    static constexpr qsizetype MaxBytes = qsizetype(64) << 20;

    explicit EditHistory(FormDocument *document, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack *stack() const { return m_stack; }
    FormDocument *document() const { return m_document; }

    // Opens a step; a step opened inside another joins it. Steps with the same merge key
    // that follow each other without another gesture between become one (typing).
    void open(const QString &name, const QString &mergeKey = {});
    // Closes the step opened last; the outermost one goes on the history when it changed
    // anything.
    void close();
    // The step now open takes this name (when it is known only after the change).
    void rename(const QString &name);
    // The next step starts anew even when its merge key is the same as the last one's.
    void breakMerging() { ++m_generation; }

    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    // The form was replaced (opened or new): no history, and the form is as saved.
    void reset();
    // The form was saved as it is now: undoing back to here leaves nothing to save.
    void markSaved();
    int count() const;
    // Rough bytes the history keeps.
    qsizetype bytes() const { return m_bytes; }

signals:
    // Undo or redo put the form back in another state.
    void replayed();
    // What undo and redo would do changed.
    void changed();

private:
    friend class FormStep;
    void push(FormDelta delta, const QString &name, const QString &mergeKey);
    void afterReplay();
    QString implicitName(const FormDelta &delta) const;
    void trim();
    void openImplicit();

    // The form may go first when its window closes.
    QPointer<FormDocument> m_document;
    QUndoStack *m_stack;
    int m_depth = 0;
    QString m_name;
    QString m_mergeKey;
    quint64 m_generation = 0;
    quint64 m_implicit = 0; // the implicit step now open, 0 for none
    quint64 m_implicitCount = 0;
    qsizetype m_bytes = 0;
    bool m_rebuilding = false; // trimming: the stack's clean state is not the form's
};

// One step as a scope: opened by the constructor, closed by the destructor. A null history
// records nothing.
class EditStep
{
public:
    EditStep(EditHistory *history, const QString &name, const QString &mergeKey = {})
        : m_history(history)
    {
        if (m_history)
            m_history->open(name, mergeKey);
    }
    ~EditStep()
    {
        if (m_history)
            m_history->close();
    }
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

private:
    EditHistory *m_history;
};

// The name a step takes from its verb and the kind of object it acts on ("Move Text").
QString stepName(const QString &verb, const FormDocument &document, ObjectRef ref);
// The same for several objects: as for one object alone, else "Move 3 Objects".
QString stepName(const QString &verb, const FormDocument &document, const QList<ObjectRef> &refs);

} // namespace vx
