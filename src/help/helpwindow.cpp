// The manual's window.
#include "help/helpwindow.h"

#include "help/helptopics.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vx {

namespace {
// Shows the manual's pages in a text browser beside a contents tree and a word search. Tree
// entries and search hits go through showTopic, links inside a page through linkClicked, which may
// also hand the target to another program or to the Form Editor. Whenever the browser changes its
// page, followPage sets the window title and the current tree entry, so steps back and forward
// update them as well. Tree items and hits carry their topic under the data role defined here.
constexpr int TargetRole = Qt::UserRole;
}

HelpWindow::HelpWindow(const QString &manualFolder, QWidget *parent)
    : QWidget(parent, Qt::Window), m_pages(manualFolder)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Vellumix Help"));
    resize(980, 720);

    auto *toolRow = new QHBoxLayout;
    auto tool = [this, toolRow](const char *name, const QString &text,
                                QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toolRow->addWidget(b);
        return b;
    };
    m_back = tool("back", QStringLiteral("Back"), QStyle::SP_ArrowBack);
    m_forward = tool("forward", QStringLiteral("Forward"), QStyle::SP_ArrowForward);
    m_home = tool("contents", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    toolRow->addStretch();

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("contentsTree"));
    m_contents->setHeaderHidden(true);
    auto *searchPage = new QWidget(this);
    auto *searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    m_searchField = new QLineEdit(searchPage);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(QStringLiteral("Words to find"));
    m_searchField->setClearButtonEnabled(true);
    m_results = new QListWidget(searchPage);
    m_results->setObjectName(QStringLiteral("searchResults"));
    searchLayout->addWidget(m_searchField);
    searchLayout->addWidget(m_results);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_contents, QStringLiteral("Contents"));
    m_tabs->addTab(searchPage, QStringLiteral("Search"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("page"));
    // With this off the browser only reports a click, and linkClicked decides where it leads;
    // otherwise the browser would try to load forms and web addresses as pages itself.
    m_browser->setOpenLinks(false);
    m_browser->setSearchPaths({manualFolder});

    auto *split = new QSplitter(this);
    split->addWidget(m_tabs);
    split->addWidget(m_browser);
    // Extra width goes to the page when the window grows, since only the second pane has a stretch
    // factor.
    split->setStretchFactor(1, 1);
    split->setSizes({260, 720});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolRow);
    layout->addWidget(split, 1);
    // The window still opens without a manual; the message goes in at index 1, between the tool
    // row and the panes.
    if (m_pages.isEmpty()) {
        auto *missing = new QLabel(QStringLiteral("The manual was not found in \"%1\".")
                                       .arg(QDir::toNativeSeparators(manualFolder)),
                                   this);
        missing->setObjectName(QStringLiteral("missingManual"));
        layout->insertWidget(1, missing);
    }

    fillContents();
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QToolButton::clicked, this, [this] { showTopic(manualContentsPage()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followPage);
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showTopic(item->data(0, TargetRole).toString()); });
    // Activation covers the keyboard and, on some desktops, needs a double click; this connection
    // makes a single click enough everywhere.
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showTopic(item->data(0, TargetRole).toString()); });
    connect(m_searchField, &QLineEdit::textChanged, this, &HelpWindow::search);
    auto openHit = [this](QListWidgetItem *item) {
        showTopic(item->data(TargetRole).toString());
        // The first place the words stand on the page is shown.
        const QString first = m_searchField->text().simplified().section(QLatin1Char(' '), 0, 0);
        if (!first.isEmpty())
            m_browser->find(first);
    };
    connect(m_results, &QListWidget::itemActivated, this, openHit);
    connect(m_results, &QListWidget::itemClicked, this, openHit);
    // Nothing has been shown yet, so there is no history; from here on the browser's two
    // availability signals switch the buttons.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
}

