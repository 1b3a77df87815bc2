// The Form Editor's menu bar and what its entries start.
#include "app/formeditor.h"

#include "barcodes/symbology.h"
#include "common/prompts.h"
#include "editing/arrangecommands.h"
#include "editing/creatingcommands.h"
#include "editing/editmenu.h"
#include "editing/objectcommands.h"
#include "editing/removingcommand.h"
#include "editing/selectioncommands.h"
#include "format/gridmenu.h"
#include "format/standardformats.h"
#include "formatcontrol/formatcommands.h"
#include "formfile/filecommands.h"
#include "help/supportwindow.h"
#include "merge/mergefileeditor.h"
#include "objects/selection.h"
#include "objects/toolbar.h"
#include "print/mergeprinting.h"
#include "shell/shortcuts.h"

#include <QMenu>
#include <QPointer>
#include <functional>

namespace vx {

namespace {
// Builds the editor's menus from tables of rows and joins their entries to the objects that carry
// out the commands. buildMenus makes the menus and keeps in m_actions the entries that are wired
// or enabled later, calling buildSelectionMenus for the aligning and grouping part of the Objects
// menu. connectMenus then connects the stored entries, so it has to run after buildMenus. The tool
// bar is connected there too and creates objects through the same CreatingCommands as the menu.
// Windows started from a menu are handed on through childWindowRequested, and an open one is
// brought forward instead of being made twice.
struct Entry
{
    const char *caption; // null for a separator
    // Becomes the action's object name, by which other code can find the entry. It is not read for
    // a separator.
    const char *name;
    // An empty sequence leaves the entry without a shortcut.
    QKeySequence shortcut;
    QAction **slot = nullptr; // where the window keeps the entry, if it connects it
};

// Turns the rows into a menu in their given order. Each row with a slot has its action written
// there, so the matching m_actions members can be used as soon as this returns. The owner becomes
// the menu's Qt parent and deletes it.
QMenu *addMenu(QWidget *owner, const char *caption, const char *name,
               std::initializer_list<Entry> entries)
{
    auto *menu = new QMenu(QString::fromUtf8(caption), owner);
    menu->setObjectName(QString::fromLatin1(name));
    for (const Entry &e : entries) {
        // Tested before anything else is read, because a separator row has null for its name as
        // well.
        if (!e.caption) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(e.caption));
        action->setObjectName(QString::fromLatin1(e.name));
        action->setShortcut(e.shortcut);
        if (e.slot)
            *e.slot = action;
    }
    return menu;
}
} // namespace

