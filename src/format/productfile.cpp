// The shipped catalogue's own text format.
#include "format/productfile.h"

#include "common/inputfile.h"
#include "format/papers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vx {

namespace {

// Thrown by LineParser to give up a line and caught in readProductText. The text is set between
// the line number and "; skipped", so it is a bare phrase without a full stop.
struct LineError
{
    QString why;
};

// Turns the fields of one product line into a LabelProduct, throwing LineError at the first that
// cannot be read. It keeps only a view of the unit, so the string passed in must outlive the
// parser.
class LineParser
{
public:
    LineParser(QStringView unit) : m_unit(unit) {}

    // Throws instead of returning an empty value, so the callers below can use the result in an
    // expression without a check of their own.
    double length(QStringView text) const
    {
        const std::optional<double> value = productLength(text, m_unit);
        if (!value)
            throw LineError{QStringLiteral("'%1' is no length").arg(text.trimmed())};
        return *value;
    }

    // "W x H"
    QSizeF size(QStringView text) const
    {
        // The first x divides the text: "2.625 x 1" is cut at index 6, into width "2.625 " and
        // height " 1".
        const qsizetype x = text.indexOf(u'x');
        if (x < 0)
            throw LineError{QStringLiteral("'%1' is no size (W x H)").arg(text.trimmed())};
        return QSizeF(length(text.left(x)), length(text.mid(x + 1)));
    }

    // "roll" for die-cut labels on a liner, "continuous MIN MAX" for tape cut to length;
    // the paper follows from the label and the layout once they are read.
    bool roll(QStringView text, LabelProduct &p) const
    {
        // False means the text is a paper and p is untouched, so the caller tries paper() next.
        // Once the first word is "roll" or "continuous", a mistake throws instead, so it is not
        // reported as a bad paper size.
        const QList<QStringView> words = text.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || (words[0] != u"roll" && words[0] != u"continuous"))
            return false;
        if (words[0] == u"roll") {
            if (words.size() != 1)
                throw LineError{QStringLiteral("a roll takes no size of its own")};
            p.roll.kind = RollFeed::DieCut;
            return true;
        }
        if (words.size() != 3)
            throw LineError{QStringLiteral("continuous tape needs its shortest and longest length")};
        p.roll.kind = RollFeed::Continuous;
        p.roll.MinLength = float(length(words[1]));
        p.roll.MaxLength = float(length(words[2]));
        // Equal lengths pass: they describe tape cut to one fixed length.
        if (p.roll.MaxLength < p.roll.MinLength)
            throw LineError{QStringLiteral("the tape's longest length is below its shortest")};
        return true;
    }

    void paper(QStringView text, LabelProduct &p) const
    {
        // Names are tried before measures. A text that is neither ends in size(), so an unknown
        // paper name is reported as "no size (W x H)".
        const QPageSize named = paperByName(text.trimmed().toString());
        if (named.isValid()) {
            p.paperName = named.key();
            p.paper = paperTwips(named);
        } else {
            p.paper = size(text);
        }
    }

