// Images, lines, rectangles and ovals in the window: creating them, resizing by handles,
// reshaping lines by their markers, and the Graphics, Shape and Line panels, driven
// through real widgets and mouse events.
#include "app/formeditor.h"
#include "editing/editmenu.h"
#include "objects/designsurface.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/shapepanels.h"
#include "support/editorfixture.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace vx;

namespace {

struct Editor : vx::test::EditorFixture
{
    Selection &sel() { return *editor->selection(); }
    CreatingCommands &cmd() { return *editor->commands(); }
    QWidget *viewport() { return editor->surface()->viewport(); }
    QPoint at(QPointF twips) { return editor->surface()->mapFromScene(twips); }
    QRectF boxOf(ObjectRef ref) { return objectBox(document, ref); }
    // Presses at one card point, moves through the middle and releases at another.
    void drag(QPointF fromTwips, QPointF toTwips)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(fromTwips));
        QTest::mouseMove(viewport(), at((fromTwips + toTwips) / 2));
        QTest::mouseMove(viewport(), at(toTwips));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(toTwips));
    }
    QString picture(QSize pixels, int perMetre = 11811)
    {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return test::writeRaw(folder, QStringLiteral("picture%1.png").arg(pixels.width()), bytes);
    }
    ShapePanel &sp() { return *child<ShapePanel>("Shapepanel"); }
    LinePanel &lp() { return *child<LinePanel>("Linepanel"); }
    GraphicsPanel &gp() { return *child<GraphicsPanel>("Graphicspanel"); }
};

} // namespace

class DrawnObjects : public QObject
{
    Q_OBJECT
private slots:
    void pictureDialogStartsWhereTheLastPictureWas()
    {
        Editor e;
        e.prompts.answerFile(std::nullopt);
        e.cmd().GraphicsImage();
        QCOMPARE(e.prompts.asked.last().file.folder, e.editor->settings().dialogFolder());
        const QString picture = e.picture(QSize(300, 150));
        e.prompts.answerFile(picture);
        e.cmd().GraphicsImage();
        e.prompts.answerFile(std::nullopt);
        e.cmd().GraphicsImage();
        QCOMPARE(e.prompts.asked.last().file.folder, QFileInfo(picture).absolutePath());
    }

    void creatingKeepsIndexesAndHoles()
    {
        Editor e;
        e.cmd().SquareOrRectangle();
        QVERIFY(e.sp().isVisible());
        QVERIFY(e.sel().handlesVisible());
        // The Edit menu acts on the layout too: a rectangle can be undone, cut or copied.
        QVERIFY(e.editor->editMenu()->menu()->isEnabled());
        // Two cancelled picture choices leave two holes; the third image is index 3.
        e.prompts.answerFile(std::nullopt);
        e.cmd().GraphicsImage();
        e.prompts.answerFile(std::nullopt);
        e.cmd().GraphicsImage();
        e.prompts.answerFile(e.picture(QSize(300, 150)));
        e.cmd().GraphicsImage();
        QCOMPARE(e.document.ImageCount(), qint16(3));
        QVERIFY(!e.document.Graphicsbox().contains(1) && !e.document.Graphicsbox().contains(2));
        QCOMPARE(e.boxOf({ObjectSet::Graphicsbox, 3}), QRectF(100, 100, 1440, 720));
        QVERIFY(e.gp().isVisible());
        QCOMPARE(e.gp().Picturefile->text(), e.document.Graphicsbox().at(3)->Tag);

        // A line shows its markers on its ends and is a change to save like any object.
        e.document.setDirty(0);
        e.cmd().Line();
        QCOMPARE(e.document.TextCount(), qint16(2));
        QVERIFY(e.sel().markersVisible() && !e.sel().handlesVisible());
        QCOMPARE(e.sel().Linemark(0)->topLeft(), QPointF(152, 152));
        QCOMPARE(e.sel().Linemark(1)->topLeft(), QPointF(1232, 152));
        QCOMPARE(e.document.Dirty(), qint16(1));
        QVERIFY(e.lp().isVisible());

        // An unreadable file is reported with its name, and leaves only a hole.
        const QString broken = test::writeRaw(e.folder, "broken.png", "not a picture");
        e.prompts.answerFile(broken);
        e.prompts.answer(Prompts::Answer::Ok);
        e.cmd().GraphicsImage();
        QVERIFY(e.prompts.asked.last().text.startsWith(broken));
        QCOMPARE(e.document.ImageCount(), qint16(4));
        QVERIFY(!e.document.Graphicsbox().contains(4));
    }

