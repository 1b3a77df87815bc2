// What the Shape panel does to the current rectangle or oval.
#include "panels/shapepanelcontroller.h"

#include "common/numbers.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "panels/shapepanels.h"

#include <QListWidget>
#include <QPushButton>

namespace vx {

namespace {
// Maps the rows of the Shape panel's lists to the border and fill values of the current rectangle
// or oval. Shapes are found with the current index of the Textbox set, which also serves as the
// index into Shapebox. A row change runs a handler that opens an edit step and writes through
// editShape. Since fill and prepareForNew work by selecting rows, they set off these same
// handlers, and the thickness handler can in turn move the border style list, so the order of
// those selections matters.
constexpr int NoneEntry = 5;
// Rows 0 to 4 stand for border styles 1 to 5, row 5 for style 0 and row 6 for style 6, so these
// two rows fall outside the plain row + 1 rule.
constexpr int InsideEntry = 6;
constexpr int TransparentEntry = 1;
} // namespace

ShapePanelController::ShapePanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new ShapePanel(parentWindow))
{
    ShapePanel *sp = m_panel;
    // currentRowChanged also fires for keyboard moves and for setCurrentRow, but not when the row
    // is already current.
    connect(sp->Thicknesslist, &QListWidget::currentRowChanged, this,
            &ShapePanelController::onThickness);
    connect(sp->Borderstylelist, &QListWidget::currentRowChanged, this,
            &ShapePanelController::onBorderStyle);
    connect(sp->Fillstylelist, &QListWidget::currentRowChanged, this,
            &ShapePanelController::onFillStyle);
    connect(sp->Colorbutton3, &QPushButton::clicked, this, &ShapePanelController::onBorderColour);
    connect(sp->Colorbutton4, &QPushButton::clicked, this, &ShapePanelController::onFillColour);
    connect(sp->Snapbutton2, &QPushButton::clicked, this, [this] { m_context.snapCurrent(); });
}

QWidget *ShapePanelController::widget() const
{
    return m_panel;
}

void ShapePanelController::fill(const ShapeObject &s)
{
    ShapePanel *sp = m_panel;
    // Entries are matched by the number in their text, and the first match wins. Selecting it can
    // run onThickness at once, so the thickness comes before the style.
    for (int i = 0; i < sp->Thicknesslist->count(); ++i)
        if (sp->Thicknesslist->item(i)->text().toInt() == s.BorderWidth) {
            sp->Thicknesslist->setCurrentRow(i);
            break;
        }
    // The thickness may have turned the border inside: the style list shows what is now.
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    // Read again from the document because the selection above may just have edited the shape;
    // with nothing current, the passed shape is used.
    const ShapeObject *now = index ? m_context.document->Shapebox().at(*index) : nullptr;
    const qint16 style = now ? now->BorderStyle : s.BorderStyle;
    if (style == 0)
        sp->Borderstylelist->setCurrentRow(NoneEntry);
    else if (style >= 1 && style <= 5)
        sp->Borderstylelist->setCurrentRow(style - 1);
    else if (style == 6)
        sp->Borderstylelist->setCurrentRow(InsideEntry);
    // The fill style is stored as the row number, so reordering the list's entries would change
    // the meaning of stored shapes.
    sp->Fillstylelist->setCurrentRow(s.FillStyle);
}

void ShapePanelController::prepareForNew()
{
    m_panel->Fillstylelist->setCurrentRow(TransparentEntry);
    m_panel->Borderstylelist->setCurrentRow(0);
    m_panel->Thicknesslist->setCurrentRow(0);
    // onThickness enables this list only when the thickness row really changes, so it is also done
    // directly here.
    m_panel->Borderstylelist->setEnabled(true);
}

void ShapePanelController::onThickness(int row)
{
    const EditStep step = m_context.step(QStringLiteral("Set Width"));
    // A list without a current row reports -1, for which there is no entry to read.
    if (row < 0)
        return;
    // Dashes and dots are drawn one pixel wide only: a wider border is drawn inside.
    if (row != 0) {
        // This runs onBorderStyle before the width is stored, so style 6 reaches the shape first.
        // Disabling the list then keeps the user from picking another style until row 0 is chosen
        // again.
        m_panel->Borderstylelist->setCurrentRow(InsideEntry);
        m_panel->Borderstylelist->setEnabled(false);
    } else {
        m_panel->Borderstylelist->setEnabled(true);
    }
    const qint16 width = qint16(m_panel->Thicknesslist->item(row)->text().toInt());
    if (const auto index = m_context.currentIn(ObjectSet::Textbox)) {
        editShape(*m_context.document, *index, [width](ShapeObject &s) {
            s.BorderWidth = width;
            s.Left = float(roundHalfEven(s.Left));
            s.Top = float(roundHalfEven(s.Top));
            s.Width = float(roundHalfEven(s.Width));
            s.Height = float(roundHalfEven(s.Height));
        });
    }
    m_context.focusObject();
}

void ShapePanelController::onBorderStyle(int row)
{
    const EditStep step = m_context.step(QStringLiteral("Set Style"));
    if (row < 0)
        return;
    // The inverse of the mapping in fill: row 2 gives style 3, row 5 gives 0 and row 6 gives 6.
    const qint16 style = row == NoneEntry ? 0 : row == InsideEntry ? 6 : qint16(row + 1);
    if (const auto index = m_context.currentIn(ObjectSet::Textbox))
        editShape(*m_context.document, *index, [style](ShapeObject &s) { s.BorderStyle = style; });
    m_context.focusObject();
}

void ShapePanelController::onFillStyle(int row)
{
    const EditStep step = m_context.step(QStringLiteral("Set Fill"));
    if (row < 0)
        return;
    if (const auto index = m_context.currentIn(ObjectSet::Textbox))
        editShape(*m_context.document, *index,
                  [row](ShapeObject &s) { s.FillStyle = qint16(row); });
    m_context.focusObject();
}

void ShapePanelController::onBorderColour()
{
    const EditStep step = m_context.step(QStringLiteral("Set Colour"));
    m_context.focusObject();
    const auto colour = m_context.askColour();
    // Looked up after the colour has been asked for, so the edit goes to the shape that is current
    // by then.
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (colour && index)
        editShape(*m_context.document, *index, [&](ShapeObject &s) { s.BorderColor = *colour; });
}

void ShapePanelController::onFillColour()
{
    const EditStep step = m_context.step(QStringLiteral("Set Fill Colour"));
    m_context.focusObject();
    const auto colour = m_context.askColour();
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!colour || !index)
        return;
    editShape(*m_context.document, *index, [&](ShapeObject &s) { s.FillColor = *colour; });
    // A colour asked for is a colour to see: a transparent fill becomes solid.
    const int fill = m_panel->Fillstylelist->currentRow();
    // Row 1 is transparent and -1 means no row is selected. Moving to row 0 runs onFillStyle,
    // which stores the fill style; any other fill keeps its row and just takes the new colour.
    if (fill == TransparentEntry || fill == -1)
        m_panel->Fillstylelist->setCurrentRow(0);
}

} // namespace vx
