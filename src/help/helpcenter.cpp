// Opening the manual at the right topic.
#include "help/helpcenter.h"

#include "help/helptopics.h"
#include "help/helpwindow.h"

#include <QWidget>

namespace vx {

// Turns a widget into a manual topic and shows it in one window that is built on first use.
// helpFor gets the topic from topicFor, which collects object names up to the window, and passes
// it to showTopic.
HelpCenter::HelpCenter(const QString &manualFolder, QObject *parent)
    : QObject(parent), m_folder(manualFolder)
{
}

HelpCenter::~HelpCenter()
{
    delete m_window; // a window of its own: no parent deletes it
}

HelpWindow *HelpCenter::window() const
{
    return m_window;
}

QString HelpCenter::topicFor(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        names << w->objectName();
        if (w->isWindow())
            break;
    }
    return helpTopicFor(names);
}

void HelpCenter::helpFor(const QWidget *widget)
{
    showTopic(topicFor(widget));
}

void HelpCenter::showTopic(const QString &topic)
{
    // Closing the window deletes it and the QPointer then reads null, so the next request builds a
    // new one.
    if (!m_window) {
        m_window = new HelpWindow(m_folder);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_window, &HelpWindow::formRequested, this, &HelpCenter::formRequested);
    }
    m_window->showTopic(topic);
}

} // namespace vx
