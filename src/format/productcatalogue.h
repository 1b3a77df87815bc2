// Every label product the program knows: its own catalogue, the peer designers' templates
// when they are installed, and the user's private formats; searched by words and sizes.
#pragma once

#include "common/errors.h"
#include "format/labelproduct.h"
#include "format/productfile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vx {

struct AppSettings;

// Where products are read from, in this order; an earlier product hides a later one of the
// same brand and part.
struct ProductFolders
{
    QStringList shipped;      // the catalogue files (*.products) the program ships
    QStringList peer;         // the peer's XML templates (*.xml, *.template)
    QString privateTemplates; // form templates (*.fmt), the brand "My Formats"
};

// The folders of an installed program or a build: its own products folder, the peer's
// system and user template folders, the user's private templates.
ProductFolders productFolders(const AppSettings &settings);

inline const QString PrivateFormatsBrand = QStringLiteral("My Formats");

class ProductCatalogue
{
public:
    static ProductCatalogue load(const ProductFolders &folders);

    // Adds what a reader gave; products are only resolved and indexed by finish().
    void add(ProductReading reading);
    // Gives aliases the sheet of the part they name, drops duplicates and what stays
    // unresolved (with a log line), and prepares the search.
    void finish();

    const QList<LabelProduct> &products() const { return m_products; }
    // One line for each file or product that was skipped, and why.
    const QStringList &log() const { return m_log; }

    // The products matching every word of the search (all for an empty one), in catalogue
    // order, the recent ones (by name, most recent first) before the rest.
    QList<qsizetype> search(const QString &text, const QStringList &recent = {}) const;
    // The product named "BRAND PART", letter case ignored; -1 when there is none.
    qsizetype indexOf(const QString &name) const;

private:
    QList<LabelProduct> m_products;
    QStringList m_searchTexts;
    QHash<QString, qsizetype> m_byName;
    QStringList m_log;
};

// The recent products list: names, most recent first, at most RecentProductCount.
inline constexpr int RecentProductCount = 10;
QStringList readRecentProducts(const QString &path);
// Puts the name first in the list and writes it back.
Result<void> rememberRecentProduct(const QString &path, const QString &name);

} // namespace vx
