// The manual's pages as a whole: the contents listed on its first page and a word search.
#pragma once

#include <QList>
#include <QString>

namespace vx {

struct ContentsEntry
{
    QString title;
    QString target; // "page.html" or "page.html#anchor", relative to the manual's folder
    int level = 0;  // 0 for a chapter, 1 for a section of it, ...
};

struct SearchHit
{
    QString page;
    QString title;
    int count = 0; // how often the words occur on the page
};

class ManualPages
{
public:
    // Reads every page of the manual in the folder.
    explicit ManualPages(const QString &folder);

    QString folder() const { return m_folder; }
    bool isEmpty() const { return m_pages.isEmpty(); }
    // The links of the first page's lists, in their order: the manual's contents.
    QList<ContentsEntry> contents() const;
    // Pages holding every word given (any case), those with the most occurrences first.
    QList<SearchHit> search(const QString &words) const;
    QString titleOf(const QString &page) const;

private:
    struct Page
    {
        QString file;
        QString title;
        QString text; // lower case, for searching
    };
    QString m_folder;
    QList<Page> m_pages;
};

} // namespace vx
