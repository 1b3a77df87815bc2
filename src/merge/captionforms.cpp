// Expanding field references and the text each caption prints at a label.
#include "merge/captionforms.h"

#include "merge/fieldforms.h"
#include "merge/numbering.h"

namespace vx {

namespace {

// The field number between the brackets, or nothing when it is not one.
std::optional<int> fieldNumber(QStringView inside)
{
    // Digits alone make a number: "[ 7 ]" and "[007]" both give 7, while "[+7]", "[-7]" and "[]"
    // give nothing.
    inside = trimBlanks(inside);
    if (inside.isEmpty())
        return std::nullopt;
    int n = 0;
    for (QChar c : inside) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
        // Tested after each digit, so a long run of digits stops here before n can overflow an
        // int.
        if (n > MaxImportField)
            return std::nullopt;
    }
    return n;
}

// Declared ahead because printText() calls it, while its definition has to follow expand().
QString expandLines(const QString &text, const ImportFields &fields, const QStringList &names,
                    bool *cut, bool dropEmpty);

// Chooses by the caption's kind: an import is expanded from the record, a numbering caption
// becomes the serial number for count, and other kinds print their own text.
QString printText(const CaptionForm &form, const ImportFields &fields, qint64 count,
                  const std::function<void()> &beep, const QStringList &names, bool *cut,
                  bool dropEmpty = false)
{
    // Cleared first, since the path of a short caption of its own does not touch cut again.
    if (cut)
        *cut = false;
    if (form.kind == CaptionKind::Import)
        return expandLines(form.rest, fields, names, cut, dropEmpty);
    // A caption of the form's own is bound as merged text is.
    const bool tooLong = form.rest.size() > MaxExpandedText;
    if (tooLong && cut)
        *cut = true;
    // The caption is shortened before NextSerialNumber sees it; what that returns is not measured
    // again here.
    const QString own = tooLong ? form.rest.left(MaxExpandedText) : form.rest;
    return form.kind == CaptionKind::Numbering ? NextSerialNumber(own, count, beep) : own;
}

} // namespace

// Returns a 1-based field number, the same counting as in "[n]", so the result can index the
// record directly.
std::optional<int> namedField(QStringView name, const QStringList &names)
{
    name = trimBlanks(name);
    if (name.isEmpty())
        return std::nullopt;
    // The whole list is tried in exact case before capitals are ignored. With the names "name" and
    // "Name", "[Name]" is field 2 and "[NAME]" is field 1, the first that matches loosely.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (qsizetype i = 0; i < names.size() && i < MaxImportField; ++i)
            if (name.compare(names[i], cs) == 0)
                return int(i + 1);
    return std::nullopt;
}

// Tests a name by resolving it again with namedField(). Where two columns are both called "Name",
// the second resolves to 1 and not 2, so it is written as "[2]". A number beyond the header's
// names is also written as a number.
QString fieldReference(int number, const QStringList &names)
{
    if (number >= 1 && number <= names.size()) {
        const QString &name = names[number - 1];
        bool isNumber = false;
        // A header that is itself a number, say "12", would read back as field 12, because numbers
        // are tried before names.
        name.trimmed().toInt(&isNumber);
        if (!isNumber && !name.contains(u'[') && !name.contains(u']') &&
            namedField(name, names) == number)
            return u'[' + name.trimmed() + u']';
    }
    return u'[' + QString::number(number) + u']';
}

QString joinFieldReferences(const QStringList &references, FieldSeparator separator)
{
    switch (separator) {
    case FieldSeparator::Blank:
        return references.join(u' ');
    case FieldSeparator::Comma:
        return references.join(QStringLiteral(", "));
    case FieldSeparator::LineBreak:
        break;
    }
    return references.join(QStringLiteral("\r\n"));
}

// Walks the brackets of a text once: each "[" with the first "]" after it and whether
// another "[" stands between them. Searching afresh from every "[" would take time that
// grows with the square of the text's length.
class BracketScan
{
public:
    // Keeps a reference to the text, which must outlive the scan and stay unchanged. Calls to
    // next() must not go backwards, because the positions found earlier are reused.
    explicit BracketScan(const QString &text) : m_text(text) {}

