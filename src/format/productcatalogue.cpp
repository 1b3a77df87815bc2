// The catalogue of label products and the recent products list.
#include "format/productcatalogue.h"

#include "common/appsettings.h"
#include "format/formtemplate.h"
#include "format/productfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vx {

namespace {

// Joins brand and part as LabelProduct::name() does, in lower case, so that m_byName and the
// search for an alias's sheet ignore letter case.
QString nameKey(const QString &brand, const QString &part)
{
    return (brand + u' ' + part).toLower();
}

QFileInfoList filesIn(const QString &folder, const QStringList &patterns)
{
    // QDir takes an empty path as the current directory, so without this test an unset folder
    // would list unrelated files.
    if (folder.isEmpty())
        return {};
    // Sorting by name fixes the reading order, which matters because finish keeps the first of
    // several products with the same name.
    return QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name);
}

// A private format as a product: its sheet exactly as the template holds it.
std::optional<LabelProduct> privateFormatProduct(const QFileInfo &file, QString &why)
{
    // An unreadable template gives its reason in why and no product; load logs it and goes on.
    const Result<QStringList> lines = readTemplateLines(file.filePath());
    if (!lines) {
        why = lines.error().message;
        return std::nullopt;
    }
    SheetFormat f;
    qint16 cropMarks = 0;
    applyTemplateLines(*lines, f, cropMarks);
    LabelProduct p;
    p.brand = PrivateFormatsBrand;
    p.part = file.completeBaseName();
    p.description = QStringLiteral("Private format");
    p.privateFormat = true;
    p.metric = f.UnitMillimetres;
    p.label = QSizeF(f.LabelWidth, f.LabelHeight);
    // The pitches serve as steps from label to label, from which productSheet works the gaps out
    // again.
    p.layouts << ProductLayout{f.Columns,   f.Rows,          f.LeftMargin,
                               f.TopMargin, f.ColumnPitch(), f.RowPitch()};
    p.origin = file.filePath();
    // A template can hold any number, so it passes the same bounds as other products. On success
    // why ends up empty.
    why = productProblem(p);
    if (!why.isEmpty())
        return std::nullopt;
    return p;
}

} // namespace

