// Small builders shared by the property panels: named buttons, check boxes and lists.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

class QPlainTextEdit;

namespace vx {

QPushButton *namedButton(const QString &caption, const QString &name, QWidget *parent);
QCheckBox *namedCheck(const QString &caption, const QString &name, QWidget *parent);
QLabel *namedLabel(const QString &caption, const QString &name, QWidget *parent);
// A list box with its entries; nothing selected.
QListWidget *namedList(const QStringList &entries, const QString &name, QWidget *parent);
// An import field list: an empty entry, then "1" to "15"; hidden until asked for.
QListWidget *importList(const QString &name, bool multiple, QWidget *parent);

// Ctrl+Enter in a multi-line text field starts a new line, as Enter does (the editor's
// own widget would take it for nothing).
void newLineOnCtrlEnter(QPlainTextEdit *field);

// The hint the hint line shows for a control.
void setHint(QWidget *control, const QString &hint);
QString hintOf(const QWidget *control);

} // namespace vx
