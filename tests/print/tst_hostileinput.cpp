// Hostile inputs on the command line: each ends with its exit status and message, an output
// is written only when something was printed, and no input is touched.
#include "batchrun.h"
#include "support/filebytes.h"
#include "support/hostileinputs.h"
#include "support/testrunner.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vx;
using vx::test::BatchRun;
using vx::test::readRaw;
using vx::test::runInProcess;

namespace {

QString hostileData()
{
    return QStringLiteral(VX_TEST_DATA "/hostile");
}

QMap<QString, QByteArray> filesIn(const QStringList &folders, const QString &except)
{
    QMap<QString, QByteArray> files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path != except)
                files.insert(path, readRaw(path));
        }
    }
    return files;
}

int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class HostileInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(test::writeGeneratedHostileInputs(m_work.path()));
    }

    void endsWithItsStatusAndTouchesNoInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        for (const test::HostileCase &c : test::hostileCases(hostileData(), m_work.path()))
            QTest::newRow(qPrintable(c.name)) << c.arguments << c.status << c.err;
    }
    void endsWithItsStatusAndTouchesNoInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        const QString output = m_work.filePath("out.pdf");
        QVERIFY(test::writeRawTo(output, "earlier"));
        const QMap<QString, QByteArray> before = filesIn({hostileData(), m_work.path()}, output);

        const BatchRun run =
            runInProcess(QStringList{"--print"} + arguments + QStringList{"-o", output});
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
        QCOMPARE(filesIn({hostileData(), m_work.path()}, output), before);
        const QByteArray written = readRaw(output);
        if (status == 0)
            QVERIFY(written.startsWith("%PDF"));
        else
            QCOMPARE(written, QByteArray("earlier")); // an earlier printout stays
    }

    // A negative row count is one row: the single record prints on one page, not 9,999.
    void negativeRowsPrintOnePage()
    {
        const QString output = m_work.filePath("rows.pdf");
        const BatchRun run =
            runInProcess({"--print", hostileData() + "/negative-rows.frm", "-i",
                          hostileData() + "/one-record.txt", "-s", "all", "-o", output});
        QCOMPARE(run.status, 0);
        QCOMPARE(pageCount(readRaw(output)), 1);
    }

    // A text import file is read once from start to end, so a pipe will do.
    void importFromAPipe()
    {
        const QString pipe = m_work.filePath("names.txt");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        std::thread writer([&pipe] {
            QFile f(pipe);
            if (f.open(QIODevice::WriteOnly))
                f.write("\"First\"\r\n\"Second\"\r\n\"Third\"\r\n");
        });
        const QString output = m_work.filePath("pipe.pdf");
        const BatchRun run = runInProcess(
            {"--print", hostileData() + "/negative-rows.frm", "-i", pipe, "-o", output});
        // Should the job not have read the pipe, the writer is let go here.
        const int unblock = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        writer.join();
        ::close(unblock);
        QFile::remove(pipe);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(pageCount(readRaw(output)), 2); // two labels to a sheet
    }

    // A picture the form shows is an input too.
    void aPictureOfTheFormIsNotOverwritten()
    {
        const QString photo = m_work.filePath("photo.png");
        const QByteArray bytes = readRaw(photo);
        const BatchRun run = runInProcess({"--print", m_work.filePath("picture.frm"), "-o", photo});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, QStringLiteral("vellumix: the output %1 is the input file %1; it would "
                                         "be overwritten\n")
                              .arg(photo));
        QCOMPARE(readRaw(photo), bytes);
    }

private:
    QTemporaryDir m_work;
};

VX_TEST(HostileInput)
#include "tst_hostileinput.moc"
