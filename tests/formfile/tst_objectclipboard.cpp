// Objects as clipboard text: each kind copied and pasted into another form keeps every
// line of its sections but the index; text that holds no object, or too many for the
// counters, changes nothing.
#include "formfile/formfilewriter.h"
#include "formfile/objectclipboard.h"
#include "objects/formdocument.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

Q_DECLARE_METATYPE(vx::ObjectRef)

namespace {

// The sections' lines with each index line (the one after a marker) left out.
QStringList withoutIndexes(const QByteArray &text)
{
    QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        kept.append(line);
        if (line.startsWith(u'*') && line != QLatin1String("*PROPERTIES*"))
            ++i;
    }
    return kept;
}

// A form with one object of each kind, behind a second text, for the copies to come from.
struct Source
{
    FormDocument document;
    Source()
    {
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "Jane Doe\r\n1 Main St", 300, 100);
        test::addText(document, "*Import*[2]", 300, 600, "barcode");
        test::addShape(document, "circle", 100, 200, 900, 500);
        test::addLine(document, 100, 900, 2000, 1000, 3);
        test::addRotated(document, "Up", 2500, 100, 90);
    }
};

} // namespace

class ObjectClipboardTest : public QObject
{
    Q_OBJECT
private slots:
    void pastedObjectsMatchTheirOriginals_data()
    {
        QTest::addColumn<ObjectRef>("ref");
        QTest::newRow("text") << ObjectRef{ObjectSet::Textbox, 1};
        QTest::newRow("bar code") << ObjectRef{ObjectSet::Textbox, 2};
        QTest::newRow("oval with its drawn part") << ObjectRef{ObjectSet::Textbox, 3};
        QTest::newRow("line with its drawn part") << ObjectRef{ObjectSet::Textbox, 4};
        QTest::newRow("rotated text") << ObjectRef{ObjectSet::Rotextbox, 1};
    }
    void pastedObjectsMatchTheirOriginals()
    {
        QFETCH(ObjectRef, ref);
        Source source;
        const QByteArray text = objectSectionText(source.document, ref);
        QVERIFY(text.startsWith('*') && text.endsWith("\r\n"));

        FormDocument target;
        test::addText(target, "Already here", 0, 0);
        test::addRotated(target, "Here too", 0, 0);
        const auto pasted = pasteObjectText(target, text);
        QVERIFY2(pasted, qPrintable(pasted ? QString() : pasted.error().message));
        QCOMPARE(pasted->set, ref.set);
        QCOMPARE(pasted->index, qint16(2)); // the next index of its counter
        // In front of what was there.
        QCOMPARE(target.StackingOrder().last().index, qint16(2));
        QCOMPARE(withoutIndexes(objectSectionText(target, *pasted)), withoutIndexes(text));
    }

    void duplicateLandsRightAndDown()
    {
        Source source;
        const auto copy = duplicateObject(source.document, {ObjectSet::Textbox, 4});
        QVERIFY(copy);
        const LineObject &line = *source.document.Linebox().at(copy->index);
        QCOMPARE(QLineF(line.X1, line.Y1, line.X2, line.Y2), QLineF(220, 1020, 2120, 1120));
        QCOMPARE(source.document.Textbox().at(copy->index)->Tag, QStringLiteral("line"));
    }

