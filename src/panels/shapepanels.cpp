// The Graphics, Shape and Line panels.
#include "panels/shapepanels.h"

#include "panels/panelwidgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

namespace vx {

// Builds three fixed control panels with Qt widgets laid out in grids, one each for images, shapes
// and lines. The constructors create, name and place the controls, but connect none of their
// signals, so the lists and buttons do nothing until outside code connects to the public member
// pointers. Those pointers do not own anything: the widgets are children of their panel and are
// deleted with it. The one reaction handled here is a mouse release on the file name or its
// caption, which an event filter turns into a signal.
GraphicsPanel::GraphicsPanel(QWidget *parent) : QGroupBox(QStringLiteral("Graphics Panel"), parent)
{
    setObjectName(QStringLiteral("Graphicspanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    Thelabel1 =
        namedLabel(QStringLiteral("Graphics File Name"), QStringLiteral("Thelabel(1)"), this);
    Picturefile = namedLabel(QString(), QStringLiteral("Picturefile"), this);
    Picturefile->setFrameShape(QFrame::Box);
    // A long name wraps inside the box instead of widening the panel, and the minimum height keeps
    // the box large enough to click while the name is still empty.
    Picturefile->setWordWrap(true);
    Picturefile->setMinimumHeight(40);
    Picturefile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picturefile->setCursor(Qt::PointingHandCursor);
    setHint(Picturefile, QStringLiteral("Click here to change the graphics file name"));
    // QLabel has no clicked signal, so the panel watches the mouse events of both labels itself.
    // Without these two calls eventFilter would never see them and fileNameClicked would not be
    // emitted.
    Thelabel1->installEventFilter(this);
    Picturefile->installEventFilter(this);
    grid->addWidget(Thelabel1, 0, 0, 1, 2);
    grid->addWidget(Picturefile, 1, 0, 1, 2);

    Importbutton2 = namedButton(QStringLiteral("&Import "), QStringLiteral("Importbutton2"), this);
    setHint(Importbutton2, QStringLiteral("Select the field from the text import file."));
    Snapbutton3 = namedButton(QStringLiteral("Snap-to-&Grid"), QStringLiteral("Snapbutton3"), this);
    setHint(Snapbutton3, QStringLiteral("Snap-to-Grid"));
    Reproportionbutton =
        namedButton(QStringLiteral("Re&proportion"), QStringLiteral("Reproportionbutton"), this);
    setHint(Reproportionbutton,
            QStringLiteral("Click this button to re-adjust the image to its proper proportions."));
    Rotatebutton = namedButton(QStringLiteral("R&otate"), QStringLiteral("Rotatebutton"), this);
    setHint(Rotatebutton,
            QStringLiteral("Press this button to rotate a raster type image by 90 degrees."));
    grid->addWidget(Snapbutton3, 2, 0);
    grid->addWidget(Reproportionbutton, 2, 1);
    grid->addWidget(Rotatebutton, 3, 0);
    grid->addWidget(Importbutton2, 3, 1);
    Importlist2 = importList(QStringLiteral("Importlist2"), false, this);
    setHint(Importlist2, QStringLiteral("Select the field from the text import file."));
    grid->addWidget(Importlist2, 4, 0, 1, 2);
    // Row 5 holds no widget. As the only row with a stretch factor it takes the spare height,
    // which keeps the controls together at the top.
    grid->setRowStretch(5, 1);
}

// Runs for each event of the two watched labels, before the label gets it. The button is not
// checked, so a release of the right button counts as well as one of the left.
bool GraphicsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == Thelabel1 || watched == Picturefile)) {
        emit fileNameClicked();
        // Returning true consumes the release, so the label does not handle it too. Other events
        // go on to the base class and behave as usual.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

ShapePanel::ShapePanel(QWidget *parent) : QGroupBox(QStringLiteral("Shape Panel"), parent)
{
    setObjectName(QStringLiteral("Shapepanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    grid->addWidget(
        namedLabel(QStringLiteral("Border Width and Style"), QStringLiteral("Label1"), this), 0, 0,
        1, 2);
    // The entries skip values, so the row number is not the width: row 3 reads "5" and row 7 reads
    // "20". Code that turns a selection into a thickness has to read the item's text or keep a
    // matching table.
    Thicknesslist = namedList({"1", "2", "3", "5", "7", "10", "15", "20"},
                              QStringLiteral("Thicknesslist"), this);
    setHint(Thicknesslist, QStringLiteral("Select the thickness of the border."));
    Borderstylelist =
        namedList({"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot", "None", "Inside"},
                  QStringLiteral("Borderstylelist"), this);
    // Makes "Solid" the current style while the constructor is still running, before code outside
    // can have connected to the list, so the initial choice triggers none of its handlers.
    Borderstylelist->setCurrentRow(0);
    setHint(Borderstylelist, QStringLiteral("Select the line style of the border.  This option is "
                                            "available only for thin borders."));
    // Holds the column of short numbers narrow and leaves the rest of the row to the style names
    // beside it.
    Thicknesslist->setMaximumWidth(40);
    grid->addWidget(Thicknesslist, 1, 0);
    grid->addWidget(Borderstylelist, 1, 1);
    grid->addWidget(namedLabel(QStringLiteral("Fill Pattern"), QStringLiteral("Label2"), this), 2,
                    0, 1, 2);
    Fillstylelist = namedList({"Solid", "Transparent", "Horizontal Lines", "Vertical Lines",
                               "Upward Diagonal", "Downward Diagonal", "Cross", "Diagonal Cross"},
                              QStringLiteral("Fillstylelist"), this);
    setHint(Fillstylelist,
            QStringLiteral("Select the fill pattern.  Choose 'Solid' for plain color."));
    grid->addWidget(Fillstylelist, 3, 0, 1, 2);
    Snapbutton2 = namedButton(QStringLiteral("Snap-to-&Grid"), QStringLiteral("Snapbutton2"), this);
    setHint(Snapbutton2, QStringLiteral("Snap the object UP and LEFT to the nearest grid line."));
    Colorbutton3 =
        namedButton(QStringLiteral("&Border Color"), QStringLiteral("Colorbutton3"), this);
    setHint(Colorbutton3, QStringLiteral("Select a BORDER color."));
    Colorbutton4 = namedButton(QStringLiteral("&Fill Color"), QStringLiteral("Colorbutton4"), this);
    setHint(Colorbutton4, QStringLiteral("Select a FILLER color.  Set the Fill Pattern to Solid."));
    grid->addWidget(Colorbutton3, 4, 0, 1, 2);
    grid->addWidget(Colorbutton4, 5, 0, 1, 2);
    grid->addWidget(Snapbutton2, 6, 0, 1, 2);
}

LinePanel::LinePanel(QWidget *parent) : QGroupBox(QStringLiteral("Line Panel"), parent)
{
    setObjectName(QStringLiteral("Linepanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    grid->addWidget(
        namedLabel(QStringLiteral("Line Width and Style"), QStringLiteral("Label3"), this), 0, 0, 1,
        2);
    // Here the widths run without gaps, so the width is the row number plus one: row 0 is "1" and
    // row 5 is "6". Adding or dropping a value in the middle would break that relation, as it
    // already does not hold for the shape panel's thickness list.
    Linewidthlist =
        namedList({"1", "2", "3", "4", "5", "6"}, QStringLiteral("Linewidthlist"), this);
    setHint(Linewidthlist, QStringLiteral("Select the width of the line."));
    Linewidthlist->setMaximumWidth(40);
    // This list has the first five border styles in the same order, without "None" and "Inside",
    // so rows 0 to 4 mean the same in both lists.
    Linestylelist = namedList({"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"},
                              QStringLiteral("Linestylelist"), this);
    Linestylelist->setCurrentRow(0);
    setHint(Linestylelist, QStringLiteral("Select the style of the line."));
    grid->addWidget(Linewidthlist, 1, 0);
    grid->addWidget(Linestylelist, 1, 1);
    Snapbutton = namedButton(QStringLiteral("Snap-to-&Grid"), QStringLiteral("Snapbutton"), this);
    setHint(Snapbutton,
            QStringLiteral(
                "Press this button to stretch the line to the next grid line at both ends."));
    Colorbutton2 = namedButton(QStringLiteral("&Color"), QStringLiteral("Colorbutton2"), this);
    setHint(Colorbutton2, QStringLiteral("Click this box to select a color."));
    grid->addWidget(Colorbutton2, 2, 0, 1, 2);
    grid->addWidget(Snapbutton, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
}

} // namespace vx
