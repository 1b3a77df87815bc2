// The batch command line: options, the run into a PDF file, and messages on a stream.
#include "print/batchprint.h"


#include "common/outputfile.h"
#include "format/productcatalogue.h"
#include "formfile/formfilereader.h"
#include "objects/formdocument.h"
#include "objects/imagecomponent.h"
#include "objects/textmeasure.h"
#include "print/jobinputs.h"
#include "print/mergecheck.h"
#include "print/batchhistory.h"
#include "print/batchslices.h"
#include "print/slicerun.h"
#include "print/stopsignal.h"
#include "print/printhistory.h"
#include "print/pagetarget.h"
#include "print/runmanifest.h"
#include "print/pdfpagetarget.h"
#include "print/printjob.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace vx {

namespace {

// Turns a command line into a BatchOptions value and then carries out the one action it asks for,
// returning an exit status. parseBatchArguments() does not stop at a mistake but keeps its message
// in the options, and runBatchPrint() looks at that before anything else. A print run reads the
// form, applies a product's sheet, opens a PDF or printer target, plans a PrintJob against it and
// renders it, here or in slices. Help, the version, lists and check reports go to one stream,
// warnings and progress to the other, so they can be redirected apart.
constexpr int MostSheets = PrintJob::MostSheets;

// A lone "-" is no option and counts as a form argument. Just the first character and the length
// are looked at, so a value such as "-20,0" passes for an option too; the parser therefore takes
// the value of --offset without asking this function.
bool isOption(const QString &argument)
{
    return argument.startsWith(u'-') && argument.size() > 1;
}

// The options Qt takes for the window itself ("-style fusion", "--reverse"); any other
// option asks for the command line, which refuses the ones it does not know.
bool isWindowOption(const QString &argument)
{
    static const QStringList options{"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "style",
                                     "stylesheet",
                                     "session",
                                     "display",
                                     "geometry",
                                     "title",
                                     "name",
                                     "reverse",
                                     "widgetcount",
                                     "nograb",
                                     "dograb",
                                     "sync",
                                     "visual",
                                     "ncols",
                                     "cmap",
                                     "qmljsdebugger"};
    // One dash or two are accepted, and the part from "=" on is dropped, so "--style=fusion" is
    // looked up as "style". Without "=" indexOf() gives -1, for which left() returns the whole
    // name.
    QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    name = name.left(name.indexOf(u'='));
    return options.contains(name);
}

// One length of a shift: twips, or millimetres or inches with their unit after it.
std::optional<double> shiftLength(QString text)
{
    // Trimmed here so that the unit is found at the very end, and again before the conversion, so
    // that "2 mm" with a space inside is read as well.
    text = text.trimmed();
    // Stays 1 for a bare number and for "tw", which are twips already.
    double factor = 1;
    if (text.endsWith(QLatin1String("mm"), Qt::CaseInsensitive)) {
        factor = TwipsPerMillimetre;
        text.chop(2);
    } else if (text.endsWith(QLatin1String("in"), Qt::CaseInsensitive)) {
        // With 1440 twips to the inch, "0.5in" becomes 0.5 * 1440 = 720.
        factor = TwipsPerInch;
        text.chop(2);
    } else if (text.endsWith(QLatin1String("tw"), Qt::CaseInsensitive)) {
        text.chop(2);
    }
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value * factor) > 14400)
        return std::nullopt; // more than ten inches is no calibration
    return value * factor;
}

// Gives nothing for empty text, for text with anything but spaces around the number, and for a
// number too large for an int. Negative numbers pass; the range is left to the caller.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

// Takes exactly two lengths, across and down, each with a unit of its own: "0.5in,-20" gives (720,
// -20). The comma separates the two, so a decimal comma as in "1,5mm,2mm" makes three parts and is
// refused.
std::optional<QPointF> parseShift(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> x = shiftLength(parts[0]);
    const std::optional<double> y = shiftLength(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

// One option that is not Qt's own is enough, even an unknown or misspelt one: the batch parser
// then reports it instead of a window opening. What follows "--" is a file name even with a dash
// in front, so the search ends there.
bool isBatchCommandLine(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a == u"--")
            break;
        if (isOption(a) && !isWindowOption(a))
            return true;
    }
    return false;
}

