// Groups in form files and on the clipboard: the header's last line names them, every other
// line of the file stays as an ungrouped form writes it, so a reader that skips that line
// reads plain objects; odd group lines give no group rather than a wrong one.
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfile/grouplines.h"
#include "formfile/objectclipboard.h"
#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

namespace {

ObjectRef text(qint16 i)
{
    return {ObjectSet::Textbox, i};
}
const ObjectRef Rotated1{ObjectSet::Rotextbox, 1};

// A text, a QR code whose tag carries its options, an oval, a line and a rotated text.
struct Source
{
    FormDocument document;
    explicit Source(bool grouped = true)
    {
        document.setCurrentFormat(test::smallLabels());
        test::addText(document, "Jane Doe", 300, 100);
        test::addText(document, "https://example.org", 300, 600, "qrcode:M");
        test::addShape(document, "circle", 100, 200, 900, 500);
        test::addLine(document, 100, 900, 2000, 1000, 3);
        test::addRotated(document, "Up", 2500, 100, 90);
        if (!grouped)
            return;
        const test::SettingUp settingUp;
        groupObjects(document, {text(1), Rotated1});
        groupObjects(document, {text(2), text(3), text(4)});
    }
};

QByteArray bytesOf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n\r\n";
}

// The groups of a form as the file would name them.
QString groups(const FormDocument &doc)
{
    return groupLine(doc);
}

} // namespace

class GroupFiles : public QObject
{
    Q_OBJECT
private slots:
    void savedGroupsComeBack()
    {
        Source source;
        const QStringList lines = formFileLines(source.document);
        QCOMPARE(lines.at(12), QStringLiteral("Groups: T1,R1; T2,T3,T4"));
        FormDocument read;
        QVERIFY(readFormBytes(read, bytesOf(lines)));
        QCOMPARE(groups(read), lines.at(12));
        QVERIFY(groupOf(read, text(1)) != groupOf(read, text(2)));
        // Each member keeps its kind, the code its options.
        QCOMPARE(read.kindOf(text(3)), ObjectKind::Oval);
        QCOMPARE(read.kindOf(text(4)), ObjectKind::Line);
        QCOMPARE(read.Textbox().at(2)->Tag, QStringLiteral("qrcode:M"));
    }

    void olderReadersSeePlainObjects()
    {
        const QStringList grouped = formFileLines(Source().document);
        const QStringList plain = formFileLines(Source(false).document);
        // Only the header's last line, which every reader skips, differs.
        QCOMPARE(plain.at(12), QString());
        QStringList rest = grouped;
        rest[12] = QString();
        QCOMPARE(rest, plain);
        // Read as a reader that skips it: the same objects, in no group.
        FormDocument read;
        QVERIFY(readFormBytes(read, bytesOf(rest)));
        QCOMPARE(highestGroup(read), NoGroup);
        QCOMPARE(allObjects(read).size(), 5);
    }

    void oddGroupLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("read");
        QTest::newRow("as written") << "Groups: T1,R1"
                                    << "Groups: T1,R1";
        QTest::newRow("any letter case and blanks") << "  groups:t1 , r1 "
                                                    << "Groups: T1,R1";
        QTest::newRow("a member that is not there") << "Groups: T1,T9"
                                                    << "";
        QTest::newRow("one member named twice") << "Groups: T1,T1"
                                                << "";
        QTest::newRow("a member of two groups stays in the first") << "Groups: T1,T2; T2,R1"
                                                                   << "Groups: T1,T2";
        QTest::newRow("unknown sets and indexes out of range")
            << "Groups: X1,T0,T-1,T40000,G1,T2,T3"
            << "Groups: T2,T3";
        QTest::newRow("a drawn part is named by its proxy") << "Groups: T3,T4"
                                                            << "Groups: T3,T4";
        QTest::newRow("any other text") << "Printed on 2027-01-05"
                                        << "";
        QTest::newRow("after a roll of labels") << "roll 1620 Groups: T1,R1"
                                                << "Groups: T1,R1";
        QTest::newRow("after other text") << "Printed on 2027-01-05 Groups: T1,R1"
                                          << "";
    }
    void oddGroupLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, read);
        QStringList lines = formFileLines(Source(false).document);
        lines[12] = line;
        FormDocument doc;
        QVERIFY(readFormBytes(doc, bytesOf(lines)));
        QCOMPARE(groups(doc), read);
        QCOMPARE(allObjects(doc).size(), 5);
        // The roll and the groups share the line, and both come back.
        if (line.startsWith(QLatin1String("roll"))) {
            QCOMPARE(doc.CurrentFormat().Roll.Width, 1620.0f);
            QCOMPARE(formFileLines(doc)[12], QStringLiteral("roll 1620 Groups: T1,R1"));
        }
    }

    void clipboardCarriesGroups()
    {
        Source source;
        const QByteArray some = objectSectionText(source.document, {text(2), text(3), text(4)});
        QVERIFY(some.startsWith("Groups: T2,T3,T4\r\n*"));
        // One member alone is no group.
        QVERIFY(objectSectionText(source.document, {text(2)}).startsWith("*TEXT*"));

        // Pasted twice into a form with a group of its own: two new groups.
        FormDocument target;
        test::addText(target, "A", 100, 100);
        test::addText(target, "B", 100, 500);
        {
            const test::SettingUp settingUp;
            groupObjects(target, {text(1), text(2)});
        }
        const test::SettingUp settingUp;
        const auto first = pasteObjects(target, some);
        const auto second = pasteObjects(target, some);
        QVERIFY(first && second);
        QCOMPARE(first->size(), 3);
        QCOMPARE(groupOf(target, first->at(0)), 2);
        QCOMPARE(groupOf(target, first->at(2)), 2);
        QCOMPARE(groupOf(target, second->at(1)), 3);
        QCOMPARE(groupOf(target, text(1)), 1);
        QCOMPARE(target.kindOf(first->at(1)), ObjectKind::Oval);
        // A reader that knows no groups takes the line for one before the first section.
        QStringList header = formFileLines(FormDocument()).mid(0, 13);
        FormDocument older;
        QVERIFY(readFormBytes(older, bytesOf(header) + some));
        QCOMPARE(allObjects(older).size(), 3);
    }
};

VX_TEST(GroupFiles)

#include "tst_groupfiles.moc"
