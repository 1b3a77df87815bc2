// The manual's contents and search, read from its HTML pages.
#include "help/manualpages.h"

#include "help/helptopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>

namespace vx {

namespace {

// Reads the manual's HTML files through QTextDocument and answers from the result. The constructor
// keeps file name, title and lower-case plain text of each page, which search and titleOf use
// without touching the disk again. contents is different: it parses the first page afresh on each
// call, because it needs the list structure that plain text has lost. A file that can't be opened
// yields an empty page.
QString readPage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

ManualPages::ManualPages(const QString &folder) : m_folder(folder)
{
    if (folder.isEmpty())
        return; // no manual, rather than the pages of the current folder
    const QDir dir(folder);
    for (const QString &file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QTextDocument doc;
        doc.setHtml(readPage(dir.filePath(file)));
        m_pages.append(
            {file, doc.metaInformation(QTextDocument::DocumentTitle), doc.toPlainText().toLower()});
    }
}

QList<ContentsEntry> ManualPages::contents() const
{
    if (m_pages.isEmpty())
        return {};
    QTextDocument doc;
    doc.setHtml(readPage(QDir(m_folder).filePath(manualContentsPage())));
    QList<ContentsEntry> entries;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextList *list = block.textList();
        if (!list)
            continue;
        // The first link in a list item makes the entry and the rest are skipped, so an item gives
        // one entry at most, titled with its whole text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                // An outermost list normally has indent 1, which becomes level 0.
                entries.append(
                    {block.text().trimmed(), format.anchorHref(), list->format().indent() - 1});
                break;
            }
        }
    }
    return entries;
}

QList<SearchHit> ManualPages::search(const QString &words) const
{
    const QStringList wanted =
        words.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QList<SearchHit> hits;
    if (wanted.isEmpty())
        return hits;
    for (const Page &page : m_pages) {
        int total = 0;
        bool all = true;
        for (const QString &word : wanted) {
            // Matches count inside longer words too: "label" is also found in "labels".
            const int n = int(page.text.count(word));
            all = all && n > 0;
            total += n;
        }
        if (all)
            hits.append({page.file, page.title, total});
    }
    // A stable sort leaves pages with equal counts in file name order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit &a, const SearchHit &b) { return a.count > b.count; });
    return hits;
}

QString ManualPages::titleOf(const QString &page) const
{
    for (const Page &p : m_pages)
        if (p.file == page)
            return p.title;
    return {};
}

} // namespace vx
