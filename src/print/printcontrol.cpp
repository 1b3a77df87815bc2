// Print Control: its controls, menus and the reactions that do not print.
#include "print/printcontrol.h"

#include "common/dialogfolders.h"
#include "common/prompts.h"
#include "common/units.h"
#include "merge/formdatafile.h"
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "print/backsidedialog.h"
#include "print/mergecheck.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStandardPaths>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <cmath>

namespace vx {

namespace {

const QColor Grey(0xC0, 0xC0, 0xC0);

// Said when closing is refused under a running job, so the click is not lost in silence.
QString runningJobMessage()
{
    return QStringLiteral("A print job is running.  Press STOP to end it, then close.");
}

// Fills a widget with one colour. Both roles are needed because text fields paint their inside
// from Base and plain widgets from Window. A label paints no background of its own, so without
// autoFillBackground its colour would not show.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    // A greyed field's text stays readable on the grey (the style's own is near its shade).
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// The order of the calls matters. The window is coloured first, buildControls makes the widgets
// and buildMenus the actions, and only then can setBusy run, since it touches both. The document
// must not be null: its crop mark setting is read here.
Printing::Printing(FormDocument *document, const AppSettings &settings, Prompts *prompts,
                   QWidget *parent)
    : QWidget(parent), m_document(document), m_settings(settings), m_prompts(prompts),
      m_printer(QPrinter::HighResolution)
{
    const double tpp = twipsPerPixelX();
    setObjectName(QStringLiteral("Printing"));
    setWindowTitle(QStringLiteral("Print Control"));
    // Sizes and positions are given in twips and scaled to the screen. At 15 twips to the pixel
    // (96 dots per inch) the window is 6990 / 15 = 466 by 3780 / 15 = 252 pixels, and it can't be
    // resized, so the controls need no layout.
    setFixedSize(twipsToPixels(6990, tpp), twipsToPixels(3780, tpp));
    applyWindowLook(this);
    setBackground(this, Grey); // the fields share the window's grey
    buildControls();
    buildMenus();
    m_cropMarks->setChecked(m_document->CropMarks() == 1);
    setBusy(false);
}

Printing::~Printing() = default;

// Creates the controls at fixed places and connects them. Each is a child of this window, which
// deletes it. Controls are made before anything that writes to them: the setBackSide call, for
// one, needs m_backPanel.
void Printing::buildControls()
{
    const double tpp = twipsPerPixelX();
    auto label = [this](const char *name, const QString &text, const QRect &at) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        return l;
    };
    label("Label1(12)", QStringLiteral("Text Import File Name"),
          twipsToPixels(300, 180, 2112, 252, tpp));

    m_filepanel = label("Filepanel", QString(), twipsToPixels(300, 420, 3975, 315, tpp));
    m_filepanel->setFrameShape(QFrame::Box);
    m_filepanel->setFrameShadow(QFrame::Plain);
    setBackground(m_filepanel, Grey);
    m_filepanel->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so eventFilter watches for the mouse release here and opens
    // the file choice as Browse does.
    m_filepanel->installEventFilter(this);

    auto button = [this](const char *name, const QString &text, const QRect &at,
                         void (Printing::*reaction)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        connect(b, &QPushButton::clicked, this, reaction);
        return b;
    };
    m_browse = button("Browsebutton", QStringLiteral("&Browse"),
                      twipsToPixels(4320, 420, 795, 315, tpp), &Printing::chooseImportFile);

    m_cropMarks = new QCheckBox(QStringLiteral("&Crop Marks"), this);
    m_cropMarks->setObjectName(QStringLiteral("markercheck"));
    m_cropMarks->setGeometry(twipsToPixels(300, 960, 1515, 255, tpp));
    // In its place for continuous tape, which is cut rather than marked.
    m_cutEachLabel = new QCheckBox(QStringLiteral("Cut each &label"), this);
    m_cutEachLabel->setObjectName(QStringLiteral("Cutcheck"));
    m_cutEachLabel->setGeometry(twipsToPixels(300, 960, 1515, 255, tpp));
    m_cutEachLabel->setChecked(true);
    m_cutEachLabel->setToolTip(QStringLiteral("The printer cuts the tape after each label; "
                                              "unchecked, once after the last"));
    m_cutEachLabel->hide();