// Gives the first argument that is not an option, or an empty string when there is none. After
// "--" a name with a leading dash counts too, which is the way to open a file such as "-card.frm".
QString formArgumentForWindow(const QStringList &arguments)
{
    bool optionsEnded = false;
    for (const QString &a : arguments) {
        if (!optionsEnded && a == u"--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOption(a))
            return a;
    }
    return {};
}

// Goes through the arguments once and checks how they fit together afterwards. Plain words are
// gathered in forms until the end, because only then is it known whether they are the form to
// print, the words of a product search or a mistake. The result has to be used with error in mind:
// the other members may be half filled when it is set.
BatchOptions parseBatchArguments(const QStringList &arguments)
{
    BatchOptions o;
    o.arguments = arguments;
    bool print = false;
    bool optionsEnded = false;
    QStringList forms;
    // Keeps the first message only, so that what follows from an early mistake does not hide it.
    // Parsing goes on after a failure.
    auto fail = [&o](const QString &message) {
        if (o.error.isEmpty())
            o.error = message;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString a = arguments[i];
        // Once "--" has been seen this is true for the rest of the arguments, so none of them is
        // read as an option.
        if (optionsEnded || !isOption(a)) {
            forms << a;
            continue;
        }
        if (a == u"--") {
            optionsEnded = true;
            continue;
        }
        // "--name=value" carries its value; "-x value" and "--name value" take the next.
        std::optional<QString> inlineValue;
        // Only long options are split; "-o=x.pdf" stays whole and ends as an unknown option. The
        // cut is at the first "=", so a query given to --sheet may contain more of them. The value
        // is taken before the name is shortened, as both come from the same string.
        if (a.startsWith(u"--") && a.contains(u'=')) {
            inlineValue = a.mid(a.indexOf(u'=') + 1);
            a = a.left(a.indexOf(u'='));
        }
        // Call it once for an option: taking the next argument moves i past it, so that the loop
        // does not read it again as a form. The argument is taken whatever it looks like, which
        // lets "--offset -20,0" work but also makes "-o --print" write to a file named "--print".
        auto value = [&]() -> std::optional<QString> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            fail(QStringLiteral("option '%1' needs a value").arg(a));
            return std::nullopt;
        };
        // The option is set all the same after "--force=yes"; the message is what ends the run.
        auto flag = [&]() {
            if (inlineValue)
                fail(QStringLiteral("option '%1' takes no value").arg(a));
        };

        if (a == u"--list-products") {
            flag();
            o.listProducts = true;
        } else if (a == u"--rolls") {
            flag();
            o.rollsOnly = true;
        } else if (a == u"--product") {
            // Runs of spaces inside the name become one, so the spacing used in the quoted name
            // does not matter.
            if (auto v = value())
                o.product = v->simplified();
        } else if (a == u"--print") {
            flag();
            print = true;
        } else if (a == u"-o" || a == u"--output") {
            if (auto v = value())
                o.outputPath = *v;
        } else if (a == u"-i" || a == u"--import") {
            if (auto v = value())
                o.importPath = *v;
        } else if (a == u"--import-kind") {
            if (auto v = value()) {
                if (*v == u"auto")
                    o.importKind = ImportFileKind::Automatic;
                else if (*v == u"text")
                    o.importKind = ImportFileKind::TextImport;
                else if (*v == u"csv")
                    o.importKind = ImportFileKind::Delimited;
                else if (*v == u"table")
                    o.importKind = ImportFileKind::Table;
                else
                    fail(QStringLiteral("--import-kind takes auto, text, csv or table, not '%1'")
                             .arg(*v));
            }
        } else if (a == u"--copies") {
            if (auto v = value()) {
                const std::optional<int> n = wholeNumber(*v);
                // Zero is allowed and prints no labels.
                if (n && *n >= 0 && *n <= 9999)
                    o.copies = *n;
                else
                    fail(QStringLiteral("--copies takes the labels per record, 0 to 9999, not "
                                        "'%1'").arg(*v));
            }
        } else if (a == u"--cut") {
            if (auto v = value()) {
                // The outer test comes first because the assignment has just two outcomes: without
                // it, a misspelt "labels" would silently mean "job".
                if (*v == u"label" || *v == u"job")
                    o.cutEachLabel = *v == u"label";
                else
                    fail(QStringLiteral("--cut takes label or job, not '%1'").arg(*v));
            }
        } else if (a == u"--copies-field") {
            if (auto v = value()) {
                if (v->trimmed().isEmpty())
                    fail(QStringLiteral("--copies-field takes the name of the field that holds "
                                        "each record's labels"));
                else
                    o.copiesField = v->trimmed();
            }
        } else if (a == u"--sheet") {
            if (auto v = value()) {
                if (v->trimmed().isEmpty())
                    fail(QStringLiteral("--sheet takes a sheet's or table's name or number, or a "
                                        "SELECT query"));
                else
                    o.sheet = *v;
            }
        } else if (a == u"--header") {
            flag();
            o.header = HeaderLine::Present;
        } else if (a == u"--no-header") {
            flag();
            o.header = HeaderLine::Absent;
        } else if (a == u"--check") {
            flag();
            o.check = true;
        } else if (a == u"--force") {
            flag();
            o.force = true;
        } else if (a == u"-s" || a == u"--sheets") {
            if (auto v = value()) {
                const std::optional<int> n = wholeNumber(*v);
                // "all" goes into a flag of its own, not into sheets. The flag is looked at first
                // wherever the two are read, so it wins when both were given.
                if (v->compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
                    o.allSheets = true;
                else if (n && *n >= 1 && *n <= MostSheets)
                    o.sheets = n;
                else
                    fail(QStringLiteral("--sheets takes a number from 1 to %1 or 'all', not '%2'")
                             .arg(MostSheets)
                             .arg(*v));
            }
        } else if (a == u"-f" || a == u"--start-label") {
            if (auto v = value()) {
                // Any whole number passes here, since the labels on a sheet depend on the form's
                // format, and the form has not been read yet.
                if (const std::optional<int> n = wholeNumber(*v))
                    o.startLabel = *n;
                else
                    fail(QStringLiteral("--start-label takes a whole number, not '%1'").arg(*v));
            }
        } else if (a == u"--records") {
            if (auto v = value()) {
                // The limit of 12 digits keeps both numbers well inside a qint64, so toLongLong()
                // cannot overflow. A sign or a space makes the whole text fail to match.
                static const QRegularExpression range(QStringLiteral("^(\\d{1,12})(-(\\d{0,12}))?$"));
                const QRegularExpressionMatch m = range.match(*v);
                const qint64 first = m.hasMatch() ? m.captured(1).toLongLong() : 0;
                // Only "A-" runs to the end; an end written as a number is one, 0 included.
                const bool toEnd = m.hasMatch() && !m.captured(2).isEmpty() && m.captured(3).isEmpty();
                // "5-9" gives 5 and 9, and "5" alone gives 5 and 5. For "5-" the third group is
                // empty and converts to 0, which stands in lastRecord for an open end.
                const qint64 last = !m.hasMatch()           ? 0
                                    : m.captured(2).isEmpty() ? first
                                                              : m.captured(3).toLongLong();
                // toEnd has to be asked separately because "5-" and "5-0" both give a last of 0:
                // the first is accepted, the second refused. "9-5" and "0-3" are refused as well.
                if (first >= 1 && (toEnd || last >= first)) {
                    o.firstRecord = first;
                    o.lastRecord = last;
                } else {
                    // Neither bound is stored on this path, so the two are set together or not at
                    // all.
                    fail(QStringLiteral("--records takes FIRST-LAST, FIRST- or one record "
                                        "number, not '%1'")
                             .arg(*v));
                }
            }
        } else if (a == u"--jobs") {
            if (auto v = value()) {
                const std::optional<int> n = wholeNumber(*v);
                if (n && *n >= 1 && *n <= 64)
                    o.jobs = *n;
                else
                    fail(QStringLiteral("--jobs takes a number from 1 to 64, not '%1'").arg(*v));
            }
        } else if (a == u"--plan") {
            if (auto v = value()) {
                const std::optional<int> n = wholeNumber(*v);
                if (n && *n >= 1 && *n <= 10000)
                    o.planSlices = *n;
                else
                    fail(QStringLiteral("--plan takes a number of slices from 1 to 10000, not '%1'")
                             .arg(*v));
            }
        } else if (a == u"--join") {
            if (auto v = value())
                o.joinFolder = *v;
        } else if (a == u"--history") {
            flag();
            o.history = true;
        } else if (a == u"--form") {
            if (auto v = value())
                o.historyForm = *v;
        } else if (a == u"--run-slice") {
            if (auto v = value())
                o.runSlice = *v;
        } else if (a == u"-C" || a == u"--crop-marks") {
            flag();
            o.cropMarks = true;
        } else if (a == u"--no-crop-marks") {
            flag();
            o.cropMarks = false;
        } else if (a == u"--paper") {
            if (auto v = value()) {
                // The name is looked up here just to refuse an unknown one early. The name itself
                // is kept, and runBatchPrint() looks it up again for the size.
                if (paperByName(*v).isValid())
                    o.paper = *v;
                else
                    fail(QStringLiteral("unknown paper '%1'").arg(*v));
            }
        } else if (a == u"--printer") {
            // The name is optional: a following form file or option is not one.
            if (inlineValue)
                o.printer = *inlineValue;
            else if (i + 1 < arguments.size() && !isOption(arguments[i + 1]) &&
                     !arguments[i + 1].endsWith(QLatin1String(".frm"), Qt::CaseInsensitive))
                o.printer = arguments[++i];
            else
                o.printer = QString();
        } else if (a == u"--offset") {
            if (auto v = value()) {
                if (const std::optional<QPointF> shift = parseShift(*v))
                    o.offset = shift;
                else
                    fail(QStringLiteral("--offset takes X,Y in twips, or with mm or in after "
                                        "each, not '%1'")
                             .arg(*v));
            }
        } else if (a == u"--scale") {
            if (auto v = value()) {
                // "98.5,101" is stored as the factors 0.985 and 1.01. Both numbers have to be
                // given, since a single one leaves okX and okY false. The range test also turns
                // away "nan", as its comparisons are false.
                const QStringList parts = v->split(u',');
                bool okX = false, okY = false;
                const double x = parts.size() == 2 ? parts[0].trimmed().toDouble(&okX) : 0;
                const double y = parts.size() == 2 ? parts[1].trimmed().toDouble(&okY) : 0;
                // A printer's error is a few percent at most.
                if (okX && okY && x >= 80 && x <= 125 && y >= 80 && y <= 125)
                    o.scale = QPointF(x / 100, y / 100);
                else
                    fail(QStringLiteral("--scale takes X,Y in percent from 80 to 125, not '%1'")
                             .arg(*v));
            }
        } else if (a == u"--back") {
            if (auto v = value())
                o.backForm = *v;
        } else if (a == u"--flip") {
            if (auto v = value()) {
                if (*v == u"long")
                    o.flip = BackFlip::LongEdge;
                else if (*v == u"short")
                    o.flip = BackFlip::ShortEdge;
                else
                    fail(QStringLiteral("--flip takes long or short, not '%1'").arg(*v));
            }
        } else if (a == u"-h" || a == u"--help") {
            flag();
            o.help = true;
        } else if (a == u"--version") {
            flag();
            o.version = true;
        } else {
            // A negative number standing where no value is expected ends here too.
            fail(QStringLiteral("unknown option '%1'").arg(a));
        }
    }

    // The checks below are skipped, so "--help" needs neither a form nor --print. A message
    // already set in the loop stays, and runBatchPrint() shows it before it looks at help or
    // version.
    if (o.help || o.version)
        return o;
    // This has to return before the test of rollsOnly further down, which refuses --rolls without
    // a product list.
    if (o.listProducts) {
        // The words that follow are the search, not forms.
        o.productWords = forms;
        return o;
    }
    // The history takes its form through --form, so a plain word is more likely a form put in the
    // wrong place than something to ignore.
    if (o.history) {
        if (!forms.isEmpty())
            fail(QStringLiteral("--history takes a form with --form, not '%1'").arg(forms.first()));
        return o;
    }
    // Joining prints nothing itself, so it returns before --print and a form are asked for. Unlike
    // a print run it has no default for the output name.
    if (!o.joinFolder.isEmpty()) {
        if (o.outputPath.isEmpty())
            fail(QStringLiteral("--join needs the PDF to write (-o FILE.pdf)"));
        if (!forms.isEmpty())
            fail(QStringLiteral("--join takes a run folder, not a form"));
        return o;
    }
    if (o.rollsOnly)
        fail(QStringLiteral("--rolls goes with --list-products"));
    // print is not kept in the options: it serves just for this test. --plan and --run-slice need
    // --print as well, as they describe a way of printing.
    if (!print && !o.check)
        fail(QStringLiteral("--print or --check is missing"));
    if (forms.isEmpty())
        fail(QStringLiteral("no form file given"));
    else if (forms.size() > 1)
        fail(QStringLiteral("more than one form file given: '%1'").arg(forms.join(u"', '")));
    else
        o.formPath = forms.first();
    // Without an import file there is no end to run to.
    if (o.allSheets && o.importPath.isEmpty())
        fail(QStringLiteral("--sheets all needs an import file (--import)"));
    // printer is set even when --printer came without a name, so this tests whether the option was
    // given, not whether it names a queue.
    if (o.printer && !o.outputPath.isEmpty())
        fail(QStringLiteral("--output and --printer cannot be given together"));
    if (o.flip && o.backForm.isEmpty())
        fail(QStringLiteral("--flip needs a back form (--back)"));
    // --plan writes a whole folder, for which there is no default name, and its slices are PDFs,
    // which rules out a printer.
    if (o.planSlices > 0 && (o.outputPath.isEmpty() || o.printer))
        fail(QStringLiteral("--plan needs the run folder to write (-o FOLDER)"));
    // A stamp is tried on a throwaway object, so a damaged one is refused before the form is read.
    // The options keep the text itself.
    if (!o.runSlice.isEmpty() && !SliceStamp().parseOption(o.runSlice))
        fail(QStringLiteral("--run-slice takes the stamp --plan wrote, not '%1'").arg(o.runSlice));
    return o;
}

QString batchUsage()
{
    // The ranges and defaults in this text are written by hand. The parser uses MostSheets for the
    // sheet limit while the text spells it out, so a change to a limit or an option has to be made
    // in both places.
    return QStringLiteral(
        "Usage: vellumix --print FORM.frm [options]\n"
        "       vellumix --print FORM.frm --plan N -o FOLDER [options]\n"
        "       vellumix --join FOLDER -o FILE.pdf\n"
        "       vellumix --history [--form FORM.frm]\n"
        "       vellumix --check FORM.frm -i FILE [options]\n"
        "       vellumix --list-products [--rolls] [WORDS]\n"
        "       vellumix [FORM.frm]\n"
        "\n"
        "With --print, prints the form's labels into a PDF file, or to a printer,\n"
        "without a window; with --check, reports what the import file would print and\n"
        "what is wrong with it; otherwise opens the form in the window.\n"
        "\n"
        "Options:\n"
        "  -o, --output FILE.pdf  the PDF to write (default: the form's name with .pdf,\n"
        "                         in the current folder)\n"
        "  -i, --import FILE      the import file that fills the import fields: a text\n"
        "                         import file, a spreadsheet's CSV or TSV file, a\n"
        "                         workbook (.xlsx, .ods) or an SQLite database\n"
        "      --import-kind KIND auto, text, csv or table (default: auto, CSV for the\n"
        "                         names .csv and .tsv, table for .xlsx, .xlsm, .ods,\n"
        "                         .sqlite, .sqlite3, .db and .db3)\n"
        "      --sheet NAME|N     the workbook's sheet or the database's table, by name\n"
        "                         or number from 1, or a database's SELECT query\n"
        "                         (default: the first)\n"
        "      --copies N         labels printed in a row for each record (default: 1;\n"
        "                         0 prints none)\n"
        "      --cut label|job    continuous tape is cut after each label (default) or\n"
        "                         once after the last, where the printer's driver offers it\n"
        "      --copies-field NAME\n"
        "                         each record prints as many labels as its field NAME\n"
        "                         holds (such as Qty; empty or 0 prints none)\n"
        "      --header           the CSV file's or sheet's first line names its fields\n"
        "      --no-header        the first line is a record (default: found from the file)\n"
        "      --check            check the import file against the form, print nothing\n"
        "      --force            print even when the form names fields (such as [Name])\n"
        "                         that the import file has no column for; they print as\n"
        "                         they stand (default: say so and print nothing)\n"
        "  -s, --sheets N|all     sheets to print, 1 to 9999, or all until the import file\n"
        "                         ends (default: 1, or all with an import file)\n"
        "  -f, --start-label N    the label position at which the first sheet starts\n"
        "                         (default: 1)\n"
        "      --records A-B      print the import file's records A to B only (A- to its\n"
        "                         end), numbered as in the whole run: to print again\n"
        "                         after a jam; without an import file, labels A to B\n"
        "      --jobs N           print a PDF with N processes side by side, each a slice\n"
        "                         of whole sheets, joined in order with qpdf (default:\n"
        "                         one for each core for a large run, one below that)\n"
        "      --plan N           print nothing: write the folder -o names with a\n"
        "                         manifest and the commands of N slices, to print\n"
        "                         elsewhere (GNU parallel over ssh, a Slurm array)\n"
        "      --join FOLDER      check the slices of a run folder against its manifest\n"
        "                         and join them in order into the PDF -o names\n"
        "      --history [--form FORM.frm]\n"
        "                         list the jobs printed (newest first), or only the\n"
        "                         form's, from the print history\n"
        "      --run-slice STAMP  mark the PDF as a slice of a run (the commands --plan\n"
        "                         writes give it)\n"
        "  -C, --crop-marks       print crop marks around every label\n"
        "      --no-crop-marks    print none (default: as the form says)\n"
        "      --paper NAME       letter, legal, a4, executive, ... (default: the sheet\n"
        "                         format's own; for another format the printer's default\n"
        "                         paper, or for a PDF Letter for inches and A4 for\n"
        "                         millimetres)\n"
        "      --printer [NAME]   print to the printer queue NAME, or to the default\n"
        "                         printer when no name follows\n"
        "      --scale X,Y        draw every length X percent across and Y percent down,\n"
        "                         for a printer that prints them short or long (default:\n"
        "                         the printer's calibration, none for a PDF)\n"
        "      --offset X,Y       move the whole sheet right by X and down by Y: twips,\n"
        "                         or mm or in after each number (default: the printer's\n"
        "                         calibration, none for a PDF)\n"
        "      --back BACK.frm    print this form on the back of every sheet, each\n"
        "                         card's back behind its front (both sides of a duplex\n"
        "                         printer's sheet; a PDF's pages alternate front, back)\n"
        "      --flip long|short  the edge the sheet turns over for its back (default:\n"
        "                         long)\n"
        "      --product \"BRAND PART\"\n"
        "                         print on the sheet of this label product instead of\n"
        "                         the form's own format, on its paper\n"
        "      --list-products [--rolls] [WORDS]\n"
        "                         list the label products matching every word (part\n"
        "                         numbers, brands, sizes such as 2x4in or 85x55);\n"
        "                         --rolls lists only rolls for label printers\n"
        "  -h, --help             show this help\n"
        "      --version          show the program's version\n"
        "\n"
        "Exit status: 0 the PDF was written or the job sent to the printer, 1 the job\n"
        "refused its inputs or printed no label, the printer does not exist or the PDF\n"
        "could not be written, 2 the command line was wrong or the output is one of\n"
        "the inputs. With --check: 0 when the check found nothing, 1 otherwise.\n");
}

// Writes the question to the stream and answers it at once, as nobody is there to do so. The title
// and icon are not used. Yes and OK let the job go on and are written out, while Cancel for a
// retry ends the attempt; the other button sets simply get OK.
Prompts::Answer StreamPrompts::message(const QString &text, const QString &, Buttons buttons, Icon)
{
    m_stream << text << Qt::endl;
    // Nobody can answer: say what was answered, so the warning is not taken for a refusal.
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        m_stream << "Answered Yes." << Qt::endl;
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Cancel; // retrying could never end
    case Buttons::OkCancel:
        m_stream << "Answered OK: printing anyway." << Qt::endl;
        return Answer::Ok;
    default:
        return Answer::Ok;
    }
}

