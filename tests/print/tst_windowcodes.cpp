// Every bar code kind printed from the Print Control window into a PDF with a merge of 1,000
// records, each label read back by a real decoder.
#include "codemerges.h"
#include "common/appsettings.h"
#include "print/printcontrol.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx;
using namespace vx::test;

class WindowCodes : public QObject
{
    Q_OBJECT
private slots:
    void mergeFromTheWindow_data() { codeMergeRows(); }
    void mergeFromTheWindow()
    {
        QFETCH(QString, tag);
        QFETCH(QSizeF, box);
        QFETCH(QString, decoder);
        QFETCH(QStringList, data);
        QFETCH(QStringList, read);
        if (decoderProgram(decoder).isEmpty() || decoderProgram(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("the decoder or pdftoppm is not installed");
        QTemporaryDir dir;
        FormDocument document;
        setUpCodeMerge(document, tag, box);
        const QString csv = dir.filePath(QStringLiteral("records.csv"));
        QVERIFY(writeMergeCsv(csv, data));
        ScriptedPrompts prompts;
        AppSettings settings;
        settings.AppFolder = dir.path() + u'/';
        Printing window(&document, settings, &prompts);
        prompts.answerFile(csv);
        window.findChild<QPushButton *>(QStringLiteral("Browsebutton"))->click();
        const QString pdf = dir.filePath(QStringLiteral("codes.pdf"));
        prompts.answerFile(pdf);
        window.menuAction("mnuPrintToPdf")->trigger();
        QVERIFY(prompts.drained());
        // The job said nothing beyond where the PDF went.
        for (const ScriptedPrompts::Asked &asked : prompts.asked)
            QVERIFY2(!asked.text.contains(QStringLiteral("cannot encode")), qPrintable(asked.text));
        compareMergedLabels(pdf, dir.path(), document.CurrentFormat(), decoder, read);
    }
};

VX_TEST(WindowCodes)
#include "tst_windowcodes.moc"