// The list holds the chain of items from a chapter down to the entry added last. It is cut to the
// level of the next entry, whose parent is then the last item left, or the tree itself when none
// is left.
void HelpWindow::fillContents()
{
    QList<QTreeWidgetItem *> parents;
    for (const ContentsEntry &entry : m_pages.contents()) {
        QTreeWidgetItem *item = nullptr;
        // A level may not go deeper than the chain reaches: after a first entry of level 0, an
        // entry of level 2 is limited to 1 and becomes that entry's child. Negative levels count
        // as 0.
        const int level = std::max(0, std::min(entry.level, int(parents.size())));
        parents.resize(level);
        if (parents.isEmpty())
            item = new QTreeWidgetItem(m_contents);
        else
            item = new QTreeWidgetItem(parents.last());
        item->setText(0, entry.title);
        item->setData(0, TargetRole, entry.target);
        parents.append(item);
    }
    m_contents->expandToDepth(0);
}

void HelpWindow::showTopic(const QString &topic)
{
    // The page and the anchor are set separately because fromLocalFile would take a "#" as part of
    // the file name. For "panels.html#text" the path ends in panels.html and the fragment is
    // "text".
    const QUrl url = QUrl::fromLocalFile(QDir(m_pages.folder()).filePath(topic.section('#', 0, 0)));
    QUrl target = url;
    if (topic.contains(QLatin1Char('#')))
        target.setFragment(topic.section(QLatin1Char('#'), 1));
    m_browser->setSource(target);
    show();
    raise();
    activateWindow();
}

// The reverse of showTopic: the path is made relative to the manual's folder again and the anchor
// is put back behind a "#".
QString HelpWindow::currentTopic() const
{
    const QUrl source = m_browser->source();
    QString topic = QDir(m_pages.folder()).relativeFilePath(source.toLocalFile());
    if (source.hasFragment())
        topic += QLatin1Char('#') + source.fragment();
    return topic;
}

void HelpWindow::search(const QString &words)
{
    if (m_searchField->text() != words)
        m_searchField->setText(words); // comes back here through textChanged
    m_tabs->setCurrentIndex(1);
    // When the field's text was changed above, the inner call has already filled the list;
    // clearing it here keeps the hits from being listed twice.
    m_results->clear();
    for (const SearchHit &hit : m_pages.search(words)) {
        // The item adds itself to the list given as its parent. A page without a title is listed
        // by its file name.
        auto *item = new QListWidgetItem(hit.title.isEmpty() ? hit.page : hit.title, m_results);
        item->setData(TargetRole, hit.page);
    }
}

void HelpWindow::linkClicked(const QUrl &url)
{
    // Links in a page are relative to that page, so they are resolved against its address first;
    // an absolute link stays as it is.
    const QUrl resolved = m_browser->source().resolved(url);
    if (!resolved.isLocalFile()) {
        QDesktopServices::openUrl(resolved);
        return;
    }
    // The local path leaves out the anchor, so a link to "page.html#part" still ends in ".html"
    // below, while setSource gets the full address and can scroll to the part.
    const QString path = resolved.toLocalFile();
    if (path.endsWith(QLatin1String(".frm"), Qt::CaseInsensitive)) {
        emit formRequested(path);
        return;
    }
    if (path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) {
        m_browser->setSource(resolved);
        return;
    }
    QDesktopServices::openUrl(resolved); // an import file, a picture: the desktop's own program
}

void HelpWindow::followPage(const QUrl &source)
{
    // The browser announces the new page before its source() names it.
    const QString page = QDir(m_pages.folder()).relativeFilePath(source.toLocalFile());
    setWindowTitle(m_pages.titleOf(page).isEmpty()
                       ? QStringLiteral("Vellumix Help")
                       : QStringLiteral("Vellumix Help - ") + m_pages.titleOf(page));
    // The contents show where the reader is.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        // Anchors are cut off before comparing, so the first entry in tree order that leads to the
        // page becomes the current one, whichever section is on show.
        if ((*it)->data(0, TargetRole).toString().section(QLatin1Char('#'), 0, 0) == page) {
            const QSignalBlocker block(m_contents);
            m_contents->setCurrentItem(*it);
            break;
        }
    }
}

} // namespace vx
