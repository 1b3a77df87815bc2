// Help in the frame: F1 and each window's help entry open the same topic, the manual's
// window, Technical Support and Tech Info.
#include "app/mainframe.h"
#include "formatcontrol/formatcontrol.h"
#include "formfile/filecommands.h"
#include "help/helpcenter.h"
#include "help/helpwindow.h"
#include "help/supportwindow.h"
#include "merge/mergefileeditor.h"
#include "print/printcontrol.h"
#include "support/editorfixture.h"
#include "support/testrunner.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx;

namespace {

// Runs the help features in a shown main frame, with windows opened by triggering their menu
// actions and then reached as the active MDI child. The main path gives a control the focus,
// presses F1, reads the topic shown, hides help and asks again through the window's help entry,
// which must lead to the same topic. Frame bundles what such a test needs: a temporary folder,
// scripted prompts and the main frame built on both. Other tests follow Technical Support through
// opening, moving and closing, and the manual's window through its contents, history, search and
// example links.
struct Frame
{
    // Members are destroyed in reverse order, so the main frame goes first, while the prompts it
    // was given a pointer to and its folder still exist. Keep frame last.
    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<MainFrame> frame;

    Frame()
    {
        AppSettings settings;
        settings.AppFolder = QDir::toNativeSeparators(folder.path()) + QDir::separator();
        // The slash is joined to VX_MANUAL at compile time, so the macro has to expand to a string
        // literal.
        settings.ManualFolder = QStringLiteral(VX_MANUAL "/");
        frame = std::make_unique<MainFrame>(settings, &prompts,
                                            ScreenEnvironment{QSize(1280, 1024), 96, true});
        frame->show();
        frame->activateWindow();
        // Qt reports a focus widget only while one of the program's windows is active. A failure
        // here merely warns, so tests that don't depend on the focus can still run on a desktop
        // that withholds activation.
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("the frame did not become active");
    }
    FormEditor *editor() const { return frame->formEditor(); }
    // Gives the widget inside the MDI subwindow, not the subwindow itself, so the result can be
    // compared directly with editor(). Null when no child is active.
    QWidget *active() const
    {
        QMdiSubWindow *sub = frame->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // Opens a window by its name the way its command does.
    QWidget *open(const QString &name)
    {
        // Any other name, "Bizcard" for one, triggers nothing and returns the child that is
        // already active. Callers must therefore check the objectName of what they get.
        if (name == QLatin1String("Formats"))
            editor()->menuAction("mnuCustomize")->trigger();
        else if (name == QLatin1String("Printing"))
            editor()->menuAction("fileprint")->trigger();
        else if (name == QLatin1String("Editorform"))
            editor()->menuAction("filemerge")->trigger();
        return active();
    }
    // Empty both before a help window exists and while it is hidden, so after closeHelp a topic
    // can only come from a new request.
    QString topicShown() const
    {
        HelpWindow *help = frame->help()->window();
        return help && help->isVisible() ? help->currentTopic() : QString();
    }
    void closeHelp() const
    {
        if (HelpWindow *help = frame->help()->window())
            help->hide();
    }
};

} // namespace

// No test shares a frame with another, so open children, help history and focus start afresh each
// time.
class HelpInTheFrame : public QObject
{
    Q_OBJECT
private slots:
    void f1AndTheHelpEntryOpenTheSameTopic_data()
    {
        QTest::addColumn<QString>("window");
        // The same window can lead to different topics by focus: "Printing" alone gives
        // #print-control, but with Startlabel focused it gives #start-label.
        QTest::addColumn<QString>("focus"); // a control's name, or empty for the window
        // Compared exactly, ampersand included, because the windows differ in wording and in the
        // mnemonic letter.
        QTest::addColumn<QString>("entryText");
        QTest::addColumn<QString>("topic");
        QTest::newRow("Form Editor") << "Bizcard"
                                     << ""
                                     << "&Online Help"
                                     << "form-editor.html";
        QTest::newRow("Form Editor surface") << "Bizcard"
                                             << "Bizcardimage"
                                             << "&Online Help"
                                             << "form-editor.html#surface";
        QTest::newRow("Format Control") << "Formats"
                                        << ""
                                        << "Online &Help"
                                        << "sheet-formats.html#format-control";
        QTest::newRow("Print Control") << "Printing"
                                       << ""
                                       << "Online &Help"
                                       << "printing.html#print-control";
        QTest::newRow("Print Control start label") << "Printing"
                                                   << "Startlabel"
                                                   << "Online &Help"
                                                   << "printing.html#start-label";
        QTest::newRow("Merge File Editor") << "Editorform"
                                           << "Thegrid"
                                           << "On-line &Help"
                                           << "mail-merge.html#merge-file-editor";
    }
    void f1AndTheHelpEntryOpenTheSameTopic()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, entryText);
        QFETCH(QString, topic);
        Frame f;
        QWidget *w = f.open(window);
        QVERIFY(w);
        // Catches a menu action that opened nothing, which would leave the editor as the active
        // child.
        QCOMPARE(w->objectName(), window);
        QWidget *control = focus.isEmpty() ? w : w->findChild<QWidget *>(focus);
        QVERIFY(control);
        control->setFocus();
        // keyClick sends the key straight to the control, focused or not, whereas the help entry
        // is triggered without naming any control. Checking the focus first keeps a focus that did
        // not take from showing up later as a wrong topic.
        QCOMPARE(QApplication::focusWidget(), control);

