// How objects lie on each other, kept in form files: the order of the sections carries
// it, older grouped files read with their pictures in front (where they printed), and
// reordered forms are saved renumbered, each kind's indexes still rising.
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfile/sectionorder.h"
#include "formfixtures.h"
#include "objects/objectplacement.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QMap>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// What a form shows, back to front: each object once (a proxy stands for nothing).
QStringList drawnOrder(const FormDocument &doc)
{
    QStringList drawn;
    for (const ObjectRef &ref : doc.StackingOrder()) {
        switch (ref.set) {
        case ObjectSet::Textbox:
            if (const TextLabel *t = doc.Textbox().at(ref.index); !drawnSetForTag(t->Tag))
                drawn << t->Caption;
            break;
        case ObjectSet::Rotextbox:
            drawn << doc.Rotextbox().at(ref.index)->Control.Caption;
            break;
        case ObjectSet::Graphicsbox:
            drawn << doc.Graphicsbox().at(ref.index)->Tag;
            break;
        case ObjectSet::Linebox:
            drawn << QStringLiteral("line");
            break;
        case ObjectSet::Shapebox:
            drawn << doc.Shapebox().at(ref.index)->Tag;
            break;
        }
    }
    return drawn;
}

// The index line of every section, by marker, in file order.
QMap<QString, QList<int>> sectionIndexes(const QStringList &lines)
{
    static const QStringList markers{"*GRAPHICS*", "*SHAPE*", "*LINE*", "*TEXT*", "*ROTATE*"};
    QMap<QString, QList<int>> indexes;
    for (qsizetype i = 13; i + 1 < lines.size(); ++i)
        if (markers.contains(lines[i]))
            indexes[lines[i]] << lines[i + 1].toInt();
    return indexes;
}

// Each section's marker and index line, in file order ("*TEXT* 3").
QStringList markerLines(const QStringList &lines)
{
    static const QStringList markers{"*GRAPHICS*", "*SHAPE*", "*LINE*", "*TEXT*", "*ROTATE*"};
    QStringList found;
    for (qsizetype i = 13; i + 1 < lines.size(); ++i)
        if (markers.contains(lines[i]))
            found << lines[i] + u' ' + lines[i + 1];
    return found;
}

// Builds the objects named, one after the other: "picture:NAME", "square", "circle",
// "line", "rotated:TEXT", or a text's caption. "front:N" and "back:N" then bring the
// N-th object built (from 0) to the front or send it to the back.
void build(FormDocument &doc, const QStringList &steps)
{
    doc.setCurrentFormat(smallLabels());
    QList<ObjectRef> built;
    for (const QString &step : steps) {
        const QString what = step.section(u':', 0, 0);
        const QString rest = step.section(u':', 1);
        if (what == u"picture")
            built << ObjectRef{ObjectSet::Graphicsbox, addImage(doc, rest, 0, 0, 1440, 720)};
        else if (what == u"square" || what == u"circle")
            built << ObjectRef{ObjectSet::Textbox, addShape(doc, what, 100, 100, 1440, 720)};
        else if (what == u"line")
            built << ObjectRef{ObjectSet::Textbox, addLine(doc, 0, 360, 3000, 360)};
        else if (what == u"rotated")
            built << ObjectRef{ObjectSet::Rotextbox, addRotated(doc, rest, 200, 200)};
        else if (what == u"front")
            bringObjectToFront(doc, built[rest.toInt()]);
        else if (what == u"back")
            sendObjectToBack(doc, built[rest.toInt()]);
        else
            built << ObjectRef{ObjectSet::Textbox, addText(doc, step, 200, 200)};
    }
}

} // namespace

