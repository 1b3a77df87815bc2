// The object sections of a form file, read line by line into the layout, and the rules
// that store a number read from a line into a field of a given width.
#pragma once

#include "common/numbers.h"
#include "objects/objectrecords.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace vx {

class FormDocument;

// A number outside the field's range leaves the field as it was; one within it is bounded
// to -limit to limit.
inline void setLength(float &field, double value, double limit = FLT_MAX)
{
    if (std::isfinite(value) && std::fabs(value) <= double(FLT_MAX))
        field = float(std::clamp(value, -limit, limit));
}
inline void setLength(float &field, std::optional<double> value, double limit = FLT_MAX)
{
    if (value)
        setLength(field, *value, limit);
}
inline void setWhole(qint16 &field, double value)
{
    if (auto v = toInt16(value))
        field = *v;
}
inline void setWhole(qint16 &field, std::optional<double> value)
{
    if (value)
        setWhole(field, *value);
}
inline void setWhole(qint32 &field, double value)
{
    if (auto v = toInt32(value))
        field = *v;
}
// Colours are read as signed 32-bit values; system colours come back with the high bit.
inline void setColour(quint32 &field, double value)
{
    if (auto v = toInt32(value))
        field = quint32(*v);
}
inline void setColour(quint32 &field, std::optional<double> value)
{
    if (value)
        setColour(field, *value);
}
inline void setFlag(bool &field, QStringView text)
{
    if (auto f = readFlag(text))
        field = *f;
}

// Reads the lines after the header. Each section opens with a marker line; the element is
// created at the index its second line gives and collects the section's lines, and is
// stored in the layout when the next section starts or the file ends. When the file has
// been read, the elements are stacked as the order of their sections says
// (sectionorder.h).
class FormSectionReader
{
public:
    // Every length read is bounded to -lengthLimit to lengthLimit, font sizes to as many
    // points as that is long.
    FormSectionReader(FormDocument &document, double lengthLimit)
        : m_document(document), m_limit(lengthLimit)
    {
    }

    void read(const QString &line);
    // Stores the last section and makes each counter cover every index its sets hold.
    void finish();

private:
    enum class Kind { None, Image, Shape, Line, Text, Rotated };

    void startSection(Kind kind);
    void flush();
    bool readIndex(const QString &line);
    void readImage(int counter, const QString &line);
    void readShape(int counter, const QString &line);
    void readLine(int counter, const QString &line);
    void readText(int counter, const QString &line);
    void readRotated(int counter, const QString &line);
    void setLength(float &field, std::optional<double> value) const
    {
        vx::setLength(field, value, m_limit);
    }
    void setFontSize(float &field, std::optional<double> value) const;

    FormDocument &m_document;
    double m_limit;
    Kind m_kind = Kind::None;
    int m_counter = 0;
    bool m_properties = false;
    qint16 m_index = 0; // 0 while the section has no element to fill
    ImageObject m_image;
    ShapeObject m_shape;
    LineObject m_line;
    TextLabel m_text;
    RotatedTextObject m_rotated;
    // Auto-sized texts are measured once, when the file has been read: a file may send many
    // sections to the same text, and each would measure the growing caption again.
    QSet<qint16> m_unmeasured;
    // The elements in the order of their sections (an element listed twice, by its last).
    QList<ObjectRef> m_sections;
    QHash<ObjectRef, qsizetype> m_lastSection;
};

} // namespace vx
