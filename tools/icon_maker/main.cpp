// Renders the game's icon at the sizes that desktops look for: icon_maker SVG OUT_DIR NAME SIZE...
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for each, the layout of a hicolor icon theme.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool Render(QSvgRenderer& svg, const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures without text need no display, nor a window system's application.
    const QCoreApplication application(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    if (words.size() < 4) {
        std::fputs("usage: icon_maker SVG OUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(words[0]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon_maker: %s is no picture\n", qPrintable(words[0]));
        return 1;
    }
    for (const QString& word : words.mid(3)) {
        const int size = word.toInt();
        const QString path = QString("%1/%2x%2/apps/%3.png").arg(words[1]).arg(size).arg(words[2]);
        if (size <= 0 || !Render(svg, path, size)) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
