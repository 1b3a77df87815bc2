// The object model: indexes and holes, counters and their limit, templates, kinds and
// proxies, stacking order, clearing and the change notifications.
#include "objects/formdocument.h"
#include "objects/textmeasure.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

namespace {

// Creates an object the way the creating commands do: allocate, create, fill, show.
qint16 addText(FormDocument &doc, const QString &tag, const QString &caption = {})
{
    // Allocating only advances the counter; the element exists once createElement has run. The
    // result is used unchecked, which holds while the counter is below 32767.
    const qint16 index = *doc.allocateIndex(ObjectSet::Textbox);
    doc.createElement({ObjectSet::Textbox, index});
    // The record is edited as a copy and handed back whole, because setText is where automatic
    // sizing and the change notice happen. The element must exist by then, since a hole takes no
    // record.
    TextLabel label = *doc.Textbox().at(index);
    label.Tag = tag;
    label.Caption = caption;
    label.Visible = true;
    label.DragMode = DragAutomatic;
    doc.setText(index, label);
    return index;
}

// A rectangle, oval or line: the proxy and the drawn part at the same index.
qint16 addDrawn(FormDocument &doc, const QString &tag)
{
    if (tag == TagLine)
        return test::addLine(doc, 0, 360, 720, 360);
    return test::addShape(doc, tag, 0, 0, 720, 720);
}

// For sets whose objects have no proxy. The element keeps its template's values, so it is not
// shown.
qint16 addSingle(FormDocument &doc, ObjectSet set)
{
    const qint16 index = *doc.allocateIndex(set);
    doc.createElement({set, index});
    return index;
}

// Keeps a copy of each change in the order sent. The connection has no receiver object and holds
// this pointer, so a recorder must stay where it was built and the document must not change after
// the recorder is gone.
struct Recorder
{
    explicit Recorder(FormDocument &doc)
    {
        QObject::connect(&doc, &FormDocument::changed,
                         [this](const DocumentChange &c) { changes.push_back(c); });
    }
    std::vector<DocumentChange> changes;
};

} // namespace

// Each slot builds its own FormDocument, so counters start at 0 and the first index allocated is 1
// unless the slot sets the counter itself.
class FormDocumentModel : public QObject
{
    Q_OBJECT
private slots:
    // Texts, shapes and lines draw on the Textbox counter, because each shape or line has a proxy
    // there. The three objects get 1, 2 and 3, and index 2 is free in Linebox just as 3 is in
    // Shapebox.
    void sharedTextCounter()
    {
        FormDocument doc;
        QCOMPARE(addText(doc, TagText), qint16(1));
        QCOMPARE(addDrawn(doc, TagSquare), qint16(2));
        QCOMPARE(addDrawn(doc, TagLine), qint16(3));
        QVERIFY(doc.Shapebox().contains(2));
        QVERIFY(doc.Linebox().contains(3));
        QVERIFY(!doc.Shapebox().contains(3) && !doc.Linebox().contains(2));
        QCOMPARE(doc.TextCount(), qint16(3));
        QCOMPARE(doc.ImageCount(), qint16(0));
        QCOMPARE(doc.RotatedCount(), qint16(0));
    }

    void imageAndRotatedTextTakeTheirOwnFirstIndex()
    {
        FormDocument doc;
        QCOMPARE(addSingle(doc, ObjectSet::Graphicsbox), qint16(1));
        QCOMPARE(addSingle(doc, ObjectSet::Rotextbox), qint16(1));
        QCOMPARE(doc.ImageCount(), qint16(1));
        QCOMPARE(doc.RotatedCount(), qint16(1));
        QCOMPARE(doc.TextCount(), qint16(0));
    }

