// The Merge File Editor's controls, menus, grid and edit box.
#include "merge/mergefileeditor.h"

#include "common/units.h"
#include "objects/textmeasure.h"
#include "shell/shortcuts.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <cmath>

namespace vx {

namespace {

// The edit box and the grid hold the current cell's text between them, and m_row and m_column tie
// the two together. goTo sets that pair and showCurrentCell loads the cell into the edit box; from
// then on entryChanged stores each change of the box's text back in the cell. Moves come from the
// grid's signal, from Enter and from the window becoming active, and all end in goTo. Cells hold
// CR LF while the edit box works with LF, so text is converted on the way in and out.
constexpr double WindowWidth = 11235;
constexpr double WindowHeight = 5640;
constexpr double ColumnWidth = 2880;

// Cells keep hard returns as CR LF, as the file holds them; the edit box shows them as
// its own line breaks.
QString shownText(const QString &cell)
{
    // The pair has to go first; replacing CR on its own before it would turn each CR LF into two
    // line breaks.
    QString text = cell;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString cellText(const QString &shown)
{
    // Expects LF alone, as entryText gives it; a CR LF coming in would leave as CR CR LF.
    QString text = shown;
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// The edit box's text exactly as typed: its plain text would turn non-breaking spaces
// into blanks.
QString entryText(const QPlainTextEdit *entry)
{
    // Raw text marks a new paragraph and a line break within one by two different Unicode
    // separators; both become LF.
    QString text = entry->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

MergeFileEditor::MergeFileEditor(const AppSettings &settings, Prompts *prompts, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_prompts(prompts)
{
    const double tpp = twipsPerPixelX();
    setObjectName(QStringLiteral("Editorform"));
    setWindowTitle(QStringLiteral("Merge File Editor"));
    setFixedSize(twipsToPixels(WindowWidth, tpp), twipsToPixels(WindowHeight, tpp));
    applyWindowLook(this);
    // Lets mouseMoveEvent run without a button held down.
    setMouseTracking(true);
    // The controls come first, because the menus connect their actions to the edit box.
    buildControls();
    buildMenus();
    // The rows must exist before goTo can make the first cell current.
    m_grid->setRowCount(NewRows);
    goTo(0, 0);
}

MergeFileEditor::~MergeFileEditor() = default;

void MergeFileEditor::buildControls()
{
    const double tpp = twipsPerPixelX();
    m_comment = new QLabel(this);
    m_comment->setObjectName(QStringLiteral("Commentbox"));
    m_comment->setGeometry(twipsToPixels(60, 480, 60, 252, tpp));

    m_label1 = new QLabel(QStringLiteral("Edit Box (Press Enter + CTRL for hard return)"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->move(twipsToPixels(120, tpp), twipsToPixels(240, tpp));
    m_label1->adjustSize();

    m_entry = new QPlainTextEdit(this);
    m_entry->setObjectName(QStringLiteral("Entry"));
    m_entry->setGeometry(twipsToPixels(120, 480, 5052, 792, tpp));
    m_entry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the edit box instead of being typed into a field.
    m_entry->setTabChangesFocus(true);
    // eventFilter gets each key before the edit box does, which lets it take Enter for moving
    // between cells.
    m_entry->installEventFilter(this);
    // This fires for text set by showCurrentCell as well as for typing, so the order of steps in
    // goTo matters.
    connect(m_entry, &QPlainTextEdit::textChanged, this, &MergeFileEditor::entryChanged);

    m_grid = new QTableWidget(0, MergeFields, this);
    m_grid->setObjectName(QStringLiteral("Thegrid"));
    const double gridWidth = WindowWidth - 360;
    m_grid->setGeometry(twipsToPixels(120, 1500, gridWidth, 3852, tpp));
    QStringList headers;
    for (int column = 0; column < MergeFields; ++column) {
        headers << QStringLiteral("Field ") + QString::number(column + 1);
        m_grid->setColumnWidth(column, twipsToPixels(ColumnWidth, tpp));
    }
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->verticalHeader()->setSectionsClickable(false);
    // Every change goes through the edit box, which the grid never takes the focus from.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setWordWrap(false);
    // The signal's first two arguments are the new cell. They are -1 when no cell is current,
    // which goTo ignores.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { goTo(row, column); });
    // A press on a cell moves the typing focus to the edit box, whichever cell was pressed.
    connect(m_grid, &QTableWidget::cellPressed, m_entry, qOverload<>(&QWidget::setFocus));
    // The down arrow at the end of the grid adds a row, as the caption below it says.
    connect(m_grid->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        QScrollBar *bar = m_grid->verticalScrollBar();
        // The signal comes before the scroll bar takes its new value, so a value at the maximum
        // means that this step had nowhere left to go. A step that merely reaches the end adds no
        // row.
        if (action == QAbstractSlider::SliderSingleStepAdd && bar->value() == bar->maximum()) {
            m_grid->insertRow(m_grid->rowCount());
            // Queued to run after the current event, when the scroll range can take in the new
            // row.
            QMetaObject::invokeMethod(m_grid, &QAbstractItemView::scrollToBottom,
                                      Qt::QueuedConnection);
        }
    });

    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("Closebutton"));
    // Its right edge 360 twips inside the grid's.
    m_close->setGeometry(twipsToPixels(120 + gridWidth - 360 - 795, 480, 795, 375, tpp));
    connect(m_close, &QPushButton::clicked, this, &MergeFileEditor::exitWindow);

    m_label2 = new QLabel(
        QStringLiteral("To increase the number of rows, click on the scrollbar down-arrow."), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->move(twipsToPixels(60, tpp), twipsToPixels(5400, tpp));
    m_label2->adjustSize();
}

void MergeFileEditor::buildMenus()
{
    // Returns the action so that a caller can adjust it further, as Save As does to replace its
    // empty shortcut with a list of keys.
    auto add = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                      void (MergeFileEditor::*reaction)()) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, reaction);
        return action;
    };
    auto *file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, "filenew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &MergeFileEditor::newFile);
    add(file, "fileopen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
        &MergeFileEditor::openFile);
    add(file, "filesaveas", QStringLiteral("Save &As"), {}, &MergeFileEditor::saveAs)
        ->setShortcuts(saveAsKeys());
    file->addSeparator();
    add(file, "fileprint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
        &MergeFileEditor::print);
    file->addSeparator();
    add(file, "fileexit", QStringLiteral("E&xit"), QKeySequence(), &MergeFileEditor::exitWindow);

    m_editMenu = new QMenu(QStringLiteral("&Edit"), this);
    m_editMenu->setObjectName(QStringLiteral("mnuEdit"));
    QAction *undo = m_editMenu->addAction(QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("editundo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo, &QAction::triggered, m_entry, &QPlainTextEdit::undo);
    m_editMenu->addSeparator();
    QAction *cut = m_editMenu->addAction(QStringLiteral("Cu&t"));
    cut->setObjectName(QStringLiteral("editcut"));
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(cut, &QAction::triggered, m_entry, &QPlainTextEdit::cut);
    QAction *copy = m_editMenu->addAction(QStringLiteral("&Copy"));
    copy->setObjectName(QStringLiteral("editcopy"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, m_entry, &QPlainTextEdit::copy);
    QAction *paste = m_editMenu->addAction(QStringLiteral("&Paste"));
    paste->setObjectName(QStringLiteral("editpaste"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // Pasting makes room below the current row first, as a typed key does in eventFilter.
    connect(paste, &QAction::triggered, m_entry, [this] {
        growForKey();
        m_entry->paste();
    });
    connect(m_editMenu, &QMenu::aboutToShow, this, &MergeFileEditor::updateEditMenu);

    auto *help = new QMenu(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *online = help->addAction(QStringLiteral("On-line &Help"));
    online->setObjectName(QStringLiteral("mnuOnlineHelp"));
    connect(online, &QAction::triggered, this, &MergeFileEditor::helpRequested);
    setMenus({file, m_editMenu, help});
}

void MergeFileEditor::updateEditMenu()
{
    // The edit box is the window's one text control.
    const bool selected = m_entry->textCursor().hasSelection();
    // These names are the object names given in buildMenus; a rename has to be made in both
    // places.
    menuAction("editundo")->setEnabled(m_entry->document()->isUndoAvailable());
    menuAction("editcut")->setEnabled(selected);
    menuAction("editcopy")->setEnabled(selected);
    // A clipboard that holds something other than text, such as a picture, leaves Paste disabled.
    menuAction("editpaste")->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

QList<MergeRow> MergeFileEditor::rows() const
{
    QList<MergeRow> rows(m_grid->rowCount());
    // A cell nobody has filled has no item and stays an empty string in the result.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < MergeFields; ++c)
            if (const QTableWidgetItem *item = m_grid->item(r, c))
                rows[r][c] = item->text();
    return rows;
}

void MergeFileEditor::setRows(const QList<MergeRow> &rows)
{
    // They stay at -1 until goTo names a cell, and until then entryChanged stores nothing, so a
    // goTo has to follow before the user types.
    m_row = m_column = -1; // the edit box shows no cell while the grid is refilled
    // Going down to no rows deletes the old items. Empty fields get no item below, so old text
    // would otherwise remain in those cells.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < MergeFields; ++c)
            if (!rows[r][c].isEmpty())
                m_grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

void MergeFileEditor::goTo(int row, int column)
{
    if (row < 0 || column < 0)
        return;
    // The test also ends the recursion: the call made through the signal finds the cell already
    // current and goes straight on. The cell must exist, so a caller adds a missing row first.
    if (m_grid->currentRow() != row || m_grid->currentColumn() != column)
        m_grid->setCurrentCell(row, column); // comes back here through the grid's signal
    // Both are set before the edit box is filled: filling it triggers entryChanged, which would
    // otherwise store the new cell's text in the cell just left.
    m_row = row;
    m_column = column;
    showCurrentCell();
}

void MergeFileEditor::showCurrentCell()
{
    const QTableWidgetItem *item = m_grid->item(m_row, m_column);
    const QString shown = shownText(item ? item->text() : QString());
    // Comparing first keeps the cursor where it is when the box already shows this text, as on the
    // second pass after the grid's signal.
    if (entryText(m_entry) != shown) {
        // Setting the whole text also empties the undo history, so Undo cannot bring back the text
        // of the previous cell.
        m_entry->setPlainText(shown);
        m_entry->moveCursor(QTextCursor::End);
    } else {
        // Undo belongs to the cell being edited.
        m_entry->document()->clearUndoRedoStacks();
    }
}

void MergeFileEditor::entryChanged()
{
    m_changed = true;
    if (m_row < 0 || m_column < 0)
        return;
    const QString text = cellText(entryText(m_entry));
    // Changing an item's text does not move the current cell, so neither connected grid signal
    // answers this.
    if (QTableWidgetItem *item = m_grid->item(m_row, m_column))
        item->setText(text);
    else
        m_grid->setItem(m_row, m_column, new QTableWidgetItem(text));
}

void MergeFileEditor::growForKey()
{
    // Adds at most one row per call. With 11 rows, row index 6 needs 11 and adds none; index 7
    // needs 12 and adds one, which leaves indexes 8 to 11 below it. From the last row it takes
    // four calls to catch up.
    if (m_grid->rowCount() < m_row + 5)
        m_grid->insertRow(m_grid->rowCount());
}

void MergeFileEditor::enterPressed()
{
    int row = m_row;
    int column = m_column + 1;
    // After the ninth field the move goes on to the first field of the next row: column 8 becomes
    // 9, which wraps to 0.
    if (column >= MergeFields) {
        column = 0;
        ++row;
    }
    // The row is added before goTo, which can only make an existing cell current. From index 10 of
    // 11 rows, row is 11 and a twelfth is added.
    if (row >= m_grid->rowCount())
        m_grid->insertRow(m_grid->rowCount()); // Enter at the very end adds a row
    goTo(row, column);
    m_entry->setFocus();
}

void MergeFileEditor::activate()
{
    goTo(0, 0);
    m_entry->setFocus();
}

bool MergeFileEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad; both act alike.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Tests for Ctrl among the modifiers held, so Ctrl with Shift also gives a hard
            // return, while Shift alone moves to the next cell.
            if (key->modifiers() & Qt::ControlModifier) {
                growForKey();
                // The inserted break reaches the cell through entryChanged, which stores it as CR
                // LF.
                m_entry->insertPlainText(QStringLiteral("\n")); // a hard return
            } else {
                enterPressed();
            }
            // Stops the key here; the edit box would otherwise insert a line break of its own.
            return true;
        }
        // Arrow and function keys carry no text and add no row; the key itself still goes on to
        // the edit box below.
        if (!key->text().isEmpty())
            growForKey();
    }
    return QWidget::eventFilter(watched, event);
}

void MergeFileEditor::mouseMoveEvent(QMouseEvent *event)
{
    m_comment->clear();
    QWidget::mouseMoveEvent(event);
}

void MergeFileEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window may be shown many times. Placing it again would undo the user's move, and
    // connecting again would run activate several times for one activation.
    if (m_placed)
        return;
    m_placed = true;
    // The frame is looked up here and not in the constructor, as the window is put into it later.
    // Without a frame, only the first cell is made current.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        frame->move(0, 0);
        connect(frame, &QMdiSubWindow::aboutToActivate, this, &MergeFileEditor::activate);
    }
    activate();
}

void MergeFileEditor::closeEvent(QCloseEvent *event)
{
    // With m_leaving set, the question has been asked already and is not put a second time.
    if (!m_leaving && !confirmDiscard()) {
        // An ignored close event keeps the window open with its rows untouched.
        event->ignore();
        return;
    }
    // Cleared so that a later close of the same window asks again.
    m_leaving = false;
    event->accept();
}

} // namespace vx
