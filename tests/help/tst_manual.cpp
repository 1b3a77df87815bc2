// The manual: every page in the contents, every link and picture found, every help topic
// resolving, and the search finding pages by their words.
#include "help/helptopics.h"
#include "help/manualpages.h"
#include "support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace vx;

namespace {

// Checks the manual's folder, VX_MANUAL, for consistency with itself and with the program's help
// topics. Links and topics go through brokenLink, which looks for the target file and, if an
// anchor is named, parses the page text for it; an empty result means the link holds. The tests
// collect the messages and fail once with the whole list. The contents and search tests use
// ManualPages on the same folder, and a page that can't be read counts as empty text.
QString pageText(const QString &file)
{
    QFile f(QDir(QStringLiteral(VX_MANUAL)).filePath(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The places a link can land on, as the manual's viewer finds them in the page.
QSet<QString> anchorsOf(const QString &html)
{
    // Anchor names are kept in the character formats of text fragments, so the page is laid out as
    // a document and walked block by block, fragment by fragment.
    QTextDocument doc;
    doc.setHtml(html);
    QSet<QString> anchors;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString &name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
    return anchors;
}

// Whether a link from a page lands on a file of the tree, and on an anchor of it.
QString brokenLink(const QString &fromPage, const QString &link)
{
    // Outside addresses are passed over without being looked up, so the test needs no network.
    if (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")) ||
        link.startsWith(QLatin1String("mailto:")))
        return {};
    // "barcodes.html#x" splits into the file and "x"; a bare "#x" leaves the file empty, which
    // means the page the link stands on.
    const QString file = link.section(QLatin1Char('#'), 0, 0);
    const QString anchor = link.section(QLatin1Char('#'), 1);
    const QDir manual(QStringLiteral(VX_MANUAL));
    const QString target = file.isEmpty() ? fromPage : file;
    // The examples are shipped beside the manual, as in the source tree.
    if (!QFileInfo::exists(manual.filePath(target)))
        return fromPage + QStringLiteral(": no file ") + link;
    // Only a link with an anchor has its target read and parsed; for pictures and plain links it
    // is enough that the file exists.
    if (!anchor.isEmpty() && !anchorsOf(pageText(target)).contains(anchor))
        return fromPage + QStringLiteral(": no anchor ") + link;
    return {};
}

} // namespace

class Manual : public QObject
{
    Q_OBJECT
private slots:
    void everyPageIsInTheContents()
    {
        const ManualPages manual(QStringLiteral(VX_MANUAL));
        QSet<QString> listed;
        // The anchor is dropped, so a page counts as listed even if the contents name only a
        // section of it.
        for (const ContentsEntry &e : manual.contents())
            listed.insert(e.target.section(QLatin1Char('#'), 0, 0));
        const QStringList pages =
            QDir(QStringLiteral(VX_MANUAL)).entryList({QStringLiteral("*.html")}, QDir::Files);
        // In a wrong or empty folder the loop below would check nothing and pass; this lower limit
        // prevents that.
        QVERIFY(pages.size() >= 8);
        for (const QString &page : pages)
            if (page != manualContentsPage())
                QVERIFY2(listed.contains(page), qPrintable(page));
        // Chapters and their sections: the contents are a tree, not a flat list.
        const QList<ContentsEntry> contents = manual.contents();
        // first() needs a list that isn't empty. The checks above see to that: of at least eight
        // pages, only the contents page may go unlisted.
        QCOMPARE(contents.first().level, 0);
        const auto isSection = [](const ContentsEntry &e) { return e.level == 1; };
        QVERIFY(std::any_of(contents.begin(), contents.end(), isSection));
        for (const ContentsEntry &e : contents)
            QVERIFY2(!e.title.isEmpty(), qPrintable(e.target));
    }

    void everyLinkAndPictureResolves()
    {
        // Matches double-quoted values that aren't empty, with no blanks around the equals sign.
        static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
        const QStringList pages =
            QDir(QStringLiteral(VX_MANUAL)).entryList({QStringLiteral("*.html")}, QDir::Files);
        QStringList broken;
        int links = 0;
        for (const QString &page : pages) {
            const QString html = pageText(page);
            // Also stops at a page that could not be read, since its text is empty.
            QVERIFY2(html.contains(QLatin1String("<title>")), qPrintable(page));
            for (const auto &m : link.globalMatch(html)) {
                ++links;
                const QString problem = brokenLink(page, m.captured(1));
                if (!problem.isEmpty())
                    broken << problem;
            }
        }
        // Guards against a pattern that matches next to nothing and so reports no broken links.
        QVERIFY(links > 50);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    void everyHelpTopicResolves()
    {
        QStringList broken;
        // The contents page serves as the starting page, which would matter only for a topic made
        // of an anchor alone.
        for (const QString &topic : allHelpTopics())
            if (const QString problem = brokenLink(manualContentsPage(), topic); !problem.isEmpty())
                broken << problem;
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    void topicOfTheInnermostNamedControl_data()
    {
        // Names run from the focused control outwards, and the nearest one tied to a topic
        // decides: the Text1 row gives panels.html#text although Bizcard, further out, has a topic
        // of its own. Empty names are skipped, and with no match the result is index.html.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("topic");
        QTest::newRow("window") << QStringList{"Bizcard"} << "form-editor.html";
        QTest::newRow("panel field")
            << QStringList{"Text1", "Textpanel", "Basepanel", "Bizcard"} << "panels.html#text";
        QTest::newRow("unnamed control")
            << QStringList{"", "Printing"} << "printing.html#print-control";
        QTest::newRow("nothing tied") << QStringList{"", "MDIForm1"} << "index.html";
    }
    void topicOfTheInnermostNamedControl()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, topic);
        QCOMPARE(helpTopicFor(names), topic);
    }

    void searchFindsPagesHoldingEveryWord()
    {
        const ManualPages manual(QStringLiteral(VX_MANUAL));
        const QList<SearchHit> code39 = manual.search(QStringLiteral("CODE 39 asterisk"));
        QVERIFY(!code39.isEmpty());
        QCOMPARE(code39.first().page, QStringLiteral("barcodes.html"));
        QVERIFY(!code39.first().title.isEmpty());
        QVERIFY(manual.search(QStringLiteral("exit status")).size() >= 1);
        QVERIFY(manual.search(QStringLiteral("zebra-unicorn")).isEmpty());
        // A search of blanks holds no word, and must find nothing rather than every page.
        QVERIFY(manual.search(QStringLiteral("   ")).isEmpty());
    }
};

VX_TEST(Manual)
#include "tst_manual.moc"
