// The Technical Support window.
#include "help/supportwindow.h"

#include "common/units.h"
#include "objects/textmeasure.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace vx {

// Builds a fixed-size window with a notice and a Close button, laid out in twips that are
// converted to pixels by one factor. The window may stand alone or inside an MDI sub-window, and
// both closing and centring act on that outer frame when there is one. It deletes itself on close,
// so a pointer kept elsewhere must not be used after that.
SupportWindow::SupportWindow(QWidget *parent) : QWidget(parent)
{
    const double tpp = twipsPerPixelX();
    setObjectName(QStringLiteral("Support"));
    setWindowTitle(QStringLiteral("Technical Support"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // At 15 twips to a pixel, 8580 by 4515 twips come to 572 by 301 pixels. The horizontal factor
    // serves for heights too.
    setFixedSize(twipsToPixels(8580, tpp), twipsToPixels(4515, tpp));

    m_label = new QLabel(notice(), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(twipsToPixels(180, tpp), twipsToPixels(180, tpp), twipsToPixels(8235, tpp),
                         twipsToPixels(3705, tpp));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setBold(true);
    m_label->setFont(font);

    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setGeometry(twipsToPixels(3960, tpp), twipsToPixels(3870, tpp),
                         twipsToPixels(915, tpp), twipsToPixels(405, tpp));
    connect(m_close, &QPushButton::clicked, this, [this] {
        // In an MDI area the parent is the sub-window that draws the frame, so the frame is closed
        // and not just its content.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
            frame->close();
        else
            close();
    });
}

QString SupportWindow::notice()
{
    return QStringLiteral(
        "For technical support.....\n"
        "\n"
        "Press F1 in any window, or choose Online Help from its Help menu: the manual opens "
        "at the page about that window, and its Search tab finds every page that mentions "
        "the words you type.\n"
        "\n"
        "To report a problem, write down what you did, what you expected and what happened "
        "instead, and keep the form (.frm) and the import file that show it. Add the line "
        "Help > Tech Info shows, so the report names the version you use.\n"
        "\n"
        "Send the report where you got Vellumix: to the issue tracker of the project you "
        "downloaded it from, or to your system's bug tracker for a packaged copy. News and "
        "upgrades are announced there too.");
}

// Works from the frame's outer size, so it has to be called after the window was put into its
// frame. On a screen 1920 pixels wide, a frame of 580 gets its left edge at (1920 - 580) / 2 = 670
// from the screen's left. Without any screen the window stays where it is.
void SupportWindow::centreOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QWidget *frame = parentWidget() ? parentWidget() : this;
    const QRect bounds = screen->geometry();
    const QSize outer = frame->frameGeometry().size();
    const QPoint wanted(bounds.left() + (bounds.width() - outer.width()) / 2,
                        bounds.top() + (bounds.height() - outer.height()) / 2);
    // A window inside the frame is placed in its area's coordinates.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub && sub->mdiArea()) {
        const QPoint inArea = sub->mdiArea()->viewport()->mapFromGlobal(wanted);
        // The area may begin to the right of or below the wanted point, which gives negative
        // coordinates; 0 keeps the title bar's corner inside the area.
        sub->move(std::max(0, inArea.x()), std::max(0, inArea.y()));
    } else {
        frame->move(wanted);
    }
}

} // namespace vx
