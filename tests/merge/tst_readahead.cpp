// Records read ahead on a thread of their own: the same records in the same order as read
// directly, no more than asked for, and a source that goes on where the reading stopped.
#include "merge/importsource.h"
#include "merge/readahead.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace vx;

namespace {

// A workbook of 50 rows under a header line, as a real spreadsheet program wrote it.
const QString Workbook = QStringLiteral(VX_TEST_DATA "/merge/tables/addresses-openpyxl.xlsx");

Result<void> openAddresses(ImportSource &source)
{
    return source.open(Workbook, ImportFileKind::Automatic, HeaderLine::Detect, {},
                       QStringLiteral("Addresses"));
}

QStringList firstFields(ImportSource &source)
{
    QStringList names;
    while (const std::optional<ImportRecord> r = source.next())
        names << r->fields[1];
    return names;
}

} // namespace

class ReadingAhead : public QObject
{
    Q_OBJECT
private slots:
    // Read ahead, all of them or at most some, then stopped part-way: what was kept and what
    // the source reads on make up the records read directly, in order.
    void theSameRecordsInTheSameOrder_data()
    {
        QTest::addColumn<qint64>("most");  // 0: to the end
        QTest::addColumn<int>("taken");    // taken through the read-ahead before it stops
        QTest::newRow("to the end") << qint64(0) << 60;
        QTest::newRow("at most 10") << qint64(10) << 60;
        QTest::newRow("stopped after 3") << qint64(0) << 3;
        QTest::newRow("stopped at once") << qint64(0) << 0;
    }
    void theSameRecordsInTheSameOrder()
    {
        QFETCH(qint64, most);
        QFETCH(int, taken);
        ImportSource direct;
        QVERIFY(openAddresses(direct));
        const QStringList all = firstFields(direct);
        QCOMPARE(all.size(), 50);
        QCOMPARE(all.first(), QStringLiteral("Ann Avery"));

        ImportSource source;
        QVERIFY(openAddresses(source));
        QVERIFY(source.slowToRead());
        QStringList read;
        qint64 kept = 0;
        {
            ReadAhead ahead(source, most);
            while (read.size() < taken) {
                const std::optional<ImportRecord> r = ahead.next();
                if (!r)
                    break;
                read << r->fields[1];
            }
            if (most > 0 && taken >= most)
                QVERIFY(ahead.atEnd());
            ahead.stop();
            kept = ahead.left();
            for (qint64 i = 0; i < kept; ++i)
                read << QString(); // kept, not printed: counted as left
        }
        const qint64 expected = most > 0 ? std::min<qint64>(most, taken) : std::min(taken, 50);
        QCOMPARE(read.size() - kept, expected);
        QCOMPARE(read.mid(0, int(read.size() - kept)), all.mid(0, int(expected)));
        // The source is this thread's again and reads on after the records kept.
        const QStringList rest = firstFields(source);
        QCOMPARE(rest, all.mid(int(read.size())));
    }
};

VX_TEST(ReadingAhead)
#include "tst_readahead.moc"
