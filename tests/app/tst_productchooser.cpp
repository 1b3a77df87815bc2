// Label products in the Form Editor: Formats > Label Products, the chooser's search, sort
// and recent products, and a chosen product applied as one step of the history with the
// outline of a round label shown on the design surface.
#include "app/formeditor.h"
#include "objects/designsurface.h"
#include "format/productcatalogue.h"
#include "format/productchooser.h"
#include "format/standardformats.h"
#include "help/helptopics.h"
#include "objects/edithistory.h"
#include "support/editorfixture.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

const ProductCatalogue &shipped()
{
    static const ProductCatalogue catalogue = ProductCatalogue::load(
        {{QDir::cleanPath(QStringLiteral(VX_TEST_DATA "/../../data/products"))}, {}, {}});
    return catalogue;
}

const LabelProduct &product(const char *name)
{
    const qsizetype i = shipped().indexOf(QString::fromLatin1(name));
    if (i < 0)
        qFatal("no product %s", name);
    return shipped().products()[i];
}

} // namespace

class LabelProductsInEditor : public QObject
{
    Q_OBJECT
private slots:
    void menuEntryHasAFreeShortcut()
    {
        EditorFixture e;
        auto *entry = e.child<QAction>(QStringLiteral("mnuLabelProducts"));
        QCOMPARE(entry->text(), QStringLiteral("&Label Products..."));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        QStringList shortcuts;
        for (const QAction *action : e.editor->findChildren<QAction *>())
            for (const QKeySequence &key : action->shortcuts())
                shortcuts << key.toString();
        QCOMPARE(shortcuts.count(QStringLiteral("Ctrl+Shift+L")), 1);
    }

    // One step named "Label Product": undo gives the format back, redo the product's;
    // the objects stay where they are, outside the new card or not.
    void productIsOneStepOfTheHistory()
    {
        EditorFixture e;
        e.editor->applyStandardFormat(*standardFormatNamed(u"&Business Cards"));
        addShape(e.document, QStringLiteral("square"), 4000, 2000, 500, 500);
        const SheetFormat before = e.document.CurrentFormat();
        const int steps = e.editor->history()->count();

        e.editor->applyLabelProduct(product("Avery 5163"));
        QCOMPARE(e.editor->history()->count(), steps + 1);
        QCOMPARE(e.editor->history()->undoText(), QStringLiteral("Label Product"));
        const SheetFormat after = e.document.CurrentFormat();
        QCOMPARE(
            QList<float>({after.LabelWidth, after.LabelHeight, after.TopMargin, after.ColumnGap}),
            QList<float>({5760, 2880, 720, 270}));
        QCOMPARE(after.LeftMargin, 225.0f); // 0.15625 in, as near the edge as the sheet says
        QVERIFY(e.prompts.asked.isEmpty());
        QCOMPARE(e.editor->caption().trimmed(),
                 QStringLiteral("Form Editor (Avery 5163, 4 x 2 in, 2 x 5)"));
        QCOMPARE(e.editor->surface()->cardSize(), QSizeF(5760, 2880));
        QCOMPARE(e.document.Shapebox().at(1)->Left, 4000.0f);
        // Remembered among the recent products, in the user's settings, not in the form.
        QCOMPARE(readRecentProducts(e.path(QStringLiteral("recent.products"))),
                 QStringList{QStringLiteral("Avery 5163")});

        e.editor->history()->undo();
        QCOMPARE(e.document.CurrentFormat(), before);
        QCOMPARE(e.editor->surface()->cardSize(), QSizeF(5040, 2880));
        e.editor->history()->redo();
        QCOMPARE(e.document.CurrentFormat(), after);
    }

