// What the Line panel does to the current line.
#include "panels/linepanelcontroller.h"

#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "panels/shapepanels.h"

#include <QListWidget>
#include <QPushButton>

namespace vx {

// Carries the choices in the Line panel over to the current line and sets the panel's lists to
// match a line. fill() and prepareForNew() only move list rows; the row signals then run onWidth()
// and onStyle(), which write to the document. The current object, not the line passed to fill(),
// therefore receives those values.
LinePanelController::LinePanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new LinePanel(parentWindow))
{
    connect(m_panel->Linewidthlist, &QListWidget::currentRowChanged, this,
            &LinePanelController::onWidth);
    connect(m_panel->Linestylelist, &QListWidget::currentRowChanged, this,
            &LinePanelController::onStyle);
    connect(m_panel->Colorbutton2, &QPushButton::clicked, this, &LinePanelController::onColour);
    connect(m_panel->Snapbutton, &QPushButton::clicked, this, [this] { m_context.snapCurrent(); });
}

QWidget *LinePanelController::widget() const
{
    return m_panel;
}

void LinePanelController::fill(const LineObject &line)
{
    // Width 3 selects row 2. The width goes first because onWidth() sets the style row back to 0
    // for any wider line, which would wipe a style selected before it.
    m_panel->Linewidthlist->setCurrentRow(line.BorderWidth - 1);
    m_panel->Linestylelist->setCurrentRow(line.BorderStyle - 1);
}

void LinePanelController::prepareForNew()
{
    m_panel->Linewidthlist->setCurrentRow(0);
    m_panel->Linestylelist->setCurrentRow(0);
    // Needed when the width row is 0 already: no signal comes then, so onWidth() does not enable
    // the list.
    m_panel->Linestylelist->setEnabled(true);
}

void LinePanelController::onWidth(int row)
{
    const EditStep step = m_context.step(QStringLiteral("Set Width"));
    if (row < 0)
        return;
    // Only a line one pixel wide can be dashed or dotted.
    if (row != 0) {
        // If another style was selected, this runs onStyle(0) at once, inside this step and before
        // the width is written.
        m_panel->Linestylelist->setCurrentRow(0);
        m_panel->Linestylelist->setEnabled(false);
    } else {
        m_panel->Linestylelist->setEnabled(true);
    }
    // The width is the entry's text, while fill() selects by number, so the entries have to count
    // up from 1 without gaps.
    const qint16 width = qint16(m_panel->Linewidthlist->item(row)->text().toInt());
    if (const auto index = m_context.currentIn(ObjectSet::Textbox))
        editLine(*m_context.document, *index, [width](LineObject &l) { l.BorderWidth = width; });
    m_context.focusObject();
}

void LinePanelController::onStyle(int row)
{
    const EditStep step = m_context.step(QStringLiteral("Set Style"));
    if (row < 0)
        return;
    if (const auto index = m_context.currentIn(ObjectSet::Textbox))
        editLine(*m_context.document, *index,
                 [row](LineObject &l) { l.BorderStyle = qint16(row + 1); });
    m_context.focusObject();
}

void LinePanelController::onColour()
{
    const EditStep step = m_context.step(QStringLiteral("Set Colour"));
    m_context.focusObject();
    const auto colour = m_context.askColour();
    // Looked up after the dialog has closed, so the colour goes to the object that is current
    // then.
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (colour && index)
        editLine(*m_context.document, *index, [&](LineObject &l) { l.BorderColor = *colour; });
}

} // namespace vx
