// The label product chooser: a search field, a sortable list and the sheet drawn to scale.
#include "format/productchooser.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vx {

// The listed products: indices into the catalogue.
class ProductTableModel : public QAbstractTableModel
{
public:
    // The order is that of the heading texts in headerData; ColumnCount stays last because it
    // serves as the number of columns.
    enum Column { Brand, PartNumber, Description, Size, Labels, Paper, ColumnCount };

    explicit ProductTableModel(const ProductCatalogue &catalogue, QObject *parent)
        : QAbstractTableModel(parent), m_catalogue(catalogue)
    {
    }

    // The reset makes the proxy sort again and the table forget its current row, so the caller has
    // to select a row afterwards, as filter() does.
    void setRows(QList<qsizetype> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // Points into the catalogue's own list, so the pointer holds as long as that list is
    // unchanged. A row out of range, such as the -1 of an invalid index, gives null.
    const LabelProduct *product(int row) const
    {
        return row >= 0 && row < m_rows.size() ? &m_catalogue.products()[m_rows[row]] : nullptr;
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char *names[] = {"Brand",      "Part No.", "Description",
                                      "Label size", "Labels",   "Paper"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < ColumnCount)
            return QString::fromLatin1(names[section]);
        return {};
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const LabelProduct *p = product(index.row());
        if (!p)
            return {};
        // Sizes compare by area in square twips and label counts as numbers, so 9 comes before 10;
        // a 2 x 4 in label counts as 2880 * 5760 = 16588800. Texts are lowered so that letter case
        // does not affect the order.
        if (role == Qt::UserRole) { // what sorting compares
            switch (index.column()) {
            case Size:
                return p->label.width() * p->label.height();
            case Labels:
                return p->labelsPerSheet();
            case Brand:
                return p->brand.toLower();
            case PartNumber:
                return p->part.toLower();
            case Description:
                return p->description.toLower();
            case Paper:
                return p->paperText().toLower();
            }
        }
        if (role == Qt::TextAlignmentRole && index.column() == Labels)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case Brand:
            return p->brand;
        case PartNumber:
            return p->part;
        case Description:
            return p->description;
        case Size:
            return p->sizeText();
        case Labels:
            // The count is followed by the number of layouts when there are several, as in "30 (2
            // layouts)"; sorting still uses the bare count.
            return p->layouts.size() > 1 ? QStringLiteral("%1 (%2 layouts)")
                                               .arg(p->labelsPerSheet())
                                               .arg(p->layouts.size())
                                         : QString::number(p->labelsPerSheet());
        case Paper:
            return p->paperText();
        }
        return {};
    }

private:
    // Held by reference: the catalogue must outlive the model.
    const ProductCatalogue &m_catalogue;
    // Catalogue indices in the order the search gave them; the proxy sorts on top without changing
    // this list.
    QList<qsizetype> m_rows;
};

