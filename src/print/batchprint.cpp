// The batch command line: options, the run into a PDF file, and messages on a stream.
#include "print/batchprint.h"

#include "formfile/formfilereader.h"
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "print/mergecheck.h"
#include "print/pagetarget.h"
#include "print/pdfpagetarget.h"
#include "print/printjob.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace vx {

namespace {

constexpr int MostSheets = 9999;

bool isOption(const QString &argument)
{
    return argument.startsWith(u'-') && argument.size() > 1;
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

bool isBatchCommandLine(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a == u"--")
            break;
        if (a == u"--print" || a == u"--check" || a == u"--help" || a == u"-h"
            || a == u"--version")
            return true;
    }
    return false;
}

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

BatchOptions parseBatchArguments(const QStringList &arguments)
{
    BatchOptions o;
    bool print = false;
    bool optionsEnded = false;
    QStringList forms;
    auto fail = [&o](const QString &message) {
        if (o.error.isEmpty())
            o.error = message;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString a = arguments[i];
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
        if (a.startsWith(u"--") && a.contains(u'=')) {
            inlineValue = a.mid(a.indexOf(u'=') + 1);
            a = a.left(a.indexOf(u'='));
        }
        auto value = [&]() -> std::optional<QString> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            fail(QStringLiteral("option '%1' needs a value").arg(a));
            return std::nullopt;
        };
        auto flag = [&]() {
            if (inlineValue)
                fail(QStringLiteral("option '%1' takes no value").arg(a));
        };

        if (a == u"--print") {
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
                else
                    fail(QStringLiteral("--import-kind takes auto, text or csv, not '%1'").arg(*v));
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
        } else if (a == u"-s" || a == u"--sheets") {
            if (auto v = value()) {
                const std::optional<int> n = wholeNumber(*v);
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
                if (const std::optional<int> n = wholeNumber(*v))
                    o.startLabel = *n;
                else
                    fail(QStringLiteral("--start-label takes a whole number, not '%1'").arg(*v));
            }
        } else if (a == u"-C" || a == u"--crop-marks") {
            flag();
            o.cropMarks = true;
        } else if (a == u"--no-crop-marks") {
            flag();
            o.cropMarks = false;
        } else if (a == u"--paper") {
            if (auto v = value()) {
                if (paperByName(*v).isValid())
                    o.paper = *v;
                else
                    fail(QStringLiteral("unknown paper '%1'").arg(*v));
            }
        } else if (a == u"-h" || a == u"--help") {
            flag();
            o.help = true;
        } else if (a == u"--version") {
            flag();
            o.version = true;
        } else {
            fail(QStringLiteral("unknown option '%1'").arg(a));
        }
    }

    if (o.help || o.version)
        return o;
    if (!print && !o.check)
        fail(QStringLiteral("--print or --check is missing"));
    if (forms.isEmpty())
        fail(QStringLiteral("no form file given"));
    else if (forms.size() > 1)
        fail(QStringLiteral("more than one form file given: '%1'").arg(forms.join(u"', '")));
    else
        o.formPath = forms.first();
    if (o.allSheets && o.importPath.isEmpty())
        fail(QStringLiteral("--sheets all needs an import file (--import)"));
    return o;
}

QString batchUsage()
{
    return QStringLiteral(
        "Usage: vellumix --print FORM.frm [options]\n"
        "       vellumix --check FORM.frm -i FILE [options]\n"
        "       vellumix [FORM.frm]\n"
        "\n"
        "With --print, prints the form's labels into a PDF file without a window; with\n"
        "--check, reports what the import file would print and what is wrong with it;\n"
        "otherwise opens the form in the window.\n"
        "\n"
        "Options:\n"
        "  -o, --output FILE.pdf  the PDF to write (default: the form's name with .pdf,\n"
        "                         in the current folder)\n"
        "  -i, --import FILE      the import file that fills the import fields: a text\n"
        "                         import file, or a spreadsheet's CSV or TSV file\n"
        "      --import-kind KIND auto, text or csv (default: auto, CSV for the names\n"
        "                         .csv and .tsv)\n"
        "      --header           the CSV file's first line names its fields\n"
        "      --no-header        the first line is a record (default: found from the file)\n"
        "      --check            check the import file against the form, print nothing\n"
        "  -s, --sheets N|all     sheets to print, 1 to 9999, or all until the import file\n"
        "                         ends (default: 1, or all with an import file)\n"
        "  -f, --start-label N    the label position at which the first sheet starts\n"
        "                         (default: 1)\n"
        "  -C, --crop-marks       print crop marks around every label\n"
        "      --no-crop-marks    print none (default: as the form says)\n"
        "      --paper NAME       letter, legal, a4, executive, ... (default: the locale's)\n"
        "  -h, --help             show this help\n"
        "      --version          show the program's version\n"
        "\n"
        "Exit status: 0 the PDF was written, 1 the job refused its inputs or the PDF\n"
        "could not be written, 2 the command line was wrong. With --check: 0 when the\n"
        "check found nothing, 1 otherwise.\n");
}