    m_sheetsLabel =
        label("Label1(11)", QStringLiteral("Number of Sheets"), twipsToPixels(300, 1440, 975, 435, tpp));
    m_sheetsLabel->setWordWrap(true);
    m_sheets = new QLineEdit(QStringLiteral("1"), this);
    m_sheets->setObjectName(QStringLiteral("Field(11)"));
    m_sheets->setGeometry(twipsToPixels(300, 1860, 552, 312, tpp));
    // Four characters hold a count up to 9999, and also the "..." that stands in the field instead
    // of a count once an import file is chosen. Typed keys are filtered by eventFilter; text set
    // by the program is not.
    m_sheets->setMaxLength(4);
    setBackground(m_sheets, Grey);
    m_sheets->installEventFilter(this);

    m_startLabelLabel =
        label("Label2", QStringLiteral("Starting Label"), twipsToPixels(1740, 1440, 915, 435, tpp));
    m_startLabelLabel->setWordWrap(true);
    m_startLabel = new QLineEdit(QStringLiteral("1"), this);
    m_startLabel->setObjectName(QStringLiteral("Startlabel"));
    m_startLabel->setGeometry(twipsToPixels(1740, 1860, 675, 315, tpp));
    setBackground(m_startLabel, Grey);

    // A range of the import file's records (without one: of the run's labels), as after a
    // jam; empty prints them all.
    QLabel *records =
        label("Recordslabel", QStringLiteral("Records"), twipsToPixels(2580, 1440, 1200, 435, tpp));
    records->setWordWrap(true);
    records->setToolTip(QStringLiteral("Print only these records of the import file (without "
                                       "one: these labels of the run), numbered as in the whole "
                                       "run; empty prints them all"));
    // One to twelve digits without a leading zero, so the largest number, 999999999999, fits the
    // 64 bits that controls() reads it into. A plain 0 can't be typed, which leaves 0 free to mean
    // "no last record" there.
    static const QRegularExpression wholeNumber(QStringLiteral("[1-9][0-9]{0,11}"));
    const auto recordField = [this, tpp](const char *name, int left, const QString &hint) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(twipsToPixels(left, 1860, 555, 315, tpp));
        field->setValidator(new QRegularExpressionValidator(wholeNumber, field));
        field->setPlaceholderText(hint);
        setBackground(field, Grey);
        return field;
    };
    m_firstRecord = recordField("Firstrecord", 2580, QStringLiteral("first"));
    m_lastRecord = recordField("Lastrecord", 3195, QStringLiteral("last"));

    m_statusbox = label("Statusbox", QString(), twipsToPixels(3840, 1560, 1395, 825, tpp));
    m_statusbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_statusbox->setWordWrap(true);
    QPalette palette = m_statusbox->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    m_statusbox->setPalette(palette);

    m_print = button("Printbutton", QStringLiteral("&Print"),
                     twipsToPixels(5400, 420, 1335, 405, tpp), &Printing::printSheets);
    m_setup = button("Setupbutton", QStringLiteral("Printer Set&up"),
                     twipsToPixels(5400, 870, 1335, 405, tpp), &Printing::printerSetup);
    m_stop = button("Stopbutton", QStringLiteral("&STOP"),
                    twipsToPixels(5400, 1320, 1335, 405, tpp), &Printing::requestStop);
    m_close = button("Closebutton", QStringLiteral("&Close"),
                     twipsToPixels(5400, 1770, 1335, 405, tpp), &Printing::closeWindow);
    m_check = button("Checkbutton", QStringLiteral("&Check Data"),
                     twipsToPixels(5400, 2220, 1335, 405, tpp), &Printing::checkData);
    m_backSide = button("Backbutton", QStringLiteral("&Back Side..."),
                        twipsToPixels(5400, 2670, 1335, 405, tpp), &Printing::chooseBackSide);
    m_backPanel = label("Backpanel", QString(), twipsToPixels(300, 2715, 4935, 315, tpp));
    setBackSide(QString(), BackFlip::LongEdge);