// Needs buildEditing to have run: the Edit menu and its lock entry come from m_editMenu, and
// buildSelectionMenus connects to m_selectionCommands.
void FormEditor::buildMenus()
{
    MenuActions &a = m_actions;
    // One row reused wherever a table needs a dividing line; the null caption is what addMenu
    // looks for.
    const Entry separator{nullptr, nullptr, {}};
    QMenu *file =
        addMenu(this, "&File", "mnuFile",
                {{"&New/Clear", "filenew", QKeySequence(Qt::CTRL | Qt::Key_N), &a.fileNew},
                 {"&Open", "fileopen", QKeySequence(Qt::CTRL | Qt::Key_O), &a.fileOpen},
                 {"&Save", "filesave", QKeySequence(Qt::CTRL | Qt::Key_S), &a.fileSave},
                 {"Save &As", "filesaveas", {}, &a.fileSaveAs},
                 separator,
                 {"&Print", "fileprint", QKeySequence(Qt::CTRL | Qt::Key_P), &a.filePrint},
                 separator,
                 {"&Merge File Editor", "filemerge", {}, &a.mergeEditor},
                 separator,
                 {"E&xit", "fileexit", {}, &a.fileExit}});
    // Set separately because saveAsKeys gives a list of shortcuts, while a table row holds a
    // single sequence. The action exists by now, since addMenu has filled the slot.
    a.fileSaveAs->setShortcuts(saveAsKeys());

    auto *formats = new QMenu(QStringLiteral("For&mats"), this);
    formats->setObjectName(QStringLiteral("mnuFormats"));
    QMenu *standard = formats->addMenu(QStringLiteral("&Standard Formats"));
    standard->setObjectName(QStringLiteral("mnuStandardFormats"));
    for (const StandardFormat &sf : standardFormats()) {
        if (sf.separatorBefore)
            standard->addSeparator();
        QAction *action = standard->addAction(sf.menuText());
        // The handler keeps a reference to the list's element and not a copy, so the list behind
        // standardFormats() has to live as long as the menu.
        connect(action, &QAction::triggered, this, [this, &sf] { applyStandardFormat(sf); });
    }
    a.privateFormats = formats->addAction(QStringLiteral("&Private Formats"));
    a.privateFormats->setObjectName(QStringLiteral("mnuPrivateFormats"));
    a.labelProducts = formats->addAction(QStringLiteral("&Label Products..."));
    a.labelProducts->setObjectName(QStringLiteral("mnuLabelProducts"));
    a.labelProducts->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    a.customize = formats->addAction(QStringLiteral("&Customize"));
    a.customize->setObjectName(QStringLiteral("mnuCustomize"));

    // The first of the two separators after Bar Code marks the place for the Other Codes submenu,
    // which replaces it below. The second stays as the line before Remove Object.
    m_objectsMenu = addMenu(
        this, "&Objects", "mnuObjects",
        {{"&Text Object", "mnuText", QKeySequence(Qt::CTRL | Qt::Key_T), &a.text},
         {"&Rotated Text", "mnuRotate", QKeySequence(Qt::CTRL | Qt::Key_R), &a.rotated},
         separator,
         {"&Graphics / Image", "mnuGraphics", QKeySequence(Qt::CTRL | Qt::Key_G), &a.image},
         separator,
         {"&Line", "mnuLine", QKeySequence(Qt::CTRL | Qt::Key_L), &a.line},
         {"S&quare or Rectangle", "mnuSquare", QKeySequence(Qt::CTRL | Qt::Key_Q), &a.square},
         {"C&ircle or Oval", "mnuCircle", QKeySequence(Qt::CTRL | Qt::Key_I), &a.circle},
         separator,
         {"&PostNet Code", "mnuPostnet", {}, &a.postnet},
         {"&Bar Code", "mnuBarcode", {}, &a.barcode},
         separator,
         separator,
         {"&Remove  Object", "mnuRemove", {}, &a.remove},
         {"D&uplicate", "mnuDuplicate", QKeySequence(Qt::CTRL | Qt::Key_D), &a.duplicate},
         separator,
         {"Position and Si&ze...", "mnuPlacement", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
          &a.placement},
         {"Bring to &Front", "mnuToFront", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
          &a.toFront},
         {"Send to Bac&k", "mnuToBack", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
          &a.toBack}});

    // One entry per kind of the bar code registry, after Code 39 and PostNET.
    QMenu *codes = new QMenu(QStringLiteral("Other &Codes"), m_objectsMenu);
    codes->setObjectName(QStringLiteral("mnuOtherCodes"));
    for (const Symbology *kind : otherCodes()) {
        QAction *entry = codes->addAction(QString(kind->menu));
        entry->setObjectName(QStringLiteral("mnuCode_") + kind->tag);
        // Copied into a QString that the handler holds by value, so it does not depend on the
        // loop's variables when the entry is chosen later.
        const QString tag = kind->tag;
        connect(entry, &QAction::triggered, this,
                [this, tag] { m_commands->create(ObjectKind::OtherCode, tag); });
    }
    // Finds the placeholder separator right after Bar Code. Bar Code is at index 10, so this is
    // index 11. The submenu goes in before it and pushes it to 12; removing it there leaves the
    // submenu at 11 with one separator after it. Another entry put directly after Bar Code in the
    // table would be the one removed.
    QAction *afterCodes = m_objectsMenu->actions().at(m_objectsMenu->actions().indexOf(a.barcode) + 1);
    m_objectsMenu->insertMenu(afterCodes, codes);
    m_objectsMenu->removeAction(afterCodes);
    // Appends to the end of m_objectsMenu, so it follows the table entries and needs that menu to
    // exist.
    buildSelectionMenus();

    m_toolsMenu = new QMenu(QStringLiteral("&Tools"), this);
    m_toolsMenu->setObjectName(QStringLiteral("mnuTools"));
    m_gridMenu = new GridMenu(m_prompts, m_toolsMenu);
    m_toolsMenu->addMenu(m_gridMenu);
    connect(m_gridMenu, &GridMenu::gridSizeChosen, this, &FormEditor::setGridSize);
    QAction *refreshAction = m_toolsMenu->addAction(QStringLiteral("&Refresh"));
    refreshAction->setObjectName(QStringLiteral("mnuRefresh"));
    refreshAction->setShortcut(Qt::Key_F9);
    connect(refreshAction, &QAction::triggered, this, &FormEditor::refresh);
    // The same action object that m_editMenu holds, not a second one, so its checked and enabled
    // state is shared wherever it appears.
    m_toolsMenu->addAction(m_editMenu->locked());
    buildViewCommands();

    QMenu *help = addMenu(this, "&Help", "mnuHelp",
                          {{"&Online Help", "mnuOnlineHelp", {}}, // the frame connects it
                           {"&Technical Support", "mnuSupport", {}, &a.support},
                           {"Tech&Info", "mnuTechInfo", {}, &a.techInfo}});

    // The Edit menu comes ready-made from m_editMenu and is placed between File and Formats.
    setMenus({file, m_editMenu->menu(), formats, m_objectsMenu, m_toolsMenu, help});
}

