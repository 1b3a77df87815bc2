// Running the decoders on painted symbols.
#include "symbolreading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vx::test {

QString decoderProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

QStringList zbarTexts(const QStringList &pngFiles)
{
    QProcess zbar;
    zbar.start(decoderProgram(QStringLiteral("zbarimg")), QStringList{QStringLiteral("--quiet")} + pngFiles);
    zbar.waitForFinished(600000);
    // Each symbol is "TYPE:data" and a line end. Data of several lines keeps its line ends,
    // so a symbol starts only where a known type name opens a line. (zbarimg's XML report
    // would mark symbols better, but it garbles the base64 of data beyond ASCII.)
    const QString out = QString::fromUtf8(zbar.readAllStandardOutput());
    static const QRegularExpression symbol(
        QStringLiteral("(?:^|\n)(?:QR-Code|CODE-128|EAN-13|EAN-8|UPC-A|UPC-E|I2/5|CODE-39|"
                       "DataBar|PDF417):"));
    QStringList texts;
    QList<QRegularExpressionMatch> starts;
    for (const QRegularExpressionMatch &m : symbol.globalMatch(out))
        starts.append(m);
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype from = starts[i].capturedEnd();
        const qsizetype to = i + 1 < starts.size() ? starts[i + 1].capturedStart() : out.size();
        QString text = out.mid(from, to - from);
        if (text.endsWith(u'\n'))
            text.chop(1);
        texts.append(text);
    }
    return texts;
}

QStringList dmtxTexts(const QStringList &pngFiles, int count)
{
    QProcess dmtx;
    dmtx.start(decoderProgram(QStringLiteral("dmtxread")),
               QStringList{QStringLiteral("-N%1").arg(count), QStringLiteral("-n")} + pngFiles);
    dmtx.waitForFinished(600000);
    QStringList texts = QString::fromUtf8(dmtx.readAllStandardOutput()).split(u'\n');
    texts.removeAll(QString());
    return texts;
}

} // namespace vx::test