    // How the import file is read: the order of the entries is that of ImportFileKind and
    // HeaderLine.
    label("Label1(13)", QStringLiteral("Import File Kind"),
          twipsToPixels(1850, 840, 2000, 252, tpp));
    m_importKind = new QComboBox(this);
    m_importKind->setObjectName(QStringLiteral("Importkind"));
    m_importKind->addItems({QStringLiteral("Automatic"), QStringLiteral("Text import file"),
                            QStringLiteral("Spreadsheet CSV"),
                            QStringLiteral("Workbook or database")});
    m_importKind->setGeometry(twipsToPixels(1850, 1080, 2000, 315, tpp));
    label("Label1(14)", QStringLiteral("Header Line"), twipsToPixels(3900, 840, 1400, 252, tpp));
    m_headerLine = new QComboBox(this);
    m_headerLine->setObjectName(QStringLiteral("Headerline"));
    m_headerLine->addItems({QStringLiteral("Automatic"), QStringLiteral("Field names"),
                            QStringLiteral("A record")});
    m_headerLine->setGeometry(twipsToPixels(3900, 1080, 1400, 315, tpp));

    // A workbook's sheets or a database's tables, once one is chosen; a database also takes
    // a SELECT query typed in.
    label("Label1(15)", QStringLiteral("Sheet or Table"), twipsToPixels(300, 3090, 1400, 252, tpp));
    m_sheet = new QComboBox(this);
    m_sheet->setObjectName(QStringLiteral("Sheetlist"));
    m_sheet->setEditable(true);
    // A query typed in and ended with Enter stays in the edit line and does not become an entry
    // among the sheets and tables.
    m_sheet->setInsertPolicy(QComboBox::NoInsert);
    m_sheet->setGeometry(twipsToPixels(300, 3330, 2500, 315, tpp));
    m_sheet->setToolTip(QStringLiteral("The sheet of a workbook or the table of a database the "
                                       "records come from; of a database also a SELECT query"));
    m_sheet->setEnabled(false);
    // Labels per record: a number for every record, or each record's own field.
    label("Label1(16)", QStringLiteral("Labels per record"), twipsToPixels(3000, 3090, 1500, 252, tpp));
    m_copies = new QLineEdit(QStringLiteral("1"), this);
    m_copies->setObjectName(QStringLiteral("Copiesfield"));
    m_copies->setGeometry(twipsToPixels(3000, 3330, 555, 315, tpp));
    // Unlike the record numbers, 0 may be typed here and is passed on as 0; an empty field counts
    // as 1 in controls().
    m_copies->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,4}")), m_copies));
    setBackground(m_copies, Grey);
    label("Label1(17)", QStringLiteral("or from field"), twipsToPixels(3660, 3360, 1000, 252, tpp));
    m_copiesField = new QComboBox(this);
    m_copiesField->setObjectName(QStringLiteral("Copiesfieldlist"));
    m_copiesField->setGeometry(twipsToPixels(4620, 3330, 1700, 315, tpp));
    m_copiesField->setToolTip(QStringLiteral("Each record prints as many labels as this field "
                                             "holds (empty or 0: none)"));
    // The empty first entry means no field is chosen and the number beside it counts. Code that
    // asks whether a field is chosen therefore tests for an index above 0, which also covers the
    // -1 of an empty list.
    m_copiesField->addItem(QString());
    connect(m_copiesField, &QComboBox::currentIndexChanged, this,
            [this] { m_copies->setEnabled(!m_running && m_copiesField->currentIndex() <= 0); });

    // The activated signal comes only from the user's choice, not from setCurrentIndex. Code that
    // resets the kind must therefore call showSheets itself, as chooseImportFile does. The sheet
    // chosen so far is handed over, to be selected again if the file still has it.
    connect(m_importKind, &QComboBox::activated, this,
            [this] { showSheets(m_filepanel->text(), m_sheet->currentText()); });
    connect(m_sheet, &QComboBox::activated, this, [this] { sheetChosen(); });
    // A query typed in matches no entry of the list, so it is taken when the edit line is left or
    // Enter is pressed.
    connect(m_sheet->lineEdit(), &QLineEdit::editingFinished, this, [this] { sheetChosen(); });
}

