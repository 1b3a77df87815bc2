// The form shown with the data file's records.
#include "editing/datapreview.h"

#include "common/numbers.h"

#include "merge/formdatafile.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"

#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace vx {

// The header declares m_bar before m_number and m_of. Members are built in that order, and both
// take the bar as their parent, so it has to stay ahead of them.
DataPreview::DataPreview(FormDocument *document, FormDataFile *data, ObjectLayer *layer,
                         QGraphicsView *surface, QObject *parent)
    : QObject(parent), m_document(document), m_data(data), m_layer(layer), m_surface(surface),
      m_again(new QTimer(this)), m_bar(new QFrame(surface)), m_number(new QSpinBox(m_bar)),
      m_of(new QLabel(m_bar))
{
    m_bar->setObjectName(QStringLiteral("Previewbar"));
    m_bar->setFrameShape(QFrame::StyledPanel);
    m_bar->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    // The place in this table is the index in m_buttons, which the layout and the connections
    // below use by number; a new order here needs the same change there.
    const struct
    {
        const char *text, *name, *tip;
    } buttons[] = {{"|<", "Previewfirst", "First record"},
                   {"<", "Previewprevious", "Previous record"},
                   {">", "Previewnext", "Next record"},
                   {">|", "Previewlast", "Last record"},
                   {"Next &Problem", "Previewproblem",
                    "The next record that will not print as the form expects"}};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QToolButton(m_bar);
        b->setText(QString::fromUtf8(buttons[i].text));
        b->setObjectName(QString::fromLatin1(buttons[i].name));
        b->setToolTip(QString::fromUtf8(buttons[i].tip));
        m_buttons[i] = b;
    }
    m_number->setObjectName(QStringLiteral("Previewrecord"));
    m_number->setRange(0, 0);
    // Without keyboard tracking a typed number counts once it is finished: typing 125 does not
    // show records 1 and 12 on the way.
    m_number->setKeyboardTracking(false);
    m_of->setObjectName(QStringLiteral("Previewcount"));
    row->addWidget(new QLabel(QStringLiteral("Record"), m_bar));
    row->addWidget(m_buttons[0]);
    row->addWidget(m_buttons[1]);
    row->addWidget(m_number);
    row->addWidget(m_of);
    row->addWidget(m_buttons[2]);
    row->addWidget(m_buttons[3]);
    row->addWidget(m_buttons[4]);
    connect(m_buttons[0], &QToolButton::clicked, this, &DataPreview::first);
    connect(m_buttons[1], &QToolButton::clicked, this, &DataPreview::previous);
    connect(m_buttons[2], &QToolButton::clicked, this, &DataPreview::next);
    connect(m_buttons[3], &QToolButton::clicked, this, &DataPreview::last);
    connect(m_buttons[4], &QToolButton::clicked, this, &DataPreview::nextProblem);
    connect(m_number, &QSpinBox::valueChanged, this, [this](int n) {
        if (n != m_record)
            showRecord(n);
    });
    m_bar->hide();

    // Edits to the form are shown with the record once they settle.
    m_again->setSingleShot(true);
    // An interval of 0 fires when control is back in the event loop. Several changes in a row
    // restart the same single-shot timer, so they cost one refresh.
    m_again->setInterval(0);
    connect(m_again, &QTimer::timeout, this, &DataPreview::refresh);
    connect(document, &FormDocument::changed, this, &DataPreview::onDocumentChanged);
    if (data)
        connect(data, &FormDataFile::changed, this, [this] {
            // A hidden preview ignores changes; setActive() refreshes when it is switched on.
            if (m_active)
                m_again->start();
        });
}

void DataPreview::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before refresh() is called, which does nothing while the preview is inactive.
    m_active = active;
    if (!active) {
        m_bar->hide();
        m_layer->clearPreview();
        // The view and status are emptied but m_record is kept, so switching the preview on again
        // returns to the record last shown.
        m_view = {};
        setStatus({});
        return;
    }
    placeBar();
    m_bar->show();
    m_bar->raise();
    if (m_record < 1)
        m_record = 1;
    refresh();
}

void DataPreview::placeBar()
{
    m_bar->adjustSize();
    // At the right edge with a gap of 4 pixels: a bar 300 wide on a surface 800 wide starts at
    // 496. On a surface narrower than the bar it starts at 0, so its first buttons stay in reach.
    m_bar->move(std::max(0, m_surface->width() - m_bar->width() - 4), 4);
}

void DataPreview::showRecord(qint64 n)
{
    const qint64 count = m_data ? m_data->count() : 0;
    // Numbers past either end stop at the end, which lets previous() and next() step without a
    // test: of 10 records, 0 becomes 1 and 11 becomes 10. Without records the number is 0.
    m_record = std::clamp<qint64>(n, count > 0 ? 1 : 0, count);
    refresh();
}

void DataPreview::last()
{
    showRecord(m_data ? m_data->count() : 0);
}

bool DataPreview::nextProblem()
{
    if (!m_data || !m_data->ready())
        return false;
    // The form's imports, the picture folders and the field names are the same for every record,
    // so they are gathered once before the loop.
    FormImports imports = formImports(*m_document);
    imports.pictures.data = pictureFolders(m_data->dataPath(), {}).data;
    const QStringList names = m_data->fieldNames();
    const float width = m_document->CurrentFormat().LabelWidth;
    // The search begins after the record shown and does not wrap round to the first.
    for (qint64 n = m_record + 1; n <= m_data->count(); ++n) {
        const Result<ImportRecord> record = m_data->record(n);
        if (!record)
            break;
        // An empty result means that the record has no problem. The first record with one is shown
        // through showRecord(), which also marks its objects and sets the status.
        if (!checkRecord(imports, *record, names, width).isEmpty()) {
            showRecord(n);
            return true;
        }
    }
    setStatus(QStringLiteral("No record after record %1 has a problem.").arg(m_record));
    return false;
}

