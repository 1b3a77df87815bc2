// What the Graphics panel does to the current image.
#include "panels/graphicspanelcontroller.h"

#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "merge/captionforms.h"
#include "panels/importfields.h"
#include "panels/shapepanels.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

namespace vx {

// Connects the panel's buttons to edits of the current image. The handlers that change the picture
// open an edit step first and look up the current index in the Graphicsbox set, doing nothing to
// the document without one. Changes go through the document, after which the panel text, the
// selection handles or the stored aspect ratio are brought up to date as the change requires. The
// file name and Import handlers both replace the picture: one with a chosen file, the other with a
// field reference.
GraphicsPanelController::GraphicsPanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new GraphicsPanel(parentWindow))
{
    connect(m_panel, &GraphicsPanel::fileNameClicked, this,
            &GraphicsPanelController::onFileNameClicked);
    connect(m_panel->Rotatebutton, &QPushButton::clicked, this, &GraphicsPanelController::onRotate);
    connect(m_panel->Snapbutton3, &QPushButton::clicked, this, [this] { m_context.snapCurrent(); });
    connect(m_panel->Importbutton2, &QPushButton::clicked, this,
            &GraphicsPanelController::onImport);
    connect(m_panel->Reproportionbutton, &QPushButton::clicked, this,
            &GraphicsPanelController::onReproportion);
}

QWidget *GraphicsPanelController::widget() const
{
    return m_panel;
}

void GraphicsPanelController::fill(const ImageObject &image)
{
    m_panel->Picturefile->setText(image.Tag);
}

QString GraphicsPanelController::pictureFilter()
{
    // Format names are lowered before the duplicate check, so names differing only in case give
    // one pattern. The list is joined twice: with spaces for the text the user reads, with
    // semicolons for the patterns themselves.
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    return QStringLiteral("Pictures (%1)|%2|All files (*)|*")
        .arg(patterns.join(u' '), patterns.join(u';'));
}

bool GraphicsPanelController::chooseImageFile(qint16 index)
{
    FormDocument &doc = *m_context.document;
    const ImageObject *image = doc.Graphicsbox().at(index);
    if (!image)
        return false;
    const auto path =
        m_context.prompts->openFile({QStringLiteral("Choose a Picture"), pictureFilter(),
                                     m_context.dialogs->folders.start(FileKind::Picture),
                                     QString()});
    // Cancelling still returns true when the image already held a picture, so the result tells
    // whether there is a picture, not whether it changed.
    if (!path)
        return image->Control.hasPicture();
    m_context.dialogs->folders.remember(FileKind::Picture, *path);
    // Loading works on a copy, so a file that fails to load leaves the document's image as it was;
    // setImage() below is the only write.
    ImageObject chosen = *image;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = chosen.Control.load(*path);
    // The wait cursor goes before any message appears, and on both outcomes, because each override
    // needs its own restore.
    QGuiApplication::restoreOverrideCursor();
    if (!loaded) {
        const QString why =
            chosen.Control.ErrCode() == ImageComponent::FileNotFound
                ? QStringLiteral("The file cannot be opened: %1.").arg(chosen.Control.errorReason())
                : QStringLiteral("The file is not a picture this program can read, "
                                 "or it is too large.");
        m_context.prompts->message(*path + u'\n' + why, {}, Prompts::Buttons::Ok,
                                   Prompts::Icon::Warning);
        return image->Control.hasPicture();
    }
    // The copy is sized before it is stored, so the document receives picture and size in one
    // change.
    fitImageToPicture(chosen);
    doc.setImage(index, chosen);
    m_panel->Picturefile->setText(chosen.Tag);
    return true;
}

void GraphicsPanelController::onFileNameClicked()
{
    // The step is a named local, so it lasts until the handler returns and spans the dialog and
    // the document change; a temporary would end at once.
    const EditStep step = m_context.step(QStringLiteral("Change Picture"));
    const auto index = m_context.currentIn(ObjectSet::Graphicsbox);
    if (!index || !chooseImageFile(*index))
        return;
    m_context.placeCurrentHandles();
    // The corner handles keep the new picture's proportions at once.
    m_context.selection->AspectRatio =
        aspectOf(*m_context.document, {ObjectSet::Graphicsbox, *index});
}

void GraphicsPanelController::onRotate()
{
    const EditStep step = m_context.step(QStringLiteral("Rotate"));
    m_context.focusObject();
    const auto index = m_context.currentIn(ObjectSet::Graphicsbox);
    if (!index)
        return;
    // A flag value of 1 marks the images refused here; the check comes before rotateImage(), so
    // the document stays untouched.
    if (m_context.document->Graphicsbox().at(*index)->Control.ImageFlags() == 1) {
        m_context.prompts->message(
            QStringLiteral("Only raster images (not vector images) can be rotated."));
        return;
    }
    rotateImage(*m_context.document, *index);
    m_context.placeCurrentHandles();
}

void GraphicsPanelController::onImport()
{
    const EditStep step = m_context.step(QStringLiteral("Import Field"));
    // The button works in two clicks: the first shows the list and returns, the second reads the
    // choice and applies it.
    if (!importfields::waiting(m_panel->Importbutton2)) {
        importfields::startChoosing(m_panel->Importbutton2, m_panel->Importlist2, false);
        return;
    }
    const int chosen = importfields::chosenNumber(m_panel->Importlist2);
    const QStringList names = m_context.fieldNames();
    // Without header names, entry 3 gives "*Import*[3]"; with them, fieldReference() supplies the
    // part after the prefix.
    const QString reference =
        QStringLiteral("*Import*") + (names.isEmpty() ? QStringLiteral("[%1]").arg(chosen)
                                                      : fieldReference(chosen, names));
    m_panel->Picturefile->setText(reference);
    importfields::finish(m_panel->Importbutton2, m_panel->Importlist2);
    // The picture comes from each record's file at print time.
    if (const auto index = m_context.currentIn(ObjectSet::Graphicsbox))
        editImage(*m_context.document, *index, [&reference](ImageObject &r) {
            // Control and Tag get the same reference, and fill() later shows the Tag. The lambda
            // holds the string by reference, so it must run before this handler returns.
            r.Control.load(reference);
            r.Tag = reference;
        });
}

void GraphicsPanelController::onReproportion()
{
    const EditStep step = m_context.step(QStringLiteral("Reproportion"));
    m_context.focusObject();
    const auto index = m_context.currentIn(ObjectSet::Graphicsbox);
    if (!index)
        return;
    reproportionImage(*m_context.document, *index);
    m_context.placeCurrentHandles();
    // Taken after the image is reproportioned, since an earlier reading would keep the old ratio
    // for the corner handles.
    m_context.selection->AspectRatio =
        aspectOf(*m_context.document, {ObjectSet::Graphicsbox, *index});
}

} // namespace vx
