// Fit options in a text's tag.
#include "objects/textfit.h"

#include "common/numbers.h"

#include <QStringList>

namespace vx {

namespace {
bool isTextKind(QStringView kind)
{
    // The match is exact and case-sensitive: "Text" is not a text kind.
    return kind == u"text" || kind == u"rotate";
}
} // namespace

QStringView textTagKind(QStringView tag)
{
    const qsizetype colon = tag.indexOf(u':');
    const QStringView kind = colon < 0 ? tag : tag.left(colon);
    // A tag of another kind comes back whole, colons included. The result is a view into the
    // caller's string, which must outlive it.
    return isTextKind(kind) ? kind : tag;
}

std::optional<TextFit> readTextFit(QStringView tag)
{
    const qsizetype colon = tag.indexOf(u':');
    if (!isTextKind(colon < 0 ? tag : tag.left(colon)))
        return std::nullopt;
    TextFit options;
    if (colon < 0)
        return options;
    for (const QStringView option : tag.mid(colon + 1).split(u':')) {
        if (option == u"fit") {
            options.fit = true;
        } else if (option.startsWith(u"fit=")) {
            bool ok = false;
            const double size = option.mid(4).toDouble(&ok);
            options.fit = true;
            // An unreadable or out-of-range size still turns fitting on but leaves the smallest
            // size as it was: "fit=0" gives 6. Of several valid sizes the last wins.
            if (ok && size >= 1 && size <= 1000)
                options.smallest = float(size);
        } else if (option == u"wrap") {
            options.wrap = true;
        } else if (option == u"drop") {
            options.drop = true;
        }
    }
    return options;
}

QString textFitTag(const QString &kind, const TextFit &options)
{
    QString tag = kind;
    // The size is written even at its default, so "text:fit" gains an explicit one when rewritten.
    if (options.fit)
        tag += QStringLiteral(":fit=") + formatSingle(options.smallest);
    // Wrapping is written only beside fitting: "text:wrap" read and rewritten becomes "text".
    if (options.fit && options.wrap)
        tag += QStringLiteral(":wrap");
    if (options.drop)
        tag += QStringLiteral(":drop");
    return tag;
}

} // namespace vx
