// lumivra_render_art <source.svg> <output.png|.jpg> <width> <height> [background]
// Renders a vector picture to a raster file of the given pixel size. JPEG output is flattened on
// the background colour (white unless given).
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 5) {
        err << "usage: lumivra_render_art <source.svg> <output> <width> <height> [background]\n";
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    const QSize size(args[3].toInt(), args[4].toInt());
    const bool jpeg = args[2].endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? QColor(args.size() > 5 ? args[5] : QStringLiteral("white")) : QColor(Qt::transparent));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!image.save(args[2], nullptr, jpeg ? 85 : -1)) {
        err << "cannot write " << args[2] << "\n";
        return 1;
    }
    return 0;
}
