// Number format codes applied to cell values.
#include "merge/cellformat.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vx {

namespace {

// Indexed by QDate::month() - 1. The names are English whatever the system's language is.
const char *const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
// Monday comes first because QDate::dayOfWeek() counts from 1 for Monday.
const char *const DayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};

// The code's sections, split at semicolons outside quotes and escapes.
QStringList sections(const QString &code)
{
    // Quotes and backslashes stay in the parts, since pieces() has to read them again.
    QStringList parts;
    QString part;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        // The escaped character is copied along with its backslash, so an escaped semicolon does
        // not split and an escaped quote does not open a quotation.
        if (!quoted && c == u'\\' && i + 1 < code.size()) {
            part += c;
            part += code[++i];
            continue;
        }
        if (!quoted && c == u';') {
            parts.append(part);
            part.clear();
            continue;
        }
        part += c;
    }
    // Appended even when empty, so the list has at least one entry; callers take the first without
    // asking.
    parts.append(part);
    return parts;
}

// One piece of a section: a literal, or a run of one placeholder letter.
struct Piece
{
    // Tokens come only from pieces() called for a date. For a number section the placeholders 0, #
    // and ? arrive as literal text, and formatPlain() sorts them out character by character.
    enum Kind { Literal, Token } kind = Literal;
    QString text; // the literal's text, or the token in lower case ("yyyy", "mm", "0.00")
};

// The section's pieces: quoted and escaped text, brackets ([Red], [$-409], [$€-407], [h]),
// spacing and fill characters taken apart from the placeholders.
QList<Piece> pieces(const QString &section, bool date)
{
    // With date false, letters such as d or m are plain text, which is why a section must be
    // judged by isDateFormat() before one of the two formatters is chosen.
    QList<Piece> out;
    // Joins neighbouring literals into one piece.
    auto literal = [&out](const QString &text) {
        if (!out.isEmpty() && out.last().kind == Piece::Literal)
            out.last().text += text;
        else
            out.append({Piece::Literal, text});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            // A quote that is not closed takes the rest of the section, and setting i to the size
            // ends the loop.
            const qsizetype end = section.indexOf(u'"', i + 1);
            literal(section.mid(i + 1, end < 0 ? -1 : end - i - 1));
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\' || c == u'!') {
            if (i + 1 < section.size())
                literal(section.mid(++i, 1));
        } else if (c == u'_') {
            // The character after the underscore is skipped, not shown: "_)" gives one blank.
            ++i; // the width of the next character: a blank
            literal(QStringLiteral(" "));
        } else if (c == u'*') {
            ++i; // a fill to the cell's width: nothing on a label
        } else if (c == u'[') {
            const qsizetype end = section.indexOf(u']', i + 1);
            const QString inside = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? section.size() : end;
            // "[$€-407]" leaves the euro sign, "[$-409]" an empty text.
            if (inside.startsWith(u'$')) {
                // A currency or language: the symbol before the dash shows.
                literal(inside.mid(1).section(u'-', 0, 0));
            } else if (date && !inside.isEmpty() &&
                       QStringLiteral("hms").contains(inside[0].toLower())) {
                // The brackets stay in the token, so that formatDate() can tell elapsed hours
                // "[h]" from the hour of the day "h".
                out.append({Piece::Token, u'[' + inside.toLower() + u']'});
            }
            // Colours and conditions show nothing.
        } else if (date && QStringLiteral("ymdhsegb").contains(c.toLower())) {
            // A run of one letter in either case becomes one lower-case token: "YYYY" gives
            // "yyyy". The loop's own step follows, hence j - 1.
            const QChar lower = c.toLower();
            qsizetype j = i;
            while (j < section.size() && section[j].toLower() == lower)
                ++j;
            out.append({Piece::Token, QString(j - i, lower)});
            i = j - 1;
        } else if (date && (section.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0)) {
            out.append({Piece::Token, QStringLiteral("am/pm")});
            i += 4;
        } else if (date && (section.mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0)) {
            out.append({Piece::Token, QStringLiteral("a/p")});
            i += 2;
        } else if (date && c == u'.' && i + 1 < section.size() && section[i + 1] == u'0') {
            // A point followed by zeros is taken as fractions of a second. This also matches the
            // ".00" of "0.00", so isDateFormat() must not count such a token.
            qsizetype j = i + 1;
            while (j < section.size() && section[j] == u'0')
                ++j;
            out.append({Piece::Token, u'.' + QString(j - i - 1, u'0')});
            i = j - 1;
        } else {
            literal(QString(c));
        }
    }
    return out;
}

