// Tools > "Preview &Data": the form shown with the data file's records filled in, one
// record at a time, stepped through on a small bar over the surface; what will not print as
// the form expects is outlined in red and told in the hint line. The form itself is not
// changed: its captions keep their fields.
#pragma once

#include "print/recordpreview.h"

#include <QObject>
#include <QPointer>

class QFrame;
class QGraphicsView;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;
class QWidget;

namespace vx {

class FormDataFile;
class FormDocument;
class ObjectLayer;
struct DocumentChange;

class DataPreview : public QObject
{
    Q_OBJECT
public:
    // The bar lies over the top of the surface, a child of it.
    DataPreview(FormDocument *document, FormDataFile *data, ObjectLayer *layer,
                QGraphicsView *surface, QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The record shown (1-based); 0 while there is none.
    qint64 record() const { return m_record; }
    void showRecord(qint64 n);
    void first() { showRecord(1); }
    void previous() { showRecord(m_record - 1); }
    void next() { showRecord(m_record + 1); }
    void last();
    // The next record after the one shown with something that will not print as the form
    // expects; false when there is none up to the end.
    bool nextProblem();

    // What the preview says: the record's problems, or why no record can be shown.
    QString status() const { return m_status; }
    // Why the object at a point of the surface is marked; empty where none is.
    QString reasonAt(QPoint viewportPoint) const;
    const RecordView &view() const { return m_view; }
    QFrame *bar() const { return m_bar; }

signals:
    void statusChanged(const QString &status);

private:
    void refresh();
    void onDocumentChanged(const DocumentChange &change);
    void setStatus(const QString &status);
    void placeBar();
    // "Text shrunk to fit: 7.5 pt (from 12 pt)." for the record's shrunk texts, or one's.
    QString shrunkText(const RecordView &view, std::optional<ObjectRef> only = {}) const;

    FormDocument *m_document;
    QPointer<FormDataFile> m_data;
    ObjectLayer *m_layer;
    QGraphicsView *m_surface;
    bool m_active = false;
    qint64 m_record = 0;
    RecordView m_view;
    QString m_status;
    QTimer *m_again;
    QFrame *m_bar;
    QSpinBox *m_number;
    QLabel *m_of;
    QToolButton *m_buttons[5] = {};
};

} // namespace vx
