// Every bar code kind printed from the command line with a merge of 1,000 records, and every
// label read back from the PDF by a real decoder; the contact card example scanned.
#include "formfile/formfilewriter.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"
#include "../barcodes/symbolreading.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

constexpr int Records = 1000;

// The GS1 check digit of the digits before it (EAN, UPC).
QChar checkDigit(const QString &digits)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits.at(digits.size() - 1 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// Each label of the PDF's pages as a PNG file of its own, as a scanner sees one label at a
// time: zbarimg misses some codes of a page full of them, taking finder patterns of
// neighbouring labels together.
QStringList labelImages(const QString &pdf, const QString &dir, const SheetFormat &format,
                        int *pageCount)
{
    constexpr int Dpi = 200;
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                            QString::number(Dpi), pdf, dir + QStringLiteral("/page")});
    ppm.waitForFinished(600000);
    const QStringList pageFiles =
        QDir(dir).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    *pageCount = int(pageFiles.size());
    const auto px = [](double twips) { return int(std::lround(twips * Dpi / 1440)); };
    // A label at LeftMargin lands LeftMargin from the paper's edge.
    QStringList files;
    for (const QString &name : pageFiles) {
        const QImage page(dir + u'/' + name);
        for (int row = 0; row < format.Rows; ++row)
            for (int column = 0; column < format.Columns; ++column) {
                const QRect cut(px(format.LeftMargin + column * format.ColumnPitch()),
                                px(format.TopMargin + row * format.RowPitch()),
                                px(format.LabelWidth), px(format.LabelHeight));
                const QString file = dir + QStringLiteral("/%1-%2-%3.png").arg(name).arg(row).arg(column);
                page.copy(cut).save(file);
                files.append(file);
            }
    }
    return files;
}

} // namespace

class CodePrints : public QObject
{
    Q_OBJECT
private slots:
    void mergeReadsBack_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("read");
        QStringList qr, dm, c128, gs1, gs1Read, ean13, ean13Read, ean8, ean8Read, upca, upcaRead;
        for (int n = 1; n <= Records; ++n) {
            const QString six = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
            qr.append(QStringLiteral("https://example.com/vx/%1").arg(n));
            dm.append(QStringLiteral("VX-DM-%1").arg(n));
            c128.append(QStringLiteral("VX-") + six);
            gs1.append(QStringLiteral("(01)09501101530003(21)%1").arg(n));
            gs1Read.append(QStringLiteral("010950110153000321%1").arg(n));
            ean13.append(QStringLiteral("501234") + six);
            ean13Read.append(ean13.last() + checkDigit(ean13.last()));
            ean8.append(QStringLiteral("96%1").arg(n, 5, 10, QLatin1Char('0')));
            ean8Read.append(ean8.last() + checkDigit(ean8.last()));
            upca.append(QStringLiteral("01234") + six);
            upcaRead.append(QStringLiteral("0") + upca.last() + checkDigit(upca.last()));
        }
        const QSizeF square(1240, 1240);
        const QSizeF linear(3500, 1240);
        QTest::newRow("QR Code") << "qrcode:M" << square << "zbarimg" << qr << qr;
        QTest::newRow("Code 128") << "code128" << linear << "zbarimg" << c128 << c128;
        QTest::newRow("GS1-128") << "gs1-128" << linear << "zbarimg" << gs1 << gs1Read;
        QTest::newRow("EAN-13") << "ean13:text" << linear << "zbarimg" << ean13 << ean13Read;
        QTest::newRow("EAN-8") << "ean8:text" << linear << "zbarimg" << ean8 << ean8Read;
        // zbarimg reports a UPC-A as the EAN-13 it is part of: a 0 in front.
        QTest::newRow("UPC-A") << "upca:text" << linear << "zbarimg" << upca << upcaRead;
        QTest::newRow("Data Matrix") << "datamatrix" << square << "dmtxread" << dm << dm;
    }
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
        // Small Labels: 30 labels a sheet, so the merge takes 34 sheets.
        FormDocument document;
        document.setCurrentFormat(smallLabels());
        const qint16 code = addText(document, QStringLiteral("*Import*[Data]"), 100, 100, tag);
        TextLabel label = *document.Textbox().at(code);
        label.Width = float(box.width());
        label.Height = float(box.height());
        document.setText(code, label);
        const QString form = dir.filePath(QStringLiteral("codes.frm"));
        QVERIFY(WriteFormFile(document, form));
        QFile csv(dir.filePath(QStringLiteral("records.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Data\r\n" + data.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        csv.close();

        const QString pdf = dir.filePath(QStringLiteral("codes.pdf"));
        QProcess program;
        program.start(VX_VELLUMIX_EXECUTABLE,
                      {QStringLiteral("--print"), form, QStringLiteral("-i"), csv.fileName(),
                       QStringLiteral("-o"), pdf});
        QVERIFY(program.waitForFinished(600000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(!program.readAllStandardError().contains("cannot encode"), "a code was refused");

        int pageCount = 0;
        const QStringList labels =
            labelImages(pdf, dir.path(), document.CurrentFormat(), &pageCount);
        QCOMPARE(pageCount, (Records + 29) / 30);
        QStringList texts = decoder == u"zbarimg" ? zbarTexts(labels) : dmtxTexts(labels, 1);
        texts.sort();
        read.sort();
        QCOMPARE(texts.size(), read.size());
        QCOMPARE(texts, read);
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
        ppm.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"),
                   QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("cards"))});
        QVERIFY(ppm.waitForFinished(60000));
        QStringList read = zbarTexts({dir.filePath(QStringLiteral("cards.png"))});
        read.sort();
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
