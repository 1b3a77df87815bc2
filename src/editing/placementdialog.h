// Objects > "Position and Si&ze...": the object's place and size typed in the form's unit.
#pragma once

#include "objects/objectplacement.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QLabel;

namespace vx {

class PlacementDialog : public QDialog
{
    Q_OBJECT
public:
    // inches: the form shows inches, else millimetres.
    PlacementDialog(const Placement &placement, bool inches, QWidget *parent = nullptr);

    // The four fields: Left, Top, Width, Height (a line: its two ends' left and top).
    QLineEdit *field(int i) const { return m_fields[size_t(i)]; }
    // What the fields say, in twips; nothing while a field holds no number (its name is
    // in problem()).
    std::optional<Placement> placement() const;
    QString problem() const { return m_problem; }

    void accept() override;

private:
    Placement m_original;
    bool m_inches;
    std::array<QLineEdit *, 4> m_fields{};
    // A field left as it was shown keeps the exact value, not its rounded text.
    std::array<double, 4> m_values{};
    std::array<QString, 4> m_shown;
    QLabel *m_message = nullptr;
    mutable QString m_problem;
};

} // namespace vx
