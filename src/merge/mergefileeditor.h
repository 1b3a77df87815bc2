// The Merge File Editor: a grid of import records, one row per record and one column per
// field, edited through the edit box above it, which always shows the current cell.
#pragma once

#include "common/appsettings.h"
#include "shell/childwindow.h"
#include "merge/mergefile.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vx {

class Prompts;

class MergeFileEditor : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    static QString discardQuestion() { return QStringLiteral("OK to discard the changes?"); }
    // The empty rows of a new grid.
    static constexpr int NewRows = 11;

    MergeFileEditor(const AppSettings &settings, Prompts *prompts, QWidget *parent = nullptr);
    ~MergeFileEditor() override;

    // File > New: an empty grid of eleven rows.
    void newFile();
    // File > Open.
    void openFile();
    // File > Save As.
    void saveAs();
    // File > Print: the grid's fields on the printer, or in a PDF file without one.
    void print();
    // "E&xit" and "&Close".
    void exitWindow();
    // The window became the active one: the first cell is current again.
    void activate();

    // True while the grid holds changes that were not saved.
    bool MergeChanged() const { return m_changed; }
    QTableWidget *grid() const { return m_grid; }
    QPlainTextEdit *entry() const { return m_entry; }
    // Every row of the grid, empty ones included.
    QList<MergeRow> rows() const;

    // What File > Print does with the grid's rows and the file's name; the program gives
    // it the printing, unset it does nothing.
    using PrintCommand = std::function<void(const QList<MergeRow> &rows, const QString &fileName)>;
    void setPrintCommand(PrintCommand command) { m_printCommand = std::move(command); }

signals:
    void helpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void updateEditMenu();
    // Makes the cell current and shows it in the edit box.
    void goTo(int row, int column);
    void showCurrentCell();
    void entryChanged();
    void enterPressed();
    // Keeps four rows below the current one while the user types.
    void growForKey();
    void setRows(const QList<MergeRow> &rows);
    bool confirmDiscard();
    QString dialogFolder() const;

    AppSettings m_settings;
    Prompts *m_prompts;
    PrintCommand m_printCommand;
    bool m_changed = false;
    bool m_leaving = false; // Exit or Close has asked already
    bool m_placed = false;
    int m_row = -1; // the cell the edit box shows
    int m_column = -1;
    QString m_fileName; // opened or saved last

    QLabel *m_label1 = nullptr;
    QPlainTextEdit *m_entry = nullptr;
    QPushButton *m_close = nullptr;
    QTableWidget *m_grid = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_comment = nullptr;
    QMenu *m_editMenu = nullptr;
};

} // namespace vx