    void resizingByAHandle()
    {
        Editor e;
        const qint16 i =
            test::addImage(e.document, e.picture(QSize(300, 300), 3780), 1440, 1440, 720, 720);
        const ObjectRef image{ObjectSet::Graphicsbox, i};
        e.drag(QPointF(1800, 1800), QPointF(1800, 1800)); // select it
        QVERIFY(e.sel().handlesVisible());
        // Handle 2 is pressed at its corner and moved 360 twips to the right.
        const QPointF corner = e.sel().Handle(2)->topLeft() + QPointF(0, 15);
        e.drag(corner, corner + QPointF(360, 0));
        QCOMPARE(e.boxOf(image), QRectF(1440, 1440, 1080, 720));
        QVERIFY(e.sel().handlesVisible());
        QCOMPARE(e.sel().AspectRatio, 720.0f / 1080.0f);
        // Corner handle 3 keeps that ratio whatever the vertical movement.
        const QPointF corner3 = e.sel().Handle(3)->topLeft() + QPointF(0, 15);
        e.drag(corner3, corner3 + QPointF(540, 900));
        QCOMPARE(e.boxOf(image), QRectF(1440, 1440, 1620, 1080));
    }

    void resizedShapeFollowsAndKeepsItsLook()
    {
        Editor e;
        e.cmd().CircleOrOval();
        e.sp().Fillstylelist->setCurrentRow(6); // cross
        const QPointF corner = e.sel().Handle(6)->topLeft() + QPointF(0, 15);
        e.drag(corner, corner + QPointF(-150, 0));
        const ShapeObject &oval = *e.document.Shapebox().at(1);
        // The box is aligned to whole screen pixels: the top at 100 twips goes to 105.
        QCOMPARE(QRectF(oval.Left, oval.Top, oval.Width, oval.Height), QRectF(150, 105, 870, 720));
        QCOMPARE(oval.FillStyle, qint16(6));
    }

    void reshapingALineByAMarker()
    {
        Editor e;
        const qint16 i = test::addLine(e.document, 210, 210, 1290, 210);
        e.drag(QPointF(750, 210), QPointF(750, 210)); // select it
        QVERIFY(e.sel().markersVisible());
        QCOMPARE(e.sel().Linemark(0)->topLeft(), QPointF(162, 162));
        e.document.setDirty(0);
        // Marker 0 dragged down: it becomes the second end, the other end stays.
        e.drag(QPointF(210, 210), QPointF(210, 810));
        const LineObject &l = *e.document.Linebox().at(i);
        QCOMPARE(QLineF(l.X1, l.Y1, l.X2, l.Y2), QLineF(1290, 210, 210, 810));
        QCOMPARE(e.boxOf({ObjectSet::Textbox, i}), QRectF(210, 210, 1080, 600));
        QCOMPARE(e.sel().Linemark(0)->topLeft(), QPointF(162, 762));
        QCOMPARE(e.sel().Linemark(0)->colour(), QColor(128, 0, 0));
        QVERIFY(e.sel().markersVisible());
        QCOMPARE(e.document.Dirty(), qint16(1));
    }