// Fills the list of sheets or tables for a file and selects the chosen one. The list is used when
// the kind is set to a table, or is automatic and the file's name tells of one; otherwise, and for
// an empty path, it is left empty and greyed. The import kind must be set before the call, as it
// is read here.
void Printing::showSheets(const QString &path, const QString &chosen)
{
    const QSignalBlocker blocker(m_sheet);
    m_sheet->clear();
    m_sheetProblem.clear();
    const bool table = !path.isEmpty() &&
                       (ImportFileKind(m_importKind->currentIndex()) == ImportFileKind::Table ||
                        (ImportFileKind(m_importKind->currentIndex()) == ImportFileKind::Automatic &&
                         kindForName(path) == ImportFileKind::Table));
    m_sheet->setEnabled(table && !m_running);
    if (!table)
        return;
    const Result<QStringList> names = tableNames(path);
    if (!names) {
        // The job and Check Data say what is wrong with the file; the list stays empty.
        m_sheetProblem = names.error().message;
        m_sheet->setToolTip(QStringLiteral("This file has no sheet or table to choose: %1")
                                .arg(m_sheetProblem));
        return;
    }
    m_sheet->addItems(*names);
    // A name found in the file is selected by its place in the list. Text that is none of the
    // names is kept as typed, so a SELECT query survives the list being filled again.
    if (const std::optional<qsizetype> at = chooseTable(*names, chosen))
        m_sheet->setCurrentIndex(int(*at));
    else
        m_sheet->setEditText(chosen); // a query
}

// Refills the list of fields when the data file is set or reports a change, keeping the user's
// choice. With "Qty" chosen and the fields Name and Qty, the list becomes empty, Name, Qty and
// index 2 is selected. With nothing chosen the empty entry at 0 is selected.
void Printing::showFieldNames()
{
    // Read before the list is cleared, which would lose it.
    const QString chosen = m_copiesField->currentText();
    const QStringList names = m_data ? m_data->fieldNames() : QStringList();
    // Without this, clearing and filling would run the reaction to currentIndexChanged for passing
    // states. As the final selection is silent too, the number field is enabled or greyed by hand
    // at the end.
    const QSignalBlocker blocker(m_copiesField);
    m_copiesField->clear();
    m_copiesField->addItem(QString());
    m_copiesField->addItems(names);
    // A choice the file's fields no longer hold stays, for the job to say so.
    if (!chosen.isEmpty() && !names.contains(chosen))
        m_copiesField->addItem(chosen);
    m_copiesField->setCurrentIndex(std::max(0, m_copiesField->findText(chosen)));
    m_copies->setEnabled(!m_running && m_copiesField->currentIndex() <= 0);
}

// Hands a newly chosen sheet or query to the form's data file, but only when that data file
// already stands for the path shown; the path is made absolute for the comparison. In other cases
// the choice just stays in the box, where controls() reads it.
void Printing::sheetChosen()
{
    const QString path = m_filepanel->text();
    if (!m_sheet->isEnabled() || path.isEmpty())
        return;
    if (m_data && m_data->dataPath() == QFileInfo(path).absoluteFilePath())
        m_data->choose(path, m_sheet->currentText());
}

// Builds the File and Help menus. The object names given here are the keys by which setBusy finds
// the actions through menuAction, so a name changed here must be changed there too.
void Printing::buildMenus()
{
    m_fileMenu = new QMenu(QStringLiteral("&File"), this);
    m_fileMenu->setObjectName(QStringLiteral("mnuFile"));
    auto add = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                      void (Printing::*reaction)()) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, reaction);
        return action;
    };
    add(m_fileMenu, "mnuPrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
        &Printing::printSheets);
    add(m_fileMenu, "mnuStopPrint", QStringLiteral("&Stop Print"),
        QKeySequence(Qt::CTRL | Qt::Key_S), &Printing::requestStop);
    add(m_fileMenu, "mnuPrinterSetup", QStringLiteral("Printer Set&up"),
        QKeySequence(Qt::CTRL | Qt::Key_U), &Printing::printerSetup);
    add(m_fileMenu, "mnuPrintPreview", QStringLiteral("Print Pre&view"), QKeySequence(),
        &Printing::printPreview);
    add(m_fileMenu, "mnuPrintToPdf", QStringLiteral("Print to P&DF..."), QKeySequence(),
        &Printing::printToPdf);
    add(m_fileMenu, "mnuPrinterCalibration", QStringLiteral("Printer &Calibration..."),
        QKeySequence(), &Printing::printerCalibration);
    add(m_fileMenu, "mnuCheckData", QStringLiteral("&Check Data"), QKeySequence(),
        &Printing::checkData);
    m_fileMenu->addSeparator();
    add(m_fileMenu, "mnuExit", QStringLiteral("E&xit"), QKeySequence(), &Printing::closeWindow);

    m_helpMenu = new QMenu(QStringLiteral("&Help"), this);
    m_helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    QAction *help = m_helpMenu->addAction(QStringLiteral("Online &Help"));
    help->setObjectName(QStringLiteral("mnuOnlineHelp"));
    connect(help, &QAction::triggered, this, &Printing::helpRequested);
    setMenus({m_fileMenu, m_helpMenu});
}