// Adds the Align submenu and the Group and Ungroup entries to the end of the Objects menu. Group
// and Ungroup connect straight to m_selectionCommands, which must therefore exist already; the
// Align handlers look it up when they run.
void FormEditor::buildSelectionMenus()
{
    MenuActions &a = m_actions;
    m_objectsMenu->addSeparator();
    a.align = new QMenu(QStringLiteral("A&lign"), m_objectsMenu);
    a.align->setObjectName(QStringLiteral("mnuAlign"));
    m_objectsMenu->addMenu(a.align);
    // One row of the Align submenu: its text, its object name and the call it makes.
    struct Choice
    {
        const char *caption;
        const char *name;
        // Takes the commands as an argument, so the rows need not capture the editor.
        std::function<void(SelectionCommands *)> run;
    };
    // The order is relied on elsewhere: updateObjectsMenu takes positions 6 and 7 to be the two
    // Distribute entries, and the loop below places its separators by position. A row inserted
    // before them means changing both.
    const Choice choices[] = {
        {"Align &Left", "mnuAlignLeft", [](SelectionCommands *c) { c->align(Alignment::Left); }},
        {"Align C&entre", "mnuAlignCentre",
         [](SelectionCommands *c) { c->align(Alignment::Centre); }},
        {"Align &Right", "mnuAlignRight", [](SelectionCommands *c) { c->align(Alignment::Right); }},
        {"Align &Top", "mnuAlignTop", [](SelectionCommands *c) { c->align(Alignment::Top); }},
        {"Align &Middle", "mnuAlignMiddle",
         [](SelectionCommands *c) { c->align(Alignment::Middle); }},
        {"Align &Bottom", "mnuAlignBottom",
         [](SelectionCommands *c) { c->align(Alignment::Bottom); }},
        {"Distribute &Horizontally", "mnuDistributeHorizontally",
         [](SelectionCommands *c) { c->distribute(Spacing::Horizontal); }},
        {"Distribute &Vertically", "mnuDistributeVertically",
         [](SelectionCommands *c) { c->distribute(Spacing::Vertical); }},
        {"Centre on &Card", "mnuCentreOnCard", [](SelectionCommands *c) { c->centreOnCard(); }},
    };
    for (const Choice &choice : choices) {
        // The size is the index of the entry about to be added. Separators therefore come before
        // index 6 and index 8, which splits the list into six alignments, two spacings and Centre
        // on Card.
        if (a.alignments.size() == 6 || a.alignments.size() == 8)
            a.align->addSeparator();
        QAction *action = a.align->addAction(QString::fromUtf8(choice.caption));
        action->setObjectName(QString::fromLatin1(choice.name));
        // The function is copied into the handler, because the choices array is gone once this
        // method returns.
        connect(action, &QAction::triggered, this,
                [this, run = choice.run] { run(m_selectionCommands); });
        a.alignments.append(action);
    }
    // The entries follow the selection when the menu opens.
    connect(a.align, &QMenu::aboutToShow, this, &FormEditor::updateObjectsMenu);
    a.group = m_objectsMenu->addAction(QStringLiteral("&Group"));
    a.group->setObjectName(QStringLiteral("mnuGroup"));
    // Ctrl+G has always made a picture.
    a.group->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
    a.ungroup = m_objectsMenu->addAction(QStringLiteral("&Ungroup"));
    a.ungroup->setObjectName(QStringLiteral("mnuUngroup"));
    a.ungroup->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(a.group, &QAction::triggered, m_selectionCommands, &SelectionCommands::group);
    connect(a.ungroup, &QAction::triggered, m_selectionCommands, &SelectionCommands::ungroup);
}