ProductFolders productFolders(const AppSettings &settings)
{
    ProductFolders folders;
    folders.shipped << settings.dataFolder() + QStringLiteral("products");
    // The peer's templates as its packages install them, then the user's own.
    QStringList systemData = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    systemData << QStringLiteral("/usr/share") << QStringLiteral("/usr/local/share");
    // The standard locations often contain these two folders already; reading one twice would load
    // its templates twice.
    systemData.removeDuplicates();
    for (const QString &data : systemData) {
        const QString folder = data + QStringLiteral("/libglabels-3.0/templates");
        if (QFileInfo(folder).isDir() && !folders.peer.contains(folder))
            folders.peer << folder;
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // These two are added without a check that they exist, since a missing folder simply lists no
    // files.
    folders.peer << config + QStringLiteral("/libglabels/templates")
                 << QDir::homePath() + QStringLiteral("/.glabels");
    folders.privateTemplates = settings.templateFolder();
    return folders;
}

// The reading order sets the precedence: shipped products, then the peer's, then private formats,
// as finish drops a name that is already taken. finish has to come last, because an alias may
// refer to a product from a later file.
ProductCatalogue ProductCatalogue::load(const ProductFolders &folders)
{
    ProductCatalogue catalogue;
    PaperSizes papers = basicPaperSizes();
    for (const QString &folder : folders.shipped)
        for (const QFileInfo &file : filesIn(folder, {QStringLiteral("*.products")}))
            catalogue.add(readProductFile(file.filePath(), papers));
    for (const QString &folder : folders.peer) {
        // The paper sizes first: the templates name them.
        const QFileInfo paperSizes(QDir(folder).filePath(QStringLiteral("paper-sizes.xml")));
        if (paperSizes.isFile())
            catalogue.add(readProductFile(paperSizes.filePath(), papers));
        for (const QFileInfo &file :
             filesIn(folder, {QStringLiteral("*.xml"), QStringLiteral("*.template")}))
            if (file.fileName() != paperSizes.fileName())
                catalogue.add(readProductFile(file.filePath(), papers));
    }
    for (const QFileInfo &file : filesIn(folders.privateTemplates, {QStringLiteral("*.fmt")})) {
        QString why;
        if (std::optional<LabelProduct> p = privateFormatProduct(file, why))
            catalogue.m_products << *p;
        else
            catalogue.m_log << QStringLiteral("%1: %2; skipped").arg(file.fileName(), why);
    }
    catalogue.finish();
    return catalogue;
}

void ProductCatalogue::add(ProductReading reading)
{
    // With room for 3 and 5 products read, the first 3 are kept and the log says so. The file's
    // name is taken from the first product before the resize, which may empty the list.
    const qsizetype room = MaxCatalogueProducts - m_products.size();
    if (reading.products.size() > room) {
        reading.problems << QStringLiteral("%1: the catalogue holds at most %2 products; the "
                                           "rest of the file is skipped")
                                .arg(QFileInfo(reading.products.first().origin).fileName())
                                .arg(MaxCatalogueProducts);
        reading.products.resize(std::max<qsizetype>(room, 0));
    }
    m_products << std::move(reading.products);
    m_log << std::move(reading.problems);
}

// Turns what was read into the final list: aliases get a sheet, repeated names are dropped, and
// the name index and search texts are rebuilt to match. Indexes handed out by search and indexOf
// count in this list.
void ProductCatalogue::finish()
{
    // The sheets aliases point at: the first product of each name that has one.
    QHash<QString, qsizetype> sheets;
    // A separate pass before the aliases are resolved, so one may stand ahead of the product it
    // names. Only products with layouts are entered, so an alias of an alias finds nothing and is
    // skipped.
    for (qsizetype i = 0; i < m_products.size(); ++i)
        if (!m_products[i].layouts.isEmpty())
            sheets.insert(nameKey(m_products[i].brand, m_products[i].part), i);

    QList<LabelProduct> kept;
    kept.reserve(m_products.size());
    m_byName.clear();
    for (LabelProduct &p : m_products) {
        if (p.layouts.isEmpty()) {
            const auto sheet = sheets.constFind(nameKey(p.brand, p.equivalentOf));
            if (sheet == sheets.cend()) {
                m_log << QStringLiteral("%1: %2 is the same as %3, which is not there; skipped")
                             .arg(QFileInfo(p.origin).fileName(), p.name(), p.equivalentOf);
                continue;
            }
            const LabelProduct &original = m_products[*sheet];
            // The alias takes over paper, shape, label and layouts, and keeps its own part, origin
            // and, when it has one, description.
            LabelProduct same = original;
            same.part = p.part;
            same.equivalentOf = p.equivalentOf;
            same.origin = p.origin;
            if (!p.description.isEmpty())
                same.description = p.description;
            p = same;
        }
        const QString key = nameKey(p.brand, p.part);
        if (m_byName.contains(key))
            continue; // an earlier source has it
        // The index is the place in kept, not in m_products, which still holds the entries that
        // are dropped.
        m_byName.insert(key, kept.size());
        // Copied, not moved: a later alias may still need this entry of m_products as its
        // original.
        kept << p;
    }
    m_products = std::move(kept);
    m_searchTexts.clear();
    m_searchTexts.reserve(m_products.size());
    // Kept in step with m_products by index, so that search need not build the texts for each
    // query.
    for (const LabelProduct &p : m_products)
        m_searchTexts << p.searchText();
}

// Matching recent products come first, in the order of recent, then the others in catalogue order.
// An empty text has no words and so returns the whole catalogue.
QList<qsizetype> ProductCatalogue::search(const QString &text, const QStringList &recent) const
{
    const QStringList words = searchWords(text);
    QList<qsizetype> found;
    QList<qsizetype> recentFound;
    for (const QString &name : recent) {
        // A remembered name may be gone from the catalogue; indexOf then gives -1 and the name is
        // passed over.
        const qsizetype i = indexOf(name);
        if (i >= 0 && !recentFound.contains(i) &&
            productMatches(m_products[i], m_searchTexts[i], words))
            recentFound << i;
    }
    found = recentFound;
    for (qsizetype i = 0; i < m_products.size(); ++i)
        if (productMatches(m_products[i], m_searchTexts[i], words) && !recentFound.contains(i))
            found << i;
    return found;
}

qsizetype ProductCatalogue::indexOf(const QString &name) const
{
    // Extra blanks and letter case in the name asked for do not matter, as the keys are in lower
    // case.
    return m_byName.value(name.simplified().toLower(), -1);
}

// A missing or unreadable file counts as an empty list, which is also how the first product gets
// remembered.
QStringList readRecentProducts(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // A list of names is small; anything beyond is no list of ours.
    const QByteArray bytes = file.read(64 * 1024);
    for (const QString &line : QString::fromUtf8(bytes).split(u'\n')) {
        // Trimming also removes the carriage return that rememberRecentProduct writes before each
        // line feed.
        const QString name = line.trimmed();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
        if (names.size() == RecentProductCount)
            break;
    }
    return names;
}

Result<void> rememberRecentProduct(const QString &path, const QString &name)
{
    QStringList names = readRecentProducts(path);
    // Removing the name before putting it in front moves it up instead of listing it twice: A, B,
    // C becomes b, A, C when "b" is remembered, with the new spelling kept.
    names.removeIf([&](const QString &n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    names.prepend(name);
    while (names.size() > RecentProductCount)
        names.removeLast();
    // The folder may not exist yet. If it cannot be made, opening the file below fails and reports
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{Error::Kind::Write, file.errorString(), 0};
    // The result of write needs no test here: QSaveFile remembers a failed write, and commit then
    // returns false and leaves the old list in place.
    file.write((names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        return Error{Error::Kind::Write, file.errorString(), 0};
    return {};
}

} // namespace vx
