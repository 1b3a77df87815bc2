// Hostile inputs on the command line: each ends with its exit status and message, an output
// is written only when something was printed, and no input is touched.
#include "batchrun.h"
#include "support/filebytes.h"
#include "support/hostileinputs.h"
#include "support/testrunner.h"

#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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

// Whether qpdf reads the whole PDF without an error (every number, every stream); true
// where qpdf is not installed.
bool pdfChecks(const QString &path)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        return true;
    QProcess check;
    check.start(qpdf, {QStringLiteral("--check"), path});
    if (!check.waitForFinished(60000))
        return false;
    // 3 is qpdf's "warnings": a PDF it had to repair.
    return check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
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
        if (status == 0) {
            QVERIFY(written.startsWith("%PDF"));
            QVERIFY2(pdfChecks(output), "qpdf --check finds the PDF broken");
        } else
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

    // A picture the form shows is an input too, and so are the back form and its pictures.
    void aPictureOfTheFormIsNotOverwritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        const QString front = m_work.filePath("picture.frm");
        const QString back = m_work.filePath("back.frm");
        QTest::newRow("a picture of the front") << QStringList{front} << "photo.png";
        QTest::newRow("the back form") << QStringList{front, "--back", back} << "back.frm";
        QTest::newRow("a picture of the back")
            << QStringList{front, "--back", back} << "back-photo.png";
    }
    void aPictureOfTheFormIsNotOverwritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const QString photo = m_work.filePath(output);
        const QByteArray bytes = readRaw(photo);
        const BatchRun run =
            runInProcess(QStringList{"--print"} + arguments + QStringList{"-o", photo});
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