    void label(QStringView text, LabelProduct &p) const
    {
        const QString t = text.trimmed().toString();
        // With no blank the index is -1, and left(-1) gives the whole text: the word alone is the
        // kind and the rest is empty.
        const qsizetype blank = t.indexOf(u' ');
        const QString kind = t.left(blank);
        const QString rest = blank < 0 ? QString() : t.mid(blank + 1);
        if (kind == u"rect") {
            // The blanks around r belong to the mark. In "2.625 x 1 r 0.0625" it is found at 9, so
            // the size is the first 9 characters and the radius starts at 12. Without the mark,
            // left(-1) hands the whole text to size().
            const qsizetype r = rest.indexOf(u" r ");
            p.shape = LabelShape::Rectangle;
            p.label = size(QStringView(rest).left(r));
            if (r >= 0)
                p.cornerRadius = length(QStringView(rest).mid(r + 3));
        } else if (kind == u"round") {
            p.shape = LabelShape::Round;
            const double d = length(rest);
            p.label = QSizeF(d, d);
        } else if (kind == u"ellipse") {
            p.shape = LabelShape::Ellipse;
            p.label = size(rest);
        } else if (kind == u"cd") {
            p.shape = LabelShape::Cd;
            // " hole " is six characters long, hence the hole + 6 below. The outer diameter stands
            // before it and fills both sides of the label size.
            const qsizetype hole = rest.indexOf(QStringLiteral(" hole "));
            if (hole < 0)
                throw LineError{QStringLiteral("a CD label needs its hole")};
            const double d = length(QStringView(rest).left(hole));
            p.label = QSizeF(d, d);
            p.holeDiameter = length(QStringView(rest).mid(hole + 6));
        } else {
            throw LineError{QStringLiteral("'%1' is no label shape").arg(kind)};
        }
    }

    // "C x R at X Y [step DX DY]"
    ProductLayout layout(QStringView text) const
    {
        // Static, so the pattern is compiled once and not for each layout. In "3 x 10 at 0.1875
        // 0.5 step 2.75 1" groups 1 and 2 are the counts, 3 and 4 the start, 5 and 6 the step. The
        // step is optional as a pair: one number after "step" fails the match.
        static const QRegularExpression pattern(QStringLiteral(
            R"(^\s*(\d+)\s*x\s*(\d+)\s+at\s+(\S+)\s+(\S+)(?:\s+step\s+(\S+)\s+(\S+))?\s*$)"));
        const QRegularExpressionMatch m = pattern.match(text);
        if (!m.hasMatch())
            throw LineError{
                QStringLiteral("'%1' is no layout (C x R at X Y step DX DY)").arg(text.trimmed())};
        ProductLayout l;
        bool okC = false, okR = false;
        l.columns = m.captured(1).toInt(&okC);
        l.rows = m.captured(2).toInt(&okR);
        // The pattern lets through digits only, so toInt fails here just when the number is too
        // large for an int.
        if (!okC || !okR)
            throw LineError{QStringLiteral("too many labels")};
        l.x0 = length(m.capturedView(3));
        l.y0 = length(m.capturedView(4));
        // Without a step, dx and dy keep the defaults of ProductLayout.
        if (m.hasCaptured(5)) {
            l.dx = length(m.capturedView(5));
            l.dy = length(m.capturedView(6));
        }
        return l;
    }

private:
    QStringView m_unit;
};

} // namespace

