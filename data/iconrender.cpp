// Draws the program's icon into a freedesktop icon tree, DIR/NxN/apps/quillbox.png for each size N,
// so that desktops which take only bitmaps still find it at the size they ask for.
// Usage: quillbox_iconrender ICON.svg DIR SIZE...

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid())
        return 1;
    for (const QString &sizeText : arguments.mid(3)) {
        const int side = sizeText.toInt();
        if (side <= 0)
            return 2;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString directory = QStringLiteral("%1/%2x%2/apps").arg(arguments.at(2)).arg(side);
        if (!QDir().mkpath(directory) || !image.save(directory + QStringLiteral("/quillbox.png")))
            return 1;
    }
    return 0;
}
