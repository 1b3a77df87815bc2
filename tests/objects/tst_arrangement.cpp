// Several objects at once without a window: the band, groups as units, nudging, lining up
// by a line's drawn ends, even spacing with its rounding, and the card's centre.
#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;
using namespace vx::test;

Q_DECLARE_METATYPE(vx::ObjectRef)

namespace {

ObjectRef text(qint16 i)
{
    return {ObjectSet::Textbox, i};
}

// Texts of the given boxes, unlocked.
void addTexts(FormDocument &doc, const QList<QRectF> &boxes)
{
    const SettingUp settingUp;
    for (const QRectF &b : boxes) {
        const qint16 i = addText(doc, QStringLiteral("T"), float(b.x()), float(b.y()));
        editText(doc, i, [&](TextLabel &t) {
            t.Width = float(b.width());
            t.Height = float(b.height());
            t.DragMode = DragAutomatic;
        });
    }
}

QPointF corner(const FormDocument &doc, ObjectRef ref)
{
    return objectBox(doc, ref).topLeft();
}

} // namespace

class Arrangement : public QObject
{
    Q_OBJECT
private slots:
    void bandPicksUnlockedObjects_data()
    {
        QTest::addColumn<QRectF>("band");
        QTest::addColumn<bool>("touching");
        QTest::addColumn<QList<ObjectRef>>("picked");
        // Texts 1 (100,100 1000x300), 2 (100,600 1000x300, locked), 3 (1500,100 1000x300),
        // a line 4 from (100,1200) to (2000,1200), whose proxy is thicker than the line.
        QTest::newRow("enclosing")
            << QRectF(50, 50, 1100, 1000) << false << QList<ObjectRef>{text(1)};
        QTest::newRow("enclosing, given from its far corner")
            << QRectF(1150, 1050, -1100, -1000) << false << QList<ObjectRef>{text(1)};
        QTest::newRow("cutting through encloses nothing")
            << QRectF(500, 50, 1500, 1000) << false << QList<ObjectRef>{};
        QTest::newRow("touching") << QRectF(500, 50, 1500, 1000) << true
                                  << QList<ObjectRef>{text(1), text(3)};
        QTest::newRow("a line by its ends, not its proxy")
            << QRectF(50, 1150, 2000, 100) << false << QList<ObjectRef>{text(4)};
    }
    void bandPicksUnlockedObjects()
    {
        QFETCH(QRectF, band);
        QFETCH(bool, touching);
        QFETCH(QList<ObjectRef>, picked);
        FormDocument doc;
        addTexts(doc, {{100, 100, 1000, 300}, {100, 600, 1000, 300}, {1500, 100, 1000, 300}});
        {
            const SettingUp settingUp;
            editText(doc, 2, [](TextLabel &t) { t.DragMode = DragLocked; });
            addLine(doc, 100, 1200, 2000, 1200);
        }
        QCOMPARE(objectsInBand(doc, band, touching), picked);
    }

    void groupsAreUnits()
    {
        FormDocument doc;
        addTexts(doc, {{100, 100, 1000, 300}, {400, 700, 1500, 300}, {900, 1300, 2000, 300}});
        const SettingUp settingUp;
        QVERIFY(!groupObjects(doc, {text(1)}));
        QVERIFY(groupObjects(doc, {text(1), text(3)}));
        QCOMPARE(groupOf(doc, text(1)), groupOf(doc, text(3)));
        QCOMPARE(groupOf(doc, text(2)), NoGroup);
        QCOMPARE(withGroups(doc, {text(3), text(2)}),
                 (QList<ObjectRef>{text(3), text(1), text(2)}));
        QCOMPARE(unitsOf(doc, {text(1), text(2), text(3)}),
                 (QList<QList<ObjectRef>>{{text(1), text(3)}, {text(2)}}));
        // A new group takes the next number; ungrouping one member frees the whole group.
        QVERIFY(groupObjects(doc, {text(2), text(3)}));
        QCOMPARE(groupOf(doc, text(3)), 2);
        QCOMPARE(groupOf(doc, text(1)), 1);
        QVERIFY(ungroupObjects(doc, {text(2)}));
        QCOMPARE(groupOf(doc, text(3)), NoGroup);
        QVERIFY(!ungroupObjects(doc, {text(2)}));

        // Aligned, a group moves by one distance: its box lines up, its layout stays.
        QVERIFY(groupObjects(doc, {text(1), text(3)}));
        alignObjects(doc, {text(1), text(3), text(2)}, Alignment::Right, QRectF(0, 0, 3000, 1440));
        QCOMPARE(corner(doc, text(1)), QPointF(100 + 100, 100));
        QCOMPARE(corner(doc, text(3)), QPointF(900 + 100, 1300));
        QCOMPARE(corner(doc, text(2)), QPointF(1500, 700));
    }

