// The Format Control window: a private sheet format edited in inches or millimetres,
// applied to the current format with OK and kept in form templates.
#pragma once

#include "shell/childwindow.h"
#include "format/formatfields.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QRadioButton;

namespace vx {

class FormatCommands;
class FormatPicture;

class FormatControl : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    // Loads the window: unit options from CurrentFormat, "Crop Marks" from PrintCropMarks.
    // The fields are filled by the activation that follows.
    FormatControl(FormatCommands *commands, QWidget *parent = nullptr);

    QLineEdit *Field(int index) const { return m_fields[index]; }
    QRadioButton *Measurebox(int index) const { return m_units[index]; }
    QCheckBox *Markerbox() const { return m_cropMarks; }
    FormatPicture *Dimensionpanel() const { return m_picture; }
    FormatFieldTexts fieldTexts() const;

    // The window became the active one: options, fields and "Crop Marks" from the format.
    void activate();
    QAction *helpEntry() const override { return menuAction("fmtHelp"); }

    void OK();
    void Restore();
    void Clear();
    void New();
    void Open();
    void SaveAs();
    void closeWindow();
    // Applies the fields to CurrentFormat and shows the card; false, after "Missing data"
    // and with the focus on the empty field, when a field is empty.
    bool apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void setOption(int index, bool on);
    void setFields(const FormatFieldTexts &texts);
    void fillFromFormat();
    void unitChosen(int index);
    void setCropMarks(bool on);
    void followMdiArea(QMdiSubWindow *window);
    bool fieldKey(QKeyEvent *key);

    FormatCommands *m_commands;
    double m_tpp;
    QLineEdit *m_fields[FormatFieldCount] = {};
    QRadioButton *m_units[2] = {};
    QCheckBox *m_cropMarks = nullptr;
    FormatPicture *m_picture = nullptr;
    bool m_filling = false;             // the program refills the fields: no unit conversion
    QLineEdit *m_clickedInto = nullptr; // focused by a mouse press: select all on its release
    QPointer<QWidget> m_lastActive;     // the child window active before, to tell real switches
};

} // namespace vx