// The product's sheet to scale: the paper, every label in its shape, the first one marked.
class ProductSheetPicture : public QWidget
{
public:
    // The minimum size also keeps width() - 12 and height() - 12 positive in the scale computed
    // when painting.
    explicit ProductSheetPicture(QWidget *parent) : QWidget(parent) { setMinimumSize(220, 280); }
    void setProduct(const LabelProduct *product)
    {
        // Keeps a copy, so that later repaints do not depend on the caller's pointer.
        m_product = product ? std::optional<LabelProduct>(*product) : std::nullopt;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!m_product)
            return;
        const LabelProduct &p = *m_product;
        // A roll's paper is just one row of labels, so it gets a drawing of its own instead of a
        // sheet.
        if (p.roll.isRoll()) {
            paintRoll(painter, p);
            return;
        }
        const QList<QRectF> labels = productLabelRects(p);
        // The drawn area is the paper joined with every label, so a label reaching past the
        // paper's edge is still in view.
        QRectF sheet(QPointF(0, 0), p.paper);
        for (const QRectF &r : labels)
            sheet |= r;
        // An empty area would make the divisions below divide by zero.
        if (sheet.isEmpty())
            return;
        // Leaves 6 pixels free on each side and takes the smaller ratio so that both directions
        // fit. Letter, 12240 x 15840 twips, in a 220 x 280 widget: 208 / 12240 = 0.01699 and 268 /
        // 15840 = 0.01692, so the height decides.
        const double scale =
            std::min((width() - 12) / sheet.width(), (height() - 12) / sheet.height());
        painter.setRenderHint(QPainter::Antialiasing);
        // The painter applies these to a point in reverse order: the area's corner moves to the
        // origin, twips become pixels, and the result is centred. From here on all drawing is in
        // twips.
        painter.translate((width() - sheet.width() * scale) / 2,
                          (height() - sheet.height() * scale) / 2);
        painter.scale(scale, scale);
        painter.translate(-sheet.topLeft());
        QPen pen(Qt::black);
        // A cosmetic pen keeps its width in pixels; otherwise the scale would thin the lines to a
        // small fraction of a pixel.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(QPointF(0, 0), p.paper.isEmpty() ? sheet.size() : p.paper));
        // The guide is measured from one label's corner, so a single path serves for all labels,
        // moved to each one's top-left. It is empty for rectangles, which are drawn with their
        // corner radius instead.
        const QPainterPath guide = labelGuide(p);
        pen.setColor(QColor(0, 0, 160));
        painter.setPen(pen);
        for (qsizetype i = 0; i < labels.size(); ++i) {
            painter.setBrush(i == 0 ? QColor(255, 236, 160) : QColor(225, 235, 250));
            if (guide.isEmpty())
                painter.drawRoundedRect(labels[i], p.cornerRadius, p.cornerRadius);
            else
                painter.drawPath(guide.translated(labels[i].topLeft()));
        }
    }

private:
    // A roll to scale: the roll, and its liner (or tape) coming off it with three labels on
    // it as the printer feeds them, the first marked; tape shows where it is cut.
    void paintRoll(QPainter &painter, const LabelProduct &p) const
    {
        const double across = p.paper.width();
        const double along = p.paper.height();
        const bool tape = p.roll.kind == RollFeed::Continuous;
        // Tape has no liner between labels, so its pieces follow one another directly.
        const double gap = tape ? 0 : 180; // an eighth of an inch of liner between labels
        // The roll's diameter is 1.4 times the strip's width, so it stands out by 0.2 of the width
        // on either side.
        const double radius = across * 0.7;
        // The strip starts level with the roll's centre and holds three labels, with a gap before
        // the first and after each. For labels 1440 twips long: 3 * (1440 + 180) + 180 = 5040.
        const QRectF strip(0, radius, across, 3 * (along + gap) + gap);
        // The roll is wider than the strip, so the joined area starts left of zero; the
        // translation by its top-left corner below makes up for that.
        const QRectF all = strip.united(QRectF(across / 2 - radius, 0, 2 * radius, 2 * radius));
        const double scale =
            std::min((width() - 12) / all.width(), (height() - 12) / all.height());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate((width() - all.width() * scale) / 2, (height() - all.height() * scale) / 2);
        painter.scale(scale, scale);
        painter.translate(-all.topLeft());
        QPen pen(Qt::black);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(QColor(235, 235, 235));
        // Disc, then core, then strip: the strip is painted last so that it covers the lower
        // middle of the roll and seems to come off it.
        painter.drawEllipse(QPointF(across / 2, radius), radius, radius);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(across / 2, radius), radius * 0.35, radius * 0.35);
        painter.setBrush(tape ? QColor(255, 236, 160) : Qt::white);
        painter.drawRect(strip);
        // The painter keeps its own copy of the pen, so the new colour takes effect at the setPen
        // calls inside the loop.
        pen.setColor(QColor(0, 0, 160));
        for (int i = 0; i < 3; ++i) {
            // The upper edge of one feed: for labels 1440 long with a gap of 180 they begin 180,
            // 1800 and 3420 twips below the strip's top.
            const double top = strip.top() + gap + i * (along + gap);
            if (tape) {
                // Where the tape is cut, each label as long as its content.
                pen.setStyle(Qt::DashLine);
                painter.setPen(pen);
                // With no gap, the third cut falls on the strip's lower end.
                painter.drawLine(QPointF(0, top + along), QPointF(across, top + along));
                continue;
            }
            painter.setPen(pen);
            painter.setBrush(i == 0 ? QColor(255, 236, 160) : QColor(225, 235, 250));
            // Without a layout the default one applies, a single column at offset zero, so at
            // least one label is drawn. With several columns the whole first row is marked.
            const ProductLayout layout = p.layouts.value(0);
            for (int c = 0; c < std::max(1, layout.columns); ++c)
                painter.drawRoundedRect(QRectF(layout.x0 + c * layout.dx, top + layout.y0,
                                               p.label.width(), p.label.height()),
                                        p.cornerRadius, p.cornerRadius);
        }
    }

    std::optional<LabelProduct> m_product;
};

