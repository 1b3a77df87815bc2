// Writes and reads forms of 1,000, 5,000 and 10,000 objects of every kind and prints
// objects per second, so that growth with the object count can be seen to be linear.
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "objects/formdocument.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

using namespace vx;

namespace {

// Fills the form with `count` objects, cycling through the eight kinds.
void fill(FormDocument &doc, int count, const QString &picture)
{
    for (int i = 0; i < count; ++i) {
        const int kind = i % 8;
        // Fifty objects to a row, the row number coming from integer division: i = 123 gives x =
        // 23 * 100.5 = 2311.5 and y = 2 * 10.25 = 20.5. The fractions give the file coordinates
        // that are not all whole numbers.
        const float x = float(i % 50) * 100.5f, y = float(i / 50) * 10.25f;
        if (kind == 0) { // image
            const qint16 index = *doc.allocateIndex(ObjectSet::Graphicsbox);
            doc.createElement({ObjectSet::Graphicsbox, index});
            // This is a copy, so the changes below reach the document through setImage; the other
            // kinds are filled in the same way, each with its own setter.
            ImageObject image = *doc.Graphicsbox().at(index);
            image.Control.load(picture);
            image.Tag = picture;
            image.Left = x;
            image.Top = y;
            image.Width = image.Height = 720;
            image.Visible = true;
            doc.setImage(index, image);
        } else if (kind == 1) { // rotated text
            const qint16 index = *doc.allocateIndex(ObjectSet::Rotextbox);
            doc.createElement({ObjectSet::Rotextbox, index});
            RotatedTextObject rotated = *doc.Rotextbox().at(index);
            // The blanks at both ends are part of the caption that is written and read back.
            rotated.Control.Caption = QStringLiteral(" Rotated %1 ").arg(i);
            rotated.Control.Angle = 270;
            rotated.Left = x;
            rotated.Top = y;
            rotated.Width = 285;
            rotated.Height = 1500;
            rotated.Tag = "rotate";
            rotated.Visible = true;
            doc.setRotatedText(index, rotated);
        } else {
            // Kinds 2 to 7 are all text elements told apart by their tag, hence the offset of 2:
            // kind 5 takes tags[3], "line".
            static const char *const tags[] = {"text", "postnet", "barcode",
                                               "line", "square",  "circle"};
            const QString tag = tags[kind - 2];
            const qint16 index = *doc.allocateIndex(ObjectSet::Textbox);
            doc.createElement({ObjectSet::Textbox, index});
            TextLabel label = *doc.Textbox().at(index);
            label.Tag = tag;
            // Captions go to plain texts alone, with a line break inside so that multi-line values
            // are part of the load.
            label.Caption =
                tag == "text" ? QStringLiteral("Line %1\r\nsecond line").arg(i) : QString();
            label.AutoSize = tag == "text";
            label.Left = x;
            label.Top = y;
            label.Width = 2880;
            label.Height = 480;
            label.Visible = true;
            doc.setText(index, label);
            if (tag == "line") {
                // The line is a second element under the index allocated for its text element.
                // That shared number is what pairs them, so no index of its own is allocated here;
                // shapes below do the same.
                doc.createElement({ObjectSet::Linebox, index});
                LineObject line = *doc.Linebox().at(index);
                line.X1 = x;
                line.X2 = x + 1080;
                // Equal Y values make the line horizontal, 100 below the top of its text element.
                line.Y1 = line.Y2 = y + 100;
                doc.setLine(index, line);
            } else if (tag == "square" || tag == "circle") {
                doc.createElement({ObjectSet::Shapebox, index});
                ShapeObject shape = *doc.Shapebox().at(index);
                shape.Shape = tag == "square" ? 0 : 2;
                shape.Tag = tag;
                shape.Left = x;
                shape.Top = y;
                doc.setShape(index, shape);
            }
        }
    }
}

// Best of a few runs, in seconds.
template <typename Run> double best(Run &&run)
{
    // The start value is larger than any real run, so the first run replaces it. Taking the
    // minimum drops runs slowed by other activity on the machine.
    double fastest = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    // A variable that is set but empty counts as missing here. This must come before the
    // application object, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // captions are measured against the screen
    QTemporaryDir dir;
    // The picture has to be on disk before fill loads it by this path. The directory and the forms
    // written into it are removed when dir goes out of scope.
    const QString picture = dir.filePath("logo.png");
    QImage logo(32, 32, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(picture);

    std::printf("%8s %12s %14s %14s %14s\n", "objects", "file bytes", "write obj/s", "read obj/s",
                "read us/obj");
    for (const int count : {1000, 5000, 10000}) {
        FormDocument doc;
        // Filling the form happens outside the timed runs, so the write figure covers
        // WriteFormFile alone.
        fill(doc, count, picture);
        const QString path = dir.filePath(QString("form%1.frm").arg(count));
        const double write = best([&] {
            // A failure ends the program, so no rate is printed for a run that did not complete.
            if (!WriteFormFile(doc, path))
                qFatal("write failed");
        });
        // All three reads go into this one document, so the later ones also include replacing what
        // the earlier read left there.
        FormDocument back;
        const double read = best([&] {
            if (!ReadFormFile(back, path))
                qFatal("read failed");
        });
        // This compares the number of objects, not their contents. Being a test for inequality, it
        // also stops the program if repeated reads piled up objects.
        if (back.StackingOrder().size() != doc.StackingOrder().size())
            qFatal("objects lost");
        // The times are doubles, so the divisions keep their fractions: 5,000 objects read in 0.05
        // s give 100,000 objects per second and 10 us each. Linear growth shows as a last column
        // that stays about level from row to row.
        std::printf("%8d %12lld %14.0f %14.0f %14.2f\n", count,
                    static_cast<long long>(QFileInfo(path).size()), count / write, count / read,
                    read * 1e6 / count);
    }
    return 0;
}
