// Going straight to a record of an import file, and the data file a form remembers.
#include "merge/formdatafile.h"
#include "merge/recordindex.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// A CSV export with a byte-order mark, a header, a quoted field that runs over two lines
// and a blank line between rows.
const QByteArray Addresses = "\xEF\xBB\xBFName,Street,City\r\n"
                             "Ann Lee,1 Elm St,Austin\r\n"
                             "\"Bo \"\"B\"\" Ray\",\"Unit 4\r\n9 Oak Rd\",Dallas\r\n"
                             "\r\n"
                             "Cy Dunn,3 Pine Ave,El Paso\r\n"
                             "Dee Lam,4 Ash Ln,Waco";

} // namespace

class RecordIndexing : public QObject
{
    Q_OBJECT
private slots:
    void anyRecordOfACsvAtOnce()
    {
        QTemporaryDir dir;
        const QString path = test::writeRaw(dir, "addresses.csv", Addresses);
        Result<RecordIndex> index = RecordIndex::build(path);
        QVERIFY(index);
        QCOMPARE(index->count(), qint64(4));
        QCOMPARE(index->fieldNames(), (QStringList{"Name", "Street", "City"}));
        // Out of order, as a user steps back and forth.
        const struct
        {
            qint64 n;
            const char *name, *street;
            int line;
        } rows[] = {{4, "Dee Lam", "4 Ash Ln", 7},
                    {2, "Bo \"B\" Ray", "Unit 4\r\n9 Oak Rd", 3},
                    {1, "Ann Lee", "1 Elm St", 2},
                    {3, "Cy Dunn", "3 Pine Ave", 6}};
        for (const auto &row : rows) {
            Result<ImportRecord> r = index->record(row.n);
            QVERIFY(r);
            QCOMPARE(r->fields[1], QString::fromUtf8(row.name));
            QCOMPARE(r->fields[2], QString::fromUtf8(row.street));
            QCOMPARE(r->line, row.line);
        }
        QVERIFY(!index->record(0));
        QVERIFY(!index->record(5));
    }

    void anyRecordOfATextImportFile()
    {
        QTemporaryDir dir;
        const QString path = test::writeRaw(
            dir, "list.txt", "\"Ann\",\r\n\"Austin\"\r\n\"Bo\",\"Dallas\"\r\n\"Cy\",\"El Paso\"\r\n");
        Result<RecordIndex> index = RecordIndex::build(path);
        QVERIFY(index);
        QCOMPARE(index->count(), qint64(3));
        QCOMPARE(index->record(3)->fields[2], QStringLiteral("El Paso"));
        QCOMPARE(index->record(2)->fields[2], QStringLiteral("Dallas"));
        QCOMPARE(index->record(2)->line, 3); // the first record takes two lines
    }

    void aFileChangedOrGoneIsSaidSo()
    {
        QTemporaryDir dir;
        const QString path = test::writeRaw(dir, "addresses.csv", Addresses);
        Result<RecordIndex> index = RecordIndex::build(path);
        QVERIFY(index);
        QVERIFY(test::writeRawTo(path, Addresses + "\r\nEve,5 Fir Ct,Tyler"));
        QVERIFY(!index->current());
        QCOMPARE(index->record(1).error().message, QStringLiteral("it has changed since it was read"));
        QFile::remove(path);
        QCOMPARE(index->record(1).error().message, QStringLiteral("it is not there any more"));
        QVERIFY(!RecordIndex::build(path));
        QVERIFY(!RecordIndex::build(dir.path()));
    }

    void theFormRemembersItsDataFile()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath("datafiles.ini");
        const DataFileMemory memory(store);
        const QString form = dir.filePath("card [1]/a=b.frm");
        memory.remember(form, dir.filePath("addresses.csv"));
        QCOMPARE(DataFileMemory(store).dataFileFor(form), dir.filePath("addresses.csv"));
        QCOMPARE(memory.dataFileFor(dir.filePath("other.frm")), QString());
        memory.remember(form, {});
        QCOMPARE(memory.dataFileFor(form), QString());
    }

    void theFormsDataFileIsReadInTheBackground()
    {
        QTemporaryDir dir;
        const QString data = test::writeRaw(dir, "addresses.csv", Addresses);
        const QString store = dir.filePath("datafiles.ini");
        {
            FormDataFile file(store);
            QSignalSpy changed(&file, &FormDataFile::changed);
            // Chosen for a form without a name, it goes with the form to its first name.
            file.choose(data);
            QVERIFY(!file.problem().isEmpty()); // being read
            QTRY_VERIFY(file.ready());
            QCOMPARE(file.fieldNames().first(), QStringLiteral("Name"));
            QCOMPARE(file.record(3)->fields[1], QStringLiteral("Cy Dunn"));
            file.nameForm(dir.filePath("card.frm"));
            QCOMPARE(file.dataPath(), data);
        }
        FormDataFile reopened(store);
        reopened.openForm(dir.filePath("card.frm"));
        QCOMPARE(reopened.dataPath(), data);
        QTRY_VERIFY(reopened.ready());
        QCOMPARE(reopened.count(), qint64(4));

        // Gone since: said, nothing shown.
        QFile::remove(data);
        QVERIFY(!reopened.record(1));
        QTRY_VERIFY(!reopened.indexing());
        QVERIFY(reopened.problem().contains(QStringLiteral("addresses.csv")));
        reopened.openForm(dir.filePath("other.frm"));
        QCOMPARE(reopened.dataPath(), QString());

        // A new form starts without one; what it chooses before its first name is not
        // remembered against the form opened next, which keeps its own.
        const QString tickets = test::writeRaw(dir, "tickets.csv", Addresses);
        FormDataFile editing(store);
        editing.openForm(dir.filePath("card.frm"));
        QCOMPARE(editing.dataPath(), data);
        editing.openForm({});
        QCOMPARE(editing.dataPath(), QString());
        editing.choose(tickets);
        editing.openForm(dir.filePath("card.frm"));
        QCOMPARE(editing.dataPath(), data);
        editing.openForm(dir.filePath("other.frm"));
        QCOMPARE(editing.dataPath(), QString());
        QCOMPARE(DataFileMemory(store).dataFileFor(dir.filePath("other.frm")), QString());
        // Saved under another name, a form takes its data file along.
        editing.openForm(dir.filePath("card.frm"));
        editing.nameForm(dir.filePath("copy.frm"));
        QCOMPARE(DataFileMemory(store).dataFileFor(dir.filePath("copy.frm")), data);

        // A choice given up while its file is read leaves no reading behind.
        FormDataFile given(store);
        given.choose(test::writeRaw(dir, "again.csv", Addresses));
        QVERIFY(given.indexing());
        given.choose({});
        QVERIFY(!given.indexing());
        QCOMPARE(given.count(), qint64(0));
    }
};
VX_TEST(RecordIndexing)

#include "tst_recordindex.moc"
