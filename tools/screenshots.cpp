// Takes the manual's pictures: opens each window of the program on the offscreen platform,
// as the user would see it with the examples, and saves it as a PNG file.
#include "app/formeditor.h"
#include "app/mainframe.h"
#include "editing/creatingcommands.h"
#include "format/productchooser.h"
#include "format/standardformats.h"
#include "formfile/filecommands.h"
#include "help/helpcenter.h"
#include "help/helpwindow.h"
#include "merge/mergefileeditor.h"
#include "objects/arrangement.h"
#include "objects/formdocument.h"
#include "objects/selection.h"
#include "panels/propertypanels.h"
#include "panels/textpanelcontroller.h"
#include "print/backsidedialog.h"
#include "print/previewdialog.h"
#include "print/printcontrol.h"
#include "shell/qtprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QThread>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace vx;

namespace {

// Answers the open dialog with a known file, so no dialog shows.
class FixedPrompts : public QtPrompts
{
public:
    QString nextFile;
    std::optional<QString> openFile(const FileRequest &) override { return nextFile; }
};

bool save(const QPixmap &picture, const QString &folder, const char *name)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!picture.save(path)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    printf("%s\n", qPrintable(path));
    return true;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QWidget *activeSubWindow(MainFrame &frame)
{
    return frame.mdiArea()->activeSubWindow();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        fprintf(stderr,
                "usage: vellumix_screenshots OUTPUT_FOLDER EXAMPLES_FOLDER MANUAL_FOLDER\n");
        return 2;
    }
    const QString out = args[1];
    const QDir examples(args[2]);
    QTemporaryDir programFolder; // no DEFAULT.fmt, no settings: a first start
    AppSettings settings;
    settings.AppFolder = programFolder.path() + QLatin1Char('/');
    settings.ManualFolder = args[3] + QLatin1Char('/');

    FixedPrompts prompts;
    const QSize screen(1280, 800);
    MainFrame frame(settings, &prompts, ScreenEnvironment{screen, 96, true});
    frame.setGeometry(QRect(QPoint(0, 0), screen));
    frame.show();
    settle();
    FormEditor *editor = frame.formEditor();
    bool ok = true;

    // Step 1: the empty business card.
    for (const StandardFormat &f : standardFormats())
        if (f.menuText().startsWith(QLatin1String("&Business")))
            editor->applyStandardFormat(f);
    settle();
    ok &= save(frame.grab(), out, "step1-business-card.png");

    // Step 2: a text object with the name typed into the Text panel.
    editor->commands()->create(ObjectKind::Text);
    editor->panels()->text()->setField(QStringLiteral("Jordan Avery"));
    settle();
    ok &= save(frame.grab(), out, "step2-text.png");

    // Step 3: the finished card, as the example holds it.
    frame.openForm(examples.filePath(QStringLiteral("business-card.frm")));
    settle();
    ok &= save(frame.grab(), out, "step3-card.png");
    editor->panels()->ShowObjectPanel({ObjectSet::Textbox, 3});
    settle();
    ok &= save(frame.grab(), out, "form-editor.png");
    // The card's lines of text selected together, as a band would take them.
    {
        QList<ObjectRef> lines;
        for (const ObjectRef &ref : allObjects(*editor->document()))
            if (tagOf(*editor->document(), ref) == TagText)
                lines.append(ref);
        editor->selection()->setSelected(lines);
        editor->panels()->ShowObjectPanel(lines.last());
        editor->selection()->follow();
    }
    settle();
    ok &= save(frame.grab(), out, "multi-select.png");
    editor->activate();

    editor->menuAction("mnuCustomize")->trigger();
    settle();
    ok &= save(activeSubWindow(frame)->grab(), out, "format-control.png");
    activeSubWindow(frame)->close();

    // The label product chooser over the shipped catalogue, found by a part number.
    {
        const ProductCatalogue catalogue = ProductCatalogue::load(
            {{QDir(examples.filePath(QStringLiteral("../data/products"))).absolutePath()}, {}, {}});
        ProductChooser chooser(catalogue, {}, editor);
        chooser.setSearch(QStringLiteral("5160"));
        chooser.resize(980, 520);
        chooser.show();
        settle();
        ok &= save(chooser.grab(), out, "label-products.png");
        // A roll for a label printer, drawn as a roll.
        chooser.setSearch(QStringLiteral("dymo 30252"));
        settle();
        ok &= save(chooser.grab(), out, "label-roll.png");
    }

    // Print Control on the two-sided card with its contacts and its back, then its preview
    // at the first back page.
    frame.openForm(examples.filePath(QStringLiteral("two-sided-card.frm")));
    editor->menuAction("fileprint")->trigger();
    settle();
    auto *printing = qobject_cast<Printing *>(
        qobject_cast<QMdiSubWindow *>(activeSubWindow(frame))->widget());
    prompts.nextFile = examples.filePath(QStringLiteral("contacts.csv"));
    printing->chooseImportFile();
    const QString back = examples.filePath(QStringLiteral("two-sided-card-back.frm"));
    printing->setBackSide(back, BackFlip::LongEdge);
    settle();
    ok &= save(activeSubWindow(frame)->grab(), out, "print-control.png");
    {
        BackSideDialog dialog(back, BackFlip::LongEdge, [] { return std::nullopt; }, printing);
        dialog.show();
        settle();
        ok &= save(dialog.grab(), out, "back-side.png");
    }
    QTimer::singleShot(0, printing, [&] {
        auto *preview = printing->findChild<PreviewDialog *>();
        if (!preview)
            return;
        preview->resize(760, 720);
        preview->findChild<QAbstractButton *>(QStringLiteral("PreviewNext"))->click();
        // Until the back page has come.
        auto *count = preview->findChild<QLabel *>(QStringLiteral("PreviewPages"));
        for (int i = 0; i < 250 && count->text() != QStringLiteral("Page 2 of 2"); ++i) {
            settle();
            QThread::msleep(20);
        }
        ok &= save(preview->grab(), out, "print-preview.png");
        preview->reject();
    });
    printing->printPreview();
    activeSubWindow(frame)->close();

    editor->menuAction("filemerge")->trigger();
    auto *merge = qobject_cast<MergeFileEditor *>(
        qobject_cast<QMdiSubWindow *>(activeSubWindow(frame))->widget());
    prompts.nextFile = examples.filePath(QStringLiteral("addresses.txt"));
    merge->openFile();
    settle();
    ok &= save(activeSubWindow(frame)->grab(), out, "merge-editor.png");
    frame.addChild(editor); // left open: closing would ask about the grid

    editor->menuAction("mnuSupport")->trigger();
    settle();
    ok &= save(activeSubWindow(frame)->grab(), out, "support.png");

    frame.help()->showTopic(QStringLiteral("getting-started.html"));
    HelpWindow *help = frame.help()->window();
    help->resize(980, 640);
    settle();
    ok &= save(help->grab(), out, "help-window.png");
    help->close();

    frame.formEditor()->document()->setDirty(0); // nothing to ask about on the way out
    return ok ? 0 : 1;
}
