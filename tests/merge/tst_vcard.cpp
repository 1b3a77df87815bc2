// Contact card captions: the vCard lines, import fields kept for the merge, and the parts
// read back for editing.
#include "merge/vcard.h"
#include "merge/captionforms.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// The first two slots check both directions, contactCaption writing a card and contactParts
// reading it back, so a change to one that the other does not follow fails here.
class ContactCards : public QObject
{
    Q_OBJECT
private slots:
    void literalCard()
    {
        ContactParts c;
        c.firstName = QStringLiteral("Ada");
        c.lastName = QStringLiteral("Lovelace");
        c.organisation = QStringLiteral("Engines; Tables, Ltd.");
        c.mobilePhone = QStringLiteral("+44 7700 900123");
        c.city = QStringLiteral("London");
        // The semicolon and comma in the organisation are data, not separators, so each gets a
        // backslash. Parts left empty, such as email and web, produce no line, while N and ADR
        // keep their empty fields because position gives the meaning: London is the fourth of
        // seven.
        QCOMPARE(contactCaption(c),
                 QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lovelace;Ada;;;\r\nFN:Ada Lovelace\r\n"
                                "ORG:Engines\\; Tables\\, Ltd.\r\nTEL;TYPE=CELL:+44 7700 900123\r\n"
                                "ADR;TYPE=WORK:;;;London;;;\r\nEND:VCARD"));
        QCOMPARE(contactParts(contactCaption(c)), c);
    }

    // Parts naming fields make an import caption that the merge fills for each record.
    void mergedCard()
    {
        ContactParts c;
        c.firstName = QStringLiteral("[First]");
        c.lastName = QStringLiteral("[Last]");
        c.email = QStringLiteral("[3]");
        c.web = QStringLiteral("https://example.com");
        const QString caption = contactCaption(c);
        QVERIFY(caption.startsWith(QStringLiteral("*Import*BEGIN:VCARD\r\n")));
        QCOMPARE(contactParts(caption), c);
        // Records are keyed by column from 1. [First] finds column 1 through the list of names
        // below, while [3] gives its column directly.
        ImportFields record;
        record[1] = QStringLiteral("Grace");
        record[2] = QStringLiteral("Hopper");
        record[3] = QStringLiteral("grace@example.com");
        const QString printed = textObjectPrintText(
            caption, record, 0, {},
            {QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Mail")});
        QCOMPARE(printed, QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Hopper;Grace;;;\r\n"
                                         "FN:Grace Hopper\r\nEMAIL;TYPE=INTERNET:grace@example.com\r\n"
                                         "URL:https://example.com\r\nEND:VCARD"));
    }

    void notACard()
    {
        // Text that is no card gives no value, not a set of empty parts.
        QCOMPARE(contactParts(QStringLiteral("https://example.com")), std::nullopt);
    }
};

VX_TEST(ContactCards)
#include "tst_vcard.moc"
