// The layout being edited: the sheet format in use, the objects on the card in their five
// indexed sets with the index counters and stacking order, and the changed flag, with one
// typed notification for the views that show it.
#pragma once

#include "common/errors.h"
#include "format/sheetformat.h"
#include "objects/indexedset.h"
#include "objects/objectkinds.h"
#include "objects/objectrecords.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QSet>
#include <array>
#include <QSizeF>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace vx {

struct DocumentChange
{
    enum class Kind {
        Format,        // CurrentFormat replaced
        Dirty,         // the changed flag
        ObjectAdded,   // object: a new element, hidden until its record says Visible
        ObjectRemoved, // object: destroyed, its index is a hole now
        ObjectChanged, // object: its record was replaced
        Order,         // object: its place in the stacking order changed
        Cleared,       // every object removed and the counters set to 0
    };
    Kind kind = Kind::Format;
    ObjectRef object{};
};

// Any one element's record.
using AnyRecord = std::variant<TextLabel, RotatedTextObject, ImageObject, LineObject, ShapeObject>;

// What one edit did to the form: each element it touched as it was before and after (no
// record for a hole), and the sheet format and counters when they changed. Applying it
// backwards puts every element back at its index and its place in the stacking order.
struct FormDelta
{
    struct Element
    {
        ObjectRef ref{};
        std::optional<AnyRecord> before;
        std::optional<AnyRecord> after;
        quint64 zBefore = 0;
        quint64 zAfter = 0;
    };
    std::vector<Element> elements;
    std::optional<SheetFormat> formatBefore;
    std::optional<SheetFormat> formatAfter;
    std::array<qint16, 3> countersBefore{};
    std::array<qint16, 3> countersAfter{};
    quint64 frontBefore = 0;
    quint64 frontAfter = 0;

    bool isEmpty() const
    {
        // An index used up and left a hole is no change anyone sees.
        return elements.empty() && !formatAfter;
    }
    // Whether an object was added, removed, changed or restacked (the form file keeps
    // the stacking order); a new format is no change to the objects.
    bool changesObjects() const
    {
        for (const Element &e : elements)
            if (e.before != e.after || e.zBefore != e.zAfter)
                return true;
        return false;
    }
    // This edit followed by next, as one.
    void append(const FormDelta &next);
    // A rough count of the bytes it keeps, for bounding a history.
    qsizetype approximateBytes() const;
};

class FormDocument : public QObject
{
    Q_OBJECT
public:
    explicit FormDocument(QObject *parent = nullptr);

    const SheetFormat &CurrentFormat() const { return m_format; }
    // Replaces the sheet format and tells the views.
    void setCurrentFormat(const SheetFormat &format);
    qint16 CropMarks() const { return m_format.CropMarks; }

    qint16 Dirty() const { return m_dirty; }
    void setDirty(qint16 dirty);

    const IndexedSet<TextLabel> &Textbox() const { return m_textbox; }
    const IndexedSet<RotatedTextObject> &Rotextbox() const { return m_rotextbox; }
    const IndexedSet<ImageObject> &Graphicsbox() const { return m_graphicsbox; }
    const IndexedSet<LineObject> &Linebox() const { return m_linebox; }
    const IndexedSet<ShapeObject> &Shapebox() const { return m_shapebox; }

    // Highest index handed out: TextCount for Textbox, Linebox and Shapebox together,
    // ImageCount for Graphicsbox, RotatedCount for Rotextbox. 0 on an empty form.
    qint16 TextCount() const { return m_textCount; }
    qint16 ImageCount() const { return m_imageCount; }
    qint16 RotatedCount() const { return m_rotatedCount; }
    // The counter that serves the set.
    qint16 counter(ObjectSet set) const;
    // Sets the counter that serves the set (reading a file puts it at the last index read).
    void setCounter(ObjectSet set, qint16 value);

    // Raises the set's counter by one and returns the new index; the element is not created.
    // A counter at 32767 cannot hand out another index and stays where it is.
    Result<qint16> allocateIndex(ObjectSet set);

    // Creates the element at the index as a copy of its set's template, in front of all
    // others. False when the index is outside 1 to 32767 or already holds an element.
    bool createElement(ObjectRef object);
    // Destroys the element; its index stays a hole. False for a hole.
    bool destroyElement(ObjectRef object);
    bool contains(ObjectRef object) const;
    // The picture files the images read; an import reference names none.
    QStringList pictureFiles() const;

    // Replace an element's record. False for a hole. An auto-sizing label takes the size of
    // its caption here, as the label on the surface does.
    bool setText(qint16 index, const TextLabel &record);
    bool setRotatedText(qint16 index, const RotatedTextObject &record);
    bool setImage(qint16 index, const ImageObject &record);
    bool setLine(qint16 index, const LineObject &record);
    bool setShape(qint16 index, const ShapeObject &record);

