/*
 * Finds pictures by name and measures, rasterises or paints them, whether they are SVG or bitmaps.
 * Bytes handed in while the program runs come before the packed files. Sizes are kept per name
 * once measured, and Exists, LastingId and Render rest on them, so a change of bytes must go
 * through Provide, which drops the old size. Decoded pixels are not kept from one call to the
 * next.
 */
#include "engine/Art.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace nelka::Art {
namespace {

QHash<QString, QByteArray> provided;
QHash<QString, QString> providedIds;
QHash<QString, QSizeF> naturalSizes;

// A provided picture hides a packed one of the same name. Among packed files .svg wins over .webp,
// and .webp over .png.
QByteArray BytesOf(const QString& name) {
    if (provided.contains(name)) return provided[name];
    for (const char* extension : {".svg", ".webp", ".png"}) {
        if (const QString path = "art/" + name + extension; Assets::Exists(path)) return Assets::Read(path);
    }
    return {};
}

bool IsSvg(const QByteArray& bytes) {
    return bytes.left(64).trimmed().startsWith('<');
}

// A bitmap's size comes from its reader without converting the picture to a QImage. For an SVG
// only the last two numbers of the view box count: "0 0 120 80" gives 120 by 80. One that does not
// match within the first 512 bytes is parsed in full.
QSizeF Measure(QByteArray bytes) {
    if (!IsSvg(bytes)) {
        QBuffer buffer(&bytes);
        return QImageReader(&buffer).size();
    }
    // Reading the view box alone spares parsing pictures that are laid out but never drawn.
    static const QRegularExpression viewBox(R"(viewBox=["']\S+[ ,]+\S+[ ,]+([\d.]+)[ ,]+([\d.]+))");
    const QRegularExpressionMatch match = viewBox.match(QString::fromLatin1(bytes.left(512)));
    if (match.hasMatch()) return {match.captured(1).toDouble(), match.captured(2).toDouble()};
    return QSvgRenderer(bytes).viewBoxF().size();
}

// The whole picture is drawn shifted, so that the part's corner falls on the image's origin and
// the rest falls outside. For a 100 by 100 picture, the part (50, 0, 50, 100) at 200 by 400 pixels
// is scaled by 4 and drawn from x = -50.
QImage RenderSvg(const QByteArray& bytes, QSize pixels, QRectF part, QSizeF natural) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(pixels.width() / part.width(), pixels.height() / part.height());
    QSvgRenderer(bytes).render(&painter, QRectF(-part.topLeft(), natural));
    return image;
}

}  // namespace

bool Exists(const QString& name) {
    return !NaturalSize(name).isEmpty();
}

std::optional<QString> LastingId(const QString& name) {
    if (!Assets::IsAsPacked() || !Exists(name)) return std::nullopt;
    // A packed picture has no entry here, so the result holds an empty string, which is not the
    // same as nullopt.
    return providedIds.value(name);
}

bool IsPicture(const QByteArray& bytes) {
    const auto hasItsSize = [](QSizeF size) {
        return !size.isEmpty() && size.width() <= largestSide && size.height() <= largestSide;
    };
    // The bitmap is decoded, not just measured: a failed decode gives a null image, whose empty
    // size is refused.
    if (!IsSvg(bytes)) return hasItsSize(QImage::fromData(bytes).size());
    if (!bytes.left(512).contains("<svg")) return false;
    // Qt draws what it could read of damaged path data, and says so each time that it reads the picture again.
    bool isSound = false;
    const QStringList complaints =
        Log::QtWarningsOf([&] { isSound = hasItsSize(Measure(bytes)) && QSvgRenderer(bytes).isValid(); });
    return isSound && complaints.isEmpty();
}

void Provide(const QString& name, const QByteArray& bytes) {
    // All three tables forget the name first, so new bytes never meet an old size or digest. After
    // empty bytes, a packed picture of that name shows again.
    naturalSizes.remove(name);
    provided.remove(name);
    providedIds.remove(name);
    if (bytes.isEmpty()) return;
    provided.insert(name, bytes);
    providedIds.insert(name, '#' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QSizeF NaturalSize(const QString& name) {
    if (const auto known = naturalSizes.constFind(name); known != naturalSizes.constEnd()) return *known;
    const QByteArray bytes = BytesOf(name);
    // A missing picture is not remembered, so each call for it searches the files again.
    return bytes.isEmpty() ? QSizeF() : *naturalSizes.insert(name, Measure(bytes));
}

QImage Render(const QString& name, QSize pixels, QRectF part) {
    const QSizeF natural = NaturalSize(name);
    if (natural.isEmpty() || pixels.isEmpty()) return {};
    if (part.isEmpty()) part = {{}, natural};
    const QByteArray bytes = BytesOf(name);
    if (IsSvg(bytes)) return RenderSvg(bytes, pixels, part, natural);
    return QImage::fromData(bytes)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .copy(part.toRect())
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Paint(QPainter& painter, const Pieces& pieces, QRectF view, QSizeF target) {
    // A picture that comes back at one size, like a tile, is rasterised once.
    std::unordered_map<QString, int> repeats;
    for (const Piece& piece : pieces) ++repeats[piece.name];
    QHash<std::pair<QString, QSize>, QImage> rasters;
    for (const auto& [name, area] : pieces) {
        const QByteArray bytes = BytesOf(name);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // With a view of (100, 0, 200, 200) and a target of 400 by 400, x = 150 lands at (150 -
        // 100) * 2 = 100, on top of whatever transform the painter already had.
        painter.scale(target.width() / view.width(), target.height() / view.height());
        painter.translate(-view.topLeft());
        painter.setClipRect(area);
        if (!IsSvg(bytes)) {
            painter.drawImage(area, QImage::fromData(bytes));
        } else if (repeats[name] == 1) {
            QSvgRenderer(bytes).render(&painter, area);
        } else {
            // The raster has the size that the area takes up on the device, so it is drawn without
            // a second scaling. One name at two sizes gets two rasters.
            const QSize pixels = painter.transform().mapRect(area).size().toSize();
            QImage& raster = rasters[{name, pixels}];
            if (raster.isNull()) raster = Render(name, pixels);
            painter.drawImage(area, raster);
        }
        painter.restore();
    }
}

}  // namespace nelka::Art