// The question is shown, but the answer is nothing rather than the suggested text, so a caller has
// to cope with getting no input.
std::optional<QString> StreamPrompts::input(const QString &prompt, const QString &, const QString &)
{
    m_stream << prompt << Qt::endl;
    return std::nullopt;
}

namespace {

// Folders handed in by the caller replace the ones from the settings entirely; a null pointer
// means the settings decide.
ProductCatalogue catalogueFor(const AppSettings &settings, const ProductFolders *folders)
{
    return ProductCatalogue::load(folders ? *folders : productFolders(settings));
}

// One product a line: name, label size, layout, paper and description in columns.
int listProducts(const ProductCatalogue &catalogue, const QStringList &words, bool rollsOnly,
                 QTextStream &out)
{
    // The result holds positions in products(), not products, so it must be used with the same
    // catalogue.
    QList<qsizetype> found = catalogue.search(words.join(u' '));
    // Drops positions from the result only; the catalogue is left as it is.
    if (rollsOnly)
        found.removeIf([&](qsizetype i) { return !catalogue.products()[i].roll.isRoll(); });
    for (const qsizetype i : found) {
        const LabelProduct &p = catalogue.products()[i];
        // leftJustified() pads but does not cut, so a name longer than 28 characters is shown
        // whole and pushes the rest of its line to the right.
        out << p.name().leftJustified(28) << ' ' << p.sizeText().leftJustified(20) << ' '
            << p.layoutText().leftJustified(12) << ' ' << p.paperText().leftJustified(12) << ' '
            << p.description << '\n';
    }
    out << Qt::flush;
    // Finding nothing is reported through the exit status, which lets a script tell an empty list
    // from a full one.
    return found.isEmpty() ? BatchRefused : BatchWritten;
}

} // namespace