class StackingOrder : public QObject
{
    Q_OBJECT
private slots:
    void savedAndOpenedAsItLies_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("drawn"); // back to front
        QTest::newRow("text on a background picture")
            << QStringList{"picture:back.png", "Jane Doe"}
            << QStringList{"back.png", "Jane Doe"};
        QTest::newRow("white box over a picture")
            << QStringList{"picture:logo.png", "square"} << QStringList{"logo.png", "square"};
        QTest::newRow("picture between two texts")
            << QStringList{"Under", "picture:logo.png", "Over"}
            << QStringList{"Under", "logo.png", "Over"};
        QTest::newRow("text sent behind a box: renumbered")
            << QStringList{"square", "Behind", "back:1"} << QStringList{"Behind", "square"};
        QTest::newRow("first picture brought in front of the text")
            << QStringList{"picture:a.png", "picture:b.png", "Text", "front:0"}
            << QStringList{"b.png", "Text", "a.png"};
        QTest::newRow("line in front of a rotated text and an oval")
            << QStringList{"line", "rotated:Side", "circle", "front:0"}
            << QStringList{"Side", "circle", "line"};
        QTest::newRow("pictures in front of all, as older files")
            << QStringList{"square", "line", "Text", "rotated:Side", "picture:a.png",
                           "picture:b.png"}
            << QStringList{"square", "line", "Text", "Side", "a.png", "b.png"};
        QTest::newRow("picture sent to the back of many")
            << QStringList{"A", "square", "picture:p.png", "B", "rotated:C", "back:2"}
            << QStringList{"p.png", "A", "square", "B", "C"};
    }
    // Write, read: the same order; write again: the same bytes; each kind's indexes rise.
    void savedAndOpenedAsItLies()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, drawn);
        FormDocument doc;
        build(doc, steps);
        QCOMPARE(drawnOrder(doc), drawn);

        const QStringList lines = formFileLines(doc);
        const QMap<QString, QList<int>> written = sectionIndexes(lines);
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            QList<int> rising = it.value();
            std::sort(rising.begin(), rising.end());
            QVERIFY2(it.value() == rising, qPrintable(it.key()));
        }
        FormDocument back;
        QVERIFY(readFormBytes(back, crlf(lines)));
        QCOMPARE(drawnOrder(back), drawn);
        // An empty LinkItem comes back as "0", so the text settles after one reading; the
        // sections stay where they were.
        const QStringList settled = formFileLines(back);
        QCOMPARE(markerLines(settled), markerLines(lines));
        FormDocument again;
        QVERIFY(readFormBytes(again, crlf(settled)));
        QCOMPARE(formFileLines(again), settled);
        QCOMPARE(back.TextCount(), doc.TextCount());
        QCOMPARE(back.ImageCount(), doc.ImageCount());
        QCOMPARE(back.RotatedCount(), doc.RotatedCount());
    }

    // A file of the grouped layout reads with its pictures in front, where it printed,
    // and is written again byte for byte.
    void olderFilesKeepTheirBytesAndPrintOrder()
    {
        FormDocument doc;
        fillEveryKind(doc, "*Import*[3]");
        const QStringList lines = formFileLines(doc);
        QStringList markers;
        for (const QString &line : markerLines(lines))
            markers << line.section(u' ', 0, 0);
        QCOMPARE(markers, (QStringList{"*GRAPHICS*", "*SHAPE*", "*SHAPE*", "*LINE*", "*TEXT*",
                                       "*TEXT*", "*TEXT*", "*TEXT*", "*TEXT*", "*TEXT*",
                                       "*ROTATE*"}));
        FormDocument back;
        QVERIFY(readFormBytes(back, crlf(lines)));
        const QList<ObjectRef> expected = {
            {ObjectSet::Shapebox, 2},   {ObjectSet::Shapebox, 7},  {ObjectSet::Linebox, 4},
            {ObjectSet::Textbox, 1},    {ObjectSet::Textbox, 2},   {ObjectSet::Textbox, 4},
            {ObjectSet::Textbox, 5},    {ObjectSet::Textbox, 6},   {ObjectSet::Textbox, 7},
            {ObjectSet::Rotextbox, 2},  {ObjectSet::Graphicsbox, 2}};
        QCOMPARE(back.StackingOrder(), expected);
        const QStringList settled = formFileLines(back);
        QCOMPARE(markerLines(settled), markerLines(lines));
        FormDocument again;
        QVERIFY(readFormBytes(again, crlf(settled)));
        QCOMPARE(formFileLines(again), settled);
    }

    void mirroringPicturesTwiceGivesTheOrderBack_data()
    {
        QTest::addColumn<QString>("order"); // P a picture, T another element
        QTest::addColumn<QString>("mirrored");
        QTest::newRow("older file") << "PPTTT" << "TTTPP";
        QTest::newRow("picture at the back") << "PTT" << "TTP";
        QTest::newRow("picture in the middle") << "TPT" << "TPT";
        QTest::newRow("two apart") << "PTTPT" << "TPTTP";
        QTest::newRow("no pictures") << "TTT" << "TTT";
    }
    void mirroringPicturesTwiceGivesTheOrderBack()
    {
        QFETCH(QString, order);
        QFETCH(QString, mirrored);
        QList<ObjectRef> refs;
        qint16 pictures = 0;
        qint16 others = 0;
        for (QChar c : order)
            refs << (c == u'P' ? ObjectRef{ObjectSet::Graphicsbox, ++pictures}
                               : ObjectRef{ObjectSet::Textbox, ++others});
        const QList<ObjectRef> once = mirrorPictures(refs);
        QString pattern;
        for (const ObjectRef &r : once)
            pattern += r.set == ObjectSet::Graphicsbox ? u'P' : u'T';
        QCOMPARE(pattern, mirrored);
        // Each kind keeps its own order.
        qint16 lastPicture = 0;
        qint16 lastOther = 0;
        for (const ObjectRef &r : once) {
            qint16 &last = r.set == ObjectSet::Graphicsbox ? lastPicture : lastOther;
            QVERIFY(r.index > last);
            last = r.index;
        }
        QCOMPARE(mirrorPictures(once), refs);
    }
};

VX_TEST(StackingOrder)
#include "tst_stackingorder.moc"
