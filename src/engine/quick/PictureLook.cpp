/*
 * Makes a picture's pixels in two stages and names them by a key. RenderPlain() rasterises, tiles
 * or nine-slices the art, and WithEffects() then recolours, dissolves, sweeps and mirrors the
 * result, so that a change of effect can start from a kept plain picture. The key is text built
 * from the fields, rounded to a few decimals, and looks with equal keys share their pixels in the
 * cache.
 */
#include "engine/quick/PictureLook.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/Art.h"

namespace nelka {
namespace {

// Calls `change` with each pixel and its place. The image must have 32 bits a pixel.
template <class Change>
void ChangePixels(QImage& image, Change change) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = change(row[x], x, y);
    }
}

/// Tints, lights and greys premultiplied pixels. It runs over every pixel of pictures that may fill the screen, so
/// it skips the clear ones, which stay clear.
void Recolour(QImage& image, QRgb tint, QRgb glow, int grey) {
    const int tintAlpha = qAlpha(tint);
    const std::array tints{qRed(tint), qGreen(tint), qBlue(tint)};
    const std::array glows{qRed(glow), qGreen(glow), qBlue(glow)};
    ChangePixels(image, [&](QRgb pixel, int, int) {
        const int alpha = qAlpha(pixel);
        if (alpha == 0) return pixel;
        const std::array channels{qRed(pixel), qGreen(pixel), qBlue(pixel)};
        const int brightness = grey > 0 ? qGray(pixel) : 0;
        std::array<int, 3> changed{};
        for (size_t index = 0; index < 3; ++index) {
            const int greyed = channels[index] + (brightness - channels[index]) * grey / 255;
            // The pixels are premultiplied, so the glow is scaled by alpha and no channel may
            // exceed alpha. For an opaque pixel, a channel of 200 with tint 128 and glow 50 gives
            // (25600 + 12750) / 255 = 150.
            changed[index] = std::min(alpha, (greyed * tints[index] + alpha * glows[index]) / 255) * tintAlpha / 255;
        }
        return qRgba(changed[0], changed[1], changed[2], alpha * tintAlpha / 255);
    });
}

void Dissolve(QImage& image, double amount) {
    constexpr int grain = 3;
    ChangePixels(image, [threshold = size_t(amount * 256)](QRgb pixel, int x, int y) {
        // All pixels of a 3 by 3 block share one hash, so they vanish together. The seed is fixed:
        // a block gone at 0.3 is still gone at 0.5, and at 1 the threshold of 256 clears
        // everything.
        return qHashMulti(0, x / grain, y / grain) % 256 < threshold ? 0 : pixel;
    });
}

void Sweep(QImage& image, double share) {
    // The pie reaches a full width beyond each edge, so that its arc does not cut the corners: for
    // a 100 by 100 picture its radius is 150, and a corner is 71 from the centre.
    const QRectF around = QRectF(image.rect()).marginsAdded(QMarginsF(1, 1, 1, 1) * image.width());
    QPainterPath gone(around.center());
    // Qt counts angles anticlockwise from three o'clock, so 90 is the top. A share of 0.75 removes
    // 90 degrees from there, the upper left quarter.
    gone.arcTo(around, 90, (1 - share) * 360);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(gone, Qt::black);
}

QImage StretchMiddle(const QImage& source, QSize pixels, int border) {
    const auto cuts = [border](int length) {
        // Edges never overlap: a border of 8 on a length of 10 becomes 5, which leaves an empty
        // middle whose cells are skipped below.
        const int edge = std::min(border, length / 2);
        return std::array{0, edge, length - edge, length};
    };
    const auto fromX = cuts(source.width()), fromY = cuts(source.height());
    const auto toX = cuts(pixels.width()), toY = cuts(pixels.height());
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < 9; ++cell) {
        const auto rect = [x = cell % 3, y = cell / 3](const auto& xs, const auto& ys) {
            return QRect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
        };
        if (!rect(fromX, fromY).isEmpty()) painter.drawImage(rect(toX, toY), source, rect(fromX, fromY));
    }
    return image;
}

QImage Repeat(const QImage& tile, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The new image starts with undefined pixels, so the tile must replace them, not blend with
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrushOrigin(image.rect().center() - tile.rect().center());
    painter.fillRect(image.rect(), tile);
    return image;
}