bool Printing::cropMarks() const
{
    return m_cropMarks->checkState() != Qt::Unchecked;
}

// Fits the controls to the document's current format. It runs at the first show and whenever the
// surrounding frame is about to be activated, so a format changed in between is picked up. Sheets
// have all controls; a roll loses the starting label and crop marks; continuous tape shows the cut
// box where the crop marks were.
void Printing::activate()
{
    const SheetFormat &format = m_document->CurrentFormat();
    // A roll of a label printer prints labels, a row to a page, always from its first.
    const bool roll = format.Roll.isRoll();
    m_sheetsLabel->setText(roll ? QStringLiteral("Number of Labels")
                                : QStringLiteral("Number of Sheets"));
    m_startLabelLabel->setEnabled(!roll);
    m_startLabel->setEnabled(!roll);
    const bool tape = format.Roll.kind == RollFeed::Continuous;
    m_cropMarks->setVisible(!tape);
    m_cropMarks->setEnabled(!roll);
    m_cutEachLabel->setVisible(tape);
    if (roll) {
        // The greyed field is still read by controls(), so a number left from a sheet format must
        // not remain in it.
        m_startLabel->setText(QStringLiteral("1"));
        setStatus(QStringLiteral("Label roll:\r\nLabels across: %1\r\n").arg(format.Columns));
        return;
    }
    setStatus(QStringLiteral("Paper stock:\r\nColumns: %1\r\nRows:      %2\r\n")
                  .arg(format.Columns)
                  .arg(format.Rows));
}

// Keeps the text as given, with its line ends, in m_statusText and shows a changed copy. The copy
// has plain newlines and loses one at the end, so "Columns: 2\r\nRows: 5\r\n" takes two lines and
// no empty third. The invisible space put after each slash exists only in the label.
void Printing::setStatus(const QString &text)
{
    m_statusText = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    // A long path may break after any folder separator.
    shown.replace(u'/', QStringLiteral("/\u200B"));
    m_statusbox->setText(shown);
}

// Asks for an import file and sets the controls that depend on it. Kind and header line are reset
// first because showSheets goes by the kind, and showSheets runs before the data file is told,
// because the sheet passed on is the one it left selected.
void Printing::chooseImportFile()
{
    if (m_running)
        return;
    Prompts::FileRequest request;
    request.filter = QStringLiteral(
        "Import files (*.txt *.csv *.tsv *.xlsx *.xlsm *.ods *.sqlite *.sqlite3 *.db *.db3)|"
        "*.txt;*.csv;*.tsv;*.xlsx;*.xlsm;*.ods;*.sqlite;*.sqlite3;*.db;*.db3|"
        "Text and CSV files (*.txt *.csv *.tsv)|*.txt;*.csv;*.tsv|"
        "Workbooks (*.xlsx *.xlsm *.ods)|*.xlsx;*.xlsm;*.ods|"
        "SQLite databases (*.sqlite *.sqlite3 *.db *.db3)|*.sqlite;*.sqlite3;*.db;*.db3|"
        "All files|*");
    const DialogFolders folders(m_settings);
    request.folder = folders.start(FileKind::Import);
    if (const std::optional<QString> path = m_prompts->openFile(request)) {
        folders.remember(FileKind::Import, *path);
        // How a file is read belongs to that file: a new one starts from automatic.
        m_importKind->setCurrentIndex(int(ImportFileKind::Automatic));
        m_headerLine->setCurrentIndex(int(HeaderLine::Detect));
        m_filepanel->setText(*path);
        m_sheets->setText(m_filepanel->text().isEmpty() ? QStringLiteral("1")
                                                        : QStringLiteral("..."));
        showSheets(*path, {});
        if (m_data)
            m_data->choose(*path, m_sheet->isEnabled() ? m_sheet->currentText() : QString());
    } else {
        // A cancelled choice forgets the file chosen before.
        m_filepanel->clear();
        showSheets({}, {});
        // Only the "..." that stood for the file goes back to 1; a number the user typed is kept.
        if (m_sheets->text() == u"...")
            m_sheets->setText(QStringLiteral("1"));
    }
}