    // On continuous tape the surface shows where the tape is cut for the card as it lies,
    // following its objects; a die-cut roll shows no cut.
    void tapeShowsWhereItIsCut()
    {
        EditorFixture e;
        e.editor->applyLabelProduct(product("Brother DK-22210")); // 29 mm, lying down
        QVERIFY(e.editor->surface()->labelGuideShown());
        const double shortest = 12.7 * 1440 / 25.4;
        QCOMPARE(e.editor->surface()->labelGuide().boundingRect().left(), shortest);
        addShape(e.document, QStringLiteral("square"), 300, 100, 2000, 500);
        // The square reaches 2300 twips along the tape, and leads by 300.
        QCOMPARE(e.editor->surface()->labelGuide().boundingRect().left(), 2600.0);
        e.editor->applyLabelProduct(product("Dymo 30252"));
        QVERIFY(!e.editor->surface()->labelGuideShown());
    }

    // A round label's outline is a guide on the surface while the card has its size.
    void roundLabelShowsItsOutline()
    {
        EditorFixture e;
        e.editor->applyLabelProduct(product("Avery 5160"));
        QVERIFY(!e.editor->surface()->labelGuideShown());
        e.editor->applyLabelProduct(product("Generic US-12R2"));
        QVERIFY(e.editor->surface()->labelGuideShown());
        QCOMPARE(e.editor->surface()->labelGuide().boundingRect(), QRectF(0, 0, 2880, 2880));
        e.editor->applyStandardFormat(*standardFormatNamed(u"&Business Cards"));
        QVERIFY(!e.editor->surface()->labelGuideShown());
        e.editor->history()->undo();
        QVERIFY(e.editor->surface()->labelGuideShown());
    }

    void chooserSearchesSortsAndListsRecentFirst()
    {
        ProductChooser chooser(shipped(),
                               {QStringLiteral("Herma 4464"), QStringLiteral("Avery 5160")});
        chooser.show();
        QCOMPARE(chooser.shownCount(), int(shipped().products().size()));
        QCOMPARE(chooser.shownProduct(0)->name(), QStringLiteral("Herma 4464"));
        QCOMPARE(chooser.shownProduct(1)->name(), QStringLiteral("Avery 5160"));
        QCOMPARE(chooser.chosen()->name(), QStringLiteral("Herma 4464"));

        auto *search = chooser.findChild<QLineEdit *>(QStringLiteral("Productsearch"));
        QTest::keyClicks(search, QStringLiteral("2x4 in"));
        QVERIFY(chooser.shownCount() > 1);
        // Every one 2 x 4 in either way round, within half an inch (a roll of 50 x 100 mm is).
        for (int row = 0; row < chooser.shownCount(); ++row) {
            const QSizeF label = chooser.shownProduct(row)->label / 1440.0;
            const QSizeF upright = label.width() <= label.height() ? label : label.transposed();
            QVERIFY2(std::abs(upright.width() - 2) <= 0.5 && std::abs(upright.height() - 4) <= 0.5,
                     qPrintable(chooser.shownProduct(row)->name()));
        }

        search->clear();
        QTest::keyClicks(search, QStringLiteral("avery 5160"));
        QCOMPARE(chooser.shownProduct(0)->name(), QStringLiteral("Avery 5160")); // recent first
        QVERIFY(chooser.shownCount() > 20);                                      // its equivalents

        search->clear();
        auto *list = chooser.findChild<QTableView *>(QStringLiteral("Productlist"));
        list->sortByColumn(4, Qt::DescendingOrder); // labels per sheet
        for (int row = 1; row < chooser.shownCount(); ++row)
            QVERIFY(chooser.shownProduct(row - 1)->labelsPerSheet() >=
                    chooser.shownProduct(row)->labelsPerSheet());
        chooser.selectRow(0);
        QCOMPARE(chooser.chosen()->labelsPerSheet(), 80);

        // F1 asks for the manual's page on the chooser.
        QSignalSpy help(&chooser, &ProductChooser::helpRequested);
        chooser.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QTest::keyClick(search, Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(helpTopicFor({chooser.objectName()}), QStringLiteral("label-products.html#choosing"));
    }
};

VX_TEST(LabelProductsInEditor)

#include "tst_productchooser.moc"
