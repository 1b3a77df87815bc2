// The peer label designers' XML template files, read with a streaming XML reader.
#include "format/productfile.h"

#include "format/papers.h"

#include <QFileInfo>
#include <QPageSize>
#include <QXmlStreamReader>

namespace vx {

namespace {

// Lengths without a unit are points in these files.
const QString DefaultUnit = QStringLiteral("pt");

// Carries the reason one element is refused. The attribute helpers and readLabel throw it, and
// readPaperSize or readTemplate catches it and turns it into a problem line, so one bad element
// does not end the reading of the file.
struct ElementError
{
    QString why;
};

// Only absence is forgiven for an optional attribute, which then counts as 0. One that is present
// but unreadable throws in either case.
double lengthAttribute(const QXmlStreamAttributes &attributes, const char *key,
                       bool required = true)
{
    const QLatin1String name(key);
    if (!attributes.hasAttribute(name)) {
        if (required)
            throw ElementError{QStringLiteral("'%1' is missing").arg(name)};
        return 0;
    }
    const QStringView text = attributes.value(name);
    // A bare number is taken as points, so 72 stands for one inch, or 1440 twips.
    const std::optional<double> value = productLength(text, DefaultUnit);
    if (!value)
        throw ElementError{QStringLiteral("%1 '%2' is no length").arg(name, text)};
    return *value;
}

// A missing attribute yields an empty text, which toInt refuses, so it is reported like a
// malformed one. Zero and negative numbers pass; the caller checks the range.
int countAttribute(const QXmlStreamAttributes &attributes, const char *key)
{
    const QLatin1String name(key);
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    if (!ok)
        throw ElementError{
            QStringLiteral("%1 '%2' is no whole number").arg(name, attributes.value(name))};
    return value;
}

// Needs the attribute's raw text, since the parsed length no longer tells its unit: "25.4mm" is
// metric, "72" is not.
bool metricUnit(QStringView text)
{
    return text.endsWith(u"mm") || text.endsWith(u"cm");
}

// Reads one document in a single forward pass and collects products and problem lines in
// m_reading. read finds the elements and hands each to readPaperSize or readTemplate, which must
// leave the reader on that element's end tag so that the loop goes on with the next one. Because
// there is no second pass, a paper has to be in m_papers before a template names it, either from
// the caller or from higher up in the file.
class TemplateReader
{
public:
    // The products carry the whole origin, the problem lines just its file name. The paper map is
    // held by reference, so it must outlive the reader.
    TemplateReader(const QByteArray &xml, const QString &origin, PaperSizes &papers)
        : m_xml(xml), m_origin(origin), m_file(QFileInfo(origin).fileName()), m_papers(papers)
    {
    }

    // Other elements are entered, not skipped, so templates and papers are found below whatever
    // root or group holds them. A declared entity empties the result, while the product limit and
    // an XML error keep the products read so far.
    ProductReading read()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            // The list of declarations covers unparsed external entities only, so the DTD's text
            // is searched for the other kinds. The DTD comes before the root element, which
            // settles this before any template is read.
            if (m_xml.tokenType() == QXmlStreamReader::DTD &&
                (!m_xml.entityDeclarations().isEmpty() || m_xml.text().contains(u"<!ENTITY"))) {
                // Entities are how an XML file grows without bound; templates need none.
                m_reading.problems.clear();
                m_reading.products.clear();
                m_reading.problems
                    << QStringLiteral("%1: it declares entities; skipped").arg(m_file);
                return m_reading;
            }
            if (!m_xml.isStartElement())
                continue;
            // Tested before the element is read. A template adds at most one product, so the list
            // cannot grow past the limit.
            if (m_reading.products.size() >= MaxProductsPerFile) {
                m_reading.problems << QStringLiteral("%1: line %2: more than %3 products; the "
                                                     "rest of the file is skipped")
                                          .arg(m_file)
                                          .arg(m_xml.lineNumber())
                                          .arg(MaxProductsPerFile);
                return m_reading;
            }
            if (m_xml.name() == u"Template")
                readTemplate();
            else if (m_xml.name() == u"Paper-size")
                readPaperSize();
        }
        // atEnd is also true after an XML error, so broken input leaves the loop and is reported
        // here, once for the whole file.
        if (m_xml.hasError())
            m_reading.problems << QStringLiteral("%1: line %2: %3; the rest of the file is skipped")
                                      .arg(m_file)
                                      .arg(m_xml.lineNumber())
                                      .arg(m_xml.errorString());
        return m_reading;
    }

private:
    // The line is passed in because the reader has often moved on by the time an element is
    // refused; callers note it at the start tag.
    void problem(qint64 line, const QString &name, const QString &why)
    {
        m_reading.problems << QStringLiteral("%1: line %2: %3: %4; skipped")
                                  .arg(m_file)
                                  .arg(line)
                                  .arg(name.isEmpty() ? QStringLiteral("a template") : name, why);
    }