// Joins the entries kept in m_actions to their commands. A connection needs both ends to exist, so
// the menus, the editing parts and the tool bar must have been built before.
void FormEditor::connectMenus()
{
    const MenuActions &a = m_actions;
    connect(a.fileNew, &QAction::triggered, m_files, &FileCommands::NewClear);
    connect(a.fileOpen, &QAction::triggered, m_files, &FileCommands::Open);
    connect(a.fileSave, &QAction::triggered, m_files, &FileCommands::Save);
    connect(a.fileSaveAs, &QAction::triggered, m_files, &FileCommands::SaveAs);
    connect(a.filePrint, &QAction::triggered, this, &FormEditor::openPrintControl);
    // One Merge File Editor at a time: the command brings an open one forward.
    connect(a.mergeEditor, &QAction::triggered, this,
            [this, merge = QPointer<MergeFileEditor>()]() mutable {
                // The pointer lives in the handler itself, which is mutable so that it can be kept
                // from one choice to the next. QPointer turns null when the window is deleted, and
                // the next choice then makes a new one.
                if (!merge) {
                    merge = new MergeFileEditor(m_settings, m_prompts);
                    // A child of the merge window, so it goes when that window goes. The print
                    // command, stored in the same window, can hold a plain pointer to it.
                    auto *printing = new MergePrinting(m_settings, m_prompts, merge);
                    merge->setPrintCommand(
                        [printing](const QList<MergeRow> &rows, const QString &fileName) {
                            printing->print(rows, fileName);
                        });
                }
                // Sent for a new window and for one already open; the receiver shows it or brings
                // it forward.
                emit childWindowRequested(merge);
            });
    // The frame asks what becomes of unsaved work once every other window agreed to close,
    // so nothing counts as settled while the program may still stay open.
    connect(a.fileExit, &QAction::triggered, this, &FormEditor::exitRequested);
    connect(a.support, &QAction::triggered, this, &FormEditor::openSupport);
    connect(a.techInfo, &QAction::triggered, this, [this] {
        m_prompts->message(QStringLiteral("Application: ") + m_settings.ProductCaption +
                               QLatin1Char(' ') + m_settings.BuildDate,
                           QStringLiteral("Technical Info"), Prompts::Buttons::Ok,
                           Prompts::Icon::Information);
    });
    connect(a.customize, &QAction::triggered, m_formats, &FormatCommands::Customize);
    connect(a.privateFormats, &QAction::triggered, m_formats, &FormatCommands::PrivateFormats);
    connect(a.labelProducts, &QAction::triggered, this, &FormEditor::chooseLabelProduct);

    connect(a.text, &QAction::triggered, m_commands, &CreatingCommands::TextObject);
    connect(a.rotated, &QAction::triggered, m_commands, &CreatingCommands::RotatedText);
    connect(a.postnet, &QAction::triggered, m_commands, &CreatingCommands::PostNetCode);
    connect(a.barcode, &QAction::triggered, m_commands, &CreatingCommands::BarCode);
    connect(a.image, &QAction::triggered, m_commands, &CreatingCommands::GraphicsImage);
    connect(a.line, &QAction::triggered, m_commands, &CreatingCommands::Line);
    connect(a.square, &QAction::triggered, m_commands, &CreatingCommands::SquareOrRectangle);
    connect(a.circle, &QAction::triggered, m_commands, &CreatingCommands::CircleOrOval);
    connect(a.remove, &QAction::triggered, m_removing, &RemovingCommand::RemoveObject);
    connect(a.duplicate, &QAction::triggered, m_objectCommands, &ObjectCommands::duplicate);
    connect(a.placement, &QAction::triggered, m_arrange, &ArrangeCommands::positionAndSize);
    connect(a.toFront, &QAction::triggered, m_arrange, &ArrangeCommands::bringToFront);
    connect(a.toBack, &QAction::triggered, m_arrange, &ArrangeCommands::sendToBack);
    // A double click on a handle starts the same command as the Position and Size entry.
    connect(m_selection, &Selection::handleDoubleClicked, m_arrange,
            &ArrangeCommands::positionAndSize);
    // Duplicate's shortcut acts only while it is enabled: it follows the selection.
    connect(m_selection, &Selection::currentChanged, this,
            [this] {
                // Refreshes just the duplicate and arrange entries. The full set is refreshed by
                // updateObjectsMenu, which runs when the selection or the history changes and when
                // the menu opens.
                m_actions.duplicate->setEnabled(m_objectCommands->canCopy());
                for (QAction *arrange : {m_actions.placement, m_actions.toFront, m_actions.toBack})
                    arrange->setEnabled(m_arrange->hasObject());
            });
    // The tool bar's buttons run the Objects menu's commands.
    connect(m_toolBar, &ToolBarRow::commandRequested, this, [this](ToolKind kind) {
        // Pairs each tool with the object kind it creates. The QR code tool is not in the table
        // because its kind, OtherCode, also needs a tag to say which code is meant.
        static constexpr std::pair<ToolKind, ObjectKind> kinds[] = {
            {ToolKind::Text, ObjectKind::Text},
            {ToolKind::RotatedText, ObjectKind::RotatedText},
            {ToolKind::Image, ObjectKind::Image},
            {ToolKind::Line, ObjectKind::Line},
            {ToolKind::Rectangle, ObjectKind::Rectangle},
            {ToolKind::Oval, ObjectKind::Oval},
            {ToolKind::BarCode, ObjectKind::BarCode},
            {ToolKind::PostNet, ObjectKind::PostNet}};
        // No tool appears twice in the table, so one click creates at most one object.
        for (const auto &[tool, object] : kinds)
            if (tool == kind)
                m_commands->create(object);
        // Takes the same path as an Other Codes entry, which passes its registry tag to create in
        // the same way.
        if (kind == ToolKind::QrCode)
            m_commands->create(ObjectKind::OtherCode, QStringLiteral("qrcode"));
    });
    connect(m_objectsMenu, &QMenu::aboutToShow, this, &FormEditor::updateObjectsMenu);
    // Sets the starting state. New actions are enabled by default, so without this call the
    // entries and their shortcuts would be active with nothing selected until the first signal
    // arrived.
    updateObjectsMenu();
}

// Shows the support window, making it on first use. It is created without a parent and handed on
// through childWindowRequested.
void FormEditor::openSupport()
{
    // One support window: choosing it again brings the open one forward where it is.
    if (m_support) {
        emit childWindowRequested(m_support);
        return;
    }
    m_support = new SupportWindow;
    emit childWindowRequested(m_support);
    // Comes after the request, so the window is centred once the receiver has had its chance to
    // place it. A window that was already open has returned above and keeps its position.
    m_support->centreOnScreen();
}

} // namespace vx