// The actions that need no form come first and return; a check follows once the form is read, and
// printing takes the rest. The order of the early tests decides which action wins when several
// were asked for, with an error ahead of them all. openPrinter may be empty, and productSources
// may be null.
int runBatchPrint(const BatchOptions &options, const AppSettings &settings, QTextStream &out,
                  QTextStream &err, bool showProgress, const PrinterOpener &openPrinter,
                  const ProductFolders *productSources)
{
    if (!options.error.isEmpty()) {
        err << "vellumix: " << options.error << Qt::endl << Qt::endl << batchUsage() << Qt::flush;
        return BatchUsage;
    }
    if (options.help) {
        out << batchUsage() << Qt::flush;
        return BatchWritten;
    }
    if (options.version) {
        out << settings.ProductCaption << Qt::endl;
        return BatchWritten;
    }
    if (options.listProducts)
        return listProducts(catalogueFor(settings, productSources), options.productWords,
                            options.rollsOnly, out);
    if (!options.joinFolder.isEmpty())
        return joinRunFolder(options, err);
    if (options.history) {
        out << printHistoryText(readPrintHistory(settings.HistoryFile, options.historyForm))
            << Qt::flush;
        return BatchWritten;
    }

    // Ctrl+C, or the job's STOP for a slice, ends the printout where it is, as STOP does.
    const StopOnSignal interrupt;
    FormDocument document;
    // The form is read before any target is opened, so a form that cannot be read leaves no output
    // behind.
    if (const Result<void> read = ReadFormFile(document, options.formPath); !read) {
        err << read.error().message << Qt::endl;
        return BatchRefused;
    }
    // A picture of the form that cannot be read leaves its place empty: said once a name.
    QStringList unreadable;
    document.Graphicsbox().forEach(document.ImageCount(), [&](qint16, const ImageObject &o) {
        const QString &name = o.Control.fileName();
        // Pictures named through an import reference are passed over here, since the name on the
        // form is not a file to read. Adding a name to unreadable below keeps a picture used in
        // several places from being reported again.
        if (name.isEmpty() || isImportReference(name) || unreadable.contains(name)
            || o.Control.ErrCode() == ImageComponent::NoError)
            return;
        unreadable << name;
        err << "The picture " << QDir::toNativeSeparators(name) << " cannot be read ("
            << (o.Control.ErrCode() == ImageComponent::FileNotFound
                    ? o.Control.errorReason()
                    : QStringLiteral("not a picture this program reads, or too large"))
            << "): its place on the labels stays empty." << Qt::endl;
    });

    // The check stops short of paper, output and target: it needs only the form and the controls
    // that say what to merge. Warnings about pictures have already been written by now.
    if (options.check) {
        PrintControls controls;
        controls.Filepanel = options.importPath;
        controls.ImportKind = options.importKind;
        controls.Header = options.header;
        controls.Sheet = options.sheet;
        controls.Copies = options.copies;
        controls.CopiesField = options.copiesField;
        if (options.sheets)
            controls.Sheets = QString::number(*options.sheets);
        // Comes after the plain number so that "all" replaces it when both were given. An import
        // file without --sheets also runs to its end.
        if (options.allSheets || (!options.sheets && !options.importPath.isEmpty()))
            controls.Sheets = QStringLiteral("...");
        controls.Startlabel = QString::number(options.startLabel);
        controls.BackForm = options.backForm;
        const MergeReport report = checkMergeData(document, controls);
        out << report.text << Qt::flush;
        // The findings are in the report on the output stream; the status just says whether there
        // were any.
        return report.clean() ? BatchWritten : BatchRefused;
    }

    // A product's sheet replaces the form's format (the back's too), on the product's paper.
    QPageSize productPage;
    // Stays empty without --product and is handed to the job further down, so the back is given
    // the same sheet as the front.
    std::optional<SheetFormat> productFormat;
    if (!options.product.isEmpty()) {
        const ProductCatalogue catalogue = catalogueFor(settings, productSources);
        const qsizetype index = catalogue.indexOf(options.product);
        // Nothing has been written at this point, so a mistyped product costs no output.
        if (index < 0) {
            err << "vellumix: there is no label product '" << options.product
                << "' (--list-products lists them)" << Qt::endl;
            return BatchUsage;
        }
        const LabelProduct &product = catalogue.products()[index];
        const ProductSheet sheet = productSheet(product, document.CurrentFormat());
        // Has to happen before the paper is chosen below, as formatPaper() and measuredPaper() are
        // asked about the document's current format.
        document.setCurrentFormat(sheet.format);
        productFormat = sheet.format;
        productPage = productPaper(product);
        for (const QString &note : sheet.notes)
            err << note << Qt::endl;
    }

    const QFileInfo form(options.formPath);
    // --paper, else the product's or the format's own; else a printer's default or the
    // format's measure's.
    const QPageSize paper = !options.paper.isEmpty() ? paperByName(options.paper)
                            : productPage.isValid()  ? productPage
                                                     : formatPaper(document.CurrentFormat());
    QString output;
    std::unique_ptr<PageTarget> target;
    PdfPageTarget *pdfTarget = nullptr;
    if (options.printer) {
        QString why;
        // The function is tested before the call because calling an empty std::function throws.
        // Either way a reason ends up in why for the message below.
        if (openPrinter)
            target = openPrinter(*options.printer, paper, &why);
        else
            why = QStringLiteral("printing to a printer is not available here");
        if (!target) {
            err << "vellumix: " << why << Qt::endl;
            return BatchRefused;
        }
        // This text stands in for a file name in the closing messages and in the history.
        output = options.printer->isEmpty() ? QStringLiteral("the default printer")
                                            : QStringLiteral("printer ") + *options.printer;
    } else {
        // Only the last suffix is dropped, so "cards.v2.frm" prints to "cards.v2.pdf". The file
        // goes into the current folder, not next to the form.
        output = options.outputPath.isEmpty()
                     ? QDir::current().filePath(form.completeBaseName() + QStringLiteral(".pdf"))
                     : options.outputPath;
        if (options.planSlices > 0) // the run folder's manifest, for the checks below
            output = QDir(output).filePath(QStringLiteral("manifest.json"));
        // Asked before the PDF target is made, so that an output that is also the form, its back
        // or the import file is turned down while those files are still whole.
        if (const QString why =
                outputRefusal(output, jobInputFiles(document, options.formPath,
                                                    options.importPath, options.backForm));
            !why.isEmpty()) {
            err << "vellumix: " << why << Qt::endl;
            return BatchUsage;
        }
        auto pdf =
            std::make_unique<PdfPageTarget>(output, paper.isValid()
                                                        ? paper
                                                        : measuredPaper(document.CurrentFormat()));
        pdf->setTitle(form.completeBaseName());
        // A plain pointer for the one call that PDFs alone have. Moving the unique_ptr does not
        // move the object, so it stays valid as long as target does; for a printer it is null,
        // which the use below tests.
        pdfTarget = pdf.get();
        target = std::move(pdf);
    }
    // Without the option nothing is set, so the target keeps the shift it came with. The same goes
    // for the scale.
    if (options.offset)
        target->setShift(*options.offset);
    if (options.scale)
        target->setScale(*options.scale);

    PrintControls controls;
    controls.Filepanel = options.importPath;
    // With an import file and no --sheets the job runs to the file's end, with "-s 3" it prints 3
    // sheets, and with neither it prints one. batchRecord() applies the same rule, so both have to
    // change together for the history to match the printout.
    const bool untilFileEnds =
        options.allSheets || (!options.sheets && !options.importPath.isEmpty());
    controls.Sheets =
        untilFileEnds ? QStringLiteral("...") : QString::number(options.sheets.value_or(1));
    controls.Startlabel = QString::number(options.startLabel);
    controls.FirstRecord = options.firstRecord;
    controls.LastRecord = options.lastRecord;
    // --crop-marks and --no-crop-marks both override the form; its own setting counts when neither
    // was given.
    controls.CropMarks = options.cropMarks.value_or(document.CropMarks() == 1);
    controls.ImportKind = options.importKind;
    controls.Header = options.header;
    controls.Sheet = options.sheet;
    controls.Copies = options.copies;
    controls.CopiesField = options.copiesField;
    controls.CutEachLabel = options.cutEachLabel;
    controls.BackForm = options.backForm;
    controls.Flip = options.flip.value_or(BackFlip::LongEdge);
    controls.BackSheet = productFormat;
    controls.IfFieldsMissing = options.force ? PrintControls::MissingFields::PrintAnyway
                                             : PrintControls::MissingFields::Refuse;

    // A job in slices says what its planning says once, and what the slices say after it.
    const bool sliced = !options.printer && (options.jobs != 1 || options.planSlices > 0);
    QString planningSaid;
    QString saidBefore; // what the slices need not say again
    QTextStream planningStream(&planningSaid);
    // The stream is chosen once, for the whole life of prompts. For a sliced job, messages during
    // rendering are therefore gathered in planningSaid as well and need another call of
    // sayPlanning().
    StreamPrompts prompts(sliced ? planningStream : err);
    // Passes on what has been gathered and empties it, so a second call repeats nothing.
    // saidBefore keeps the sum for the slices. For a job that is not sliced the text is empty and
    // the call has no effect.
    const auto sayPlanning = [&] {
        planningStream.flush();
        saidBefore += planningSaid;
        err << std::exchange(planningSaid, {}) << Qt::flush;
    };
    PrintJob job(document, prompts);
    job.setBarcodeSize(settings.BarcodeSize);
    job.setTwipsPerPixel(int(std::lround(twipsPerPixelX())));
    bool progressShown = false;
    // A slice of a job printed in slices tells the job how far it is, a line a sheet.
    const bool sliceOfJob = qEnvironmentVariableIsSet(SliceOfJobVariable);
    // Comes before the test of showProgress, so a slice reports its sheets even though its error
    // stream is no terminal. The prefix sets these lines apart from messages meant for people.
    if (sliceOfJob) {
        job.sheetStarted = [&](int sheet, int) {
            err << SliceReportPrefix << SheetReport << sheet << Qt::endl;
        };
    } else if (showProgress) {
        job.sheetStarted = [&](int sheet, int sheets) {
            // The carriage return goes back to the start of the line, so the count overwrites
            // itself. The total is left out when the job runs until the file ends.
            err << "\rsheet " << sheet;
            if (!untilFileEnds)
                err << " of " << sheets;
            err << Qt::flush;
            progressShown = true;
        };
    }
    // The job asks for this while it works, and a signal is acted on here instead of in a signal
    // handler, where little may be called.
    job.yield = [&] {
        if (interrupt.raised())
            job.requestStop();
    };
    // Remains as it is when planning fails, so the tests at the end treat that like any other
    // refusal.
    PrintOutcome outcome = PrintOutcome::Refused;
    // A plan that fails skips rendering and the history too: a job that never started leaves no
    // record.
    if (job.plan(controls, *target)) {
        // Has to run before the slices are started, as it fills saidBefore, which printInSlices()
        // is given.
        sayPlanning();
        // Set before rendering, while plannedJob() may be dereferenced because planning has
        // succeeded.
        if (pdfTarget && !options.runSlice.isEmpty())
            pdfTarget->setXmpMetadata(sliceStamp(options, settings, *job.plannedJob()).xmp());
        // A status means the slices have taken care of the job, and the history and closing
        // messages below are skipped. Nothing means it is to be printed here after all, with the
        // plan already made.
        if (sliced)
            if (const std::optional<int> status =
                    printInSlices(job, options, settings, controls, output, out, err,
                                  showProgress, saidBefore))
                return *status;
        outcome = job.render(*target);
        controls = job.controls();
        job.report();
        recordBatchJob(settings, options, output, job, outcome, interrupt.raised());
    }
    // Needed for both ways here: it tells why planning failed, or what was said while rendering
    // and reporting.
    sayPlanning();
    // Ends the line the sheet count was written on, so the next message does not run into it.
    if (progressShown)
        err << Qt::endl;
    const qint64 lastSent = batchLastSent(options, job);
    if (sliceOfJob)
        err << SliceReportPrefix << SentReport << lastSent << Qt::endl;
    // After records 101 to 140 of 101-500 this suggests "--records 141-500"; with an open end it
    // is "141-". A slice leaves the advice out, since it knows only its own part, and reports its
    // last record above instead.
    if (interrupt.raised() && outcome == PrintOutcome::Printed) {
        if (!sliceOfJob)
            err << "vellumix: stopped after " << job.labelsPrinted() << " labels on "
                << job.pagesPrinted() << " pages: " << output << Qt::endl
                << "vellumix: print the rest with --records " << lastSent + 1 << '-'
                << (options.lastRecord > 0 ? QString::number(options.lastRecord) : QString())
                << Qt::endl;
        // The pages printed so far are kept, but a stopped job does not count as a success.
        return BatchRefused;
    }
    // Tested before the outcome, which would otherwise turn this into a plain refusal: a range
    // beyond the data is a mistake in the command line and has its own status.
    if (job.rangePastEnd()) {
        err << Qt::endl << batchUsage() << Qt::flush;
        return BatchUsage;
    }
    if (outcome != PrintOutcome::Printed)
        return BatchRefused;
    // Tied to the same flag as the running count, so a successful job whose messages go to a file
    // adds no closing line.
    if (showProgress)
        err << job.labelsPrinted() << " labels on " << job.pagesPrinted() << " pages: " << output
            << Qt::endl;
    // The printout is kept, but it is not all the import file asked for.
    if (const auto &left = job.unprintedRecords()) {
        err << "vellumix: print the rest with --records " << left->first << '-' << left->last
            << Qt::endl;
        return BatchRefused;
    }
    return BatchWritten;
}

// The one place that ties the batch run to the process's own streams. runBatchPrint() is handed
// streams instead, so it can run against strings as well.
int runBatchCommandLine(const QStringList &arguments, const AppSettings &settings,
                        const PrinterOpener &openPrinter)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The sheet count relies on carriage returns, which would clutter a log file, so it is shown
    // only when the error stream is a terminal.
    const bool terminal = isatty(fileno(stderr)) == 1;
    return runBatchPrint(parseBatchArguments(arguments), settings, out, err, terminal, openPrinter);
}

} // namespace vx
