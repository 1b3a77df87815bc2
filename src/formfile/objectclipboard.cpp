// Objects as text for the clipboard.
#include "formfile/objectclipboard.h"

#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfile/grouplines.h"
#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/lengthbounds.h"
#include "objects/recordedit.h"

#include <QSet>
#include <map>

namespace vx {

namespace {

// Carries objects between forms as the text of form file sections. objectSectionText copies one
// object into an empty form, lets the file writer produce its lines and cuts off the header.
// pasteObjectText puts a header back in front, reads the result into a form of its own and copies
// the objects from there under new indexes. The checks on content, reach and room for indexes come
// before the first change to the target form. duplicateObject runs the two in turn, so a duplicate
// follows the same rules as a paste.
constexpr int HeaderLines = 13;

QByteArray joined(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

// Puts a record at the index of the other form, whatever its set.
template <typename Record> void place(FormDocument &to, ObjectRef ref, const Record &record)
{
    to.createElement(ref);
    // put gets no set, only the index and the record, so the record's type has to match ref.set.
    detail::put(to, ref.index, record);
}

template <typename Record> Record moved(Record record, QPointF offset)
{
    // Records with end points are told apart at compile time. Both ends move by the same amount:
    // with an offset of 120, X1 = 100 and X2 = 400 become 220 and 520.
    if constexpr (requires(Record r) { r.X1; }) {
        record.X1 += float(offset.x());
        record.X2 += float(offset.x());
        record.Y1 += float(offset.y());
        record.Y2 += float(offset.y());
    } else {
        record.Left += float(offset.x());
        record.Top += float(offset.y());
    }
    return record;
}

void copyElement(const FormDocument &from, ObjectRef source, FormDocument &to, ObjectRef target,
                 QPointF offset)
{
    // The source element must exist, as its record is read without a test. The callers take it
    // from contains, drawnElement or the stacking order.
    from.visitSet(source.set, [&](const auto &set) {
        place(to, target, moved(*set.at(source.index), offset));
    });
}

// Whether the element, moved by offset, keeps every length within the card's limit.
bool fitsTheCard(const FormDocument &from, ObjectRef source, QPointF offset)
{
    bool fits = true;
    from.visitSet(source.set, [&](const auto &set) {
        // The moved record is tested, not the original: Left = 32700 fits by itself, but an offset
        // of 120 makes it 32820, beyond 32767.
        fits = withinBound(moved(*set.at(source.index), offset), MaxCardLength);
    });
    return fits;
}

// The indexes of the text sections whose kind number line is empty. Reading makes it "0",
// as for a form file; a copy keeps the original's empty line.
QSet<qint16> emptyLinkItems(const QByteArray &text)
{
    QSet<qint16> empty;
    const QList<QByteArray> lines = text.split('\n');
    // Trimming removes the CR left by the split. Past the end the answer is "?", which is not
    // empty, so a text cut short is not taken for one with an empty line.
    const auto line = [&](qsizetype i) { return i < lines.size() ? lines[i].trimmed() : QByteArray("?"); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (line(i).toUpper() != "*TEXT*")
            continue;
        const qint16 index = qint16(line(i + 1).toInt());
        qsizetype p = i + 2;
        while (p < lines.size() && line(p).toUpper() != "*PROPERTIES*" && !line(p).startsWith('*'))
            ++p;
        if (line(p).toUpper() == "*PROPERTIES*" && line(p + 18).isEmpty())
            empty.insert(index);
    }
    return empty;
}

} // namespace

QString notObjectsMessage()
{
    return QStringLiteral("The clipboard holds no objects of a form.");
}

QString beyondTheCardMessage()
{
    return QStringLiteral("An object would reach beyond 32767 twips (22.75 in), farther than "
                          "a card can hold; nothing was added.");
}

QByteArray objectSectionText(const FormDocument &document, ObjectRef ref)
{
    return objectSectionText(document, QList<ObjectRef>{ref});
}

QByteArray objectSectionText(const FormDocument &document, const QList<ObjectRef> &refs)
{
    FormDocument some;
    some.setCaptionMeasure(document.captionMeasure());
    const QSet<ObjectRef> wanted(refs.cbegin(), refs.cend());
    // Copied back to front, each lands in front of those before it: they keep their order.
    for (const ObjectRef &ref : document.StackingOrder()) {
        if (!wanted.contains(ref) || ref.set == ObjectSet::Linebox ||
            ref.set == ObjectSet::Shapebox)
            continue;
        if (ref.set == ObjectSet::Textbox)
            if (const auto drawn = document.drawnElement(ref.index))
                copyElement(document, *drawn, some, *drawn, {});
        copyElement(document, ref, some, ref, {});
        some.setCounter(ref.set, std::max(some.counter(ref.set), ref.index));
    }
    if (allObjects(some).isEmpty())
        return {};
    QStringList lines = formFileLines(some);
    // The header goes; its last line stays when it names groups.
    const qsizetype header = HeaderLines - (lines.value(HeaderLines - 1).isEmpty() ? 0 : 1);
    lines.erase(lines.begin(), lines.begin() + std::min<qsizetype>(header, lines.size()));
    return joined(lines);
}

Result<ObjectRef> pasteObjectText(FormDocument &document, const QByteArray &text, QPointF offset)
{
    const Result<QList<ObjectRef>> added = pasteObjects(document, text, offset);
    if (!added)
        return added.error();
    return added->last();
}

Result<QList<ObjectRef>> pasteObjects(FormDocument &document, const QByteArray &text,
                                      QPointF offset)
{
    const Error none{Error::Kind::Format, notObjectsMessage(), 0};
    if (text.size() > MaxObjectText || !text.contains('*'))
        return none;
    FormDocument read;
    // A text that opens with a group line has it in the header's last place.
    const bool grouped = text.startsWith(QByteArray(GroupLineStart.data(), GroupLineStart.size()));
    QByteArray bytes =
        joined(formFileLines(FormDocument()).mid(0, HeaderLines - (grouped ? 1 : 0)));
    bytes += text;
    // Read as written: a length beyond the card refuses the paste rather than be cut.
    if (!readFormBytes(read, bytes, FormLengths::AsWritten))
        return none;

    // Each object of the text, back to front; a drawn part goes with its proxy.
    std::vector<ObjectRef> objects;
    std::map<ObjectSet, int> needed;
    for (const ObjectRef &ref : read.StackingOrder()) {
        if (ref.set == ObjectSet::Linebox || ref.set == ObjectSet::Shapebox)
            continue; // comes with its proxy, or alone is nothing to show
        objects.push_back(ref);
        ++needed[ref.set == ObjectSet::Textbox ? ObjectSet::Textbox : ref.set];
    }
    if (objects.empty())
        return none;
    for (const ObjectRef &source : objects) {
        const auto drawn = source.set == ObjectSet::Textbox ? read.drawnElement(source.index)
                                                            : std::nullopt;
        if (!fitsTheCard(read, source, offset) || (drawn && !fitsTheCard(read, *drawn, offset)))
            return Error{Error::Kind::Limit, beyondTheCardMessage(), 0};
    }
    for (const auto &[set, count] : needed)
        if (int(document.counter(set)) + count > MaxObjectIndex)
            return Error{Error::Kind::Limit, QStringLiteral("Overflow"), 0};

    const QSet<qint16> emptyLinks = emptyLinkItems(text);
    // The text's groups come after those the form has.
    const qint32 groupsBefore = highestGroup(document);
    QList<ObjectRef> added;
    for (const ObjectRef &source : objects) {
        const auto index = document.allocateIndex(source.set);
        if (!index)
            return index.error();
        const ObjectRef target{source.set, *index};
        if (source.set == ObjectSet::Textbox) {
            if (const auto drawn = read.drawnElement(source.index))
                copyElement(read, *drawn, document, {drawn->set, *index}, offset);
        }
        copyElement(read, source, document, target, offset);
        if (source.set == ObjectSet::Textbox && emptyLinks.contains(source.index))
            editText(document, target.index, [](TextLabel &t) { t.LinkItem.clear(); });
        if (const qint32 group = groupOf(read, source); group != NoGroup)
            editRecord(document, target, [group, groupsBefore](auto &r) {
                if constexpr (isDraggable<std::decay_t<decltype(r)>>)
                    r.Group = groupsBefore + group;
            });
        added.append(target);
    }
    return added;
}

Result<ObjectRef> duplicateObject(FormDocument &document, ObjectRef ref, QPointF offset)
{
    const Result<QList<ObjectRef>> added = duplicateObjects(document, {ref}, offset);
    if (!added)
        return added.error();
    return added->last();
}

Result<QList<ObjectRef>> duplicateObjects(FormDocument &document, const QList<ObjectRef> &refs,
                                          QPointF offset)
{
    const QByteArray text = objectSectionText(document, refs);
    if (text.isEmpty())
        return Error{Error::Kind::Format, notObjectsMessage(), 0};
    return pasteObjects(document, text, offset);
}

} // namespace vx