    void readPaperSize()
    {
        const qint64 line = m_xml.lineNumber();
        const QXmlStreamAttributes a = m_xml.attributes();
        const QString id = a.value(QLatin1String("id")).toString();
        try {
            PaperSize paper;
            // The underscored attribute wins when both are there.
            paper.name = a.hasAttribute(QLatin1String("_name"))
                             ? a.value(QLatin1String("_name")).toString()
                             : a.value(QLatin1String("name")).toString();
            paper.twips = QSizeF(lengthAttribute(a, "width"), lengthAttribute(a, "height"));
            // Written as a negated test so that NaN is refused together with zero and negative
            // sides.
            if (!(paper.twips.width() > 0 && paper.twips.height() > 0))
                throw ElementError{QStringLiteral("the paper has no size")};
            // A standard paper goes by the one name the program gives it everywhere.
            const QPageSize standard(paper.twips / 20, QPageSize::Point, {}, QPageSize::ExactMatch);
            // Twenty twips make a point: 12240 x 15840 twips is 612 x 792 points, which is Letter.
            // With the exact match policy a size that fits no standard paper is Custom and keeps
            // the name from the file.
            if (standard.id() != QPageSize::Custom)
                paper.name = standard.key();
            // Templates refer to a paper by its id, so one without an id could not be found again.
            // A repeated id replaces the earlier paper, including one the caller supplied.
            if (!id.isEmpty())
                m_papers.insert(id, paper);
        } catch (const ElementError &e) {
            problem(line, QStringLiteral("paper ") + id, e.why);
        }
        // Only attributes were read above, so the reader is still on the start tag here, whether
        // the paper was taken or refused.
        m_xml.skipCurrentElement();
    }