// Brand and unit are carried from line to line until another such line replaces them; a brand line
// leaves the unit as it is. A product line with a mistake adds a problem and reading goes on with
// the next line.
ProductReading readProductText(const QByteArray &bytes, const QString &origin)
{
    ProductReading reading;
    const QString text = QString::fromUtf8(bytes);
    const QString file = QFileInfo(origin).fileName();
    QString brand;
    QString unit = QStringLiteral("mm");
    // An index and not a pointer, since appending to the list may move its elements.
    qsizetype lastIndex = -1;
    int aliases = 0; // of the product at lastIndex
    int lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        if (reading.products.size() >= MaxProductsPerFile) {
            reading.problems << QStringLiteral("%1: line %2: more than %3 products; the rest of "
                                               "the file is skipped")
                                    .arg(file)
                                    .arg(lineNumber)
                                    .arg(MaxProductsPerFile);
            break;
        }
        // Trimming also removes the carriage return that a file with Windows line ends leaves
        // after the split at the newline.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto problem = [&](const QString &why) {
            reading.problems
                << QStringLiteral("%1: line %2: %3; skipped").arg(file).arg(lineNumber).arg(why);
        };
        if (line.startsWith(QStringLiteral("brand "))) {
            brand = line.mid(6).trimmed().toString();
            // Other part numbers cannot reach back over a brand line to a product of the brand
            // before.
            lastIndex = -1;
            continue;
        }
        if (line.startsWith(QStringLiteral("unit "))) {
            const QString u = line.mid(5).trimmed().toString();
            // A unit is tested by reading the length "1" in it. If that fails, the unit in force
            // stays.
            if (productLength(u"1", u))
                unit = u;
            else
                problem(QStringLiteral("'%1' is no unit").arg(u));
            continue;
        }
        if (line.startsWith(QStringLiteral("also "))) {
            if (lastIndex < 0) {
                problem(QStringLiteral("'also' follows no product"));
                continue;
            }
            // A copy, because the appends in the loop may reallocate the list and would leave a
            // reference dangling.
            const LabelProduct original = reading.products[lastIndex];
            for (QStringView part : line.mid(5).split(u' ', Qt::SkipEmptyParts)) {
                // The count runs on over several "also" lines of one product. The 100th number is
                // still taken, the 101st adds the problem line, and later lines stop at their
                // first number in silence.
                if (++aliases > MaxAliasesPerProduct) {
                    if (aliases == MaxAliasesPerProduct + 1) // said once for the product
                        problem(QStringLiteral("%1 has more than %2 other part numbers")
                                    .arg(original.name())
                                    .arg(MaxAliasesPerProduct));
                    break;
                }
                LabelProduct same = original;
                same.part = part.toString();
                same.equivalentOf = original.part;
                reading.products << same;
            }
            continue;
        }
        if (brand.isEmpty()) {
            problem(QStringLiteral("no brand before the first product"));
            continue;
        }
        const QList<QStringView> fields = line.split(u'|');
        // Four bars at least: the fifth field is the first layout, and each further field is one
        // more.
        if (fields.size() < 5) {
            problem(QStringLiteral("a product needs part, description, paper, label and layout"));
            continue;
        }
        try {
            // Made anew for each product, so a unit line applies from the next product on.
            LineParser parse(unit);
            LabelProduct p;
            p.brand = brand;
            p.part = fields[0].trimmed().toString();
            p.description = fields[1].trimmed().toString();
            p.metric = unit != u"in";
            p.origin = origin;
            const bool roll = parse.roll(fields[2], p);
            if (!roll)
                parse.paper(fields[2], p);
            parse.label(fields[3], p);
            for (qsizetype i = 4; i < fields.size(); ++i)
                p.layouts << parse.layout(fields[i]);
            // Must come after the label and the layouts, since the paper of a roll is worked out
            // from them, and before productProblem, which judges the finished product.
            if (roll)
                setRollPaper(p);
            if (const QString why = productProblem(p); !why.isEmpty()) {
                problem(why);
                continue;
            }
            reading.products << p;
            lastIndex = reading.products.size() - 1;
            aliases = 0;
        } catch (const LineError &e) {
            // The half-filled product is local to the try block and is dropped with the exception,
            // so nothing of it reaches the list.
            problem(e.why);
        }
    }
    return reading;
}

// Both failures, on opening and on reading, come back as an empty product list with one problem
// line. The ending is compared without regard to case, and papers is used only for .xml files.
ProductReading readProductFile(const QString &path, PaperSizes &papers)
{
    QFile file(path);
    if (const Result<void> opened = openInput(file, InputKind::RegularFile, MaxProductFileBytes);
        !opened) {
        ProductReading reading;
        reading.problems << QStringLiteral("%1: %2; skipped")
                                .arg(QFileInfo(path).fileName(), opened.error().message);
        return reading;
    }
    const Result<QByteArray> read = readBounded(file, MaxProductFileBytes);
    if (!read) {
        ProductReading reading;
        reading.problems << QStringLiteral("%1: %2; skipped")
                                .arg(QFileInfo(path).fileName(), read.error().message);
        return reading;
    }
    const QByteArray &bytes = *read;
    if (path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        return readTemplateXml(bytes, path, papers);
    return readProductText(bytes, path);
}

} // namespace vx
