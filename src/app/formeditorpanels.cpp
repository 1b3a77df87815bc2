// The Form Editor's right-hand side: tool bar, instructions, hint line and the focus sink;
// the property panels stand where the instructions are.
#include "app/formeditor.h"

#include "common/units.h"
#include "objects/toolbar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

namespace {

const char *const Instructions =
    "Welcome to Vellumix.\r\n\r\n"
    "To create a form, first select the format from the Formats menu, then simply pick the "
    "'objects' "
    "from the Objects menu or tool bar, one at the time.  Objects can be text boxes, images, "
    "frames, circles, lines, bar codes, etc.  When the object has been picked, you can drag it to "
    "its position, re-size "
    "it, and give it special effects, such as fonts, alignment, color, etc.  ";

// Takes the focus from panel controls and swallows the keys typed into it; the window
// sees those keys first.
class FocusSink : public QLineEdit
{
public:
    explicit FocusSink(QWidget *parent) : QLineEdit(parent)
    {
        setObjectName(QStringLiteral("Utility"));
        setFrame(false);
        setReadOnly(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    // Accepting without calling the base class ends the key here: the field does not act on it,
    // and Qt does not pass it on to the parent widget.
    void keyPressEvent(QKeyEvent *event) override { event->accept(); }
    bool event(QEvent *event) override
    {
        // The menus' shortcuts (Ctrl+A, Ctrl+C, ...) must reach the window, not the field.
        if (event->type() == QEvent::ShortcutOverride) {
            // QLineEdit accepts this event for its own editing keys, and Qt then sends the
            // combination as a plain key press, which keyPressEvent would swallow. Ignored, it
            // stays free to trigger the menu's shortcut.
            event->ignore();
            return false;
        }
        return QLineEdit::event(event);
    }
};

// Sizes may be fractional, such as 9.75, hence setPointSizeF. The style hint steers Qt to another
// sans serif face where the named family is not installed.
QFont panelFont(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

} // namespace

void FormEditor::buildPanels()
{
    // Sizes are in twips and become pixels through this ratio: at 15 twips per pixel the panel is
    // 2835 / 15 = 189 pixels wide and 5295 / 15 = 353 high.
    const double tpp = m_screen.twipsPerPixel();
    const int panelWidth = twipsToPixels(2835, tpp);
    const int panelHeight = twipsToPixels(5295, tpp);
    // Counted back from the right edge of the screen. At 15 twips per pixel, a screen 1920 pixels
    // wide with a frame width of 8 gives 1920 - 8 - 205 = 1707, which leaves 16 pixels to the
    // right of the panel.
    const int left =
        m_screen.screenPixels.width() - m_screen.frameWidth - twipsToPixels(2835 + 240, tpp);
    const int top = twipsToPixels(636, tpp);

    m_basePanel = new QWidget(this);
    m_basePanel->setObjectName(QStringLiteral("Basepanel"));
    m_basePanel->setGeometry(left, top, panelWidth, panelHeight);
    auto *baseLayout = new QVBoxLayout(m_basePanel);
    baseLayout->setContentsMargins(6, 6, 6, 6);
    auto *instructions = new QLabel(QString::fromUtf8(Instructions), m_basePanel);
    instructions->setObjectName(QStringLiteral("Instructionslabel"));
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont instructionsFont = panelFont(9.75);
    instructionsFont.setBold(true);
    instructions->setFont(instructionsFont);
    baseLayout->addWidget(instructions);

    m_commentBox = new QLabel(this);
    m_commentBox->setObjectName(QStringLiteral("Commentbox"));
    m_commentBox->setWordWrap(true);
    m_commentBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_commentBox->setFont(panelFont(8.25));
    // The offset repeats the panel's height and adds a gap of 60 twips, so a new panel height must
    // be entered here and in the zoom label's offset too.
    m_commentBox->setGeometry(left, top + twipsToPixels(5295 + 60, tpp), panelWidth,
                              twipsToPixels(855, tpp));

    m_zoomLabel = new QLabel(QStringLiteral("100%"), this);
    m_zoomLabel->setObjectName(QStringLiteral("Zoomfactor"));
    m_zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_zoomLabel->setFont(panelFont(8.25));
    m_zoomLabel->setToolTip(QStringLiteral("Zoom (Tools menu, or Ctrl and the mouse wheel)"));
    m_zoomLabel->setGeometry(left, top + twipsToPixels(5295 + 60 + 855 + 30, tpp), panelWidth,
                             twipsToPixels(255, tpp));

    m_toolBar = new ToolBarRow(this, left, tpp);

    m_utility = new FocusSink(this);
    // One pixel in the corner, beneath its siblings, keeps the field out of sight while Qt still
    // counts it as visible; a hidden widget cannot hold the focus.
    m_utility->setGeometry(0, 0, 1, 1);
    m_utility->lower();
}

} // namespace vx