    // The next "[" at or after from that has a "]" after it; false when there is none.
    bool next(qsizetype from)
    {
        open = m_text.indexOf(u'[', from);
        if (open < 0)
            return false;
        // The "]" found before still serves while it lies beyond the new "[". In "[[[1]" all three
        // "[" share one search.
        if (m_close <= open)
            m_close = m_text.indexOf(u']', open + 1);
        // With no "]" left, no later "[" can have one either, so the whole scan ends.
        if (m_close < 0)
            return false;
        close = m_close;
        // After a search that found none, -1 is looked up again, but then no "[" follows and the
        // next call ends at once.
        if (m_nextOpen <= open)
            m_nextOpen = m_text.indexOf(u'[', open + 1);
        nested = m_nextOpen >= 0 && m_nextOpen < close;
        return true;
    }

    // Results of the last next(), to be read only after it returned true.
    qsizetype open = -1;
    qsizetype close = -1;
    bool nested = false; // another "[" stands inside

private:
    const QString &m_text;
    qsizetype m_close = -1;
    qsizetype m_nextOpen = -1;
};

// Walks the brackets as expand() does but without header names, so a name is listed whether or not
// a field bears it.
QList<FieldReference> fieldReferences(const QString &text)
{
    QList<FieldReference> references;
    BracketScan scan(text);
    qsizetype from = 0;
    while (scan.next(from)) {
        const qsizetype open = scan.open;
        const qsizetype close = scan.close;
        const QStringView inside = QStringView(text).mid(open + 1, close - open - 1);
        // A "[" inside the brackets starts over there, as the expansion does.
        if (scan.nested) {
            from = open + 1;
            continue;
        }
        // The inside is split into field and form only when it is not a plain number: "[3|none]"
        // is listed as field 3.
        const std::optional<FieldForm> written = fieldNumber(inside) ? std::nullopt
                                                                  : splitFieldForm(inside);
        const QStringView field = written ? written->field : inside;
        // "[0]" is also listed with number 0; its empty name tells it from a reference by name.
        if (const std::optional<int> n = fieldNumber(field))
            references.append(FieldReference{*n, {}});
        else if (!trimBlanks(field).isEmpty())
            references.append(FieldReference{0, trimBlanks(field).toString()});
        from = close + 1;
    }
    return references;
}