    void shapePanelRules()
    {
        Editor e;
        e.cmd().SquareOrRectangle();
        const ShapeObject &s = *e.document.Shapebox().at(1);
        e.sp().Borderstylelist->setCurrentRow(1); // dash
        QCOMPARE(s.BorderStyle, qint16(2));
        // A wider border is drawn inside, and the style list waits for width 1.
        e.sp().Thicknesslist->setCurrentRow(3); // "5"
        QCOMPARE(e.document.Shapebox().at(1)->BorderWidth, qint16(5));
        QCOMPARE(e.document.Shapebox().at(1)->BorderStyle, qint16(6));
        QVERIFY(!e.sp().Borderstylelist->isEnabled());
        e.sp().Thicknesslist->setCurrentRow(0);
        QVERIFY(e.sp().Borderstylelist->isEnabled());
        QCOMPARE(e.document.Shapebox().at(1)->BorderStyle, qint16(6));
        e.sp().Borderstylelist->setCurrentRow(5); // none keeps the width
        QCOMPARE(e.document.Shapebox().at(1)->BorderStyle, qint16(0));
        QCOMPARE(e.document.Shapebox().at(1)->BorderWidth, qint16(1));

        // A fill colour makes a transparent shape solid, and keeps a pattern.
        e.prompts.answerColor(0x0000FFu);
        e.sp().Colorbutton4->click();
        QCOMPARE(e.document.Shapebox().at(1)->FillColor, 0x0000FFu);
        QCOMPARE(e.document.Shapebox().at(1)->FillStyle, qint16(0));
        e.sp().Fillstylelist->setCurrentRow(6);
        e.prompts.answerColor(0x00FF00u);
        e.sp().Colorbutton4->click();
        QCOMPARE(e.document.Shapebox().at(1)->FillStyle, qint16(6));
        e.prompts.answerColor(0x123456u);
        e.sp().Colorbutton3->click();
        QCOMPARE(e.document.Shapebox().at(1)->BorderColor, 0x123456u);
        QCOMPARE(e.editor->focusWidget(), e.editor->utility());
    }

    void linePanelRules()
    {
        Editor e;
        e.cmd().Line();
        e.lp().Linestylelist->setCurrentRow(2); // dot
        QCOMPARE(e.document.Linebox().at(1)->BorderStyle, qint16(3));
        e.lp().Linewidthlist->setCurrentRow(2); // "3"
        QCOMPARE(e.document.Linebox().at(1)->BorderWidth, qint16(3));
        QCOMPARE(e.document.Linebox().at(1)->BorderStyle, qint16(1));
        QVERIFY(!e.lp().Linestylelist->isEnabled());
        e.prompts.answerColor(0x0000FFu);
        e.lp().Colorbutton2->click();
        QCOMPARE(e.document.Linebox().at(1)->BorderColor, 0x0000FFu);
    }

    void graphicsPanelButtons()
    {
        Editor e;
        e.prompts.answerFile(e.picture(QSize(300, 150)));
        e.cmd().GraphicsImage();
        const ObjectRef image{ObjectSet::Graphicsbox, 1};
        e.gp().Rotatebutton->click();
        QCOMPARE(e.boxOf(image), QRectF(100, 100, 720, 1440));
        QCOMPARE(e.sel().Handle(3)->topLeft(), QPointF(820, 1540));
        // Reproportion keeps the width and takes the turned picture's proportions.
        {
            const vx::test::SettingUp settingUp; // as the user left it
            editImage(e.document, 1, [](ImageObject &r) { r.Width = 1440; });
        }
        e.gp().Reproportionbutton->click();
        QCOMPARE(e.boxOf(image), QRectF(100, 100, 1440, 2880));
        // Choosing the file again gives it the picture's own size (turned no more).
        e.prompts.answerFile(e.picture(QSize(300, 150)));
        emit e.gp().fileNameClicked();
        QCOMPARE(e.boxOf(image), QRectF(100, 100, 1440, 720));
        QCOMPARE(e.sel().AspectRatio, 0.5f);

        // A vector picture is not turned.
        const QString svg = test::writeRaw(
            e.folder, "d.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'/>");
        e.prompts.answerFile(svg);
        emit e.gp().fileNameClicked();
        e.prompts.answer(Prompts::Answer::Ok);
        e.gp().Rotatebutton->click();
        QCOMPARE(e.prompts.asked.last().text,
                 QStringLiteral("Only raster images (not vector images) can be rotated."));
        QCOMPARE(e.boxOf(image), QRectF(100, 100, 720, 360));
    }
};
VX_TEST(DrawnObjects)

#include "tst_drawnobjects.moc"