    void nudgingSeveral()
    {
        // Each unit goes to the next multiple by its first object; its others follow.
        FormDocument doc;
        addTexts(doc, {{100, 100, 1000, 300}, {405, 700, 1500, 300}, {901, 1300, 2000, 300}});
        const SettingUp settingUp;
        groupObjects(doc, {text(1), text(2)});
        nudgeObjects(doc, {text(1), text(2), text(3)}, Arrow::Right, 12);
        QCOMPARE(corner(doc, text(1)), QPointF(108, 100));
        QCOMPARE(corner(doc, text(2)), QPointF(413, 700));
        QCOMPARE(corner(doc, text(3)), QPointF(912, 1300));
    }

    void linesAndShapesMoveWithTheirParts()
    {
        FormDocument doc;
        addTexts(doc, {{100, 100, 1000, 300}});
        qint16 line = 0, shape = 0;
        {
            const SettingUp settingUp;
            line = addLine(doc, 500, 800, 1500, 800);
            shape = addShape(doc, QStringLiteral("square"), 2000, 900, 400, 200);
        }
        const SettingUp settingUp;
        // A horizontal line's top is the line itself, not its proxy's edge.
        alignObjects(doc, {text(line), text(shape)}, Alignment::Top, QRectF(0, 100, 10, 10));
        const LineObject &l = *doc.Linebox().at(line);
        QCOMPARE(QLineF(l.X1, l.Y1, l.X2, l.Y2), QLineF(500, 100, 1500, 100));
        QCOMPARE(objectBox(doc, {ObjectSet::Shapebox, shape}), QRectF(2000, 100, 400, 200));
        QCOMPARE(objectBox(doc, text(shape)), QRectF(2000, 100, 400, 200));
        QVERIFY(objectBox(doc, text(line)).contains(QPointF(1000, 100)));
    }

    void distribution_data()
    {
        QTest::addColumn<QList<QRectF>>("boxes");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<QPointF>>("corners");
        // Widths 1000, 1500, 2000 from 100 to 7000: gaps of (6900 - 4500) / 2 = 1200.
        QTest::newRow("horizontally")
            << QList<QRectF>{{100, 100, 1000, 300}, {5000, 500, 2000, 300}, {1500, 900, 1500, 300}}
            << int(Spacing::Horizontal) << QList<QPointF>{{100, 100}, {5000, 500}, {2300, 900}};
        // Heights 200, 300, 400 from 100 to 2400: gaps of (2300 - 900) / 2 = 700.
        QTest::newRow("vertically")
            << QList<QRectF>{{100, 100, 1000, 200}, {300, 500, 1500, 300}, {500, 2000, 2000, 400}}
            << int(Spacing::Vertical) << QList<QPointF>{{100, 100}, {300, 1000}, {500, 2000}};
        // From 100 to 2401 the gaps are 700.5: the middle one lands on 1000.5, rounded to
        // the even 1000; the outermost keep their edges.
        QTest::newRow("a half twip goes to the even neighbour")
            << QList<QRectF>{{100, 100, 1000, 200}, {300, 500, 1500, 300}, {500, 2001, 2000, 400}}
            << int(Spacing::Vertical) << QList<QPointF>{{100, 100}, {300, 1000}, {500, 2001}};
        QTest::newRow("two are left as they are")
            << QList<QRectF>{{100, 100, 1000, 200}, {300, 900, 1500, 300}} << int(Spacing::Vertical)
            << QList<QPointF>{{100, 100}, {300, 900}};
    }
    void distribution()
    {
        QFETCH(QList<QRectF>, boxes);
        QFETCH(int, spacing);
        QFETCH(QList<QPointF>, corners);
        FormDocument doc;
        addTexts(doc, boxes);
        QList<ObjectRef> refs;
        for (qint16 i = 1; i <= boxes.size(); ++i)
            refs.append(text(i));
        const SettingUp settingUp;
        distributeObjects(doc, refs, Spacing(spacing));
        for (qint16 i = 1; i <= boxes.size(); ++i)
            QCOMPARE(corner(doc, text(i)), corners[i - 1]);
    }

    void centringOnTheCard()
    {
        // Small Labels are 3780 x 1440: the pair's box of 1900 x 800 goes to (940, 320).
        FormDocument doc;
        doc.setCurrentFormat(smallLabels());
        addTexts(doc, {{100, 100, 1000, 300}, {1000, 600, 1000, 300}});
        const SettingUp settingUp;
        centreOnCard(doc, {text(1), text(2)});
        QCOMPARE(corner(doc, text(1)), QPointF(940, 320));
        QCOMPARE(corner(doc, text(2)), QPointF(1840, 820));
    }
};

VX_TEST(Arrangement)

#include "tst_arrangement.moc"
