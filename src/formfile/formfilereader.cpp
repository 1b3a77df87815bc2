// Reads a form file into the layout.
#include "formfile/formfilereader.h"

#include "common/inputfile.h"
#include "common/numbers.h"
#include "common/textfile.h"
#include "format/rollfeed.h"
#include "formfile/formsections.h"
#include "formfile/grouplines.h"
#include "objects/formdocument.h"
#include "objects/lengthbounds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace vx {

namespace {

constexpr int HeaderLines = 13;

Error refused(Error::Kind kind, int line)
{
    return Error{kind, incompatibleFormatMessage(), line};
}

// A sheet format's lengths: a label or sheet of up to 100 in, as a label product's.
constexpr double MaxFormatLength = 100 * 1440;

void applyHeader(SheetFormat &format, const std::array<QString, HeaderLines + 1> &line,
                 double limit)
{
    const auto setLength = [limit](float &field, double value) {
        vx::setLength(field, value, limit);
    };
    if (auto f = readFlag(line[2]))
        format.UnitInches = *f;
    if (auto f = readFlag(line[3]))
        format.UnitMillimetres = *f;
    setLength(format.LeftMargin, leadingNumber(line[4]));
    setLength(format.TopMargin, leadingNumber(line[5]));
    setLength(format.LabelWidth, leadingNumber(line[6]));
    setLength(format.LabelHeight, leadingNumber(line[7]));
    setWhole(format.Rows, leadingNumber(line[8]));
    setWhole(format.Columns, leadingNumber(line[9]));
    setLength(format.ColumnGap, leadingNumber(line[10]));
    setLength(format.RowGap, leadingNumber(line[11]));
    setWhole(format.CropMarks, leadingNumber(line[12]));
    // Line 13 is empty for a sheet of no groups; it says a roll of labels first, then names
    // the form's groups (read once the objects are there), where a reader that knows nothing
    // of either ignores it and reads a one-row format of plain objects.
    format.Roll = readRollText(line[13]);
}

} // namespace

QString formUnreadableMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot open the form \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

Result<void> ReadFormFile(FormDocument &document, const QString &path)
{
    // Forms are small: the whole file is read first, to see which line ends it uses.
    QFile file(path);
    if (const Result<void> opened = openInput(file); !opened)
        return Error{Error::Kind::Open, formUnreadableMessage(path, opened.error().message), 0};
    Result<QByteArray> read = readBounded(file, MaxFormFileBytes);
    if (!read)
        return Error{Error::Kind::Read, formUnreadableMessage(path, read.error().message), 0};
    QByteArray bytes = std::move(*read);
    file.close();
    return readFormBytes(document, std::move(bytes));
}

Result<void> readFormBytes(FormDocument &document, QByteArray bytes, FormLengths lengths)
{
    const bool bounded = lengths == FormLengths::Bounded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(bytes.contains('\r') ? LineEnds::CrOrCrLf : LineEnds::Any);
    reader.setDevice(&buffer);

    // The whole header is read and checked before the layout is touched, so a refused
    // file leaves the form as it was.
    std::array<QString, HeaderLines + 1> header;
    for (int i = 1; i <= HeaderLines; ++i) {
        auto line = reader.readLine();
        if (!line)
            return refused(Error::Kind::Format, i);
        header[i] = std::move(*line);
        if (i == 1 && header[1].toUpper() != u"FORMAT2")
            return refused(Error::Kind::Format, 1);
    }
    SheetFormat format = document.CurrentFormat();
    applyHeader(format, header, bounded ? MaxFormatLength : FLT_MAX);

    document.clear();
    document.setCurrentFormat(format);
    FormSectionReader sections(document, bounded ? MaxCardLength : FLT_MAX);
    while (auto line = reader.readLine())
        sections.read(*line);
    sections.finish();
    applyGroupLine(document, header[HeaderLines]);
    return {};
}

} // namespace vx