    void textThatIsNoObjectChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain words") << QByteArray("Dear customer,\r\nthank you");
        QTest::newRow("a section from a newer form")
            << QByteArray("*QRCODE*\r\n1\r\nhttps://example.org\r\n");
        QTest::newRow("index out of range") << QByteArray("*TEXT*\r\n0\r\nLost\r\n");
        QTest::newRow("a drawn part without its proxy")
            << QByteArray("*LINE*\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n720\r\n0\r\n");
        QTest::newRow("50 MB") << QByteArray("*TEXT*\r\n1\r\n") + QByteArray(50 << 20, 'x');
    }
    void textThatIsNoObjectChangesNothing()
    {
        QFETCH(QByteArray, text);
        Source source;
        const QStringList before = formFileLines(source.document);
        const auto pasted = pasteObjectText(source.document, text);
        QVERIFY(!pasted);
        QCOMPARE(pasted.error().message, notObjectsMessage());
        QCOMPARE(formFileLines(source.document), before);
    }

    // A picture named by a kernel file (it claims no size and never ends) is refused as it
    // is read: the image is pasted without a picture, at once, and says why.
    void aPictureFromAKernelFileIsNotRead()
    {
        Source source;
        const QByteArray text = "*GRAPHICS*\r\n1\r\n/proc/self/pagemap\r\n60\r\n60\r\n720\r\n"
                                "720\r\n\r\n0\r\n";
        const auto pasted = pasteObjectText(source.document, text);
        QVERIFY(pasted);
        const ImageObject &image = *source.document.Graphicsbox().at(pasted->index);
        QVERIFY(!image.Control.hasPicture());
        QCOMPARE(image.Control.errorReason(), QStringLiteral("it is not a regular file"));
    }

    // A length beyond what a card holds, as written or once moved, refuses the paste with a
    // message and leaves the form as it was; a length at the limit is pasted.
    void lengthsBeyondTheCardAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("pasted");
        const auto text = [](const QByteArray &left, const QByteArray &width,
                             const QByteArray &fontSize = "9") {
            return "*TEXT*\r\n1\r\nWide\r\n*PROPERTIES*\r\n" + fontSize + "\r\nArial\r\n" +
                   fontSize + "\r\nFalse\r\nFalse\r\nFalse\r\n\r\n0\r\n0\r\n" + left +
                   "\r\n60\r\n" + width + "\r\n300\r\nFalse\r\n0\r\n0\r\n0\r\n\r\n\r\n1\r\n";
        };
        const auto picture = [](const QByteArray &left, const QByteArray &width) {
            return "*GRAPHICS*\r\n1\r\n\r\n" + left + "\r\n60\r\n" + width +
                   "\r\n720\r\n\r\n0\r\n";
        };
        QTest::newRow("a text at the limit") << text("32767", "2000") << QPointF() << true;
        QTest::newRow("a text a quadrillion twips wide")
            << text("60", "1e15") << QPointF() << false;
        QTest::newRow("a text a quadrillion twips to the left")
            << text("-1e15", "2000") << QPointF() << false;
        QTest::newRow("a font of 1e15 points") << text("60", "2000", "1e15") << QPointF() << false;
        QTest::newRow("a picture at 2^31, -5 wide")
            << picture("2147483648", "-5") << QPointF() << false;
        QTest::newRow("a text moved past the limit")
            << text("32767", "2000") << QPointF(120, 120) << false;
        // The line's own section, after its proxy's, ends at 2000 across.
        QByteArray line = objectSectionText(Source().document, {ObjectSet::Textbox, 4});
        const qsizetype drawn = line.indexOf("*LINE*");
        line = line.left(drawn) + line.mid(drawn).replace("\r\n2000\r\n", "\r\n1e15\r\n");
        QTest::newRow("a line's drawn part") << line << QPointF() << false;
        QTest::newRow("a rotated text's font")
            << QByteArray("*ROTATE*\r\n1\r\nUp\r\n*PROPERTIES*\r\n1e15\r\nArial\r\n1e15\r\n"
                          "True\r\nfalse\r\n1\r\n90\r\n255\r\n300\r\n100\r\n285\r\n1200\r\n"
                          "7\r\n16777215\r\nrotate\r\n1\r\n")
            << QPointF() << false;
    }
    void lengthsBeyondTheCardAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QPointF, offset);
        QFETCH(bool, pasted);
        Source source;
        const QStringList before = formFileLines(source.document);
        const auto added = pasteObjectText(source.document, text, offset);
        QCOMPARE(bool(added), pasted);
        if (pasted)
            return;
        QCOMPARE(added.error().message, beyondTheCardMessage());
        QCOMPARE(formFileLines(source.document), before);
    }

    void fullCounterRefusesWithOverflow()
    {
        Source source;
        const QByteArray text = objectSectionText(source.document, {ObjectSet::Textbox, 3});
        source.document.setCounter(ObjectSet::Textbox, MaxObjectIndex);
        const QStringList before = formFileLines(source.document);
        const auto pasted = pasteObjectText(source.document, text);
        QVERIFY(!pasted);
        QCOMPARE(pasted.error().message, QStringLiteral("Overflow"));
        QCOMPARE(formFileLines(source.document), before);
    }
};
VX_TEST(ObjectClipboardTest)

#include "tst_objectclipboard.moc"
