// The run folder's manifest as JSON, the slices' stamps as XMP, and the checks of a join.
#include "print/runmanifest.h"

#include "objects/textmeasure.h"
#include "print/slicerun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace vx {

// Ties PDFs printed apart back to the run that planned them. Input files, font tables and slice
// arguments are hashed; toJson writes the manifest and runId condenses program, inputs and
// arguments into an id. A slice's PDF carries a SliceStamp, built by xmp as attributes and found
// again by read in the file's raw bytes. joinRun loads the manifest with fromJson, holds each
// slice's file against its entry in order, and calls joinPdfs only when no check has failed.
// fileSha256 returns an empty string for a read error as well as for a file that won't open.
QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

namespace {

// Hashes table contents one after another, so the result depends on the font data and not on its
// file name. A table the font lacks comes back empty and adds nothing. The tags need four
// characters, hence the space in "CFF ".
QString fontPrint(const QRawFont &raw)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char *table : {"head", "cmap", "glyf", "CFF ", "hmtx", "kern", "GPOS"})
        hash.addData(raw.fontTable(table));
    return QString::fromLatin1(hash.result().toHex());
}

void addFonts(const FormSnapshot &form, QList<QPair<QString, QString>> &prints)
{
    QList<QFont> fonts;
    // The size is a fixed 12 whatever the object's own: only the font's tables are hashed, and
    // they do not change with the size.
    for (const TextLabel &t : form.texts)
        fonts << objectFont(t.FontName, 12, t.FontBold, t.FontItalic, false);
    for (const RotatedTextObject &t : form.rotatedTexts)
        fonts << t.Control.font();
    for (const QFont &font : fonts) {
        // The font the machine draws with, which may stand in for the one named.
        const QRawFont raw = QRawFont::fromFont(font);
        const QString name = raw.familyName() + u' ' + raw.styleName();
        // One entry per family and style. The list is shared between front and back, so a font
        // used on both sides is hashed and listed once.
        if (std::none_of(prints.begin(), prints.end(), [&](const auto &p) { return p.first == name; }))
            prints.append({name, fontPrint(raw)});
    }
}