/// Writes numbers as Qt's formatting does, at a fraction of its cost: a key is made for every picture that changes in
/// a frame, and a shuffle changes hundreds.
class KeyText {
public:
    KeyText& Add(char character) {
        // Text that does not fit in the buffer is left out.
        if (end != last) *end++ = character;
        return *this;
    }
    KeyText& Add(int number) { return Written(std::to_chars(end, last, number)); }
    KeyText& AddHex(uint number) { return Written(std::to_chars(end, last, number, 16)); }
    /// Up to three decimals.
    KeyText& Add(double number, int decimals) {
        // Qt rounds a number that lies exactly halfway away from zero, where to_chars keeps the even digit.
        constexpr std::array scales{1.0, 10.0, 100.0, 1000.0};
        const double scale = scales.at(size_t(decimals));
        const double scaled = number * scale;
        // fma yields the rounding error of the product, so zero means that `scaled` is exact. At
        // two decimals 0.125 gives exactly 12.5 and is nudged up to print 0.13, not 0.12. The
        // nudge goes away from zero for negative numbers too.
        const bool isExact = std::fma(number, scale, -scaled) == 0;
        if (isExact && std::abs(scaled - std::trunc(scaled)) == 0.5) number = std::nextafter(number, 2 * number);
        return Written(std::to_chars(end, last, number, std::chars_format::fixed, decimals));
    }
    QLatin1StringView View() const { return {text.data(), end}; }

private:
    KeyText& Written(std::to_chars_result result) {
        if (result.ec == std::errc()) end = result.ptr;
        return *this;
    }

    std::array<char, 160> text;
    // Both pointers lead into this object's own buffer, so it must not be copied; the Add
    // functions return references.
    char* end = text.data();
    char* const last = text.data() + text.size();
};

}  // namespace

QString PictureLook::Key() const {
    // A plain 'star' of 32 by 32 units at 64 by 64 pixels gives 'star|64 64|0.0 0.0 32.0 32.0|0
    // -1|ffffffff ff000000 0.00 0.00 1.000 0'. A grey of 0.501 and one of 0.504 share a key.
    KeyText text;
    text.Add('|').Add(pixels.width()).Add(' ').Add(pixels.height()).Add('|');
    text.Add(part.x(), 1).Add(' ').Add(part.y(), 1).Add(' ').Add(part.width(), 1).Add(' ').Add(part.height(), 1);
    text.Add('|').Add(borderPixels).Add(' ').Add(tilePixels.width()).Add('|');
    text.AddHex(tint.rgba()).Add(' ').AddHex(glow.rgb()).Add(' ');
    text.Add(grey, 2).Add(' ').Add(dissolve, 2).Add(' ').Add(sweep, 3).Add(' ').Add(int(mirror));
    return (image.isNull() ? name : QString::number(image.cacheKey())) + text.View();
}

std::optional<QString> PictureLook::LastingKey() const {
    // An image is keyed by its cacheKey(), which means nothing in another run.
    if (!image.isNull()) return std::nullopt;
    const std::optional<QString> id = Art::LastingId(name);
    return id ? std::optional(Key() + *id) : std::nullopt;
}

PictureLook PictureLook::Plain() const {
    // The effects keep their defaults, so a look without effects has the same key as its plain
    // one, which PictureCache::Made() relies on. The values go by position and must follow the
    // order of the fields.
    return {name, image, pixels, part, tilePixels, border, borderPixels};
}

QImage PictureLook::RenderPlain() const {
    if (!image.isNull()) {
        return image.copy(part.toRect())
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!tilePixels.isEmpty()) return Repeat(Art::Render(name, tilePixels), pixels);
    if (borderPixels <= 0) return Art::Render(name, pixels, part);
    // Renders the art at the scale where its border already has the final width, so the corners
    // are not resampled. With 100 units, a border of 20 and 40 border pixels, the source is 200
    // wide; for a target of 500, only its middle 120 stretch, to 420.
    return StretchMiddle(Art::Render(name, (part.size() * borderPixels / border).toSize()), pixels, borderPixels);
}

QImage PictureLook::WithEffects(QImage plain) const {
    const bool isRecoloured = tint != Qt::white || glow != Qt::black || grey > 0;
    // The cache marks opaque pictures as RGB32, which has no alpha to clear or fade, so the format
    // is restored first.
    if (isRecoloured || dissolve > 0 || sweep < 1) plain.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (isRecoloured) Recolour(plain, tint.rgba(), glow.rgb(), int(std::min(grey, 1.0) * 255));
    if (dissolve > 0) Dissolve(plain, dissolve);
    if (sweep < 1) Sweep(plain, sweep);
    // Mirroring comes last and flips the effects too: a mirrored sweep runs anticlockwise.
    if (mirror) plain.mirror(true, false);
    return plain;
}

}  // namespace nelka
