// Readers of label products: the catalogue files the program ships (one per maker) and the
// peer label designers' XML template files.
#pragma once

#include "format/labelproduct.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vx {

// What a file gave: the products it holds and one line for each product or file skipped.
struct ProductReading
{
    QList<LabelProduct> products;
    QStringList problems; // "avery.products: line 12: the label has no height; skipped"
};

// Larger files are not product files: they are skipped unread.
inline constexpr qint64 MaxProductFileBytes = 16 * 1024 * 1024;
// Far beyond any real catalogue: a file that names more is cut there, with one problem line.
inline constexpr int MaxAliasesPerProduct = 100;
inline constexpr qsizetype MaxProductsPerFile = 20000;
inline constexpr qsizetype MaxCatalogueProducts = 100000;

// The catalogue file format, one product a line:
//   brand Avery                 the brand of the lines that follow
//   unit in                     the unit of numbers written without one (in, mm, cm, pt, pc)
//   5160 | Address Labels | letter | rect 2.625 x 1 r 0.0625 | 3 x 10 at 0.1875 0.5 step 2.75 1
//   also 5260 8160              more part numbers of the product above
// The paper is a name (letter, a4, ...) or "W x H"; the label "rect W x H [r R]", "round D",
// "ellipse W x H" or "cd D hole d"; each layout "C x R at X Y [step DX DY]", more after
// further bars. Lines starting with # are comments.
ProductReading readProductText(const QByteArray &text, const QString &origin);

// The peer's XML templates: Template elements with their label (rectangle, round, ellipse,
// CD) and layouts, equiv aliases (left for the catalogue to resolve) and Paper-size entries,
// which are added to papers and looked up in it. A file that declares entities is refused.
struct PaperSize
{
    QString name;
    QSizeF twips;
};
using PaperSizes = QHash<QString, PaperSize>;
ProductReading readTemplateXml(const QByteArray &xml, const QString &origin, PaperSizes &papers);

// The paper sizes a peer's templates name without a Paper-size file of their own.
PaperSizes basicPaperSizes();

// Reads a file of either kind (by its name: .xml is the peer's) after the input checks;
// a file that cannot be read, or is larger than MaxProductFileBytes, is one problem line.
ProductReading readProductFile(const QString &path, PaperSizes &papers);

} // namespace vx