// Pads to at least two digits: 7 gives "07". A longer number keeps all its digits.
QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The value counts days, with the time of day as its fraction. formatNumber() keeps it between 0
// and the end of the year 9999 before calling.
QString formatDate(double value, const QString &section, bool date1904)
{
    const QList<Piece> parts = pieces(section, true);
    // Settled before anything is written, because AM/PM usually stands after the hours it changes.
    bool twelveHours = false;
    for (const Piece &p : parts)
        if (p.kind == Piece::Token && (p.text == u"am/pm" || p.text == u"a/p"))
            twelveHours = true;
    // Seconds are rounded unless a fraction of them shows: at most microseconds, so that the
    // latest date's fractions still count in 64 bits.
    constexpr int MostSecondDigits = 6;
    int fraction = 0;
    for (const Piece &p : parts)
        if (p.kind == Piece::Token && p.text.startsWith(u'.'))
            fraction = std::min(int(p.text.size() - 1), MostSecondDigits);
    // The whole value is rounded once, before it is split, so that a carry reaches every field.
    // 0.999999 days are 86399.9136 seconds; rounded to 86400 they show as 00:00:00 of the next
    // day, not as a 60th second.
    const double scale = std::pow(10.0, fraction);
    const double units = std::round(value * 86400.0 * scale); // in fractions of seconds
    const double wholeDays = std::floor(units / (86400.0 * scale));
    // What is left after the whole days, in units of 1/scale second, then split into whole seconds
    // and the fraction.
    const qint64 dayUnits = qint64(units - wholeDays * 86400.0 * scale);
    const qint64 seconds = dayUnits / qint64(scale);
    const qint64 subSeconds = dayUnits % qint64(scale);
    const qint64 days = qint64(wholeDays);

    // Day 1 is 1 January 1900 and day 59 is 28 February. The sheet counts a day 60 that the
    // calendar lacks, so from day 61, 1 March, the base lies one day earlier. Day 0 comes out as
    // 30 December 1899. In the 1904 system day 0 is 1 January 1904.
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61 || days < 1)
        date = QDate(1899, 12, 30).addDays(days);
    else if (days == 60)
        date = QDate(1900, 2, 28); // the sheet's own 29 February 1900, which never was
    else
        date = QDate(1899, 12, 31).addDays(days);
    const qint64 hour = seconds / 3600;
    const qint64 minute = seconds / 60 % 60;
    const qint64 second = seconds % 60;
    // Elapsed time counts the days in: 1.5 days give 36 for "[h]", where hour is 12.
    const double totalHours = std::floor(units / (3600.0 * scale));
    const double totalMinutes = std::floor(units / (60.0 * scale));

    // "m" is minutes right after hours or right before seconds, else the month.
    auto minutesAt = [&parts](qsizetype i) {
        // Only the nearest token before counts, literals such as ":" being passed over. In "h:mm"
        // that is the hour, so mm means minutes.
        for (qsizetype j = i - 1; j >= 0; --j)
            if (parts[j].kind == Piece::Token) {
                if (parts[j].text.startsWith(u'h') || parts[j].text.startsWith(u"[h"))
                    return true;
                break;
            }
        // Otherwise the nearest token after decides: in "mm:ss" it is the seconds. In "d/m/yyyy"
        // neither neighbour fits, so m is the month.
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            if (parts[j].kind == Piece::Token) {
                return parts[j].text.startsWith(u's');
            }
        return false;
    };

    QString out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Piece &p = parts[i];
        if (p.kind == Piece::Literal) {
            out += p.text;
            continue;
        }
        const QString &t = p.text;
        const qsizetype n = t.size();
        // The first character picks the field and the length its form. Tokens are not empty, so
        // t[0] exists.
        switch (t[0].unicode()) {
        case 'y':
        case 'e':
            // For 1999 "yy" gives 99; three or more y, and e at any length, give the full year.
            out += n <= 2 && t[0] == u'y' ? twoDigits(date.year() % 100) : QString::number(date.year());
            break;
        case 'm':
            // Three or more letters mean the month's name even next to hours or seconds.
            if (n <= 2 && minutesAt(i))
                out += n == 2 ? twoDigits(minute) : QString::number(minute);
            else if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += twoDigits(date.month());
            else if (n == 3)
                out += QString::fromLatin1(MonthNames[date.month() - 1]).left(3);
            else if (n == 5)
                out += QString::fromLatin1(MonthNames[date.month() - 1]).left(1);
            else
                out += QString::fromLatin1(MonthNames[date.month() - 1]);
            break;
        case 'd':
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += QString::fromLatin1(DayNames[date.dayOfWeek() - 1]).left(3);
            else
                out += QString::fromLatin1(DayNames[date.dayOfWeek() - 1]);
            break;
        case 'h': {
            qint64 h = hour;
            // Hour 0 shows as 12 and hour 13 as 1.
            if (twelveHours)
                h = hour % 12 == 0 ? 12 : hour % 12;
            out += n >= 2 ? twoDigits(h) : QString::number(h);
            break;
        }
        case 's':
            out += n >= 2 ? twoDigits(second) : QString::number(second);
            break;
        case '.':
            // Padded on the left to the number of digits chosen above: 5 hundredths of a second
            // show as ".05", not ".5".
            out += u'.' + QStringLiteral("%1").arg(subSeconds, fraction, 10, QLatin1Char('0'));
            break;
        case '[':
            // What is neither "[h" nor "[m" is "[s": all seconds since day 0.
            if (t.startsWith(u"[h"))
                out += QString::number(qint64(totalHours));
            else if (t.startsWith(u"[m"))
                out += QString::number(qint64(totalMinutes));
            else
                out += QString::number(qint64(std::floor(units / scale)));
            break;
        case 'a':
            if (t == u"am/pm")
                out += hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            else
                out += hour < 12 ? QStringLiteral("A") : QStringLiteral("P");
            break;
        default:
            out += t;
        }
    }
    return out;
}