void Printing::chooseBackSide()
{
    if (m_running)
        return;
    // The dialog doesn't open files itself but calls this function when it needs one. The function
    // uses this window's members, which is fine as the dialog is modal and gone before the method
    // returns. The folder is that of the present back form, else of the front form, else the one
    // remembered for forms.
    BackSideDialog dialog(m_backForm, m_flip, [this]() -> std::optional<QString> {
        Prompts::FileRequest request;
        request.title = QStringLiteral("Back Side");
        request.filter = QStringLiteral("Forms (*.frm)|*.frm");
        const DialogFolders folders(m_settings);
        // The back usually lies beside the front.
        const QString beside = !m_backForm.isEmpty() ? m_backForm : m_document->fileName();
        request.folder = beside.isEmpty() ? folders.start(FileKind::Form)
                                          : QFileInfo(beside).absolutePath();
        return m_prompts->openFile(request);
    }, this);
    if (dialog.exec() == QDialog::Accepted)
        setBackSide(dialog.form(), dialog.flip());
}

// Sets the form, the flip and the text telling of them together, so the panel matches what
// controls() passes on. An empty form means no back side. For "back.frm" and the short edge it
// shows "Back side: back.frm, flipped on the short edge". Both values go in with a single arg
// call, so a %2 within a file name is not taken for a place to fill.
void Printing::setBackSide(const QString &form, BackFlip flip)
{
    m_backForm = form;
    m_flip = flip;
    m_backPanel->setText(
        form.isEmpty()
            ? QStringLiteral("Back side: none")
            : QStringLiteral("Back side: %1, flipped on the %2 edge")
                  .arg(QFileInfo(form).fileName(),
                       flip == BackFlip::LongEdge ? QStringLiteral("long")
                                                  : QStringLiteral("short")));
    m_backPanel->setToolTip(QDir::toNativeSeparators(form));
}

// Takes the form's data file, or null for none, and offers its path as the import file. The path
// is filled in only when no job runs, the panel is empty and the file exists, so a file the user
// has chosen is not replaced.
void Printing::setDataFile(FormDataFile *data)
{
    // Connected only when the object is a different one. startAnotherForm passes the same one
    // again, and a second connection would make showFieldNames run twice for each change.
    if (m_data != data && data)
        connect(data, &FormDataFile::changed, this, &Printing::showFieldNames);
    m_data = data;
    showFieldNames();
    if (!data || m_running || !m_filepanel->text().isEmpty())
        return;
    const QString path = data->dataPath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_filepanel->setText(path);
    m_sheets->setText(QStringLiteral("..."));
    showSheets(path, data->table());
}

// Puts the choices back to their defaults for a new form: no file, one sheet from the first label,
// every record, one label each and no back side.
void Printing::startAnotherForm()
{
    if (m_running)
        return;
    m_filepanel->clear();
    m_sheets->setText(QStringLiteral("1"));
    m_startLabel->setText(QStringLiteral("1"));
    m_firstRecord->clear();
    m_lastRecord->clear();
    m_importKind->setCurrentIndex(int(ImportFileKind::Automatic));
    m_headerLine->setCurrentIndex(int(HeaderLine::Detect));
    showSheets({}, {});
    m_copies->setText(QStringLiteral("1"));
    m_copiesField->setCurrentIndex(0);
    setBackSide({}, BackFlip::LongEdge);
    // Comes last, because it fills in the form's own data file only while the file panel is empty,
    // and lists its sheets by the import kind, which must be automatic again by then.
    setDataFile(m_data);
}

