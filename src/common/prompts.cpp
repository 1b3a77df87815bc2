// Helpers shared by every implementation of the prompts interface.
#include "common/prompts.h"

#include "barcodes/vcard.h"

namespace vx {

QString Prompts::effectiveTitle(const QString &title)
{
    return title.isEmpty() ? applicationTitle() : title;
}

QString Prompts::qtFilter(const QString &classicFilter)
{
    const QStringList parts = classicFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        // The description usually names the pattern already: "Forms (*.frm)".
        filters.append(description.contains(u'(')
                           ? description
                           : description + QStringLiteral(" (") + parts[i + 1] + u')');
    }
    if (parts.size() % 2 == 1 && !parts.last().isEmpty())
        filters.append(parts.last());
    return filters.join(QStringLiteral(";;"));
}

QColor toQColor(quint32 bgr)
{
    if (bgr & 0x80000000u) {
        // System colours: the window text colour is black and the window colour white;
        // other system colours are taken as the button face grey.
        switch (bgr & 0xFF) {
        case 5:
            return Qt::white;
        case 8:
        case 18:
            return Qt::black;
        default:
            return QColor(0xC0, 0xC0, 0xC0);
        }
    }
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

std::optional<ContactParts> Prompts::editContact(const ContactParts &)
{
    return std::nullopt;
}

} // namespace vx
