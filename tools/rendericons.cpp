// Renders an SVG icon into square PNG files of the given sizes: NAME-SIZE.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Draws one SVG at each requested size and saves each as a PNG, stopping at the first file it
// can't write; files already written stay. The arguments "a.svg out/a 16 32" give out/a-16.png and
// out/a-32.png.
int main(int argc, char **argv)
{
    // Must precede the application object, which picks its platform when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        fprintf(stderr, "usage: vellumix_icons ICON.svg OUTPUT_PREFIX SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const QString &size : args.mid(3)) {
        const int pixels = size.toInt();
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        // Finishes painting before the image is saved.
        painter.end();
        const QString path = args[2] + QLatin1Char('-') + size + QStringLiteral(".png");
        if (!image.save(path)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
