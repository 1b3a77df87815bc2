// The contact card dialog of a QR code, shown through the Qt prompts.
#include "common/contactparts.h"
#include "shell/qtprompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace vx {

// Lets the user edit a contact card in a modal dialog built from one table of labels and fields.
// The table drives both directions: it fills the line edits from the initial card and, after OK,
// takes their text back. Cancelling returns no value.
std::optional<ContactParts> QtPrompts::editContact(const ContactParts &initial)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(QStringLiteral("Contact"));
    auto *form = new QFormLayout(&dialog);
    form->addRow(new QLabel(QStringLiteral("Each part is text or import fields such as "
                                           "[Name]; empty parts are left out."),
                            &dialog));
    // The table points into this copy, so the caller's card stays untouched and the copy must
    // outlive the table.
    ContactParts parts = initial;
    const std::pair<const char *, QString *> rows[] = {
        {"&First name", &parts.firstName}, {"&Last name", &parts.lastName},
        {"&Organisation", &parts.organisation}, {"&Title", &parts.title},
        {"&Work phone", &parts.workPhone}, {"&Mobile phone", &parts.mobilePhone},
        {"&E-mail", &parts.email}, {"W&eb", &parts.web},
        {"&Street", &parts.street}, {"&City", &parts.city},
        {"&Region", &parts.region}, {"&Postcode", &parts.postcode},
        {"Co&untry", &parts.country}};
    QList<QLineEdit *> edits;
    for (const auto &[label, value] : rows) {
        auto *edit = new QLineEdit(*value, &dialog);
        // The name is the label without its shortcut mark, so "W&eb" becomes "Web".
        edit->setObjectName(QString::fromLatin1(label).remove(u'&'));
        form->addRow(QString::fromLatin1(label), edit);
        edits.append(edit);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Edits were appended in table order, one for each row, so the same index joins an edit to its
    // field; a new part needs only a new row.
    for (qsizetype i = 0; i < edits.size(); ++i)
        *rows[i].second = edits[i]->text();
    return parts;
}

} // namespace vx