void Printing::checkData()
{
    if (m_running)
        return;
    // The file is read on a thread of its own: the window stays alive, shows how far the
    // check got and can stop it.
    const MergeCheckForm form = mergeCheckForm(*m_document, m_backForm);
    const PrintControls c = controls();
    // Shared between the two threads: stop goes from the window to the check, the record count
    // comes back. They are atomic because both sides use them at once, and held by shared pointers
    // so they live as long as the last function that captured them.
    auto stop = std::make_shared<std::atomic_bool>(false);
    auto read = std::make_shared<std::atomic<qint64>>(0);
    auto report = std::make_shared<MergeReport>();
    const auto work = [form, c, stop, read, report] {
        *report = checkMergeData(form, c, [stop, read](qint64 records) {
            read->store(records);
            // False tells the check to end; it is asked each time progress is reported, so a stop
            // takes effect at the next report.
            return !stop->load();
        });
    };
    // A range from 0 to 0 shows a bar that just moves, as the number of records isn't known
    // beforehand.
    QProgressDialog progress(QStringLiteral("Checking the data..."), QStringLiteral("&Stop"), 0, 0,
                             this);
    progress.setObjectName(QStringLiteral("Checkprogress"));
    progress.setWindowTitle(QStringLiteral("Check Data"));
    progress.setWindowModality(Qt::WindowModal);
    // A check that ends within half a second shows no progress window at all.
    progress.setMinimumDuration(500);
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, &progress, [&progress, read] {
        progress.setLabelText(QStringLiteral("Checking the data: record %L1...").arg(read->load()));
    });
    connect(&progress, &QProgressDialog::canceled, &progress, [stop] { stop->store(true); });
    // Must be set before runBeside, during which the window still handles events:
    // chooseImportFile, checkData and closing all look at it and refuse. setBusy doesn't set it,
    // so the two are changed together here and after the run.
    m_running = true;
    setBusy(true);
    // setBusy has just enabled STOP, but that button ends a print job, and there is none here. The
    // check is stopped from the progress window.
    m_stop->setEnabled(false);
    // The count is looked up ten times a second, so the cost on the window's side doesn't grow
    // with the number of records read.
    ticks.start(100);
    runBeside(work);
    ticks.stop();
    progress.reset();
    m_running = false;
    setBusy(false);
    // The report is read only after runBeside has returned, when the work no longer writes to it.
    // The message comes after the window is released, so the controls are usable again once it is
    // closed.
    m_prompts->message(report->text.trimmed(), QStringLiteral("Check Data"), Prompts::Buttons::Ok,
                       report->clean() ? Prompts::Icon::Information : Prompts::Icon::Warning);
}

// Only asks: the job ends in its own time. The result is marked as stopped first, so the mark is
// already there should the job end during the call. Without a job nothing happens.
void Printing::requestStop()
{
    if (m_job) {
        m_finished.stopped = true;
        m_job->requestStop();
    }
}

