#include "engine/quick/Ambience.h"

#include <QPainter>

#include "engine/quick/PictureCache.h"
#include "engine/quick/PictureNode.h"

namespace nelka {
namespace {

/// The art is drawn this many times smaller than shown and softened there, which is cheap even for a film.
constexpr int shrink = 12;
/// Three passes of a box this many pixels to each side come close to a Gaussian blur.
constexpr int boxRadius = 3;
constexpr int boxPasses = 3;

QString Text(const QRectF& area) {
    return QString::asprintf("|%.1f %.1f %.1f %.1f|", area.x(), area.y(), area.width(), area.height());
}

/// Averages each pixel with its neighbours along one line of `count` pixels, `stride` apart, the ends held.
void BoxLine(QRgb* line, int count, int stride, std::vector<QRgb>& scratch) {
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i) scratch[size_t(i)] = line[i * stride];
    const auto at = [&](int i) { return scratch[size_t(std::clamp(i, 0, count - 1))]; };
    int sums[4] = {};
    for (int i = -boxRadius; i <= boxRadius; ++i) {
        const QRgb pixel = at(i);
        sums[0] += qAlpha(pixel), sums[1] += qRed(pixel), sums[2] += qGreen(pixel), sums[3] += qBlue(pixel);
    }
    constexpr int width = 2 * boxRadius + 1;
    for (int i = 0; i < count; ++i) {
        line[i * stride] = qRgba(sums[1] / width, sums[2] / width, sums[3] / width, sums[0] / width);
        const QRgb in = at(i + boxRadius + 1), out = at(i - boxRadius);
        sums[0] += qAlpha(in) - qAlpha(out), sums[1] += qRed(in) - qRed(out);
        sums[2] += qGreen(in) - qGreen(out), sums[3] += qBlue(in) - qBlue(out);
    }
}

/// Premultiplied pixels blur channel by channel alike, so no fringe of another colour shows at an edge.
void Soften(QImage& image) {
    std::vector<QRgb> scratch;
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const int width = image.width(), height = image.height();
    for (int pass = 0; pass < boxPasses; ++pass) {
        for (int y = 0; y < height; ++y) BoxLine(pixels + y * width, width, 1, scratch);
        for (int x = 0; x < width; ++x) BoxLine(pixels + x, height, width, scratch);
    }
}

/// A film's frame, averaged over a sample of its pixels so that its few pixels here do not flicker from frame to frame,
/// at a small share of what averaging all of them costs.
QImage Shrunk(const QImage& frame, QSize pixels) {
    constexpr int samples = 4;
    return frame.scaled(pixels * samples, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

bool Ambience::Look::operator==(const Look& other) const {
    return name == other.name && image.cacheKey() == other.image.cacheKey() && pieces == other.pieces &&
           view == other.view && tint == other.tint && mirror == other.mirror;
}

void Ambience::SetLook(const Look& newLook) {
    if (newLook == look) return;
    look = newLook;
    update();
}

QString Ambience::Key() const {
    QString key = "ambience|" + look.tint.name(QColor::HexArgb) + (look.mirror ? "|mirrored|" : "|");
    if (!look.image.isNull()) return key + QString::number(look.image.cacheKey());
    if (look.pieces.isEmpty()) return look.name.isEmpty() ? QString() : key + look.name;
    key += Text(look.view);
    for (const auto& [name, area] : look.pieces) key += name + Text(area);
    return key;
}

QSGNode* Ambience::Show(QSGNode* old) {
    PictureCache& cache = *PictureCache::Instance();
    const QSize pixels = (size() * cache.PixelsPerUnit(*this) / shrink).toSize().expandedTo({8, 8});
    const QString look = Key();
    if (look.isEmpty()) return PictureNode::Show(old, *window(), nullptr);
    const QString key = look + QString::asprintf("|%d %d", pixels.width(), pixels.height());
    PictureNode* const node = PictureNode::Show(old, *window(), cache.Get(key, [&] { return Render(pixels); }, {}));
    node->Place(boundingRect(), QRectF({}, pixels), true);
    return node;
}

QImage Ambience::Render(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(pixels.width() / width(), pixels.height() / height());
        PaintArt(painter);
    }
    Soften(image);
    return image;
}

void Ambience::PaintArt(QPainter& painter) const {
    const QRectF whole({}, size());
    if (look.mirror) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    if (!look.pieces.isEmpty()) {
        Art::Paint(painter, look.pieces, look.view, size());
    } else {
        const QSize pixels = painter.transform().mapRect(whole).size().toSize();
        painter.drawImage(whole, look.image.isNull() ? Art::Render(look.name, pixels) : Shrunk(look.image, pixels));
    }
    if (look.tint == Qt::white) return;
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(whole, look.tint);
}

}  // namespace nelka
