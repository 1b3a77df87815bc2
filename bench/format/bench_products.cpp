// Loads the label product catalogue (the shipped files, and the peer's templates where
// they are installed) and filters it as the chooser does while a search is typed, one
// key at a time; prints the load time, the product count and the time per key.
#include "format/productcatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

using namespace vx;

namespace {

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ProductFolders folders;
    folders.shipped << QStringLiteral(VX_SHIPPED_PRODUCTS);
    const QString peer = QStringLiteral("/usr/share/libglabels-3.0/templates");
    if (QFileInfo(peer).isDir())
        folders.peer << peer;

    constexpr int Runs = 5;
    double best = 1e9;
    ProductCatalogue catalogue;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        catalogue = ProductCatalogue::load(folders);
        best = std::min(best, milliseconds(timer));
    }
    std::printf("catalogue: %lld products (%lld skipped) from %s, loaded in %.1f ms (best of %d)\n",
                qlonglong(catalogue.products().size()), qlonglong(catalogue.log().size()),
                folders.peer.isEmpty() ? "the shipped files" : "the shipped files and the peer's",
                best, Runs);
    for (const QString &line : catalogue.log())
        std::printf("  skipped: %s\n", qPrintable(line));

    // Typing each search a key at a time: every prefix is one filtering of the whole list.
    const QStringList searches{"avery 5160", "2x4 in", "85 x 55", "zweckform address",
                               "round labels"};
    int keys = 0;
    qlonglong found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < Runs; ++run)
        for (const QString &search : searches)
            for (qsizetype length = 1; length <= search.size(); ++length, ++keys)
                found += catalogue.search(search.left(length), {"Avery 5160"}).size();
    std::printf("filtering: %d keys typed, %.3f ms a key (%lld rows listed in all)\n", keys,
                milliseconds(timer) / keys, found);
    return 0;
}
