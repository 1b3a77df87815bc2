// The object sections of a form file.
#include "formfile/formsections.h"

#include "formfile/sectionorder.h"
#include "objects/formdocument.h"
#include "objects/lengthbounds.h"

namespace vx {

namespace {
// Rebuilds the objects of a form from the lines after the header, counting lines since the last
// marker to know which field each one holds. A marker makes startSection store the element in
// hand; the next line makes readIndex take the element at that index into a working copy, and the
// lines after it fill that copy. The document sees those fields only when flush puts the copy
// back. finish must be called after the last line: it stores the last section, turns auto-size
// back on, stacks the elements and raises the counters.
double number(const QString &line)
{
    return leadingNumber(line);
}
// A result without a value makes the set functions leave the field as it was. number has no such
// way out: it yields a double for whatever the line holds, 0 for an empty one.
std::optional<double> strict(const QString &line)
{
    return strictNumber(line);
}
} // namespace

void FormSectionReader::setFontSize(float &field, std::optional<double> value) const
{
    // The limit is in twips and the field in points. At 20 twips to a point, a limit of 32767
    // twips allows 1638.35 points.
    vx::setLength(field, value, m_limit / TwipsPerPoint);
}

void FormSectionReader::read(const QString &line)
{
    // Only this copy is trimmed and put in capitals. The read functions get the line as it came,
    // so captions and tags keep their blanks and case.
    const QString marker = line.trimmed().toUpper();
    // A starred line that matches none of the markers falls through and counts as data, so a
    // caption line such as "*note*" is kept.
    if (marker.startsWith(u'*') && marker.endsWith(u'*')) {
        if (marker == u"*PROPERTIES*") {
            m_properties = true;
            // The next line becomes 3, which is P1 once 2 is taken off, however long the caption
            // was. Five caption lines leave the counter at 6, and it still goes back to 2.
            m_counter = 2;
            return;
        }
        if (marker == u"*GRAPHICS*")
            return startSection(Kind::Image);
        if (marker == u"*SHAPE*")
            return startSection(Kind::Shape);
        if (marker == u"*LINE*")
            return startSection(Kind::Line);
        if (marker == u"*TEXT*")
            return startSection(Kind::Text);
        if (marker == u"*ROTATE*")
            return startSection(Kind::Rotated);
    }

    ++m_counter;
    if (m_kind == Kind::None)
        return; // lines before the first marker
    if (m_counter == 1) {
        // The result can be ignored: on failure m_index stays 0, and the test below then skips the
        // rest of the section.
        readIndex(line);
        return;
    }
    if (m_index < 1)
        return; // a section without a usable index is skipped
    switch (m_kind) {
    case Kind::Image:
        readImage(m_counter, line);
        break;
    case Kind::Shape:
        readShape(m_counter, line);
        break;
    case Kind::Line:
        readLine(m_counter, line);
        break;
    case Kind::Text:
        readText(m_counter, line);
        break;
    case Kind::Rotated:
        readRotated(m_counter, line);
        break;
    case Kind::None:
        break;
    }
}

void FormSectionReader::startSection(Kind kind)
{
    // Must come first, since flush stores the element by the old kind and index, which the next
    // lines overwrite.
    flush();
    m_kind = kind;
    m_counter = 0;
    m_index = 0;
    // Only text and rotated-text markers go back to the caption.
    if (kind == Kind::Text || kind == Kind::Rotated)
        m_properties = false;
}

bool FormSectionReader::readIndex(const QString &line)
{
    // A number too large for 16 bits, such as 40000, gives no index, and neither does 0 or a
    // negative one.
    const auto index = toInt16(number(line));
    if (!index || *index < 1)
        return false;
    m_index = *index;
    // An index read twice sends the lines to the element that is already there.
    switch (m_kind) {
    case Kind::Image:
        m_document.createElement({ObjectSet::Graphicsbox, m_index});
        // A copy of the stored record, so a second section for the same index starts from what the
        // first one left, and fields it does not mention keep their values.
        m_image = *m_document.Graphicsbox().at(m_index);
        m_document.setCounter(ObjectSet::Graphicsbox, m_index);
        // No line of the section carries these three values, so they are set for each picture
        // read.
        m_image.Control.Property5 = true;
        m_image.Control.Property42 = 2;
        m_image.Control.Property29 = 100;
        m_image.Visible = true;
        break;
    case Kind::Shape:
        // Shapes and lines set no counter here; finish covers their indexes with the counter of
        // the texts.
        m_document.createElement({ObjectSet::Shapebox, m_index});
        m_shape = *m_document.Shapebox().at(m_index);
        m_shape.Visible = true;
        break;
    case Kind::Line:
        m_document.createElement({ObjectSet::Linebox, m_index});
        m_line = *m_document.Linebox().at(m_index);
        m_line.Visible = true;
        break;
    case Kind::Text:
        m_document.createElement({ObjectSet::Textbox, m_index});
        m_text = *m_document.Textbox().at(m_index);
        // flush stores texts with AutoSize off and remembers the index instead. A second section
        // for the same text must get the flag back here, or it would be lost if that section has
        // no P14 line.
        m_text.AutoSize = m_text.AutoSize || m_unmeasured.contains(m_index);
        m_document.setCounter(ObjectSet::Textbox, m_index);
        m_text.Visible = true;
        break;
    case Kind::Rotated:
        m_document.createElement({ObjectSet::Rotextbox, m_index});
        m_rotated = *m_document.Rotextbox().at(m_index);
        m_document.setCounter(ObjectSet::Rotextbox, m_index);
        m_rotated.Visible = true;
        break;
    case Kind::None:
        break;
    }
    return true;
}

void FormSectionReader::readImage(int counter, const QString &line)
{
    ImageObject &o = m_image;
    switch (counter) {
    case 2:
        o.Control.load(line);
        break; // the picture reference
    case 3:
        // Inside the class this name means the member setLength, which adds m_limit. The double
        // from number becomes an optional that has a value, so an empty line sets 0.
        setLength(o.Left, number(line));
        break;
    case 4:
        setLength(o.Top, number(line));
        break;
    case 5:
        setLength(o.Width, number(line));
        break;
    case 6:
        setLength(o.Height, number(line));
        break;
    case 7:
        o.Tag = line;
        break;
    case 8:
        setWhole(o.DragMode, number(line));
        break;
    default:
        break;
    }
}

void FormSectionReader::readShape(int counter, const QString &line)
{
    ShapeObject &o = m_shape;
    switch (counter) {
    case 2:
        setWhole(o.FillStyle, strict(line));
        break;
    case 3:
        setWhole(o.BorderStyle, strict(line));
        break;
    case 4:
        setColour(o.FillColor, strict(line));
        break;
    case 5:
        setColour(o.BorderColor, strict(line));
        break;
    case 6:
        setWhole(o.BorderWidth, strict(line));
        break;
    case 7:
        setLength(o.Left, strict(line));
        break;
    case 8:
        setLength(o.Top, strict(line));
        break;
    case 9:
        setLength(o.Width, strict(line));
        break;
    case 10:
        setLength(o.Height, strict(line));
        break;
    case 11:
        setWhole(o.Shape, strict(line));
        break;
    case 12:
        o.Tag = line;
        break;
    // Lines after the tag are counted but dropped.
    default:
        break;
    }
}

void FormSectionReader::readLine(int counter, const QString &line)
{
    LineObject &o = m_line;
    switch (counter) {
    case 2:
        setWhole(o.BorderStyle, strict(line));
        break;
    case 3:
        setColour(o.BorderColor, strict(line));
        break;
    case 4:
        setWhole(o.BorderWidth, strict(line));
        break;
    case 5:
        // Each coordinate is bounded by itself, so a line with one end beyond the limit can change
        // its slope.
        setLength(o.X1, strict(line));
        break;
    case 6:
        setLength(o.Y1, strict(line));
        break;
    case 7:
        setLength(o.X2, strict(line));
        break;
    case 8:
        setLength(o.Y2, strict(line));
        break;
    default:
        break;
    }
}

void FormSectionReader::readText(int counter, const QString &line)
{
    TextLabel &o = m_text;
    // Until the *PROPERTIES* marker has been seen, each line belongs to the caption, whatever the
    // counter says.
    if (!m_properties) {
        // Caption lines are joined with CR LF; while the caption is empty a line replaces
        // it, so empty leading lines vanish.
        if (o.Caption.isEmpty())
            o.Caption = line;
        else
            o.Caption += QStringLiteral("\r\n") + line;
        return;
    }
    switch (counter - 2) { // P1 to P20
    case 1:
        setFontSize(o.FontSize, strict(line));
        break;
    case 2:
        o.FontName = line;
        break;
    case 3:
        // The same field as P1: when both lines hold a number, this later one stays.
        setFontSize(o.FontSize, strict(line));
        break;
    case 4:
        setFlag(o.FontBold, line);
        break;
    case 5:
        setFlag(o.FontUnderline, line);
        break;
    case 6:
        setFlag(o.FontItalic, line);
        break;
    case 8:
        // P7 has no case, as the writer leaves that line empty for a text.
        setColour(o.ForeColor, strict(line));
        break;
    case 9:
        setWhole(o.BorderStyle, number(line));
        break;
    case 10:
        setLength(o.Left, number(line));
        break;
    case 11:
        setLength(o.Top, number(line));
        break;
    case 12:
        setLength(o.Width, number(line));
        break;
    case 13:
        setLength(o.Height, number(line));
        break;
    case 14:
        // Set on the working copy only; flush takes it off again before the text is stored.
        setFlag(o.AutoSize, line);
        break;
    case 15:
        setWhole(o.BackStyle, number(line));
        break;
    case 16:
        setColour(o.BackColor, number(line));
        break;
    case 17:
        setWhole(o.Alignment, number(line));
        break;
    case 18: {
        // The number read becomes the link's text, so an empty line gives "0".
        const double link = number(line);
        if (std::isfinite(link))
            o.LinkItem = formatDouble(link);
        break;
    }
    case 19:
        o.Tag = line;
        break;
    case 20:
        setWhole(o.DragMode, number(line));
        break;
    default:
        break;
    }
}

void FormSectionReader::readRotated(int counter, const QString &line)
{
    RotatedTextObject &o = m_rotated;
    RotatedTextComponent &c = o.Control;
    if (!m_properties) {
        c.Caption = line; // one line: a later line replaces it
        return;
    }
    // The same offset as for texts, but P7 is the angle here, and from P13 on the numbers stand
    // for other fields.
    switch (counter - 2) { // P1 to P16
    case 1:
        setFontSize(c.FontSize, strict(line));
        break;
    case 2:
        c.FontName = line;
        break;
    case 3:
        setFontSize(c.FontSize, strict(line));
        break;
    case 4:
        setFlag(c.FontBold, line);
        break;
    case 5:
        setFlag(c.FontUnderline, line);
        break;
    case 6:
        setFlag(c.FontItalic, line);
        break;
    case 7:
        setWhole(c.Angle, number(line));
        break;
    case 8:
        setColour(c.ForeColor, strict(line));
        break;
    case 9:
        setLength(o.Left, number(line));
        break;
    case 10:
        setLength(o.Top, number(line));
        break;
    case 11:
        setLength(o.Width, number(line));
        break;
    case 12:
        setLength(o.Height, number(line));
        break;
    case 13:
        setWhole(c.Property8, number(line));
        break;
    case 14:
        setColour(c.BackColor, number(line));
        break;
    case 15:
        o.Tag = line;
        break;
    case 16:
        setWhole(o.DragMode, number(line));
        break;
    default:
        break;
    }
}

void FormSectionReader::flush()
{
    // Nothing to store before the first section, after a section without a usable index, or when
    // the element has already been stored.
    if (m_index < 1)
        return;
    const auto listed = [this](ObjectSet set) {
        const ObjectRef ref{set, m_index};
        // Each section adds an entry to the list, while the hash keeps only the position of the
        // element's latest one. finish compares the two to drop the earlier entries.
        m_lastSection.insert(ref, m_sections.size());
        m_sections.append(ref);
    };
    switch (m_kind) {
    case Kind::Image:
        m_document.setImage(m_index, m_image);
        listed(ObjectSet::Graphicsbox);
        break;
    case Kind::Shape:
        m_document.setShape(m_index, m_shape);
        listed(ObjectSet::Shapebox);
        break;
    case Kind::Line:
        m_document.setLine(m_index, m_line);
        listed(ObjectSet::Linebox);
        break;
    case Kind::Text: {
        TextLabel stored = m_text;
        // The latest section decides: one that turns the flag off also takes the index out of the
        // set.
        if (stored.AutoSize)
            m_unmeasured.insert(m_index);
        else
            m_unmeasured.remove(m_index);
        stored.AutoSize = false;
        m_document.setText(m_index, stored);
        listed(ObjectSet::Textbox);
        break;
    }
    case Kind::Rotated:
        m_document.setRotatedText(m_index, m_rotated);
        listed(ObjectSet::Rotextbox);
        break;
    case Kind::None:
        break;
    }
    // Marks the element as stored, so another flush before the next index line does nothing.
    m_index = 0;
}

void FormSectionReader::finish()
{
    flush();
    for (const qint16 index : std::as_const(m_unmeasured)) {
        // The text exists, because an index gets into the set only through flush, after readIndex
        // created the element.
        TextLabel text = *m_document.Textbox().at(index);
        text.AutoSize = true;
        m_document.setText(index, text);
    }
    m_unmeasured.clear();
    QList<ObjectRef> listed;
    // For the sections A, B, A the hash holds 2 for A, so entry 0 is dropped and the list becomes
    // B, A.
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        if (m_lastSection.value(m_sections[i]) == i)
            listed.append(m_sections[i]);
    // Each call puts its element above those before it, so the list must run from back to front. A
    // file with picture 1 and then shape 1 gives shape 1, picture 1, and the picture ends on top.
    for (const ObjectRef &ref : mirrorPictures(listed))
        m_document.bringToFront(ref);
    m_sections.clear();
    m_lastSection.clear();
    // A hand-made file may list indexes out of order, or a drawn part without its proxy;
    // no element may stand above its counter, or a new object would meet it.
    auto cover = [&](ObjectSet set, qint16 highest) {
        // The counter is only ever raised here: at 3 with an element at 5 it becomes 5, while one
        // already above the highest index stays.
        if (highest > m_document.counter(set))
            m_document.setCounter(set, highest);
    };
    cover(ObjectSet::Graphicsbox, m_document.Graphicsbox().highestIndex());
    cover(ObjectSet::Rotextbox, m_document.Rotextbox().highestIndex());
    // A text, its line and its shape share one index, so the highest of the three sets decides.
    cover(ObjectSet::Textbox,
          std::max({m_document.Textbox().highestIndex(), m_document.Linebox().highestIndex(),
                    m_document.Shapebox().highestIndex()}));
}

} // namespace vx
