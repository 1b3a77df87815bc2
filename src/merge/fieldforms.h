// The forms a field reference may take beside its field: "[Company|no company]" prints the
// text after "|" for an empty field, "[Name:upper]", ":lower", ":title", "[Price:0.00]" and
// "[Date:dd.MM.yyyy]" print the field in that form.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace vx {

struct FieldForm
{
    QStringView field;    // the number or name, blanks around it kept
    QStringView form;     // after ":", empty for none
    QStringView fallback; // after "|"
    bool hasFallback = false;
};

// The parts of what stands between the brackets, when it holds a ":" or "|" and the form
// is one this program knows; nothing otherwise (the reference is then a plain one).
std::optional<FieldForm> splitFieldForm(QStringView inside);

// The field's value in the reference's form, or its fallback when it is empty (after trimming).
// A value the form cannot read (a number form on a word, a date form on no date) prints as
// it stands.
QString formattedField(const QString &value, const FieldForm &written);

// A date the data gives as text: ISO ("2027-01-05", with a time after it too), "5.1.2027",
// "05/01/2027"-style with "/" (month first unless the first number cannot be a month),
// "2027/01/05". Nothing when it is not one of them.
std::optional<QDate> readDate(QStringView text);

} // namespace vx
