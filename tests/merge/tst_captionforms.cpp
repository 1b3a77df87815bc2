// Import and numbering captions, field expansion and empty-line removal.
#include "merge/captionforms.h"
#include "merge/fieldforms.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// Follows a caption on its way to printed text: a marker at its start decides its kind, bracketed
// references are replaced by the fields of one record, and lines left empty are taken out. The
// early tests check each of these steps alone, and printText and dropEmptyLines run them together
// through the print functions. Where a test has a partner ending in _data, Qt Test runs it once
// for each row that the partner adds, and columns are fetched by name, so the names must match in
// both. Declaring CaptionKind as a metatype lets it be such a column.
Q_DECLARE_METATYPE(vx::CaptionKind)

namespace {

// Builds a record as the expansion sees it: fields count from 1, the list from 0. record({"Jane
// Doe", "12 Main St"}) sets fields 1 and 2 and leaves the others as ImportFields creates them,
// which the rows about missing fields expect to print as nothing.
ImportFields record(const QStringList &values)
{
    ImportFields fields;
    for (int i = 0; i < values.size(); ++i)
        fields[i + 1] = values[i];
    return fields;
}

} // namespace

class CaptionForms : public QObject
{
    Q_OBJECT
private slots:
    // A text object is an import only if the marker stands at the very start, in any capitals, and
    // something other than blanks follows it. The rest then begins right behind the marker, blank
    // included: "*iMpOrT* x" leaves " x". A plain caption comes back whole as its own rest.
    void textObject_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<CaptionKind>("kind");
        QTest::addColumn<QString>("rest");
        QTest::newRow("import") << "*Import*[1]" << CaptionKind::Import << "[1]";
        QTest::newRow("import in capitals") << "*IMPORT*[2]" << CaptionKind::Import << "[2]";
        QTest::newRow("import, mixed case") << "*iMpOrT* x" << CaptionKind::Import << " x";
        QTest::newRow("import marker alone is plain")
            << "*Import*" << CaptionKind::Plain << "*Import*";
        QTest::newRow("import with blanks only is plain")
            << "*Import*   " << CaptionKind::Plain << "*Import*   ";
        QTest::newRow("import not at the start is plain")
            << " *Import*[1]" << CaptionKind::Plain << " *Import*[1]";
        QTest::newRow("numbering") << "*Numbering* AA0001" << CaptionKind::Numbering << "AA0001";
        QTest::newRow("numbering in capitals") << "*NUMBERING* 5" << CaptionKind::Numbering << "5";
        // One blank belongs to the numbering marker and goes with it; the others are part of the
        // rest. Of the two blanks before the 7 one is left, and so is the one after it.
        QTest::newRow("numbering keeps blanks after the first")
            << "*numbering*  7 " << CaptionKind::Numbering << " 7 ";
        QTest::newRow("plain") << "Hello" << CaptionKind::Plain << "Hello";
    }
    void textObject()
    {
        QFETCH(QString, caption);
        QFETCH(CaptionKind, kind);
        QFETCH(QString, rest);
        const CaptionForm form = textCaptionForm(caption);
        QCOMPARE(form.kind, kind);
        QCOMPARE(form.rest, rest);
    }

    // Rotated text follows looser rules than a text object. Blanks around the caption are ignored,
    // the marker may stand anywhere in it, and a marker alone is still an import, with an empty
    // rest. The two functions are therefore not interchangeable, and the same caption can print
    // differently through each.
    void rotated_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<CaptionKind>("kind");
        QTest::addColumn<QString>("rest");
        // The blanks go first and the 8 characters of the marker after them, which leaves "[1]".
        // The order matters: cutting 8 characters from the untrimmed caption would leave a piece
        // of the marker. In the row below, the cut takes "Name: *I" and the rest starts at
        // "MPORT".
        QTest::newRow("import after blanks") << "   *import*[1]  " << CaptionKind::Import << "[1]";
        QTest::newRow("import marker alone") << "*IMPORT*" << CaptionKind::Import << "";
        // Whatever precedes the marker, the first 8 characters are cut off.
        QTest::newRow("import inside the caption")
            << "Name: *IMPORT*[1]" << CaptionKind::Import << "MPORT*[1]";
        QTest::newRow("numbering after blanks")
            << "  *Numbering* 100 " << CaptionKind::Numbering << "100";
        // Trimming serves only to recognise and cut a marker. A caption without one is handed back
        // untouched, so blanks typed around plain text still print.
        QTest::newRow("plain keeps its blanks") << " Hi " << CaptionKind::Plain << " Hi ";
    }
    void rotated()
    {
        QFETCH(QString, caption);
        QFETCH(CaptionKind, kind);
        QFETCH(QString, rest);
        const CaptionForm form = rotatedCaptionForm(caption);
        QCOMPARE(form.kind, kind);
        QCOMPARE(form.rest, rest);
    }

    void expand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        // The third value is empty on purpose: a known field without content expands to nothing,
        // but the line ends around its reference stay. Removing the empty line is a separate step,
        // done later and only for some captions.
        const QStringList address{"Jane Doe", "12 Main St", ""};
        QTest::newRow("fields in any order, empty one kept")
            << "[1]\r\n[3]\r\n[2]" << address << "Jane Doe\r\n\r\n12 Main St";
        QTest::newRow("text around references") << "Dear [1]," << address << "Dear Jane Doe,";
        QTest::newRow("blanks around the number") << "[ 2 ]" << address << "12 Main St";
        // Numbers 0 to 60 count as field references even when the record has no such value, and
        // print as nothing. A number outside that range, such as 61, is no reference here and
        // keeps its brackets.
        QTest::newRow("field beyond the record is empty") << "<[9]>" << address << "<>";
        QTest::newRow("field 0 is empty") << "<[0]>" << address << "<>";
        QTest::newRow("field 60") << "[60]" << QStringList{} << "";
        // The text is gone through once and values are written out as they are. If the result were
        // scanned again, a field containing "[1]" would go on replacing itself, and data could
        // pull in other fields.
        QTest::newRow("value holding a reference is not expanded again")
            << "[1]-[1]" << QStringList{"[1]"} << "[1]-[1]";
        QTest::newRow("value holding brackets") << "[1][2]" << QStringList{"[", "]x"} << "[]x";
        QTest::newRow("number beyond 60 kept literally") << "[61][1]" << address << "[61]Jane Doe";
        QTest::newRow("not a number kept literally") << "[a] [1]" << address << "[a] Jane Doe";
        QTest::newRow("sign kept literally") << "[-1]" << address << "[-1]";
        QTest::newRow("empty brackets kept literally") << "[]" << address << "[]";
        QTest::newRow("closing bracket first") << "] [1]" << address << "] Jane Doe";
        QTest::newRow("unclosed bracket") << "[1" << address << "[1";
        // A closing bracket belongs to the nearest opening one before it. In "[x[2]" the pair is
        // "[2]", so "[x" is ordinary text and prints ahead of the value.
        QTest::newRow("bracket opened twice") << "[x[2]" << address << "[x12 Main St";
        QTest::newRow("brackets opened thrice") << "[[[1]" << address << "[[Jane Doe";
        QTest::newRow("an open bracket between references")
            << "[1][[2]" << address << "Jane Doe[12 Main St";
        // Twenty digits do not fit a 64-bit integer. The number must be refused as too large and
        // not wrap round to some field that exists.
        QTest::newRow("huge number")
            << "[99999999999999999999]" << address << "[99999999999999999999]";
    }
    // No header names are passed, so only numbers can resolve here; expandNamed covers references
    // by name.
    void expand()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        QCOMPARE(ExpandImportFields(text, record(values)), expected);
    }

    void expandNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("names and numbers side by side") << "[Name], [2]" << "Jane Doe, 12 Main St";
        QTest::newRow("name in other capitals") << "[name] [CITY]" << "Jane Doe Springfield";
        QTest::newRow("blanks around a name") << "[ City ]" << "Springfield";
        QTest::newRow("name with a blank inside") << "[Zip Code]" << "62701";
        QTest::newRow("unknown name prints literally") << "[Phone] [1]" << "[Phone] Jane Doe";
        // A name spelled exactly as in the header wins over one that differs in capitals. "[NAME]"
        // therefore finds field 5, "X", while "[name]" above has no exact match and falls back to
        // the first that fits, field 1.
        QTest::newRow("same name in its own capitals first") << "[Name][NAME]" << "Jane DoeX";
        QTest::newRow("a number names no header") << "[3]" << "Springfield";
        QTest::newRow("bracket opened twice") << "[x[City]" << "[xSpringfield";
    }
    void expandNamed()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The names run parallel to the record: names[0] is the header of field 1, names[4] that
        // of field 5. Adding a name in the middle means adding a value at the same place.
        const QStringList names{"Name", "Street", "City", "Zip Code", "NAME"};
        const ImportFields fields = record({"Jane Doe", "12 Main St", "Springfield", "62701", "X"});
        QCOMPARE(ExpandImportFields(text, fields, names), expected);
    }
    // One label's text has a ceiling, however often a long field is repeated.
    void expansionStopsAtItsLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cut");
        // A text that is exactly as long as allowed, to test the boundary from both sides.
        // Reaching the limit is no cut; one character more is. In the last row field 2 is empty,
        // so it is the "b" that goes too far.
        const QString limit(MaxExpandedText, u'a');
        QTest::newRow("below") << "[1][1]" << 80000 << false;
        // One star and three fields of 40000 characters would make 120001. The result is filled up
        // to the limit, so the last field is cut in its middle and not left out as a whole.
        QTest::newRow("past it by references") << "*[1][1][1]" << int(MaxExpandedText) << true;
        QTest::newRow("exactly at it") << limit << int(MaxExpandedText) << false;
        QTest::newRow("past it by plain text") << limit + "[2]b" << int(MaxExpandedText) << true;
    }
    void expansionStopsAtItsLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(bool, cut);
        // Starts as the opposite of what is expected, so the call must set the flag in both cases.
        // A function that wrote it only when cutting would fail the rows that expect false.
        bool wasCut = !cut;
        const QString expanded =
            ExpandImportFields(text, record({QString(40000, u'x')}), {}, &wasCut);
        QCOMPARE(expanded.size(), length);
        QCOMPARE(wasCut, cut);
    }

    void namesNeedAHeader()
    {
        // A text import file has no header: a name prints as it stands.
        QCOMPARE(ExpandImportFields("[Name] [1]", record({"Jane"})), QStringLiteral("[Name] Jane"));
    }

    // Lists references in the order of the text, by the same bracket rule as the expansion:
    // "[x[2]]" yields 2, and "[]" yields nothing. A number of 0 in the result marks a reference by
    // name, which is how the loop below chooses what to show.
    void references()
    {
        const QList<FieldReference> refs = fieldReferences("[1] [ Name ]\r\n[x[2]] [] [61] [3]");
        QStringList seen;
        for (const FieldReference &r : refs)
            seen.append(r.number ? QString::number(r.number) : r.name);
        // 61 is no field number, so it is taken as a name, as a header may call a field so.
        QCOMPARE(seen, (QStringList{"1", "Name", "2", "61", "3"}));
    }

    // A run of CR LF pairs shrinks to a single pair. At the start or end of the text one pair also
    // remains, so a leading empty line is reduced but does not vanish.
    void emptyLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one empty line") << "a\r\n\r\nb"
                                        << "a\r\nb";
        QTest::newRow("several empty lines") << "a\r\n\r\n\r\n\r\nb"
                                             << "a\r\nb";
        QTest::newRow("leading and trailing") << "\r\n\r\na\r\n\r\n"
                                              << "\r\na\r\n";
        // Only the pair in the middle is a line end here. The lone CR before it and the lone LF
        // after it do not make a run, so nothing is removed.
        QTest::newRow("lone CR and LF are not line ends") << "a\r\r\n\nb"
                                                          << "a\r\r\n\nb";
        QTest::newRow("nothing to remove") << "a\r\nb"
                                           << "a\r\nb";
    }
    void emptyLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(removeEmptyLines(text), expected);
    }

    void printText()
    {
        const ImportFields fields = record({"Jane Doe", "12 Main St", ""});
        const QString caption = QStringLiteral("*Import*[1]\r\n[3]\r\n[2]");
        // Text objects drop the line an empty field leaves; rotated text keeps it.
        QCOMPARE(textObjectPrintText(caption, fields, 0), QStringLiteral("Jane Doe\r\n12 Main St"));
        QCOMPARE(rotatedTextPrintText(caption, fields, 0),
                 QStringLiteral("Jane Doe\r\n\r\n12 Main St"));
        // The number is the offset from the number typed in the caption: 1 plus 26 gives 27,
        // written in the same four digits. The fields play no part in a numbering.
        QCOMPARE(textObjectPrintText(QStringLiteral("*Numbering* A0001"), fields, 26),
                 QStringLiteral("A0027"));
        QCOMPARE(rotatedTextPrintText(QStringLiteral(" *numbering* 09 "), fields, 1),
                 QStringLiteral("10"));
        QCOMPARE(textObjectPrintText(QStringLiteral("*IMPORT*"), fields, 0),
                 QStringLiteral("*IMPORT*"));
        QCOMPARE(textObjectPrintText(QStringLiteral("Plain [1]"), fields, 0),
                 QStringLiteral("Plain [1]"));
        // A numbering that cannot be counted prints nothing and reports this through the callback,
        // once for the call. Printing the caption as typed would put the marker on the label.
        int beeps = 0;
        QCOMPARE(textObjectPrintText(QStringLiteral("*Numbering* -5"), fields, 0, [&] { ++beeps; }),
                 QString());
        QCOMPARE(beeps, 1);
    }

    // A reference is written by name only where reading it back would find the same field. A name
    // with brackets, a name of digits, an empty one, one with blanks around it and a field beyond
    // the header fall back to the number. "name" may stand beside "Name", since an exact match
    // goes first.
    void referencesTheImportButtonsWrite()
    {
        const QStringList names{"Name", "Zip [5]", "2024", "", "name", " City "};
        const struct
        {
            int number;
            const char *reference;
        } rows[] = {{1, "[Name]"}, {2, "[2]"},   {3, "[3]"},   {4, "[4]"},
                    {5, "[name]"}, {6, "[6]"}, {7, "[7]"}};
        for (const auto &row : rows)
            QCOMPARE(fieldReference(row.number, names), QString::fromLatin1(row.reference));
        QCOMPARE(fieldReference(2, {}), QStringLiteral("[2]"));
        // What is written reads back as the field it names.
        ImportFields fields;
        // Each field gets a value of its own, v1 to v6, so a reference that reads back as the
        // wrong field cannot pass by chance.
        for (int i = 1; i <= 6; ++i)
            fields[i] = QStringLiteral("v%1").arg(i);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(ExpandImportFields(fieldReference(i, names), fields, names), fields[i]);

        const QStringList refs{"[Name]", "[City]"};
        QCOMPARE(joinFieldReferences(refs, FieldSeparator::Blank), QStringLiteral("[Name] [City]"));
        QCOMPARE(joinFieldReferences(refs, FieldSeparator::Comma), QStringLiteral("[Name], [City]"));
        QCOMPARE(joinFieldReferences(refs, FieldSeparator::LineBreak),
                 QStringLiteral("[Name]\r\n[City]"));
    }

    // Defaults and forms: fields 1 Name, 2 Company (empty), 3 Price, 4 Date, 5 blanks.
    void fieldForms_data()
    {
        // Inside the brackets a colon introduces a form and a bar a default. The default steps in
        // when the field is empty or holds only blanks, and may itself be empty. It is printed as
        // typed, without the form: "[Company:upper|none]" gives "none" and not "NONE".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("default for an empty field") << "[Company|no company]" << "no company";
        QTest::newRow("default for a field of blanks") << "[5|none]" << "none";
        QTest::newRow("no default for a filled field") << "[Name|nobody]" << "jane o'neil-smith";
        QTest::newRow("empty default") << "[Company|]" << "";
        QTest::newRow("upper") << "[Name:upper]" << "JANE O'NEIL-SMITH";
        QTest::newRow("lower by number") << "[1:lower]" << "jane o'neil-smith";
        // A capital follows a blank or a hyphen but not an apostrophe, hence "O'neil-Smith".
        QTest::newRow("title") << "[Name:title]" << "Jane O'neil-Smith";
        QTest::newRow("form and default") << "[Company:upper|none]" << "none";
        QTest::newRow("two decimals") << "[Price:0.00]" << "1234.50";
        QTest::newRow("grouped, rounded") << "[Price:#,##0.0]" << "1,234.5";
        // An exact half goes up: 1234.5 becomes 1235, where rounding to the even neighbour would
        // give 1234.
        QTest::newRow("whole") << "[Price:0]" << "1235";
        QTest::newRow("number form on a word stays the word") << "[Name:0.00]"
                                                               << "jane o'neil-smith";
        QTest::newRow("ISO date") << "[Date:dd.MM.yyyy]" << "05.01.2027";
        QTest::newRow("date with month name") << "[Date:d MMMM yyyy]" << "5 January 2027";
        QTest::newRow("date form on no date stays as it is") << "[Name:dd.MM.yyyy]"
                                                             << "jane o'neil-smith";
        // A mistake in the reference leaves the whole bracket visible, so that it shows on the
        // label. That differs from a form that is valid but does not suit the value, as in the row
        // above, where the value prints unchanged.
        QTest::newRow("unknown form stays as typed") << "[Name:shout]" << "[Name:shout]";
        QTest::newRow("unknown field stays as typed") << "[Phone|none]" << "[Phone|none]";
        QTest::newRow("empty form stays as typed") << "[Name:]" << "[Name:]";
    }
    void fieldForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        const QStringList names{"Name", "Company", "Price", "Date", "Blank"};
        const ImportFields fields =
            record({"jane o'neil-smith", "", "1234.5", "2027-01-05", "   "});
        QCOMPARE(ExpandImportFields(text, fields, names), expanded);
    }

    void datesTheDataGives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("ISO") << "2027-01-05" << QDate(2027, 1, 5);
        QTest::newRow("ISO with a time") << "2027-01-05T10:30:00" << QDate(2027, 1, 5);
        QTest::newRow("year first with slashes") << "2027/1/5" << QDate(2027, 1, 5);
        QTest::newRow("day.month.year") << "5.1.2027" << QDate(2027, 1, 5);
        // With slashes the month is read first, so 01/05 is 5 January, and the day only if the
        // first number exceeds 12. With dots the day comes first: 5.1. is also 5 January.
        QTest::newRow("month/day/year") << "01/05/2027" << QDate(2027, 1, 5);
        QTest::newRow("day first when it cannot be a month") << "25/12/2026" << QDate(2026, 12, 25);
        QTest::newRow("no such day") << "2027-02-30" << QDate();
        QTest::newRow("a word") << "soon" << QDate();
    }
    void datesTheDataGives()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // A text that is no date gives an empty optional, which becomes the null QDate that the
        // last two rows expect.
        QCOMPARE(readDate(text).value_or(QDate()), date);
    }

    void dropEmptyLines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("printed");
        // Field 1 is "Ann", 2 holds two blanks, 3 and 4 are empty. A line is dropped if it has at
        // least one reference and all of them print as blank; its literal text, here the comma,
        // goes along. Without dropping, the blanks of field 2 keep the two line ends apart, so
        // that line survives the usual removal too.
        const QString address = "*Import*[1]\r\n[2]\r\n[3], [4]";
        QTest::newRow("kept: the comma stays on its line")
            << address << false << "Ann\r\n  \r\n, ";
        QTest::newRow("dropped: lines of empty fields go")
            << address << true << "Ann";
        QTest::newRow("literal text on a line of empty fields goes too")
            << "*Import*[1]\r\nTel. [2]\r\nEnd" << true << "Ann\r\nEnd";
        // Two blanks from field 2, one typed between the references, then the name: three blanks
        // lead the line. Fields on a kept line are not trimmed.
        QTest::newRow("a line with one filled field stays")
            << "*Import*[2] [1]\r\n[3]" << true << "   Ann";
        QTest::newRow("a default fills its line")
            << "*Import*[1]\r\n[2|no company]" << true << "Ann\r\nno company";
        QTest::newRow("a line without fields stays")
            << "*Import*[1]\r\nThank you" << true << "Ann\r\nThank you";
    }
    void dropEmptyLines()
    {
        QFETCH(QString, caption);
        QFETCH(bool, drop);
        QFETCH(QString, printed);
        const ImportFields fields = record({"Ann", "  ", "", ""});
        QCOMPARE(textObjectPrintText(caption, fields, 0, {}, {}, nullptr, drop), printed);
    }

    void formsNameTheirField()
    {
        // Form and default are split off before the field is named, so a caller can look up
        // "Company" in the header. "Odd:thing" stays whole because "thing" is no known form.
        const QList<FieldReference> refs =
            fieldReferences("[Company|none] [Name:upper] [3:0.00] [Odd:thing]");
        QCOMPARE(refs.size(), 4);
        QCOMPARE(refs[0].name, QStringLiteral("Company"));
        QCOMPARE(refs[1].name, QStringLiteral("Name"));
        QCOMPARE(refs[2].number, 3);
        QCOMPARE(refs[3].name, QStringLiteral("Odd:thing")); // no form: a name as it stands
    }
};

// The .moc file has to be included below because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing when linking.
VX_TEST(CaptionForms)
#include "tst_captionforms.moc"