        QTest::keyClick(control, Qt::Key_F1);
        QCOMPARE(f.topicShown(), topic);
        // Without hiding, the second comparison would pass on the topic F1 left behind.
        f.closeHelp();

        // helpEntry is reached through ChildWindow, so a window named in the rows must be one as
        // well as a QWidget.
        QAction *entry = dynamic_cast<ChildWindow *>(w)->helpEntry();
        QVERIFY(entry);
        QCOMPARE(entry->text(), entryText);
        entry->trigger();
        QCOMPARE(f.topicShown(), topic);
        // One help window, brought forward.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // topLevelWidgets lists hidden windows too, so a second help window would be counted even
        // if it were not on screen.
        const auto isHelp = [](QWidget *t) { return qobject_cast<HelpWindow *>(t) != nullptr; };
        QCOMPARE(std::count_if(windows.begin(), windows.end(), isHelp), 1);
    }

    void techInfoNamesTheProgramAndItsDate()
    {
        test::EditorFixture e;
        QAction *entry = e.editor->menuAction("mnuTechInfo");
        QCOMPARE(entry->text(), QStringLiteral("Tech&Info"));
        entry->trigger();
        // The scripted prompts record the message, so its text, title, icon and buttons can be
        // compared one by one afterwards.
        QCOMPARE(e.prompts.asked.size(), 1);
        const auto &box = e.prompts.asked.first();
        QCOMPARE(box.kind, QStringLiteral("message"));
        QCOMPARE(box.text, QStringLiteral("Application: Vellumix 4.3  (13-Nov-97)"));
        QCOMPARE(box.title, QStringLiteral("Technical Info"));
        QCOMPARE(box.icon, Prompts::Icon::Information);
        QCOMPARE(box.buttons, Prompts::Buttons::Ok);
    }

    void supportOpensCentredAndComesForwardWhereItIs()
    {
        Frame f;
        QAction *entry = f.editor()->menuAction("mnuSupport");
        QCOMPARE(entry->text(), QStringLiteral("&Technical Support"));
        entry->trigger();
        auto *support = qobject_cast<SupportWindow *>(f.active());
        QVERIFY(support);
        QCOMPARE(support->windowTitle(), QStringLiteral("Technical Support"));
        QVERIFY(support->noticeLabel()->text().startsWith(
            QStringLiteral("For technical support.....\n\n")));
        QVERIFY(support->noticeLabel()->font().bold());
        QCOMPARE(support->closeButton()->text(), QStringLiteral("Close"));
        // An inch has 1440 twips, so at 96 dpi a pixel is 15: 8580 / 15 = 572 and 4515 / 15 = 301.
        QCOMPARE(support->size(), QSize(572, 301)); // 8580 x 4515 twips at 96 dpi

        auto *sub = qobject_cast<QMdiSubWindow *>(support->parentWidget());
        // A subwindow's position is relative to the MDI area, so it is mapped to global
        // coordinates before its centre is compared with that of the screen the frame is on. One
        // pixel of difference is allowed, as integer halving can shift a centre by that much.
        const auto centred = [&f](QMdiSubWindow *window) {
            const QRect screen = f.frame->screen()->geometry();
            const QRect placed(window->mapToGlobal(QPoint(0, 0)), window->size());
            return qAbs(placed.center().x() - screen.center().x()) <= 1 &&
                   qAbs(placed.center().y() - screen.center().y()) <= 1;
        };
        QVERIFY(centred(sub));

        // Chosen again while open: the same window comes forward where the user left it.
        sub->move(20, 30);
        // Adding the editor, which is already a child, makes it the active one, so the next
        // trigger really has to bring the support window forward.
        f.frame->addChild(f.editor());
        QCOMPARE(f.active(), f.editor());
        entry->trigger();
        QCOMPARE(f.active(), support);
        QCOMPARE(sub->pos(), QPoint(20, 30));
        QCOMPARE(f.frame->findChildren<SupportWindow *>().size(), 1);

        // Closed, it opens again centred.
        QTest::mouseClick(support->closeButton(), Qt::LeftButton);
        // The closed window may only disappear once the event loop has run, hence the polling.
        // Triggering the entry before that could find the old window again.
        QTRY_VERIFY(f.frame->findChildren<SupportWindow *>().isEmpty());
        entry->trigger();
        auto *again = qobject_cast<SupportWindow *>(f.active());
        QVERIFY(again);
        QVERIFY(centred(qobject_cast<QMdiSubWindow *>(again->parentWidget())));
    }

    void manualWindowContentsHistoryAndSearch()
    {
        Frame f;
        f.frame->help()->showTopic(QStringLiteral("index.html"));
        HelpWindow *help = f.frame->help()->window();
        QVERIFY(help->contentsTree()->topLevelItemCount() >= 8);

        // A chapter of the contents opens its page.
        QTreeWidgetItem *barcodes =
            help->contentsTree()->findItems(QStringLiteral("Bar codes"), Qt::MatchExactly).value(0);
        // value(0) is null when no top-level chapter has exactly this title.
        QVERIFY(barcodes);
        // The signal is emitted directly, so the test depends on neither the item's position nor
        // its being scrolled into view.
        emit help->contentsTree()->itemClicked(barcodes, 0);
        QCOMPARE(help->currentTopic(), QStringLiteral("barcodes.html"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Vellumix Help - Bar codes"));
        // Makes a third history step after index.html and barcodes.html, so that Back must land on
        // barcodes.html and Forward must return here with the anchor intact.
        help->showTopic(QStringLiteral("printing.html#print-control"));

        auto *back = help->findChild<QToolButton *>(QStringLiteral("back"));
        auto *forward = help->findChild<QToolButton *>(QStringLiteral("forward"));
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(help->currentTopic(), QStringLiteral("barcodes.html"));
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(help->currentTopic(), QStringLiteral("printing.html#print-control"));

        help->search(QStringLiteral("PostNET digits"));
        QVERIFY(help->searchResults()->count() >= 1);
        emit help->searchResults()->itemClicked(help->searchResults()->item(0));
        // The anchor is cut off because only the page of the first hit is laid down here.
        QCOMPARE(help->currentTopic().section('#', 0, 0), QStringLiteral("barcodes.html"));
        QVERIFY(help->browser()->textCursor().hasSelection()); // the word is shown
    }

    void anExampleFormOpensFromTheManual()
    {
        Frame f;
        f.frame->help()->showTopic(QStringLiteral("getting-started.html"));
        HelpWindow *help = f.frame->help()->window();
        // The link is relative, as a page would hold it, and leaves the manual's folder for the
        // examples beside it.
        emit help->browser()->anchorClicked(QUrl(QStringLiteral("../examples/business-card.frm")));
        QCOMPARE(QFileInfo(f.editor()->fileCommands()->FormFileName()).fileName(),
                 QStringLiteral("business-card.frm"));
        // The editor must be the active child after the form has loaded.
        QCOMPARE(f.active(), f.editor());
    }
};

VX_TEST(HelpInTheFrame)
#include "tst_helpwindows.moc"