// Builds the widgets first, then the connections, and fills the list last: filter() ends in
// currentChanged(), which uses the picture, the details and the OK button. The catalogue is passed
// on by reference and must outlive the dialog.
ProductChooser::ProductChooser(const ProductCatalogue &catalogue, const QStringList &recent,
                               QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue), m_recent(recent)
{
    setObjectName(QStringLiteral("ProductChooser"));
    setWindowTitle(QStringLiteral("Label Products"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Productsearch"));
    m_search->setPlaceholderText(
        QStringLiteral("Part number, maker, words or size: 5160, avery address, 2x4 in, 85 x 55"));
    m_search->setClearButtonEnabled(true);
    m_model = new ProductTableModel(catalogue, this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Makes the proxy compare the model's sort values rather than the displayed text.
    m_sorted->setSortRole(Qt::UserRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Productlist"));
    m_table->setModel(m_sorted);
    // The catalogue's order, recent products first, until a heading is clicked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's indicator, so the indicator has to be cleared
    // before this call.
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(ProductTableModel::Brand, 110);
    m_table->setColumnWidth(ProductTableModel::PartNumber, 90);
    m_table->setColumnWidth(ProductTableModel::Description, 220);
    m_table->setColumnWidth(ProductTableModel::Size, 130);
    m_table->setColumnWidth(ProductTableModel::Labels, 60);
    m_picture = new ProductSheetPicture(this);
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("Productdetails"));
    m_details->setWordWrap(true);
    m_details->setMinimumWidth(240);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_count = new QLabel(this);
    // The button shows how many entries the catalogue's log has and is disabled when there are
    // none.
    auto *log =
        new QPushButton(QStringLiteral("Skipped (%1)...").arg(catalogue.log().size()), this);
    log->setObjectName(QStringLiteral("Productlog"));
    log->setEnabled(!catalogue.log().isEmpty());
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // Kept because currentChanged() switches it with the selection.
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto *side = new QVBoxLayout;
    side->addWidget(m_picture, 3);
    side->addWidget(m_details, 2);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addLayout(side, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_count);
    bottom->addWidget(log);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(1000, 600);

    connect(m_search, &QLineEdit::textChanged, this, &ProductChooser::filter);
    // The table gets its selection model from setModel(), so this connection must come after it;
    // setting another model later would leave it tied to the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProductChooser::currentChanged);
    connect(m_table, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(log, &QPushButton::clicked, this, &ProductChooser::showLog);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &ProductChooser::helpRequested);
    // The action has no menu or button; adding it to the dialog is what makes F1 work.
    auto *f1 = new QAction(this);
    f1->setShortcut(Qt::Key_F1);
    connect(f1, &QAction::triggered, this, &ProductChooser::helpRequested);
    addAction(f1);
    // Runs with the empty search field, so the dialog opens with the whole catalogue and the first
    // row selected.
    filter();
    m_search->setFocus();
}

ProductChooser::~ProductChooser() = default;

// Goes through the field's textChanged signal, so it filters just as typing does; setting the text
// already there changes nothing.
void ProductChooser::setSearch(const QString &text)
{
    m_search->setText(text);
}

void ProductChooser::filter()
{
    m_model->setRows(m_catalogue.search(m_search->text(), m_recent));
    m_count->setText(QStringLiteral("%1 of %2 products")
                         .arg(m_model->rowCount())
                         .arg(m_catalogue.products().size()));
    // The model reset clears the current row without a signal. Selecting row 0 then counts as a
    // change and updates the details; with no rows nothing would be signalled, so currentChanged()
    // is called directly to clear the picture and disable OK.
    if (m_sorted->rowCount() > 0)
        selectRow(0);
    else
        currentChanged();
}

int ProductChooser::shownCount() const
{
    return m_sorted->rowCount();
}

// The row is as the user sees it and is mapped through the proxy to the model's row. A row outside
// the list maps to an invalid index and gives null.
const LabelProduct *ProductChooser::shownProduct(int row) const
{
    return m_model->product(m_sorted->mapToSource(m_sorted->index(row, 0)).row());
}

void ProductChooser::selectRow(int row)
{
    // With whole-row selection on, making the first cell current also selects its row.
    m_table->setCurrentIndex(m_sorted->index(row, 0));
}

const LabelProduct *ProductChooser::chosen() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? shownProduct(current.row()) : nullptr;
}

// Brings the picture, the OK button and the details in line with chosen(); it reads the table
// itself, so both the selection signal and filter() can call it.
void ProductChooser::currentChanged()
{
    const LabelProduct *p = chosen();
    m_picture->setProduct(p);
    m_ok->setEnabled(p);
    if (!p) {
        m_details->clear();
        return;
    }
    // Worked out here just for its notes; the format itself is not used.
    const ProductSheet sheet = productSheet(*p);
    // The label shows this as rich text, so names and descriptions are escaped to keep a "<" or
    // "&" in them literal. A sheet's last line reads like "2.625 x 1 in, 30 a sheet (3 x 10) on US
    // Letter".
    QString text =
        p->roll.isRoll()
        ? QStringLiteral("<b>%1</b><br>%2<br>%3 as the printer feeds it, %4 across, on a %5 "
                         "wide for a label printer: each label a page of its own")
              .arg(p->name().toHtmlEscaped(), p->description.toHtmlEscaped(), p->sizeText())
              .arg(p->labelsPerSheet())
              .arg(p->paperText().toHtmlEscaped())
        : QStringLiteral("<b>%1</b><br>%2<br>%3, %4 a sheet (%5) on %6")
              .arg(p->name().toHtmlEscaped(), p->description.toHtmlEscaped(), p->sizeText())
              .arg(p->labelsPerSheet())
              .arg(p->layoutText(), p->paperText().toHtmlEscaped());
    // equivalentOf holds a part number alone, so this product's own brand is put before it.
    if (!p->equivalentOf.isEmpty())
        text += QStringLiteral("<br>Same sheet as %1 %2")
                    .arg(p->brand.toHtmlEscaped(), p->equivalentOf.toHtmlEscaped());
    for (const QString &note : sheet.notes)
        text += QStringLiteral("<p>") + note.toHtmlEscaped() + QStringLiteral("</p>");
    m_details->setText(text);
}

// The box lives on the stack and owns its widgets; exec() returns once it is closed, and
// everything goes with it.
void ProductChooser::showLog()
{
    QDialog box(this);
    box.setWindowTitle(QStringLiteral("Skipped Products"));
    auto *text = new QPlainTextEdit(m_catalogue.log().join(u'\n'), &box);
    text->setReadOnly(true);
    // Keeps each log entry on one line, to be scrolled sideways.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    // Close has the reject role, so the button box reports it as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(buttons);
    box.resize(700, 400);
    box.exec();
}

} // namespace vx
