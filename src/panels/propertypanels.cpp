// Which property panel is shown, and filling it from the current object.
#include "panels/propertypanels.h"

#include "barcodes/symbology.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/graphicspanelcontroller.h"
#include "panels/linepanelcontroller.h"
#include "panels/rotatepanelcontroller.h"
#include "panels/shapepanelcontroller.h"
#include "panels/textpanelcontroller.h"

#include <QWidget>

#include "merge/formdatafile.h"
#include "panels/importfields.h"

#include <QListWidget>

namespace vx {

// Keeps five panels stacked in one rectangle and shows the one that suits the current object. A
// new object comes in through prepareForNew and an existing one through ShowObjectPanel; both call
// showFor and then hand the contents to that panel's controller. FillTextPanels picks its target
// by visibility, so the panel must be switched before it runs. Filling is not passive: setting a
// control can emit its signal, and the Rotated Text and Shape controllers then write to the
// current object. The selection therefore has to be right before a panel is filled.
PropertyPanels::PropertyPanels(const PanelContext &context, QWidget *parentWindow,
                               const QRect &geometry, QWidget *instructions)
    : QObject(parentWindow), m_context(context), m_instructions(instructions),
      m_text(new TextPanelController(context, parentWindow)),
      m_rotated(new RotatePanelController(context, parentWindow)),
      m_graphics(new GraphicsPanelController(context, parentWindow)),
      m_shape(new ShapePanelController(context, parentWindow)),
      m_line(new LinePanelController(context, parentWindow))
{
    // stackUnder works between siblings, so the instructions widget must be a child of the same
    // parent window as the panels.
    for (QWidget *panel : widgets()) {
        panel->setGeometry(geometry);
        panel->hide();
        panel->stackUnder(instructions);
    }
    // Without a data file there is nothing to listen to, and the lists keep what the direct call
    // below gives them.
    if (context.data)
        connect(context.data, &FormDataFile::changed, this, &PropertyPanels::showFieldNames);
    showFieldNames();
}

// Finds each import list by its object name inside its panel. A name that does not match is
// skipped without a message, so renaming a list in a panel needs the same change here.
void PropertyPanels::showFieldNames()
{
    const QStringList names = m_context.fieldNames();
    const std::pair<QWidget *, const char *> lists[] = {{m_text->widget(), "Importlist"},
                                                        {m_rotated->widget(), "Importlist3"},
                                                        {m_graphics->widget(), "Importlist2"}};
    for (const auto &[panel, name] : lists)
        if (auto *list = panel->findChild<QListWidget *>(QString::fromLatin1(name)))
            importfields::showFieldNames(list, names);
}

// The constructor, showFor and hideAll all loop over this list; a panel left out of it would be
// neither placed nor hidden.
QList<QWidget *> PropertyPanels::widgets() const
{
    return {m_text->widget(), m_rotated->widget(), m_graphics->widget(), m_shape->widget(),
            m_line->widget()};
}

// Text and the three code kinds share the Text panel, and rectangles and ovals share the Shape
// panel. A kind that matches no case leaves keep null, which hides all five.
void PropertyPanels::showFor(ObjectKind kind)
{
    QWidget *keep = nullptr;
    switch (kind) {
    case ObjectKind::Text:
    case ObjectKind::PostNet:
    case ObjectKind::BarCode:
    case ObjectKind::OtherCode:
        keep = m_text->widget();
        break;
    case ObjectKind::RotatedText:
        keep = m_rotated->widget();
        break;
    case ObjectKind::Image:
        keep = m_graphics->widget();
        break;
    case ObjectKind::Line:
        keep = m_line->widget();
        break;
    case ObjectKind::Rectangle:
    case ObjectKind::Oval:
        keep = m_shape->widget();
        break;
    }
    for (QWidget *panel : widgets())
        panel->setVisible(panel == keep);
}

void PropertyPanels::hideAll()
{
    for (QWidget *panel : widgets())
        panel->hide();
}

// Shows the panel first, then resets it. An image is the exception: its panel is filled from the
// current image, and stays as it was if none is current.
void PropertyPanels::prepareForNew(ObjectKind kind)
{
    showFor(kind);
    m_instructions->hide();
    switch (kind) {
    case ObjectKind::Image:
        if (const auto i = m_context.currentIn(ObjectSet::Graphicsbox))
            m_graphics->fill(*m_context.document->Graphicsbox().at(*i));
        return;
    case ObjectKind::Line:
        m_line->prepareForNew();
        return;
    case ObjectKind::Rectangle:
    case ObjectKind::Oval:
        m_shape->prepareForNew();
        return;
    default:
        break;
    }
    if (kind == ObjectKind::RotatedText) {
        m_text->selectAlignment(0);
        m_rotated->prepareForNew();
        return;
    }
    m_text->prepareForNew(kind);
    // Runs for plain text but not for the code kinds.
    if (kind == ObjectKind::Text)
        m_rotated->resetRotation();
}

// isVisibleTo asks whether the panel would show once its parent does, so the test also holds while
// the window itself is not on screen.
void PropertyPanels::insertPicked(QChar character)
{
    const auto shown = [](QWidget *panel) { return panel->isVisibleTo(panel->parentWidget()); };
    if (shown(m_text->widget()))
        m_text->insertIntoField(character);
    else if (shown(m_rotated->widget()))
        m_rotated->insertIntoField(character);
}

void PropertyPanels::focusField(ObjectKind kind)
{
    if (kind == ObjectKind::RotatedText)
        m_rotated->focusField();
    else if (kind == ObjectKind::Text || kind == ObjectKind::PostNet ||
             kind == ObjectKind::BarCode || kind == ObjectKind::OtherCode)
        m_text->focusField();
}

void PropertyPanels::ShowObjectPanel(ObjectRef object)
{
    FormDocument &doc = *m_context.document;
    Selection *sel = m_context.selection;
    const auto kind = doc.kindOf(object);
    // A Textbox entry without a kind goes on and is treated as plain text further down; in another
    // set it ends the call.
    if (!kind && object.set != ObjectSet::Textbox)
        return;
    if (object.set == ObjectSet::Textbox || object.set == ObjectSet::Graphicsbox) {
        if (!doc.contains(object))
            return;
        // Selected before any filling, because the panels' reactions look up the current object.
        // Rotated text is not selected here, so it must already be current when FillTextPanels
        // looks for it.
        sel->select(object);
        sel->AspectRatio = aspectOf(doc, object);
    }
    // An object shown (a pasted one, say) takes the place of the instructions.
    m_instructions->hide();
    // Dereferencing kind in the cases below is sound, since a missing kind lands in the Text case,
    // which does not use it.
    switch (kind.value_or(ObjectKind::Text)) {
    case ObjectKind::Rectangle:
    case ObjectKind::Oval:
        showFor(*kind);
        if (const ShapeObject *s = doc.Shapebox().at(object.index))
            m_shape->fill(*s);
        m_text->enableStyleControls(false);
        break;
    case ObjectKind::Line:
        showFor(*kind);
        if (const LineObject *l = doc.Linebox().at(object.index))
            m_line->fill(*l);
        m_text->enableStyleControls(false);
        break;
    case ObjectKind::Image:
        m_graphics->fill(*doc.Graphicsbox().at(object.index));
        showFor(*kind);
        break;
    case ObjectKind::RotatedText:
        showFor(*kind);
        FillTextPanels();
        break;
    case ObjectKind::Text:
    case ObjectKind::PostNet:
    case ObjectKind::BarCode:
    case ObjectKind::OtherCode: {
        showFor(ObjectKind::Text);
        FillTextPanels();
        // A tag that reads as no code leaves styles and numbering enabled. For a code the styles
        // are disabled, and numbering depends on the flag of its symbology.
        const QString tag = tagOf(doc, object);
        const auto code = readSymbolTag(tag);
        m_text->enableStyleControls(!code);
        m_text->enableNumbering(!code || code->kind->numbering);
        m_text->showCodeOptions(tag);
        break;
    }
    }
}

bool PropertyPanels::chooseImageFile(qint16 index)
{
    return m_graphics->chooseImageFile(index);
}

// Needs both a current object in the set and its panel shown; if neither pair holds, nothing is
// filled.
void PropertyPanels::FillTextPanels()
{
    if (const auto i = m_context.currentIn(ObjectSet::Textbox);
        i && m_text->widget()->isVisibleTo(m_text->widget()->parentWidget()))
        m_text->fill(*m_context.document->Textbox().at(*i));
    else if (const auto r = m_context.currentIn(ObjectSet::Rotextbox);
             r && m_rotated->widget()->isVisibleTo(m_rotated->widget()->parentWidget()))
        m_rotated->fill(*m_context.document->Rotextbox().at(*r));
}

} // namespace vx