    void removedIndexStaysAHole()
    {
        FormDocument doc;
        addText(doc, TagText, "a");
        addDrawn(doc, TagSquare);
        addText(doc, TagText, "c");
        // destroyElement removes exactly the element named, so the drawn part and its proxy have
        // to go one by one.
        QVERIFY(doc.destroyElement({ObjectSet::Shapebox, 2}));
        QVERIFY(doc.destroyElement({ObjectSet::Textbox, 2}));
        QVERIFY(!doc.destroyElement({ObjectSet::Textbox, 2})); // already a hole
        // The counter stands at 3 and does not fall when something is removed, so the new text
        // gets 4 and index 2 stays empty.
        QCOMPARE(addText(doc, TagText, "d"), qint16(4));
        QVERIFY(!doc.Textbox().contains(2));

        QList<qint16> visited;
        // The walk runs up to the counter and skips holes, so the callback sees 1, 3 and 4.
        doc.Textbox().forEach(doc.TextCount(), [&](qint16 i, const TextLabel &) { visited << i; });
        QCOMPARE(visited, (QList<qint16>{1, 3, 4}));
    }

    // Indexes are qint16, so 32767 is the last one. Each set is tried one below that and exactly
    // on it.
    void counterLimit_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("allocates");
        const std::pair<const char *, ObjectSet> sets[] = {{"text", ObjectSet::Textbox},
                                                           {"image", ObjectSet::Graphicsbox},
                                                           {"rotated", ObjectSet::Rotextbox}};
        for (const auto &[name, set] : sets) {
            QTest::addRow("%s below the limit", name) << int(set) << 32766 << true;
            QTest::addRow("%s at the limit", name) << int(set) << 32767 << false;
        }
    }
    void counterLimit()
    {
        QFETCH(int, set);
        QFETCH(int, start);
        QFETCH(bool, allocates);
        FormDocument doc;
        const auto which = ObjectSet(set);
        // Setting the counter directly reaches the limit without creating thousands of elements.
        doc.setCounter(which, qint16(start));
        const auto index = doc.allocateIndex(which);
        QCOMPARE(index.ok(), allocates);
        if (allocates) {
            // From 32766 the last index is still handed out and must be usable for an element.
            // From 32767 one more would overflow qint16, so the call returns a Limit error with a
            // message instead.
            QCOMPARE(*index, qint16(32767));
            QVERIFY(doc.createElement({which, *index}));
        } else {
            QCOMPARE(index.error().kind, Error::Kind::Limit);
            QVERIFY(!index.error().message.isEmpty());
        }
        QCOMPARE(doc.counter(which), qint16(32767)); // never wraps
    }

    // Index 0 belongs to the template and negative indexes name nothing, so neither can be
    // created. Creating at a taken index fails and leaves the element there as it was, which the
    // caption shows.
    void createRefusesTemplateAndTakenIndexes()
    {
        FormDocument doc;
        QVERIFY(!doc.createElement({ObjectSet::Textbox, 0}));
        QVERIFY(!doc.createElement({ObjectSet::Textbox, -5}));
        const qint16 index = addText(doc, TagText, "kept");
        QVERIFY(!doc.createElement({ObjectSet::Textbox, index}));
        QCOMPARE(doc.Textbox().at(index)->Caption, QString("kept"));
        QVERIFY(!doc.setText(9, TextLabel{})); // a hole takes no record
    }

    // Elements are created directly, without allocating, and compared before anything is filled
    // in. The single values are pinned as well, because comparing with the template alone would
    // still pass if the template itself changed.
    void newElementsCopyTheirTemplate()
    {
        FormDocument doc;
        doc.createElement({ObjectSet::Textbox, 1});
        doc.createElement({ObjectSet::Shapebox, 1});
        const TextLabel &label = *doc.Textbox().at(1);
        QCOMPARE(label, doc.Textbox().Template());
        QCOMPARE(label.BackStyle, qint16(0));
        QCOMPARE(label.BackColor, 0u);
        QCOMPARE(label.ForeColor, SystemWindowText);
        QCOMPARE(label.FontName, QString("Arial"));
        QCOMPARE(label.FontSize, 9.0f);
        QCOMPARE(label.BorderStyle, qint16(0));
        // New elements start hidden, so whoever creates one has to show it after filling it, as
        // addText does.
        QVERIFY(!label.Visible);
        const ShapeObject &shape = *doc.Shapebox().at(1);
        QCOMPARE(shape.Shape, qint16(2));
        QCOMPARE(shape.BorderColor, 0u);
        QCOMPARE(shape.FillColor, 0x00FFFFFFu);
        QCOMPARE(QSizeF(shape.Width, shape.Height), QSizeF(720, 720));
        QVERIFY(!shape.Visible);
    }

    // For a Textbox element the tag alone decides the kind, and the match is exact in case. A
    // proxy reports the kind of the shape it stands for, and an unknown tag gives no kind rather
    // than falling back to Text.
    void kinds_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("kind"); // -1: none
        QTest::newRow("text") << "text" << int(ObjectKind::Text);
        QTest::newRow("postnet") << "postnet" << int(ObjectKind::PostNet);
        QTest::newRow("barcode") << "barcode" << int(ObjectKind::BarCode);
        QTest::newRow("line proxy") << "line" << int(ObjectKind::Line);
        QTest::newRow("square proxy") << "square" << int(ObjectKind::Rectangle);
        QTest::newRow("circle proxy") << "circle" << int(ObjectKind::Oval);
        QTest::newRow("upper case is no tag") << "TEXT" << -1;
        QTest::newRow("rotate is not a label") << "rotate" << -1;
        QTest::newRow("unknown") << "C:/pictures/logo.png" << -1;
    }
    void kinds()
    {
        QFETCH(QString, tag);
        QFETCH(int, kind);
        FormDocument doc;
        const qint16 index = addText(doc, tag);
        const auto found = doc.kindOf({ObjectSet::Textbox, index});
        // An absent kind is turned into -1 so that one integer column can hold both outcomes.
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    // The image and the rotated text each get 1 from their own counters, while square, circle and
    // line get 1, 2 and 3 from the shared one. That is why the line is looked up at 3.
    void kindsOfTheOtherSets()
    {
        FormDocument doc;
        addSingle(doc, ObjectSet::Graphicsbox);
        addSingle(doc, ObjectSet::Rotextbox);
        addDrawn(doc, TagSquare);
        addDrawn(doc, TagCircle);
        addDrawn(doc, TagLine);
        QCOMPARE(doc.kindOf({ObjectSet::Graphicsbox, 1}), ObjectKind::Image);
        QCOMPARE(doc.kindOf({ObjectSet::Rotextbox, 1}), ObjectKind::RotatedText);
        QCOMPARE(doc.kindOf({ObjectSet::Shapebox, 1}), ObjectKind::Rectangle);
        QCOMPARE(doc.kindOf({ObjectSet::Shapebox, 2}), ObjectKind::Oval);
        QCOMPARE(doc.kindOf({ObjectSet::Linebox, 3}), ObjectKind::Line);
        // No image exists at index 2, and a hole has no kind even in a set that holds only one
        // kind.
        QVERIFY(!doc.kindOf({ObjectSet::Graphicsbox, 2}));
    }

    // Case is ignored here, unlike in kindOf: "TEXT" has no kind, yet "Text" and "ROTATE" both
    // count as following their text. The two comparisons must not be merged into one.
    void handlesCompareTagsInCapitals()
    {
        QVERIFY(sizeFollowsText(u"Text"));
        QVERIFY(sizeFollowsText(u"ROTATE"));
        QVERIFY(sizeFollowsText(u"postnet"));
        QVERIFY(sizeFollowsText(u"barCode"));
        QVERIFY(!sizeFollowsText(u"square"));
        QVERIFY(!sizeFollowsText(u"logo.png"));
    }

    // The lookup needs both a proxy tag and an existing part at the same index. A plain text and
    // an unused index give nothing.
    void proxyLeadsToItsDrawnPart()
    {
        FormDocument doc;
        const qint16 text = addText(doc, TagText);
        const qint16 oval = addDrawn(doc, TagCircle);
        const qint16 line = addDrawn(doc, TagLine);
        QCOMPARE(doc.drawnElement(oval), (ObjectRef{ObjectSet::Shapebox, oval}));
        QCOMPARE(doc.drawnElement(line), (ObjectRef{ObjectSet::Linebox, line}));
        QVERIFY(!doc.drawnElement(text));
        QVERIFY(!doc.drawnElement(99));
        doc.destroyElement({ObjectSet::Shapebox, oval});
        // The proxy and its tag are still there, but with the shape gone there is nothing to lead
        // to.
        QVERIFY(!doc.drawnElement(oval));
    }

    void stackingOrder()
    {
        FormDocument doc;
        const qint16 first = addText(doc, TagText, "first");
        const qint16 image = addSingle(doc, ObjectSet::Graphicsbox);
        const qint16 second = addText(doc, TagText, "second");
        const ObjectRef a{ObjectSet::Textbox, first}, b{ObjectSet::Graphicsbox, image},
            c{ObjectSet::Textbox, second};
        // The list runs from back to front and spans all sets, so a new element goes to the end
        // whatever set it belongs to.
        QCOMPARE(doc.StackingOrder(), (QList<ObjectRef>{a, b, c}));
        doc.bringToFront(a);
        QCOMPARE(doc.StackingOrder(), (QList<ObjectRef>{b, c, a}));
        // The numbers grow towards the front, so two elements can be compared without searching
        // the list.
        QVERIFY(doc.stackingOrder(a) > doc.stackingOrder(c));
        doc.destroyElement(b);
        QCOMPARE(doc.StackingOrder(), (QList<ObjectRef>{c, a}));
        // A removed element reports 0, which marks it as not in the order.
        QCOMPARE(doc.stackingOrder(b), quint64(0));
    }

    void clearEmptiesEverythingButFormatAndDirty()
    {
        FormDocument doc;
        SheetFormat format;
        format.LabelWidth = 5040;
        doc.setCurrentFormat(format);
        doc.setDirty(1);
        addText(doc, TagText);
        addDrawn(doc, TagSquare);
        addSingle(doc, ObjectSet::Graphicsbox);
        addSingle(doc, ObjectSet::Rotextbox);
        // An element above its counter, as a hand-made file can leave, goes too.
        doc.createElement({ObjectSet::Linebox, 500});
        // Attached only after the form is filled, so the notices from creating elements are not
        // counted.
        Recorder recorder(doc);
        doc.clear();
        // One Cleared notice stands for everything removed; views get no ObjectRemoved for the
        // single elements.
        QCOMPARE(recorder.changes.size(), size_t(1));
        QCOMPARE(recorder.changes[0].kind, DocumentChange::Kind::Cleared);
        QVERIFY(doc.StackingOrder().isEmpty());
        QCOMPARE(doc.TextCount(), qint16(0));
        QCOMPARE(doc.ImageCount(), qint16(0));
        QCOMPARE(doc.RotatedCount(), qint16(0));
        QCOMPARE(doc.CurrentFormat(), format);
        QCOMPARE(doc.Dirty(), qint16(1));
        // The counters went back to 0, so indexes start again at 1, unlike after single removals,
        // which leave holes.
        QCOMPARE(addText(doc, TagText), qint16(1));

        FormDocument empty; // clearing an empty form still tells the views
        Recorder emptyRecorder(empty);
        empty.clear();
        QCOMPARE(emptyRecorder.changes.size(), size_t(1));
    }

    // Nine calls give six notices. The three that change nothing stay silent: raising what is
    // already in front, destroying a hole, and setting the dirty flag to the value it has.
    void notifications()
    {
        FormDocument doc;
        Recorder recorder(doc);
        const ObjectRef text{ObjectSet::Textbox, 1};
        doc.createElement(text);
        doc.setText(1, TextLabel{});
        doc.bringToFront(text); // already in front: nothing to tell
        // The new element lands in front of the text, so the next bringToFront has something to
        // move and is reported as Order.
        doc.createElement({ObjectSet::Rotextbox, 1});
        doc.bringToFront(text);
        doc.destroyElement(text);
        doc.destroyElement(text); // a hole: nothing
        doc.setDirty(1);
        doc.setDirty(1);
        using K = DocumentChange::Kind;
        // A Dirty change concerns no element, so it carries a default ObjectRef.
        const std::vector<std::pair<K, ObjectRef>> expected = {
            {K::ObjectAdded, text},
            {K::ObjectChanged, text},
            {K::ObjectAdded, {ObjectSet::Rotextbox, 1}},
            {K::Order, text},
            {K::ObjectRemoved, text},
            {K::Dirty, {}},
        };
        // Comparing the sizes first ends the test on a mismatch, so the loop cannot read past the
        // recorded changes.
        QCOMPARE(recorder.changes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(recorder.changes[i].kind, expected[i].first);
            QCOMPARE(recorder.changes[i].object, expected[i].second);
        }
    }

    void autoSizeLabelTakesItsCaptionSize()
    {
        FormDocument doc;
        doc.createElement({ObjectSet::Textbox, 1});
        TextLabel label;
        label.Caption = "Text Placeholder\r\nsecond line";
        label.FontSize = 12;
        // Sizes far too large for this caption show that setText replaces them with measured ones
        // when AutoSize is on.
        label.Width = 99999;
        label.Height = 99999;
        label.AutoSize = true;
        doc.setText(1, label);
        const QSizeF measured =
            measureCaption(label.Caption, objectFont("Arial", 12, false, false, false));
        // Measuring gives qreal while the record stores float, so the expected value is narrowed
        // in the same way before comparing.
        QCOMPARE(doc.Textbox().at(1)->Width, float(measured.width()));
        QCOMPARE(doc.Textbox().at(1)->Height, float(measured.height()));

        // The local record still holds 99999, since setText adjusts only the stored copy. Setting
        // it again without AutoSize must therefore bring that width back.
        label.AutoSize = false; // a fixed box keeps the size it is given
        doc.setText(1, label);
        QCOMPARE(doc.Textbox().at(1)->Width, 99999.0f);
    }

    // A caption of three million characters is measured as far as a label shows it, and
    // kept whole.
    void autoSizeMeasuresNoMoreThanALabelShows()
    {
        // Static, so the measuring function below can write to it without a capture. The -1 cannot
        // be a caption length, so it would show that nothing was measured.
        static qsizetype measured = -1;
        FormDocument doc;
        doc.setCaptionMeasure([](const QString &caption, const QFont &) {
            measured = caption.size();
            return QSizeF(100, 50);
        });
        doc.createElement({ObjectSet::Textbox, 1});
        TextLabel label;
        label.Caption = QString(3'000'000, u'w');
        label.AutoSize = true;
        doc.setText(1, label);
        // Of the 3,000,000 characters only the first MaxLabelText reach the measuring function.
        // The limit applies to measuring alone: the stored caption keeps its full length.
        QCOMPARE(measured, MaxLabelText);
        QCOMPARE(doc.Textbox().at(1)->Caption.size(), qsizetype(3'000'000));
        // One character under the limit is passed on as it is, so the cut works as an upper bound
        // only.
        label.Caption = QString(MaxLabelText - 1, u'w');
        doc.setText(1, label);
        QCOMPARE(measured, MaxLabelText - 1);
    }
};

VX_TEST(FormDocumentModel)
#include "tst_formdocument.moc"
