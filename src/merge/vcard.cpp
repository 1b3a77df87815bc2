// vCard 3.0 captions for QR codes.
#include "merge/vcard.h"

#include "merge/captionforms.h"

#include <QStringList>

namespace vx {

namespace {

// Turns contact fields into vCard text and back. contactCaption escapes the values, writes one
// property to a line and puts the marker in front when the finished card holds field references.
// contactParts strips the marker, splits the lines at CR LF and looks for the same property names,
// so the names in the two functions must stay identical. The split works because escaped turns a
// CR LF inside a value into a backslash and an n.
const QString ImportMarker = QStringLiteral("*Import*");

// vCard's escapes for a text value; field references pass unchanged.
QString escaped(QString value)
{
    // Backslashes go first; done later, this would double the ones added for commas, semicolons
    // and line breaks.
    value.replace(u'\\', QLatin1String("\\\\"));
    value.replace(u',', QLatin1String("\\,"));
    value.replace(u';', QLatin1String("\\;"));
    // Replaced before the lone LF, or the CR would be left behind in the value.
    value.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    value.replace(u'\n', QLatin1String("\\n"));
    return value;
}

QString unescaped(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (value.at(i) == u'\\' && i + 1 < value.size()) {
            ++i;
            out += value.at(i) == u'n' || value.at(i) == u'N' ? QChar(u'\n') : value.at(i);
        } else {
            out += value.at(i);
        }
    }
    return out;
}

// A structured value's components, split on the semicolons that are not escaped.
QStringList components(const QString &value)
{
    // Starts with one empty part, so last() is valid from the first character and an empty value
    // gives one empty component.
    QStringList parts(1);
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == u'\\' && i + 1 < value.size()) {
            // The pair is kept whole here and undone after the split: a\;b;c gives "a;b" and "c".
            parts.last() += value.mid(i, 2);
            ++i;
        } else if (value.at(i) == u';') {
            parts.append(QString());
        } else {
            parts.last() += value.at(i);
        }
    }
    for (QString &p : parts)
        p = unescaped(p);
    return parts;
}

} // namespace

QString contactCaption(const ContactParts &c)
{
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:3.0")};
    const auto add = [&lines](const char *name, const QString &value) {
        if (!value.trimmed().isEmpty())
            lines.append(QLatin1String(name) + u':' + value);
    };
    // N and FN are both required by vCard 3.0.
    lines.append(QStringLiteral("N:%1;%2;;;").arg(escaped(c.lastName), escaped(c.firstName)));
    // Trimming removes the joining blank when one name is missing; with neither, the line is still
    // written, with an empty value.
    lines.append(QStringLiteral("FN:") +
                 escaped(QStringList{c.firstName, c.lastName}.join(u' ').trimmed()));
    add("ORG", escaped(c.organisation));
    add("TITLE", escaped(c.title));
    add("TEL;TYPE=WORK,VOICE", escaped(c.workPhone));
    add("TEL;TYPE=CELL", escaped(c.mobilePhone));
    add("EMAIL;TYPE=INTERNET", escaped(c.email));
    add("URL", escaped(c.web));
    // Empty parts keep their semicolons, so the others stay at their positions.
    const QStringList address{escaped(c.street), escaped(c.city), escaped(c.region),
                              escaped(c.postcode), escaped(c.country)};
    if (!address.join(QString()).trimmed().isEmpty())
        lines.append(QStringLiteral("ADR;TYPE=WORK:;;") + address.join(u';'));
    lines.append(QStringLiteral("END:VCARD"));
    const QString card = lines.join(QLatin1String("\r\n"));
    return fieldReferences(card).isEmpty() ? card : ImportMarker + card;
}

std::optional<ContactParts> contactParts(const QString &caption)
{
    QString card = caption;
    if (card.startsWith(ImportMarker, Qt::CaseInsensitive))
        card = card.mid(ImportMarker.size());
    const QStringList lines = card.split(QLatin1String("\r\n"));
    if (lines.isEmpty() || lines.first() != u"BEGIN:VCARD")
        return std::nullopt;
    ContactParts c;
    for (const QString &line : lines) {
        // Only the first colon separates, so one inside the value, as in a web address, stays in
        // it.
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = line.left(colon);
        const QString value = line.mid(colon + 1);
        if (name == u"N") {
            const QStringList n = components(value);
            c.lastName = n.value(0);
            c.firstName = n.value(1);
        } else if (name == u"ORG") {
            c.organisation = unescaped(value);
        } else if (name == u"TITLE") {
            c.title = unescaped(value);
        } else if (name == u"TEL;TYPE=WORK,VOICE") {
            c.workPhone = unescaped(value);
        } else if (name == u"TEL;TYPE=CELL") {
            c.mobilePhone = unescaped(value);
        } else if (name == u"EMAIL;TYPE=INTERNET") {
            c.email = unescaped(value);
        } else if (name == u"URL") {
            c.web = unescaped(value);
        } else if (name == u"ADR;TYPE=WORK") {
            const QStringList a = components(value);
            // Components 0 and 1 are the two contactCaption leaves empty; value() gives an empty
            // string where the list is too short.
            c.street = a.value(2);
            c.city = a.value(3);
            c.region = a.value(4);
            c.postcode = a.value(5);
            c.country = a.value(6);
        }
    }
    return c;
}

} // namespace vx