Prompts::Answer StreamPrompts::message(const QString &text, const QString &, Buttons buttons, Icon)
{
    m_stream << text << Qt::endl;
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Cancel; // retrying could never end
    default:
        return Answer::Ok;
    }
}

std::optional<QString> StreamPrompts::input(const QString &prompt, const QString &, const QString &)
{
    m_stream << prompt << Qt::endl;
    return std::nullopt;
}

int runBatchPrint(const BatchOptions &options, const AppSettings &settings, QTextStream &out,
                  QTextStream &err, bool showProgress)
{
    if (!options.error.isEmpty()) {
        err << "vellumix: " << options.error << Qt::endl << "Try 'vellumix --help'." << Qt::endl;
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

    FormDocument document;
    if (const Result<void> read = ReadFormFile(document, options.formPath); !read) {
        err << read.error().message << Qt::endl;
        return BatchRefused;
    }

    if (options.check) {
        PrintControls controls;
        controls.Filepanel = options.importPath;
        controls.ImportKind = options.importKind;
        controls.Header = options.header;
        if (options.sheets)
            controls.Sheets = QString::number(*options.sheets);
        if (options.allSheets || (!options.sheets && !options.importPath.isEmpty()))
            controls.Sheets = QStringLiteral("...");
        controls.Startlabel = QString::number(options.startLabel);
        const MergeReport report = checkMergeData(document, controls);
        out << report.text << Qt::flush;
        return report.clean() ? BatchWritten : BatchRefused;
    }

    const QFileInfo form(options.formPath);
    const QString output =
        options.outputPath.isEmpty()
            ? QDir::current().filePath(form.completeBaseName() + QStringLiteral(".pdf"))
            : options.outputPath;
    PdfPageTarget target(output,
                         options.paper.isEmpty() ? defaultPaper() : paperByName(options.paper));
    target.setTitle(form.completeBaseName());

    PrintControls controls;
    controls.Filepanel = options.importPath;
    const bool untilFileEnds =
        options.allSheets || (!options.sheets && !options.importPath.isEmpty());
    controls.Sheets =
        untilFileEnds ? QStringLiteral("...") : QString::number(options.sheets.value_or(1));
    controls.Startlabel = QString::number(options.startLabel);
    controls.CropMarks = options.cropMarks.value_or(document.CropMarks() == 1);
    controls.ImportKind = options.importKind;
    controls.Header = options.header;

    StreamPrompts prompts(err);
    PrintJob job(document, prompts);
    job.setBarcodeSize(settings.BarcodeSize);
    job.setTwipsPerPixel(int(std::lround(twipsPerPixelX())));
    bool progressShown = false;
    if (showProgress) {
        job.sheetStarted = [&](int sheet, int sheets) {
            err << "\rsheet " << sheet;
            if (!untilFileEnds)
                err << " of " << sheets;
            err << Qt::flush;
            progressShown = true;
        };
    }
    const PrintOutcome outcome = job.run(controls, target);
    if (progressShown)
        err << Qt::endl;
    if (outcome != PrintOutcome::Printed)
        return BatchRefused;
    if (showProgress)
        err << job.labelsPrinted() << " labels on " << job.pagesPrinted() << " pages: " << output
            << Qt::endl;
    return BatchWritten;
}

int runBatchCommandLine(const QStringList &arguments, const AppSettings &settings)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool terminal = isatty(fileno(stderr)) == 1;
    return runBatchPrint(parseBatchArguments(arguments), settings, out, err, terminal);
}

} // namespace vx
