// Which page of the manual explains a window or one of its controls.
#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// The manual's first page, shown when nothing more particular is tied.
inline QString manualContentsPage()
{
    return QStringLiteral("index.html");
}

// The topic ("page.html#anchor") for a control and the widgets around it, given as the
// object names from the control outwards to its window: the innermost name with a topic
// wins, the contents page when none has one.
QString helpTopicFor(const QStringList &namesOutwards);

// Every topic of the map, for checking that each one resolves in the manual.
QStringList allHelpTopics();

} // namespace vx