QString stampAttribute(const QByteArray &bytes, const char *name)
{
    // Takes everything up to the next double quote. A missing attribute gives an empty string,
    // which toInt and toLongLong in read turn into 0.
    const QRegularExpression pattern(QStringLiteral("vx:%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return pattern.match(QString::fromLatin1(bytes)).captured(1);
}

QJsonObject fileObject(const QString &path, const QString &sha)
{
    return QJsonObject{{"path", path}, {"sha256", sha}};
}

} // namespace

QList<QPair<QString, QString>> fontPrints(const JobPlan &plan)
{
    QList<QPair<QString, QString>> prints;
    addFonts(plan.front, prints);
    if (plan.back)
        addFonts(*plan.back, prints);
    // Sorting takes the order of the objects on the form out of the result, so fontsSha256 depends
    // only on which fonts are used.
    std::sort(prints.begin(), prints.end());
    return prints;
}

QString fontsSha256(const QList<QPair<QString, QString>> &prints)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto &p : prints)
        hash.addData((p.first + u'=' + p.second + u'\n').toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

bool SliceStamp::parseOption(const QString &text)
{
    // The digit limits keep the conversions below from overflowing: six digits fit an int, twelve
    // a qint64. "0123456789abcdef:2:501:1000" gives slice 2 with first 501 and last 1000.
    static const QRegularExpression pattern(QStringLiteral("^([0-9a-f]{8,64}):(\\d{1,6}):(\\d{1,12}):(\\d{1,12})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    run = m.captured(1);
    slice = m.captured(2).toInt();
    first = m.captured(3).toLongLong();
    last = m.captured(4).toLongLong();
    // Slice 0 means "no stamp" elsewhere, so it is refused here; the four fields have been
    // overwritten by then, so a caller must not use them after false.
    return slice >= 1;
}

QString SliceStamp::option() const
{
    return QStringLiteral("%1:%2:%3:%4").arg(run).arg(slice).arg(first).arg(last);
}

QByteArray SliceStamp::xmp() const
{
    // Escaping keeps a quote or angle bracket in a value from ending the attribute or the element
    // early.
    const auto attribute = [](const char *name, const QString &value) {
        return QStringLiteral(" vx:%1=\"%2\"").arg(QLatin1String(name), value.toHtmlEscaped());
    };
    const QString description =
        attribute("run", run) + attribute("slice", QString::number(slice))
        + attribute("first", QString::number(first)) + attribute("last", QString::number(last))
        + attribute("program", program) + attribute("form", form) + attribute("data", data)
        + attribute("fonts", fonts);
    return QStringLiteral("<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                          "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                          "<rdf:Description rdf:about=\"\" xmlns:vx=\"urn:vellumix:slice:1\"%1/>\n"
                          "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>")
        .arg(description)
        .toUtf8();
}

SliceStamp SliceStamp::read(const QString &pdf)
{
    SliceStamp stamp;
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    const QByteArray bytes = file.readAll();
    // Searches the raw bytes without parsing the PDF, so the metadata must lie in the file
    // uncompressed and with the namespace spelled exactly as xmp writes it.
    const qsizetype at = bytes.indexOf("xmlns:vx=\"urn:vellumix:slice:1\"");
    if (at < 0)
        return stamp;
    const QByteArray description = bytes.mid(at, bytes.indexOf("/>", at) - at);
    stamp.run = stampAttribute(description, "run");
    stamp.slice = stampAttribute(description, "slice").toInt();
    stamp.first = stampAttribute(description, "first").toLongLong();
    stamp.last = stampAttribute(description, "last").toLongLong();
    stamp.program = stampAttribute(description, "program");
    stamp.form = stampAttribute(description, "form");
    stamp.data = stampAttribute(description, "data");
    stamp.fonts = stampAttribute(description, "fonts");
    return stamp;
}

QByteArray RunManifest::toJson() const
{
    QJsonArray fontList;
    for (const auto &f : fonts)
        fontList.append(QJsonObject{{"font", f.first}, {"sha256", f.second}});
    QJsonArray sliceList;
    for (const RunSlice &s : slices)
        sliceList.append(QJsonObject{{"file", s.file},
                                     {"first", s.slice.first},
                                     {"last", s.slice.last},
                                     {"startLabel", s.slice.startLabel},
                                     {"sheets", s.slice.sheets},
                                     {"pages", s.pages},
                                     {"arguments", QJsonArray::fromStringList(s.arguments)}});
    QJsonObject root{{"run", run},
                     {"program", program},
                     {"form", fileObject(formPath, formSha256)},
                     {"fonts", fontList},
                     {"fontsSha256", fontsSha256(fonts)},
                     {"counts", records ? "records" : "labels"},
                     {"slices", sliceList}};
    // Data and back are left out when there are none; fromJson reads a missing object as empty
    // strings, so the fields come back as they were.
    if (!dataPath.isEmpty())
        root.insert("data", fileObject(dataPath, dataSha256));
    if (!backPath.isEmpty())
        root.insert("back", fileObject(backPath, backSha256));
    return QJsonDocument(root).toJson();
}

// Fills the fields as it goes, so after an error the manifest is only partly read. Missing or
// wrongly typed values become empty or 0; only the run, the presence of slices and their file
// names are checked here, the rest is left to joinRun.
QString RunManifest::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        return QStringLiteral("the manifest is no JSON object (%1)").arg(error.errorString());
    const QJsonObject root = document.object();
    run = root.value("run").toString();
    program = root.value("program").toString();
    formPath = root.value("form").toObject().value("path").toString();
    formSha256 = root.value("form").toObject().value("sha256").toString();
    dataPath = root.value("data").toObject().value("path").toString();
    dataSha256 = root.value("data").toObject().value("sha256").toString();
    backPath = root.value("back").toObject().value("path").toString();
    backSha256 = root.value("back").toObject().value("sha256").toString();
    // Only the word "labels" switches this off; a manifest without "counts" is taken to count
    // records, like the struct's default.
    records = root.value("counts").toString() != u"labels";
    fonts.clear();
    for (const QJsonValue &f : root.value("fonts").toArray())
        fonts.append({f.toObject().value("font").toString(), f.toObject().value("sha256").toString()});
    slices.clear();
    for (const QJsonValue &v : root.value("slices").toArray()) {
        const QJsonObject o = v.toObject();
        RunSlice s;
        s.file = o.value("file").toString();
        // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53, far above
        // the twelve digits parseOption accepts.
        s.slice.first = qint64(o.value("first").toDouble());
        s.slice.last = qint64(o.value("last").toDouble());
        s.slice.startLabel = o.value("startLabel").toInt();
        s.slice.sheets = o.value("sheets").toInt();
        s.pages = o.value("pages").toInt();
        for (const QJsonValue &a : o.value("arguments").toArray())
            s.arguments << a.toString();
        // A file name only: the manifest never sends the join outside its folder.
        if (s.file.isEmpty() || s.file.contains(u'/') || s.file.contains(u'\\') || s.file.startsWith(u'.'))
            return QStringLiteral("the manifest names a slice file '%1' outside its folder").arg(s.file);
        slices.push_back(s);
    }
    if (run.isEmpty() || slices.empty())
        return QStringLiteral("the manifest names no run or no slices");
    return {};
}

// The first 16 hex digits of the hash, a length parseOption accepts. Since the id depends on the
// arguments, it must be worked out before an argument carrying the id is added to them.
QString runId(const RunManifest &m)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QStringList{m.program, m.formSha256, m.dataSha256, m.backSha256}.join(u'\n').toUtf8());
    // The separator between arguments keeps one argument "a b" apart from the two arguments "a"
    // and "b".
    for (const RunSlice &s : m.slices)
        hash.addData(s.arguments.join(u'\x1f').toUtf8() + '\n');
    return QString::fromLatin1(hash.result().toHex().left(16));
}

