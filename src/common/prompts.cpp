// Helpers shared by every implementation of the prompts interface.
#include "common/prompts.h"

#include "common/contactparts.h"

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

std::optional<ContactParts> Prompts::editContact(const ContactParts &)
{
    return std::nullopt;
}

} // namespace vx