// 0 shows a zero where the value has no digit, ? a blank, and # nothing.
bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u'?';
}

// A number section: digits into the placeholders, with the literals around and between them.
std::optional<QString> formatPlain(double value, const QString &section)
{
    // Returns nothing for a pattern it cannot fill; formatNumber() then falls back to
    // generalNumber(). The section is first sorted into prefix, pattern and suffix, then the
    // rounded digits are laid into the pattern.
    const QList<Piece> parts = pieces(section, false);
    QString pattern; // the placeholders and the literals between them, one character each
    QString prefix;
    QString suffix;
    bool inPattern = false;
    bool percent = false;
    for (const Piece &p : parts) {
        for (const QChar c : p.text) {
            const bool numeric = p.kind == Piece::Literal &&
                                 (isPlaceholder(c) || c == u'.' || c == u',');
            // Only a flag is set here; the sign itself stays in the text and is printed with it,
            // so 0.25 in "0%" gives "25%".
            if (c == u'%' && p.kind == Piece::Literal)
                percent = true;
            if (numeric) {
                inPattern = true;
                // Text after a placeholder counts as suffix until another placeholder follows;
                // then it lay between the two and moves into the pattern. In "000-0000" the dash
                // ends up there, while the ")" of "(0)" remains suffix.
                pattern += suffix;
                suffix.clear();
                pattern += c;
            } else if (!inPattern) {
                prefix += c;
            } else {
                suffix += c;
            }
        }
    }
    // A slash between placeholders asks for a fraction such as "# ?/?", which is not laid out
    // here.
    if (pattern.contains(u'E', Qt::CaseInsensitive) || pattern.contains(u'/'))
        return std::nullopt;
    if (pattern.isEmpty())
        return prefix + suffix; // text only: the value does not show
    if (percent)
        value *= 100;
    // Commas after the last placeholder divide by a thousand each.
    while (pattern.endsWith(u',')) {
        // 1500000 in "0.0,," loses both commas and becomes 1.5. They have to go before the
        // grouping test below, which would otherwise take the comma of "0," for a thousands
        // separator.
        pattern.chop(1);
        value /= 1000;
    }
    const qsizetype point = pattern.indexOf(u'.');
    QString integerPart = point < 0 ? pattern : pattern.left(point);
    const QString fractionPart = point < 0 ? QString() : pattern.mid(point + 1);
    // A comma still left inside the integer part asks for grouping. It is removed so that it is
    // not laid out as a literal as well.
    const bool grouping = integerPart.contains(u',');
    integerPart.remove(u',');
    int maxDecimals = 0;
    int minDecimals = 0;
    for (const QChar c : fractionPart)
        if (isPlaceholder(c)) {
            ++maxDecimals;
            // The last 0 sets how many decimals must show. "0.0#" has a maximum of 2 and a minimum
            // of 1, so 2 shows as "2.0" and 2.25 as "2.25".
            if (c == u'0')
                minDecimals = maxDecimals;
        }
    // Rounded without its sign, which is put in front at the end.
    const QString fixed = QString::number(std::abs(value), 'f', maxDecimals);
    QString digits = fixed.section(u'.', 0, 0);
    QString decimals = fixed.section(u'.', 1);
    while (decimals.size() > minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    if (digits == u"0")
        digits.clear(); // a leading zero shows only where the pattern has a 0
    // Looks at the rounded digits, not at the value: -0.004 in "0.00" prints "0.00" with no minus.
    auto nonZero = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(),
                           [](QChar c) { return c.isDigit() && c != u'0'; });
    };
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && (nonZero(digits) || nonZero(decimals));

    // The integer digits into the placeholders from the right; the leftmost takes the rest.
    QString whole;
    // The number of digits not yet placed; they are taken from the end.
    qsizetype d = digits.size();
    // Index of the leftmost placeholder, the last one that the walk from the right reaches.
    qsizetype lastPlaceholder = -1;
    for (qsizetype i = 0; i < integerPart.size(); ++i)
        if (isPlaceholder(integerPart[i])) {
            lastPlaceholder = i;
            break;
        }
    // 5551234 in "000-0000" places 4, 3, 2 and 1, then the dash, then the fives: "555-1234".
    for (qsizetype i = integerPart.size() - 1; i >= 0; --i) {
        const QChar c = integerPart[i];
        if (!isPlaceholder(c)) {
            whole.prepend(c);
            continue;
        }
        // Digits beyond the placeholders go here together, so a number is not shortened: 1234 in
        // "0" prints in full.
        if (i == lastPlaceholder) {
            if (d > 0)
                whole.prepend(digits.left(d));
            else if (c == u'0')
                whole.prepend(u'0');
            else if (c == u'?')
                whole.prepend(u' ');
            d = 0;
        } else if (d > 0) {
            // With the digits used up, the branches below fill the place: 7 in "000" becomes
            // "007", in "##0" just "7".
            whole.prepend(digits[--d]);
        } else if (c == u'0') {
            whole.prepend(u'0');
        } else if (c == u'?') {
            whole.prepend(u' ');
        }
    }
    if (grouping) {
        QString grouped;
        const qsizetype n = whole.size();
        for (qsizetype i = 0; i < n; ++i) {
            grouped += whole[i];
            // A comma follows a digit when the characters to its right are a multiple of three,
            // but not after the last: 1234567 becomes "1,234,567".
            if (whole[i].isDigit() && (n - 1 - i) % 3 == 0 && i + 1 < n)
                grouped += u',';
        }
        whole = grouped;
    }
    QString fraction;
    qsizetype f = 0;
    for (const QChar c : fractionPart) {
        if (!isPlaceholder(c))
            fraction += c;
        else if (f < decimals.size())
            fraction += decimals[f++];
        else if (c == u'?')
            fraction += u' ';
    }
    QString out = whole;
    // The point shows only when something follows it: 2 in "0.##" prints "2", in "0.0" it prints
    // "2.0". Blanks from ? alone do not count.
    if (point >= 0 && (!decimals.isEmpty() || fractionPart.contains(u'0')))
        out += u'.' + fraction;
    else if (point >= 0 && !fraction.trimmed().isEmpty())
        out += u'.' + fraction;
    // The minus goes before the prefix: -5 in "$0" gives "-$5".
    return (negative ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

} // namespace

