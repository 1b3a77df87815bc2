// The print history: newest first, by form, bounded by rotation, the rest of a stopped job,
// and one record for each command-line job (slices too) that holds no data of the job.
#include "print/printhistory.h"
#include "support/testrunner.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// Only the form, the time and the result are set; the other fields keep their defaults. The time
// is 09:minute UTC on one fixed day, so a test chooses the order of its records by their minutes,
// whatever the clock says.
PrintRecord record(const QString &form, int minute, const QString &result = "printed")
{
    PrintRecord r;
    r.form = form;
    r.time = QDateTime(QDate(2026, 3, 1), QTime(9, minute), Qt::UTC);
    r.result = result;
    return r;
}

} // namespace

class PrintHistory : public QObject
{
    Q_OBJECT

private slots:
    void recordsReadNewestFirstAndByForm()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("history.jsonl");
        // The minutes 1, 3, 2 differ from the order of appending, so the reader has to sort by
        // time: simply reversing the lines would put minute 2 first instead of minute 3.
        QVERIFY(appendPrintRecord(file, record("/forms/a.frm", 1)));
        QVERIFY(appendPrintRecord(file, record("/forms/b.frm", 3)));
        QVERIFY(appendPrintRecord(file, record("/forms/a.frm", 2, "stopped")));
        const QList<PrintRecord> all = readPrintHistory(file);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].form, QString("/forms/b.frm"));
        QCOMPARE(all[1].result, QString("stopped"));
        const QList<PrintRecord> a = readPrintHistory(file, "/forms/a.frm");
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[0].time, record("", 2).time);
    }

    // A history at its bound moves to FILE.1 and a new one begins; both are read, and a
    // line that is no record is passed over.
    void theHistoryRotatesAtItsBound()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("history.jsonl");
        {
            QFile full(file);
            QVERIFY(full.open(QIODevice::WriteOnly));
            full.write(record("/forms/old.frm", 1).toJson() + "\n");
            // size() counts the record and newline already written, so the filler and its own
            // newline bring the file to 9 bytes under HistoryLimitBytes. A record is longer than
            // that, so the next append must rotate. The end of this block closes the file, which
            // puts its bytes on disk before appendPrintRecord looks.
            full.write(QByteArray(HistoryLimitBytes - full.size() - 10, 'x') + "\n");
        }
        QVERIFY(appendPrintRecord(file, record("/forms/new.frm", 2)));
        QVERIFY(QFile::exists(file + ".1"));
        QVERIFY(QFile(file).size() < 1000);
        QVERIFY(appendPrintRecord(file, record("/forms/new.frm", 3)));
        const QList<PrintRecord> all = readPrintHistory(file);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.last().form, QString("/forms/old.frm"));
    }

    // A last of 0 means no upper end. The rest runs from lastSent + 1 to last: 40 to 90 stopped at
    // 60 leaves 61 to 90. With nothing sent it starts at first again, 40, and with lastSent equal
    // to last nothing is left. The from of 0 in rows without a rest is never compared.
    void theRestOfAJob_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("lastSent");
        QTest::addColumn<bool>("left");
        QTest::addColumn<qint64>("from");
        QTest::newRow("printed") << "printed" << 1ll << 0ll << 200ll << false << 0ll;
        QTest::newRow("stopped to the end") << "stopped" << 1ll << 0ll << 150ll << true << 151ll;
        QTest::newRow("stopped in a range") << "stopped" << 40ll << 90ll << 60ll << true << 61ll;
        QTest::newRow("failed before a label") << "failed" << 40ll << 90ll << 0ll << true << 40ll;
        QTest::newRow("stopped at the range's end") << "stopped" << 40ll << 90ll << 90ll << false << 0ll;
    }
    void theRestOfAJob()
    {
        QFETCH(QString, result);
        PrintRecord r = record("/forms/a.frm", 1, result);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(qint64, lastSent);
        r.first = first;
        r.last = last;
        r.lastSent = lastSent;
        // The record goes through its JSON line first, so a field lost in writing or reading would
        // change the rest found here.
        const auto rest = PrintRecord::fromJson(r.toJson())->rest();
        QTEST(rest.has_value(), "left");
        if (rest) {
            QTEST(rest->first, "from");
            QCOMPARE(rest->second, last);
        }
    }

    // Every command-line job appends one record (a job in slices one, not one a slice),
    // with the data file's hash and never its records; --history lists them, by form.
    void theCommandLineKeepsOneRecordAJob()
    {
        QTemporaryDir dir;
        QFile csv(dir.filePath("addresses.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Name,Street,City,State,Zip\n");
        for (int i = 1; i <= 100; ++i)
            csv.write(QByteArray("Secret Person ") + QByteArray::number(i) + ",1 Elm,Salem,OR,97301\n");
        csv.close();
        const QString labels = QStringLiteral(VX_TEST_DATA "/../../examples/address-labels.frm");
        const QString ticket = QStringLiteral(VX_TEST_DATA "/../../examples/numbered-ticket.frm");
        auto run = [&](const QStringList &arguments) {
            QProcess program;
            program.setWorkingDirectory(dir.path());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // On Linux the user's data folder is found through XDG_DATA_HOME, so the jobs write
            // under the temporary folder and the four records counted below are theirs alone.
            environment.insert("XDG_DATA_HOME", dir.filePath("data"));
            program.setProcessEnvironment(environment);
            program.start(VX_VELLUMIX_EXECUTABLE, arguments);
            program.waitForFinished(60000);
            return QString::fromLocal8Bit(program.readAllStandardOutput());
        };
        run({"--print", labels, "-i", "addresses.csv", "-o", "one.pdf"});
        run({"--print", labels, "-i", "addresses.csv", "--records", "31-", "--jobs", "2", "-o",
             "two.pdf"});
        run({"--print", ticket, "-s", "2", "-o", "ticket.pdf"});
        // Three labels a record: the last record sent is the record's number, not a label's.
        run({"--print", labels, "-i", "addresses.csv", "--records", "91-", "--copies", "3", "-o",
             "copies.pdf"});
        const QString history = dir.filePath("data/Vellumix/print-history.jsonl");
        const QList<PrintRecord> all = readPrintHistory(history);
        QCOMPARE(all.size(), 4); // newest first
        // Records 91 to 100 at three copies make 30 labels, while lastSent stays a record number,
        // 100. In the job from record 31, 70 records at 30 a sheet fill two sheets and part of a
        // third, hence 3 pages.
        QCOMPARE(all[0].labels, 30);
        QCOMPARE(all[0].lastSent, 100);
        QCOMPARE(all[2].via, QString("slices"));
        QCOMPARE(all[2].first, 31);
        QCOMPARE(all[2].pages, 3);
        QCOMPARE(all[2].output, dir.filePath("two.pdf"));
        // A SHA-256 is 32 bytes, 64 hexadecimal digits.
        QCOMPARE(all[3].dataSha256.size(), 64);
        QFile file(history);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Secret"));

        const QStringList listed = run({"--history", "--form", labels}).split('\n', Qt::SkipEmptyParts);
        // The ticket job used another form, so three of the four records are listed.
        QCOMPARE(listed.size(), 3);
        QVERIFY2(listed[0].contains("copies.pdf"), qPrintable(listed[0]));
        QVERIFY2(listed[1].contains("--records 31-") && listed[1].contains("two.pdf"),
                 qPrintable(listed[1]));
    }
};

VX_TEST(PrintHistory)
#include "tst_printhistory.moc"
