// The manual's window: contents and search beside the page, with back and forward.
#pragma once

#include "help/manualpages.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QUrl;

namespace vx {

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(const QString &manualFolder, QWidget *parent = nullptr);

    // Shows a topic ("page.html" or "page.html#anchor") and brings the window forward.
    void showTopic(const QString &topic);
    // The topic on show, relative to the manual's folder.
    QString currentTopic() const;
    // Runs a search as typing the words into the search field does.
    void search(const QString &words);

    QTextBrowser *browser() const { return m_browser; }
    QTreeWidget *contentsTree() const { return m_contents; }
    QListWidget *searchResults() const { return m_results; }

signals:
    // A link to a form: the program opens it in the Form Editor.
    void formRequested(const QString &path);

private:
    void fillContents();
    void linkClicked(const QUrl &url);
    void followPage(const QUrl &source);

    ManualPages m_pages;
    QTextBrowser *m_browser;
    QTabWidget *m_tabs;
    QTreeWidget *m_contents;
    QLineEdit *m_searchField;
    QListWidget *m_results;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_home;
};

} // namespace vx