// The form used when no code applies or a code cannot be carried out.
QString generalNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    // The limit keeps the cast within 64 bits; whole numbers from 1e15 on take the exponent form
    // below, such as 1E+15.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) {
        // 1.5e-05 as the sheet writes it: 1.5E-05
        text.replace(u'e', u'E');
    }
    return text;
}

// An id that is not listed gives an empty code, which formatNumber() treats as General.
QString builtinNumberFormat(int id)
{
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 14: return QStringLiteral("m/d/yyyy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yyyy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    case 49: return QStringLiteral("@");
    default: return {};
    }
}

// Looks at the first section only; formatNumber() hands over the one section it has chosen. Quoted
// words do not count, being literals, but an elapsed "[h]" does.
bool isDateFormat(const QString &code)
{
    const QString first = sections(code).first();
    for (const Piece &p : pieces(first, true))
        if (p.kind == Piece::Token && !p.text.startsWith(u'.') && p.text != u"b" &&
            p.text != u"g")
            return true;
    return false;
}

QString formatNumber(double value, const QString &code, bool date1904)
{
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(u"General", Qt::CaseInsensitive) == 0 ||
        trimmed == u"@")
        return generalNumber(value);
    const QStringList parts = sections(trimmed);
    QString section = parts[0];
    double shown = value;
    // With "#,##0 ;(#,##0)" -1234 takes the second section as 1234 and prints "(1,234)". Without a
    // second section, or with an empty one, the first is used and formatPlain() writes the minus.
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) {
        section = parts[1];
        shown = -value; // the section writes its own sign
    } else if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty()) {
        section = parts[2];
    }
    // A single section can be General too. It gets value and not shown, so a negative number keeps
    // its minus.
    if (section.compare(u"General", Qt::CaseInsensitive) == 0)
        return generalNumber(value);
    if (isDateFormat(section)) {
        // Dates before the epoch and beyond the year 9999 have no date to show.
        if (value < 0 || value > 2958465.999999)
            return generalNumber(value);
        return formatDate(value, section, date1904);
    }
    // shown, not value, goes in here, or a negative section would get a second sign; the fallback
    // below uses value again to keep the minus.
    if (const std::optional<QString> text = formatPlain(shown, section))
        return *text;
    return generalNumber(value);
}

} // namespace vx
