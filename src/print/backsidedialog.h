// The Back Side dialog: the form printed on the back of every sheet (or none) and the edge
// the sheet turns over for it.
#pragma once

#include "print/backside.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace vx {

class BackSideDialog : public QDialog
{
    Q_OBJECT
public:
    // chooseForm asks for a form file; nothing when cancelled.
    BackSideDialog(const QString &form, BackFlip flip,
                   std::function<std::optional<QString>()> chooseForm, QWidget *parent = nullptr);

    // The back form's path; empty for none.
    QString form() const;
    BackFlip flip() const;

private:
    QLineEdit *m_form;
    QRadioButton *m_longEdge;
    QRadioButton *m_shortEdge;
};

} // namespace vx