namespace {

// How many references a text had and how many of them gave something other than blanks.
struct Filled
{
    int references = 0;
    int filled = 0;
};

// Shared by the whole-text and the line-by-line expansion. Both cut and filled may be null.
QString expand(const QString &text, const ImportFields &fields, const QStringList &names,
               bool *cut, Filled *filled)
{
    if (cut)
        *cut = false;
    QString result;
    result.reserve(text.size());
    BracketScan scan(text);
    qsizetype from = 0;
    while (scan.next(from)) {
        const qsizetype open = scan.open;
        const qsizetype close = scan.close;
        // A "[" with no number before the "]" is text; a later "[" may still open a reference.
        const QStringView inside = QStringView(text).mid(open + 1, close - open - 1);
        std::optional<int> n = scan.nested ? std::nullopt : fieldNumber(inside);
        // The whole inside is tried as a name before it is split, so a header that itself holds
        // ":" or "|" is still found.
        if (!n && !names.isEmpty() && !scan.nested)
            n = namedField(inside, names);
        // "[Company|none]", "[Name:upper]": the field in a form, or its default.
        std::optional<FieldForm> written;
        // written is set only on this path; its being set later decides whether the value goes
        // through formattedField().
        if (!n && !scan.nested && (written = splitFieldForm(inside))) {
            n = fieldNumber(written->field);
            if (!n && !names.isEmpty())
                n = namedField(written->field, names);
        }
        // Copies up to and including the "[" and goes on right behind it. In "[x [2]" the text "[x
        // " stays and "[2]" is still replaced.
        if (!n) {
            result += QStringView(text).mid(from, open + 1 - from);
            from = open + 1;
            continue;
        }
        result += QStringView(text).mid(from, open - from);
        const QString value = written ? formattedField(fields[*n], *written) : fields[*n];
        result += value;
        if (filled) {
            ++filled->references;
            // Judged on the formatted value, so a default put in for an empty field counts as
            // filled.
            if (!value.trimmed().isEmpty())
                ++filled->filled;
        }
        from = close + 1;
        if (result.size() > MaxExpandedText)
            break;
    }
    // Takes up to one character more than the limit, so that the test below can tell a text that
    // just fits from one that is too long.
    if (result.size() <= MaxExpandedText)
        result += QStringView(text).mid(from, MaxExpandedText + 1 - result.size());
    if (result.size() > MaxExpandedText) {
        result.truncate(MaxExpandedText);
        if (cut)
            *cut = true;
    }
    return result;
}

// Expanded line by line where lines whose references all came out empty are left out.
QString expandLines(const QString &text, const ImportFields &fields, const QStringList &names,
                    bool *cut, bool dropEmpty)
{
    if (!dropEmpty)
        return expand(text, fields, names, cut, nullptr);
    if (cut)
        *cut = false;
    QString result;
    bool first = true;
    // Each line is expanded by itself, so brackets that open on one line and close on the next are
    // no reference here.
    for (const QStringView line : QStringView(text).split(QStringView(u"\r\n"))) {
        Filled filled;
        bool lineCut = false;
        const QString expanded = expand(line.toString(), fields, names, &lineCut, &filled);
        // "Tel: [5]" goes when field 5 is blank. A line without references stays, even an empty
        // one.
        if (filled.references > 0 && filled.filled == 0)
            continue;
        // The break is written before a line, not after it, so dropped lines leave none behind. A
        // flag is needed because a kept first line may be empty.
        if (!first)
            result += QLatin1String("\r\n");
        first = false;
        result += expanded;
        // A single line can reach the limit, and so can the sum of lines that each fit; both end
        // the text here.
        if (lineCut || result.size() > MaxExpandedText) {
            result.truncate(MaxExpandedText);
            if (cut)
                *cut = true;
            break;
        }
    }
    return result;
}

} // namespace

QString ExpandImportFields(const QString &text, const ImportFields &fields,
                           const QStringList &names, bool *cut)
{
    return expand(text, fields, names, cut, nullptr);
}

// "a", three breaks and "b" become "a", one break and "b". Breaks at the very start shrink to one
// but do not vanish.
QString removeEmptyLines(const QString &text)
{
    const QLatin1String crlf("\r\n");
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(crlf, from);
        if (at < 0)
            break;
        qsizetype next = at + 2;
        while (QStringView(text).mid(next).startsWith(crlf))
            next += 2;
        result += QStringView(text).mid(from, at + 2 - from);
        from = next;
    }
    result += QStringView(text).mid(from);
    return result;
}

// Empty lines are taken out of imports only; those typed into a caption of another kind are kept.
// The length limit was applied before that, so cut speaks of the text with its empty lines.
QString textObjectPrintText(const QString &caption, const ImportFields &fields, qint64 count,
                            const std::function<void()> &beep, const QStringList &names, bool *cut,
                            bool dropEmptyLines)
{
    const CaptionForm form = textCaptionForm(caption);
    const QString text = printText(form, fields, count, beep, names, cut, dropEmptyLines);
    return form.kind == CaptionKind::Import ? removeEmptyLines(text) : text;
}

QString rotatedTextPrintText(const QString &caption, const ImportFields &fields, qint64 count,
                             const std::function<void()> &beep, const QStringList &names, bool *cut,
                             bool dropEmptyLines)
{
    return printText(rotatedCaptionForm(caption), fields, count, beep, names, cut, dropEmptyLines);
}

} // namespace vx
