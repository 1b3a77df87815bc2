// Help for whatever the user works in: F1 and every window's help entry come here, and
// open the manual at the topic of the focused control or of its window.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vx {

class HelpWindow;

class HelpCenter : public QObject
{
    Q_OBJECT
public:
    explicit HelpCenter(const QString &manualFolder, QObject *parent = nullptr);
    ~HelpCenter() override;

    // The topic for a control: its own, else that of a widget around it up to its window.
    static QString topicFor(const QWidget *widget);
    // Opens the manual at the topic for the control, as F1 there does.
    void helpFor(const QWidget *widget);
    // Opens the manual at a topic.
    void showTopic(const QString &topic);
    // The manual's window; null until help was asked for.
    HelpWindow *window() const;

signals:
    void formRequested(const QString &path);

private:
    QString m_folder;
    QPointer<HelpWindow> m_window;
};

} // namespace vx
