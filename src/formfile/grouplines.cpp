// How a form file keeps its groups.
#include "formfile/grouplines.h"

#include "format/rollfeed.h"
#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <optional>

namespace vx {

namespace {

// Turns the groups of a form into one line of text and back. Writing collects the grouped objects
// by group number and names each by a set letter and index; reading parses those names, keeps the
// ones the document can select and gives each list of two or more a fresh number. The group
// numbers themselves are not written, only the lists in rising order of number, so reading numbers
// them anew.
QChar letterOf(ObjectSet set)
{
    switch (set) {
    case ObjectSet::Rotextbox:
        return u'R';
    case ObjectSet::Graphicsbox:
        return u'G';
    default:
        return u'T';
    }
}

// Accepts either case of the letter. The range is checked on the int, before the cast to qint16
// could wrap a large number into a valid index.
std::optional<ObjectRef> memberOf(QStringView text)
{
    if (text.size() < 2)
        return std::nullopt;
    ObjectSet set;
    switch (text.at(0).toUpper().unicode()) {
    case u'T':
        set = ObjectSet::Textbox;
        break;
    case u'R':
        set = ObjectSet::Rotextbox;
        break;
    case u'G':
        set = ObjectSet::Graphicsbox;
        break;
    default:
        return std::nullopt;
    }
    bool ok = false;
    const int index = text.mid(1).toInt(&ok);
    if (!ok || index < 1 || index > MaxObjectIndex)
        return std::nullopt;
    return ObjectRef{set, qint16(index)};
}

} // namespace

QString groupLine(const FormDocument &document, const QHash<ObjectRef, qint16> &written)
{
    // Groups in the order of their numbers, members back to front.
    QMap<qint32, QStringList> groups;
    // The map sorts by group number, while each list keeps the order in which allObjects gives its
    // members.
    for (const ObjectRef &ref : allObjects(document)) {
        const qint32 group = groupOf(document, ref);
        if (group != NoGroup)
            groups[group].append(letterOf(ref.set) +
                                 QString::number(written.value(ref, ref.index)));
    }
    QStringList parts;
    for (const QStringList &members : std::as_const(groups))
        if (members.size() >= 2)
            parts.append(members.join(u','));
    if (parts.isEmpty())
        return {};
    return GroupLineStart + u' ' + parts.join(QStringLiteral("; "));
}

void applyGroupLine(FormDocument &document, const QString &line)
{
    // In the header the roll of labels, when there is one, comes first.
    const qsizetype at = line.indexOf(GroupLineStart, 0, Qt::CaseInsensitive);
    // Text before the marker must be blank or read as a roll; otherwise the marker is part of some
    // other text.
    if (at < 0 || (!line.left(at).trimmed().isEmpty() && !readRollText(line.left(at)).isRoll()))
        return;
    const QString text = line.mid(at).trimmed();
    qint32 next = highestGroup(document) + 1;
    QSet<ObjectRef> taken;
    for (const QString &group : text.mid(GroupLineStart.size()).split(u';')) {
        QList<ObjectRef> members;
        for (const QString &name : group.split(u',', Qt::SkipEmptyParts)) {
            // With "T3,T5; T5,R1" the first group takes T5, the second is left with R1 alone and
            // is dropped.
            const auto ref = memberOf(name.trimmed());
            // An object belongs to one group: the first that names it.
            if (ref && isSelectable(document, *ref) && !taken.contains(*ref)) {
                members.append(*ref);
                taken.insert(*ref);
            }
        }
        if (members.size() < 2)
            continue;
        // A number is used up only by a group that is kept, so the new numbers have no gaps.
        const qint32 number = next++;
        for (const ObjectRef &ref : std::as_const(members)) {
            editRecord(document, ref, [number](auto &r) {
                if constexpr (isDraggable<std::decay_t<decltype(r)>>)
                    r.Group = number;
            });
        }
    }
}

} // namespace vx
