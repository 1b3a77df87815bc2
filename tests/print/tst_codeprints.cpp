// Every bar code kind printed from the command line with a merge of 1,000 records, and every
// label read back from the PDF by a real decoder; the contact card example scanned.
#include "codemerges.h"
#include "support/testrunner.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using namespace vx::test;

// Checks printed bar codes by running the built program as its own process and decoding what it
// drew. Both tests take the same path: a form and a CSV file go in through --print and -i, the PDF
// comes out in a temporary folder, and the decoded texts are compared with the data.
// mergeReadsBack writes its own form and records for each row of codeMergeRows and leaves the
// decoding to compareMergedLabels, while contactCardExample prints the example files and decodes
// the sheet itself.
class CodePrints : public QObject
{
    Q_OBJECT
private slots:
    void mergeReadsBack_data() { codeMergeRows(); }
    void mergeReadsBack()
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
        const QString form = dir.filePath(QStringLiteral("codes.frm"));
        QVERIFY(WriteFormFile(document, form));
        const QString csv = dir.filePath(QStringLiteral("records.csv"));
        QVERIFY(writeMergeCsv(csv, data));

        const QString pdf = dir.filePath(QStringLiteral("codes.pdf"));
        QProcess program;
        program.start(VX_VELLUMIX_EXECUTABLE, {QStringLiteral("--print"), form, QStringLiteral("-i"),
                                               csv, QStringLiteral("-o"), pdf});
        // A merge gets ten minutes where the few cards below get one. On a timeout waitForFinished
        // returns false, so the test ends here and the exit code of a process still running is not
        // looked at.
        QVERIFY(program.waitForFinished(600000));
        QCOMPARE(program.exitCode(), 0);
        // Standard error is searched as well as the status, so a refused code is reported as such
        // before any label is decoded.
        QVERIFY2(!program.readAllStandardError().contains("cannot encode"), "a code was refused");
        compareMergedLabels(pdf, dir.path(), document.CurrentFormat(), decoder, read);
    }

    // The example business cards: each card's QR code is the vCard of its own record.
    void contactCardExample()
    {
        if (decoderProgram(QStringLiteral("zbarimg")).isEmpty())
            QSKIP("zbarimg is not installed");
        const QString examples = QStringLiteral(VX_TEST_DATA "/../../examples/");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QProcess program;
        program.start(VX_VELLUMIX_EXECUTABLE,
                      {QStringLiteral("--print"), examples + QStringLiteral("contact-cards.frm"),
                       QStringLiteral("-i"), examples + QStringLiteral("contacts.csv"),
                       QStringLiteral("-o"), pdf});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QProcess ppm;
        // With -singlefile pdftoppm draws the first page and adds no page number to the name, so
        // the picture is cards.png, the name read below.
        ppm.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"),
                   QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("cards"))});
        QVERIFY(ppm.waitForFinished(60000));
        QStringList read = zbarTexts({dir.filePath(QStringLiteral("cards.png"))});
        // The order in which the codes are found on the sheet does not count: both lists are
        // sorted, and a missing, doubled or extra card still fails the comparison.
        read.sort();
        // The vCard lines end in CR LF, except after END:VCARD. N takes the last name first, so
        // Jordan Avery gives "N:Avery;Jordan;;;" but "FN:Jordan Avery". One arg call with all five
        // texts replaces the places in a single pass, so a text holding a percent sign and a digit
        // would stay as it is.
        const auto card = [](const char *first, const char *last, const char *title,
                             const char *phone, const char *mail) {
            return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:%2;%1;;;\r\nFN:%1 %2\r\n"
                                  "ORG:Northwind Print Studio\r\nTITLE:%3\r\n"
                                  "TEL;TYPE=WORK,VOICE:%4\r\nEMAIL;TYPE=INTERNET:%5\r\n"
                                  "URL:https://example.com\r\n"
                                  "ADR;TYPE=WORK:;;12 Harbour Lane;Springfield;;62701;USA\r\n"
                                  "END:VCARD")
                .arg(QLatin1String(first), QLatin1String(last), QLatin1String(title),
                     QLatin1String(phone), QLatin1String(mail));
        };
        QStringList cards{
                           card("Jordan", "Avery", "Label Designer", "+1 555 0134",
                                "jordan@example.com"),
                           card("Maya", "Lindqvist", "Studio Manager", "+1 555 0135",
                                "maya@example.com"),
                           card("Owen", "Castillo", "Press Operator", "+1 555 0136",
                                "owen@example.com"),
                           card("Priya", "Raman", "Sales", "+1 555 0137", "priya@example.com"),
                       };
        cards.sort();
        QCOMPARE(read, cards);
    }
};

VX_TEST(CodePrints)
#include "tst_codeprints.moc"
