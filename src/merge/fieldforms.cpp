// Field defaults and the forms a field prints in.
#include "merge/fieldforms.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vx {

namespace {

// At least one digit place is required, so "." and "," alone are no forms. "#,##0.00" passes,
// "0.0.0" does not.
bool isNumberForm(QStringView form)
{
    bool digit = false;
    for (QChar c : form) {
        if (c == u'0' || c == u'#')
            digit = true;
        else if (c != u'.' && c != u',')
            return false;
    }
    return digit && form.count(u'.') <= 1;
}

// Letter case counts: "MM" is a month, while "mm" and any time letter make the form unknown.
// Separators alone are no date form.
bool isDateForm(QStringView form)
{
    bool part = false;
    for (QChar c : form) {
        if (c == u'd' || c == u'M' || c == u'y')
            part = true;
        else if (!QStringView(u" .-/,").contains(c))
            return false;
    }
    return part;
}

bool knownForm(QStringView form)
{
    return form.isEmpty() || form == u"upper" || form == u"lower" || form == u"title" ||
           isNumberForm(form) || isDateForm(form);
}

QString titleCase(const QString &text)
{
    QString result = text.toLower();
    bool start = true;
    for (QChar &c : result) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Only a blank or a hyphen starts a new word, so "ANNA-MARIA 3RD" becomes "Anna-Maria
        // 3rd".
        start = c.isSpace() || c == u'-';
    }
    return result;
}

// A number as data gives it: a full stop or, without one, a single comma as the decimal
// point; blanks around it.
std::optional<double> readNumber(QString text)
{
    text = text.trimmed();
    if (!text.contains(u'.') && text.count(u',') == 1)
        text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

QString formatNumber(double value, QStringView form)
{
    const qsizetype point = form.indexOf(u'.');
    const QStringView whole = point < 0 ? form : form.left(point);
    const QStringView fraction = point < 0 ? QStringView() : form.mid(point + 1);
    const int decimals = int(fraction.size());
    const int minDigits = int(whole.count(u'0'));
    const bool grouped = whole.contains(u',');
    QString digits = QString::number(std::abs(value), 'f', decimals);
    // The sign is judged after rounding: -0.004 in "0.00" prints "0.00", not "-0.00".
    const bool negative = value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString integer = digits.section(u'.', 0, 0);
    const QString frac = decimals > 0 ? digits.section(u'.', 1) : QString();
    // Without a "0" before the point a lone zero is dropped: 0.5 in "#.00" prints ".50".
    if (integer == u"0" && minDigits == 0)
        integer.clear();
    while (integer.size() < minDigits)
        integer.prepend(u'0');
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // its commas at 4, then 1. Padding zeros are grouped too: 12 in "0,000" prints "0,012".
    if (grouped)
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, u',');
    QString result = integer;
    if (decimals > 0)
        result += u'.' + frac;
    // Zero in "#" has lost its only digit by now.
    if (result.isEmpty())
        result = QStringLiteral("0");
    return negative ? u'-' + result : result;
}

} // namespace

// The parts are views into the caller's text, which must outlive them. The first "|" is split off
// before ":" is looked for, so a fallback may hold either character.
std::optional<FieldForm> splitFieldForm(QStringView inside)
{
    FieldForm written;
    const qsizetype bar = inside.indexOf(u'|');
    QStringView head = inside;
    if (bar >= 0) {
        head = inside.left(bar);
        written.fallback = inside.mid(bar + 1);
        written.hasFallback = true;
    }
    const qsizetype colon = head.indexOf(u':');
    if (colon < 0 && !written.hasFallback)
        return std::nullopt;
    written.field = colon < 0 ? head : head.left(colon);
    written.form = colon < 0 ? QStringView() : head.mid(colon + 1).trimmed();
    if (colon >= 0 && written.form.isEmpty())
        return std::nullopt;
    // A name with a colon of its own, such as "Ratio 1:2", ends here, as "2" is no known form.
    if (!knownForm(written.form))
        return std::nullopt;
    return written;
}

std::optional<QDate> readDate(QStringView text)
{
    static const QRegularExpression forms(QStringLiteral(
        "^\\s*(?:(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[T ].*)?"  // ISO, year first
        "|(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})"                       // day.month.year
        "|(\\d{1,2})/(\\d{1,2})/(\\d{4}))\\s*$"));                  // month/day/year
    const QRegularExpressionMatch m = forms.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto n = [&m](int i) { return m.capturedView(i).toInt(); };
    QDate date;
    // The first group captured tells which order matched. With slashes, 13/2/2027 is 13 February,
    // but 5/1/2027 is 1 May.
    if (m.hasCaptured(1))
        date = QDate(n(1), n(2), n(3));
    else if (m.hasCaptured(4))
        date = QDate(n(6), n(5), n(4));
    else if (n(7) > 12)
        date = QDate(n(9), n(8), n(7));
    else
        date = QDate(n(9), n(7), n(8));
    // The pattern checks digits only; 30.2.2027 matches it and is refused here.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString formattedField(const QString &value, const FieldForm &written)
{
    // Comes before the forms, so a fallback prints as written: an empty field in "Price:0.00|free"
    // gives "free".
    if (written.hasFallback && value.trimmed().isEmpty())
        return written.fallback.toString();
    const QStringView form = written.form;
    if (form.isEmpty())
        return value;
    if (form == u"upper")
        return value.toUpper();
    if (form == u"lower")
        return value.toLower();
    if (form == u"title")
        return titleCase(value);
    if (isNumberForm(form)) {
        const std::optional<double> number = readNumber(value);
        return number ? formatNumber(*number, form) : value;
    }
    // What is left is taken as a date form, which relies on splitFieldForm having refused unknown
    // ones.
    const std::optional<QDate> date = readDate(value);
    // The C locale keeps month and day names English on every system.
    return date ? QLocale::c().toString(*date, form.toString()) : value;
}

} // namespace vx