QString joinRun(const QString &folder, const QString &output)
{
    QFile file(QDir(folder).filePath(QStringLiteral("manifest.json")));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 holds no manifest.json: it is no run folder that --plan wrote")
            .arg(folder);
    RunManifest manifest;
    if (const QString why = manifest.fromJson(file.readAll()); !why.isEmpty())
        return QStringLiteral("%1: %2").arg(file.fileName(), why);
    // Worked out from the font list itself; the "fontsSha256" entry that toJson writes is not read
    // back.
    const QString fonts = fontsSha256(manifest.fonts);
    const qsizetype count = qsizetype(manifest.slices.size());
    const QString counted = manifest.records ? QStringLiteral("records") : QStringLiteral("labels");
    QStringList parts;
    for (qsizetype k = 0; k < count; ++k) {
        const RunSlice &s = manifest.slices[size_t(k)];
        const QString path = QDir(folder).filePath(s.file);
        const QString name = QStringLiteral("slice %1 of %2 (%3 %4-%5, %6)")
                                 .arg(k + 1)
                                 .arg(count)
                                 .arg(counted)
                                 .arg(s.slice.first)
                                 .arg(s.slice.last)
                                 .arg(QDir::toNativeSeparators(path));
        // Asked before the page count, which would report a missing file as a damaged one.
        if (!QFile::exists(path))
            return name + QStringLiteral(" is missing: print it again with its command");
        const int pages = pdfPageCount(path);
        if (pages < 0)
            return name + QStringLiteral(" is damaged or cut short: print it again");
        const SliceStamp stamp = SliceStamp::read(path);
        // The run is compared before anything else in the stamp. The stamp has no field for the
        // back form, but its hash goes into runId, so another back gives another run id.
        if (stamp.slice == 0 || stamp.run != manifest.run)
            return name + QStringLiteral(" was not printed for this run");
        // k counts from 0 and stamps from 1. If the files of slices 1 and 2 were swapped, k = 0
        // finds stamp 2 and the join ends here.
        if (stamp.slice != k + 1)
            return name + QStringLiteral(" holds slice %1 (%2 %3-%4): the slices are out of order")
                              .arg(stamp.slice)
                              .arg(counted)
                              .arg(stamp.first)
                              .arg(stamp.last);
        if (stamp.first != s.slice.first || stamp.last != s.slice.last)
            return name + QStringLiteral(" holds %1 %2-%3").arg(counted).arg(stamp.first).arg(stamp.last);
        // Catches a PDF that qpdf reads without complaint but that holds fewer or more pages than
        // planned, such as a slice stopped early.
        if (pages != s.pages)
            return name + QStringLiteral(" has %1 pages, not %2: print it again").arg(pages).arg(s.pages);
        if (stamp.program != manifest.program)
            return name + QStringLiteral(" was printed by %1, not %2").arg(stamp.program, manifest.program);
        if (stamp.form != manifest.formSha256 || stamp.data != manifest.dataSha256)
            return name + QStringLiteral(" was printed from another form or data file");
        if (stamp.fonts != fonts)
            return name + QStringLiteral(" was printed with other fonts than the run's");
        parts << path;
    }
    return joinPdfs(parts, output);
}

} // namespace vx
