// "Insert Fields": several fields chosen together, put in the order the user wants with a
// blank, a comma or a line break between each.
#pragma once

#include "merge/captionforms.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

namespace vx {

class InsertFieldsDialog : public QDialog
{
    Q_OBJECT
public:
    // The references as the list shows them ("[Name]", "[3]").
    explicit InsertFieldsDialog(const QStringList &references, QWidget *parent = nullptr);

    QListWidget *fields() const { return m_fields; }
    QComboBox *separator() const { return m_separator; }
    // Moves the current field one place up (-1) or down (1).
    void move(int direction);
    // The references in their order, joined.
    QString joined() const;

private:
    void showResult();

    QListWidget *m_fields;
    QComboBox *m_separator;
    QLabel *m_result;
};

} // namespace vx