    // Every way out leaves the reader on the template's end tag, unless the XML itself is broken.
    // A product is added only once it is complete, so a refused template leaves nothing behind but
    // its problem line.
    void readTemplate()
    {
        const qint64 line = m_xml.lineNumber();
        const QXmlStreamAttributes a = m_xml.attributes();
        LabelProduct p;
        p.origin = m_origin;
        p.brand = a.value(QLatin1String("brand")).toString().trimmed();
        p.part = a.value(QLatin1String("part")).toString().trimmed();
        p.description = a.hasAttribute(QLatin1String("_description"))
                            ? a.value(QLatin1String("_description")).toString()
                            : a.value(QLatin1String("description")).toString();
        p.equivalentOf = a.value(QLatin1String("equiv")).toString().trimmed();
        const QString name = p.brand.isEmpty() && p.part.isEmpty() ? QString() : p.name();
        if (p.brand.isEmpty() || p.part.isEmpty()) {
            problem(line, name, QStringLiteral("it has no brand or part"));
            m_xml.skipCurrentElement();
            return;
        }
        // An equivalent is added with brand, part and description but without paper, label or
        // layouts, so it must not reach the checks below.
        if (!p.equivalentOf.isEmpty()) {
            // The catalogue gives it the sheet of the part it names.
            m_reading.products << p;
            m_xml.skipCurrentElement();
            return;
        }
        try {
            const QString size = a.value(QLatin1String("size")).toString();
            // A template either gives its own paper size or names a known paper. With its own size
            // paperName stays unset.
            if (size == u"Other" || size.isEmpty()) {
                p.paper = QSizeF(lengthAttribute(a, "width"), lengthAttribute(a, "height"));
            } else if (const auto paper = m_papers.constFind(size); paper != m_papers.cend()) {
                p.paperName = paper->name;
                p.paper = paper->twips;
            } else {
                throw ElementError{QStringLiteral("paper '%1' is unknown").arg(size)};
            }
            bool labelSeen = false;
            // Stops at the template's end tag, but also on an XML error, which is why the error is
            // tested right after the loop. Only the first label element counts; later ones are
            // skipped.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name().startsWith(u"Label-") && !labelSeen) {
                    readLabel(p);
                    labelSeen = true;
                } else {
                    m_xml.skipCurrentElement();
                }
            }
            if (m_xml.hasError())
                return; // the file's own problem line says where it broke
            if (!labelSeen)
                throw ElementError{QStringLiteral("it has no label")};
            // The check needs the paper, the label and its layouts together, so it can run only
            // after the loop.
            if (const QString why = productProblem(p); !why.isEmpty())
                throw ElementError{why};
            m_reading.products << p;
        } catch (const ElementError &e) {
            // Broken XML can surface as a refused element too; read reports it, and a second line
            // for the same cause is avoided.
            if (m_xml.hasError())
                return;
            problem(line, name, e.why);
            // Where the reader stands depends on what was refused. An unknown paper is thrown on
            // the Template's own start tag, and this skip reaches its end at once. A bad layout is
            // thrown on the Layout's start tag, so the skip ends there and the loop below walks
            // out to the Template. A template without a label is already at its end.
            if (m_xml.isStartElement() || m_xml.tokenType() == QXmlStreamReader::Characters)
                m_xml.skipCurrentElement();
            // Back to the Template's end, so the next one is read from its start.
            while (!m_xml.atEnd() && !(m_xml.isEndElement() && m_xml.name() == u"Template"))
                m_xml.readNext();
        }
    }

    // Starts on the label's start tag and ends on its end tag, as the loop in readTemplate
    // expects. Lengths are stored in twips, so the unit is taken from the text of the width or
    // radius.
    void readLabel(LabelProduct &p)
    {
        const QXmlStreamAttributes a = m_xml.attributes();
        // This is a view into the reader's own text, so it may be used only until the loop below
        // reads on.
        const QStringView kind = m_xml.name();
        if (kind == u"Label-rectangle") {
            p.shape = LabelShape::Rectangle;
            p.label = QSizeF(lengthAttribute(a, "width"), lengthAttribute(a, "height"));
            // Without the attribute the radius is 0, which means square corners.
            p.cornerRadius = lengthAttribute(a, "round", false);
            p.metric = metricUnit(a.value(QLatin1String("width")));
        } else if (kind == u"Label-round") {
            p.shape = LabelShape::Round;
            // The file gives a radius, the product holds a box: a radius of one inch becomes 2880
            // x 2880 twips.
            const double d = 2 * lengthAttribute(a, "radius");
            p.label = QSizeF(d, d);
            p.metric = metricUnit(a.value(QLatin1String("radius")));
        } else if (kind == u"Label-ellipse") {
            p.shape = LabelShape::Ellipse;
            p.label = QSizeF(lengthAttribute(a, "width"), lengthAttribute(a, "height"));
            p.metric = metricUnit(a.value(QLatin1String("width")));
        } else if (kind == u"Label-cd") {
            p.shape = LabelShape::Cd;
            const double d = 2 * lengthAttribute(a, "radius");
            // A CD label cut straight at its sides is that wide or high.
            const double w =
                a.hasAttribute(QLatin1String("width")) ? lengthAttribute(a, "width") : d;
            const double h =
                a.hasAttribute(QLatin1String("height")) ? lengthAttribute(a, "height") : d;
            p.label = QSizeF(w, h);
            // Unlike the width and height, the hole is required; a CD label without one is
            // refused.
            p.holeDiameter = 2 * lengthAttribute(a, "hole");
            p.metric = metricUnit(a.value(QLatin1String("radius")));
        } else {
            throw ElementError{QStringLiteral("'%1' is no label shape").arg(kind)};
        }
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"Layout") {
                const QXmlStreamAttributes l = m_xml.attributes();
                ProductLayout layout;
                layout.columns = countAttribute(l, "nx");
                layout.rows = countAttribute(l, "ny");
                layout.x0 = lengthAttribute(l, "x0", false);
                layout.y0 = lengthAttribute(l, "y0", false);
                layout.dx = lengthAttribute(l, "dx", false);
                layout.dy = lengthAttribute(l, "dy", false);
                // The product is formed in 64 bits because two valid ints can overflow one: 65536
                // x 65536 would wrap to 0 in 32 bits and pass the limit.
                if (layout.columns < 1 || layout.rows < 1 ||
                    qint64(layout.columns) * layout.rows > MaxProductLabels)
                    throw ElementError{QStringLiteral("a layout has %1 x %2 labels, not 1 to %3")
                                           .arg(layout.columns)
                                           .arg(layout.rows)
                                           .arg(MaxProductLabels)};
                p.layouts << layout;
            }
            // Runs for layouts as well as unknown children, so the loop stays at the level
            // directly below the label.
            m_xml.skipCurrentElement();
        }
    }

    QXmlStreamReader m_xml;
    QString m_origin;
    QString m_file;
    PaperSizes &m_papers;
    ProductReading m_reading;
};

} // namespace

// Gives the map its first entries, so templates can name these papers without a Paper-size
// element. The names come from QPageSize's key, as in readPaperSize, so a paper has the same name
// from either source.
PaperSizes basicPaperSizes()
{
    PaperSizes papers;
    const std::pair<const char *, QPageSize::PageSizeId> known[] = {
        {"A4", QPageSize::A4},
        {"A5", QPageSize::A5},
        {"A6", QPageSize::A6},
        {"A3", QPageSize::A3},
        {"US-Letter", QPageSize::Letter},
        {"US-Legal", QPageSize::Legal},
        {"US-Executive", QPageSize::ExecutiveStandard}};
    for (const auto &[id, size] : known)
        papers.insert(QString::fromLatin1(id),
                      PaperSize{QPageSize(size).key(), paperTwips(QPageSize(size))});
    return papers;
}

// Papers defined in the document stay in the caller's map afterwards, so files read later with the
// same map can name them.
ProductReading readTemplateXml(const QByteArray &xml, const QString &origin, PaperSizes &papers)
{
    return TemplateReader(xml, origin, papers).read();
}

} // namespace vx
