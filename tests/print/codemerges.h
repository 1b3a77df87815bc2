// The merges of 1,000 records that every bar code kind prints in the tests, from the command
// line and from the window: the form and CSV file of a kind, and the labels of the printed
// PDF read back one by one.
#pragma once

#include "../barcodes/symbolreading.h"
#include "formfile/formfilewriter.h"
#include "support/formbuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace vx::test {

inline constexpr int MergedRecords = 1000;

// The GS1 check digit of the digits before it (EAN, UPC).
inline QChar gs1CheckDigit(const QString &digits)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits.at(digits.size() - 1 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// One row a kind: its tag, box, decoder, the records' data and what the decoder reads.
inline void codeMergeRows()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("read");
    QStringList qr, dm, c128, gs1, gs1Read, ean13, ean13Read, ean8, ean8Read, upca, upcaRead;
    for (int n = 1; n <= MergedRecords; ++n) {
        const QString six = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        qr.append(QStringLiteral("https://example.com/vx/%1").arg(n));
        dm.append(QStringLiteral("VX-DM-%1").arg(n));
        c128.append(QStringLiteral("VX-") + six);
        gs1.append(QStringLiteral("(01)09501101530003(21)%1").arg(n));
        gs1Read.append(QStringLiteral("010950110153000321%1").arg(n));
        ean13.append(QStringLiteral("501234") + six);
        ean13Read.append(ean13.last() + gs1CheckDigit(ean13.last()));
        ean8.append(QStringLiteral("96%1").arg(n, 5, 10, QLatin1Char('0')));
        ean8Read.append(ean8.last() + gs1CheckDigit(ean8.last()));
        upca.append(QStringLiteral("01234") + six);
        upcaRead.append(QStringLiteral("0") + upca.last() + gs1CheckDigit(upca.last()));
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

// Small Labels (30 a sheet) with one code of the kind from the CSV field "Data".
inline void setUpCodeMerge(FormDocument &document, const QString &tag, QSizeF box)
{
    document.setCurrentFormat(smallLabels());
    const qint16 code = addText(document, QStringLiteral("*Import*[Data]"), 100, 100, tag);
    TextLabel label = *document.Textbox().at(code);
    label.Width = float(box.width());
    label.Height = float(box.height());
    document.setText(code, label);
}

inline bool writeMergeCsv(const QString &path, const QStringList &data)
{
    QFile csv(path);
    if (!csv.open(QIODevice::WriteOnly))
        return false;
    csv.write("Data\r\n" + data.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return true;
}

// Each label of the PDF's pages as a PNG file of its own, as a scanner sees one label at a
// time: zbarimg misses some codes of a page full of them, taking finder patterns of
// neighbouring labels together.
inline QStringList labelImages(const QString &pdf, const QString &dir, const SheetFormat &format,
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
                const QString file =
                    dir + QStringLiteral("/%1-%2-%3.png").arg(name).arg(row).arg(column);
                page.copy(cut).save(file);
                files.append(file);
            }
    }
    return files;
}

// Reads every label of the PDF back and compares the texts, in any order, with read.
inline void compareMergedLabels(const QString &pdf, const QString &dir, const SheetFormat &format,
                                const QString &decoder, QStringList read)
{
    int pageCount = 0;
    const QStringList labels = labelImages(pdf, dir, format, &pageCount);
    QCOMPARE(pageCount, (MergedRecords + 29) / 30);
    QStringList texts = decoder == u"zbarimg" ? zbarTexts(labels) : dmtxTexts(labels, 1);
    texts.sort();
    read.sort();
    QCOMPARE(texts.size(), read.size());
    QCOMPARE(texts, read);
}

} // namespace vx::test