    // The kind of the object an element belongs to: by its set and, in Textbox, its tag
    // (a shape by its tag, else its Shape value). Nothing for a hole or an unknown tag.
    std::optional<ObjectKind> kindOf(ObjectRef object) const;
    // From a proxy (Textbox element) to the drawn element with its index; nothing when the
    // tag names no drawn part or there is none.
    std::optional<ObjectRef> drawnElement(qint16 proxyIndex) const;

    // Brings the element in front of all others, or sends it behind them.
    void bringToFront(ObjectRef object);
    void sendToBack(ObjectRef object);
    // Place in the stacking order; higher lies in front. 0 for a hole.
    quint64 stackingOrder(ObjectRef object) const;
    // Every element from back to front.
    QList<ObjectRef> StackingOrder() const;

    // Empties the form: destroys every element and sets the three counters to 0. The
    // format, the grid and Dirty stay; the editor hides its handles and panels on Cleared.
    void clear();

    // The form file the form was last read from or saved to; empty for a new form.
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    // Recording: from beginRecording on, the first change to each element, to the format
    // and to the counters keeps what was there before; endRecording returns what changed
    // (elements changed and changed back are left out). Recordings do not nest.
    void beginRecording();
    bool isRecording() const { return m_recording.has_value(); }
    FormDelta endRecording();
    // Stops recording and forgets it; the changes stay.
    void abortRecording() { m_recording.reset(); }
    // Puts the form in the state before (forward false) or after (forward true) the delta,
    // telling the views as for any other change.
    void applyDelta(const FormDelta &delta, bool forward);
    // Called before a change that no recording is open for, so the history can open one.
    void setUnrecordedChangeHook(std::function<void()> hook) { m_unrecordedHook = std::move(hook); }

    // Calls visit with the set itself (an IndexedSet of that set's record type) and returns
    // what it returns: the one place that goes from a set's name to its elements.
    template <typename F> decltype(auto) visitSet(ObjectSet set, F &&visit) const
    {
        return visitIn(*this, set, visit);
    }

    // How captions are measured for auto-sizing labels; the screen's measure unless a
    // caller sets another (the same for every label of the document).
    using CaptionMeasure = QSizeF (*)(const QString &caption, const QFont &font);
    void setCaptionMeasure(CaptionMeasure measure) { m_measure = measure; }
    CaptionMeasure captionMeasure() const { return m_measure; }

signals:
    void changed(const vx::DocumentChange &change);
    void fileNameChanged(const QString &fileName);

private:
    template <typename Self, typename F>
    static decltype(auto) visitIn(Self &self, ObjectSet set, F &visit)
    {
        switch (set) {
        case ObjectSet::Rotextbox:
            return visit(self.m_rotextbox);
        case ObjectSet::Graphicsbox:
            return visit(self.m_graphicsbox);
        case ObjectSet::Linebox:
            return visit(self.m_linebox);
        case ObjectSet::Shapebox:
            return visit(self.m_shapebox);
        case ObjectSet::Textbox:
            break;
        }
        return visit(self.m_textbox);
    }
    template <typename F> decltype(auto) visitMutable(ObjectSet set, F &&visit)
    {
        return visitIn(*this, set, visit);
    }

    void emitObject(DocumentChange::Kind kind, ObjectRef object);
    // Before any change: lets the history open a recording, then keeps the element's state.
    void aboutToChange(std::optional<ObjectRef> element = std::nullopt, bool format = false);
    std::optional<AnyRecord> recordAt(ObjectRef ref) const;
    void putState(ObjectRef ref, const std::optional<AnyRecord> &record, quint64 z);
    std::array<qint16, 3> counters() const { return {m_textCount, m_imageCount, m_rotatedCount}; }

    struct Recording
    {
        std::vector<FormDelta::Element> touched; // in the order first touched
        QSet<quint64> seen;                       // set and index of each touched element
        SheetFormat format;
        bool formatTouched = false;
        std::array<qint16, 3> counters{};
        quint64 front = 0;
    };
    template <typename Record>
    bool replace(IndexedSet<Record> &set, ObjectSet which, qint16 index, const Record &record);

    SheetFormat m_format;
    qint16 m_dirty = 0;
    IndexedSet<TextLabel> m_textbox;
    IndexedSet<RotatedTextObject> m_rotextbox;
    IndexedSet<ImageObject> m_graphicsbox;
    IndexedSet<LineObject> m_linebox;
    IndexedSet<ShapeObject> m_shapebox;
    qint16 m_textCount = 0;
    qint16 m_imageCount = 0;
    qint16 m_rotatedCount = 0;
    // The stacking value last handed out in front; it starts high, so that sending to the
    // back always finds a lower one.
    quint64 m_front = quint64(1) << 40;
    CaptionMeasure m_measure;
    QString m_fileName;
    std::optional<Recording> m_recording;
    std::function<void()> m_unrecordedHook;
    bool m_applying = false;
};

} // namespace vx