void DataPreview::onDocumentChanged(const DocumentChange &)
{
    if (m_active)
        m_again->start();
}

// Brings the bar, the layer and the status in line with m_record. The bar is set first, so its
// count and buttons are right even where a return below finds no record to show; each of those
// returns clears the layer's preview and gives the reason as the status.
void DataPreview::refresh()
{
    if (!m_active)
        return;
    const qint64 count = m_data ? m_data->count() : 0;
    {
        // setRange() and setValue() can emit valueChanged, which would call showRecord() and so
        // enter refresh() again from within itself.
        const QSignalBlocker blocker(m_number);
        // The spin box holds an int while records are counted in 64 bits, so both figures are
        // capped at INT_MAX.
        m_number->setRange(count > 0 ? 1 : 0, int(std::min<qint64>(count, INT_MAX)));
        m_number->setValue(int(std::min<qint64>(m_record, INT_MAX)));
    }
    m_of->setText(QStringLiteral("of %1").arg(count));
    for (QToolButton *b : m_buttons)
        b->setEnabled(count > 0);
    // The count's text may have changed the bar's width, so it is fitted and put at the right edge
    // again.
    placeBar();
    // Emptied before the returns below, so reasonAt() never explains objects by an earlier record.
    m_view = {};
    if (!m_data || m_data->dataPath().isEmpty()) {
        m_layer->clearPreview();
        setStatus(QStringLiteral("The form has no data file: choose one in Print Control."));
        return;
    }
    if (count == 0) {
        m_layer->clearPreview();
        setStatus(m_data->problem().isEmpty() ? QStringLiteral("The data file has no records.")
                                              : m_data->problem());
        return;
    }
    // The data may have fewer records than at the last refresh: record 50 of a file that now holds
    // 20 becomes 20.
    m_record = std::clamp<qint64>(m_record, 1, count);
    const Result<ImportRecord> record = m_data->record(m_record);
    if (!record) {
        m_layer->clearPreview();
        setStatus(m_data->problem());
        return;
    }
    FormImports imports = formImports(*m_document);
    imports.pictures.data = pictureFolders(m_data->dataPath(), {}).data;
    m_view = viewRecord(*m_document, imports, *record, m_data->fieldNames(), m_record);
    QSet<ObjectRef> marked;
    QStringList reasons;
    // Each object with a problem is marked, while a reason shared by several objects is told once,
    // in the order first met.
    for (auto it = m_view.problems.cbegin(); it != m_view.problems.cend(); ++it) {
        marked.insert(it.key());
        for (const QString &reason : it.value())
            if (!reasons.contains(reason))
                reasons.append(reason);
    }
    m_layer->setPreview(m_view.texts, marked);
    const QString shrunk = shrunkText(m_view);
    setStatus((reasons.isEmpty()
                   ? QStringLiteral("Record %1 (line %2) prints as the form expects.")
                         .arg(m_record)
                         .arg(record->line)
                   : QStringLiteral("Record %1 (line %2): %3")
                         .arg(m_record)
                         .arg(record->line)
                         .arg(reasons.join(QStringLiteral("; "))))
              + (shrunk.isEmpty() ? QString() : u' ' + shrunk));
}

QString DataPreview::shrunkText(const RecordView &view, std::optional<ObjectRef> only) const
{
    QStringList sizes;
    for (auto it = view.fittedSizes.cbegin(); it != view.fittedSizes.cend(); ++it) {
        if (only && it.key() != *only)
            continue;
        // Stays 0 for an object that is neither a text nor a rotated text, so no positive fitted
        // size counts as shrunk below.
        float own = 0;
        if (const TextLabel *t = it.key().set == ObjectSet::Textbox
                                     ? m_document->Textbox().at(it.key().index)
                                     : nullptr)
            own = t->FontSize;
        else if (const RotatedTextObject *r = it.key().set == ObjectSet::Rotextbox
                                                  ? m_document->Rotextbox().at(it.key().index)
                                                  : nullptr)
            own = r->Control.FontSize;
        // Only a smaller size is told: 12 pt fitted at 7.5 pt is listed, 12 pt fitted at 12 pt is
        // not.
        if (it.value() < own)
            sizes.append(QStringLiteral("%1 pt (from %2 pt)")
                             .arg(formatSingle(it.value()), formatSingle(own)));
    }
    if (sizes.isEmpty())
        return {};
    return QStringLiteral("Text shrunk to fit: %1.").arg(sizes.join(QStringLiteral(", ")));
}

// Off any object this gives the status of the whole record. On an object it gives its problems
// followed by its shrunk size, the shrunk size alone where it has no problem, or the status where
// it has neither.
QString DataPreview::reasonAt(QPoint viewportPoint) const
{
    if (!m_active)
        return {};
    const auto ref = m_layer->objectAt(m_surface->mapToScene(viewportPoint));
    if (!ref)
        return m_status;
    const QString shrunk = shrunkText(m_view, *ref);
    if (!m_view.problems.contains(*ref))
        return shrunk.isEmpty() ? m_status : shrunk;
    return m_view.problems.value(*ref).join(QStringLiteral("; "))
           + (shrunk.isEmpty() ? QString() : u' ' + shrunk);
}

void DataPreview::setStatus(const QString &status)
{
    // An unchanged text emits nothing, so repeated refreshes of the same record do not signal
    // again. The text is stored before the signal, so a receiver that calls status() reads the new
    // one.
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}

} // namespace vx