// Inside an MDI area the frame is what the user sees as the window, so that is closed; standing
// alone, the widget closes itself.
void Printing::closeWindow()
{
    if (m_running)
        return;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

// Copies the state of the controls into plain values, so that a job or check doesn't depend on the
// widgets. Empty fields get their defaults here: with the first record empty and 250 as the last,
// the range is 1 to 250; with both empty it is 1 to 0, where 0 stands for no end.
PrintControls Printing::controls() const
{
    PrintControls c;
    c.Filepanel = m_filepanel->text();
    c.Sheets = m_sheets->text();
    c.Startlabel = m_startLabel->text();
    c.CropMarks = m_cropMarks->checkState() != Qt::Unchecked;
    c.CutEachLabel = m_cutEachLabel->isChecked();
    c.ImportKind = ImportFileKind(m_importKind->currentIndex());
    c.Header = HeaderLine(m_headerLine->currentIndex());
    c.Sheet = m_sheet->isEnabled() || !m_sheet->currentText().isEmpty() ? m_sheet->currentText()
                                                                        : QString();
    c.FirstRecord = m_firstRecord->text().isEmpty() ? 1 : m_firstRecord->text().toLongLong();
    c.LastRecord = m_lastRecord->text().isEmpty() ? 0 : m_lastRecord->text().toLongLong();
    c.Copies = m_copies->text().isEmpty() ? 1 : m_copies->text().toInt();
    c.CopiesField = m_copiesField->currentIndex() > 0 ? m_copiesField->currentText() : QString();
    c.BackForm = m_backForm;
    c.Flip = m_flip;
    return c;
}

// Greys what may not be used during a job and enables STOP, or the reverse. The number of labels
// and the sheet list are handled apart, because when the job ends they may come back only if their
// own conditions hold.
void Printing::setBusy(bool busy)
{
    for (QWidget *w : {static_cast<QWidget *>(m_print), static_cast<QWidget *>(m_setup),
                       static_cast<QWidget *>(m_close), static_cast<QWidget *>(m_browse),
                       static_cast<QWidget *>(m_check), static_cast<QWidget *>(m_importKind),
                       static_cast<QWidget *>(m_firstRecord), static_cast<QWidget *>(m_lastRecord),
                       static_cast<QWidget *>(m_headerLine), static_cast<QWidget *>(m_backSide),
                       static_cast<QWidget *>(m_copiesField)})
        w->setEnabled(!busy);
    m_copies->setEnabled(!busy && m_copiesField->currentIndex() <= 0);
    // Enabled when the list has an entry or some text is typed in: the sum is 0 only when both are
    // missing, as for a text file.
    m_sheet->setEnabled(!busy && m_sheet->count() + m_sheet->currentText().size() > 0);
    for (const char *name :
         {"mnuPrint", "mnuPrinterSetup", "mnuPrintPreview", "mnuPrintToPdf",
          "mnuPrinterCalibration", "mnuCheckData", "mnuExit"})
        menuAction(name)->setEnabled(!busy);
    m_stop->setEnabled(busy);
    menuAction("mnuStopPrint")->setEnabled(busy);
}

// Reacts to events of the file panel, the sheets field and the top-level window. Returning true
// keeps the event from its widget; the rest goes on to the base class.
bool Printing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filepanel && event->type() == QEvent::MouseButtonRelease) {
        chooseImportFile();
        return true;
    }
    if (watched == m_sheets) {
        // A key is judged by the text it would type: "7" and backspace pass, "a" is swallowed, and
        // so are digits of other scripts, which isDigit accepts but which lie above 127.
        if (event->type() == QEvent::KeyPress) {
            // Digits and backspace only; keys that type nothing (arrows, Delete) stay.
            const QString text = static_cast<QKeyEvent *>(event)->text();
            if (!text.isEmpty() && text != u"\b" &&
                !(text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, m_sheets, &QLineEdit::selectAll);
        }
    }
    // Nothing may close the window, or the frame around it, under a running job: it says so.
    if (event->type() == QEvent::Close && m_running && watched == window()) {
        // The event is ignored as well as filtered: a close event counts as accepted unless told
        // otherwise, and the window would close all the same.
        event->ignore();
        m_prompts->message(runningJobMessage(), {}, Prompts::Buttons::Ok,
                           Prompts::Icon::Information);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers a close sent to this widget itself. An MDI frame asks the widget inside it to close first
// and stays open when that is refused, so this also holds the frame.
void Printing::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        event->ignore();
        m_prompts->message(runningJobMessage(), {}, Prompts::Buttons::Ok,
                           Prompts::Icon::Information);
    }
    else
        QWidget::closeEvent(event);
}

void Printing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Placed only once, so a window hidden and shown again stays where the user moved it.
    if (!m_placed) {
        m_placed = true;
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            // 1440 twips below the frame's client top, centred on the screen's width.
            const QScreen *screen = QGuiApplication::primaryScreen();
            const int screenWidth = screen ? screen->geometry().width() : frame->width();
            // On a screen 1920 pixels wide a frame of 500 is put at (1920 - 500) / 2 = 710. A
            // frame wider than the screen starts at 0 and not off the left edge; without a screen
            // the difference is 0 too.
            frame->move(std::max(0, (screenWidth - frame->width()) / 2),
                        twipsToPixels(TwipsPerInch, twipsPerPixelX()));
            connect(frame, &QMdiSubWindow::aboutToActivate, this, &Printing::activate);
        }
        // Called directly for the first show, since the connection above is new, and a widget
        // without an MDI frame has no such signal at all.
        activate();
    }
}

} // namespace vx
