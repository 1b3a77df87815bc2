// Asking where to write: an input of the job, or something that is not a file, is refused
// with a message; an existing file is replaced only when the user agrees.
#include "common/outputfile.h"
#include "support/filebytes.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::ScriptedPrompts;

class OutputFile : public QObject
{
    Q_OBJECT
private slots:
    void askOutputPath_data()
    {
        QTest::addColumn<QString>("chosen"); // in the folder
        QTest::addColumn<bool>("overwrite"); // the answer to the question, when asked
        QTest::addColumn<QString>("result"); // empty: nothing
        QTest::addColumn<QString>("message"); // %1: the folder
        QTest::newRow("a new file gets its suffix") << "labels" << false << "labels.pdf" << "";
        QTest::newRow("an existing file, replaced")
            << "old.pdf" << true << "old.pdf" << "File already exists.  OK to overwrite?";
        QTest::newRow("an existing file, kept")
            << "old.pdf" << false << "" << "File already exists.  OK to overwrite?";
        QTest::newRow("the form")
            << "card.frm" << true << ""
            << "The output %1/card.frm is the input file %1/card.frm; it would be overwritten.";
        QTest::newRow("a folder")
            << "folder.pdf" << true << ""
            << "The output %1/folder.pdf exists and is not a regular file.";
    }
    void askOutputPath()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, overwrite);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QTemporaryDir dir;
        test::writeRaw(dir, "old.pdf", "earlier");
        const QString form = test::writeRaw(dir, "card.frm", "FORMAT2");
        QVERIFY(QDir(dir.path()).mkdir("folder.pdf"));
        ScriptedPrompts prompts;
        prompts.answerFile(dir.filePath(chosen));
        prompts.answer(overwrite ? Prompts::Answer::Ok : Prompts::Answer::Cancel);
        const std::optional<QString> path =
            ::vx::askOutputPath(prompts, {}, QStringLiteral("pdf"), {form});
        QCOMPARE(path.value_or(QString()), result.isEmpty() ? QString() : dir.filePath(result));
        const QString said = prompts.asked.size() > 1 ? prompts.asked[1].text : QString();
        QCOMPARE(said, message.arg(dir.path()));
    }
};

VX_TEST(OutputFile)
#include "tst_outputfile.moc"
