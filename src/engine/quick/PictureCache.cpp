/*
 * Keeps rasterised pictures by key and hands them out as shared entries with a texture. A look is
 * answered from memory, then from disk if it has a lasting key, and is otherwise rendered. Nodes
 * hold the entries they draw, so an entry held by the map alone counts as unused. DropUnused()
 * trims those, the longest unused first, after each synchronisation and whenever enough new
 * texture bytes have been made.
 */
#include "engine/quick/PictureCache.h"

#include "engine/quick/NodeState.h"
#include "engine/quick/Picture.h"
#include "engine/quick/SavedPictures.h"

namespace nelka {
namespace {

constexpr qsizetype unusedBudgetBytes = 4 << 20;
/// A sweep looks at every entry, which is too dear to do for each of many small pictures.
constexpr qsizetype sweepEveryBytes = 1 << 20;

bool IsOpaque(const QImage& image) {
    // Reads the pixels as one run of 32-bit values, so the image must have four bytes a pixel.
    const auto* const pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.width() * image.height(),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

}  // namespace

PictureCache::PictureCache(QQuickWindow& window) : window(window) {
    // Textures belong to the scene graph and cannot outlive it, so the entries are let go with it.
    QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, [this] { entries.clear(); });
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &Painted::WakeThoseInSight);
    // What a closed screen showed is let go once its nodes are gone, not only when the next one is made.
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, [this] { DropUnused(); });
}

std::shared_ptr<PictureCache::Entry> PictureCache::Get(const PictureLook& look, bool isChanging) {
    const QString key = look.Key();
    if (!entries.contains(key)) {
        QImage image = Made(look, isChanging);
        // A failed picture leaves no entry behind, so the next call tries again.
        if (image.isNull()) return nullptr;
        entries[key] = std::make_shared<Entry>(std::move(image));
    }
    entries[key]->lastUse = ++uses;
    // The entry is passed by value: this second owner keeps a sweep inside WithTexture() from
    // dropping it.
    return WithTexture(entries[key]);
}

std::shared_ptr<PictureCache::Entry> PictureCache::Get(const QString& key, const std::function<QImage()>& render,
                                                       const std::optional<QString>& lastingKey) {
    std::shared_ptr<Entry>& entry = entries[key];
    if (!entry) {
        QImage image = lastingKey ? SavedPictures::Load(*lastingKey) : QImage();
        if (image.isNull()) {
            image = render();
            if (lastingKey) SavedPictures::Save(*lastingKey, image);
        }
        entry = std::make_shared<Entry>(std::move(image));
    }
    entry->lastUse = ++uses;
    return WithTexture(entry);
}

/// The frames of a changing picture are neither looked for nor kept on disk: each is seen once.
QImage PictureCache::Made(const PictureLook& look, bool isChanging) {
    const std::optional<QString> lastingKey = isChanging ? std::nullopt : look.LastingKey();
    if (QImage saved = lastingKey ? SavedPictures::Load(*lastingKey) : QImage(); !saved.isNull()) return saved;
    // The plain picture is kept only if the look has effects. Without any, both keys are equal and
    // Get() stores the picture itself.
    QImage plain = Plain(look, isChanging && look.Plain().Key() != look.Key());
    if (plain.isNull()) return plain;
    QImage image = look.WithEffects(std::move(plain));
    if (lastingKey) SavedPictures::Save(*lastingKey, image);
    return image;
}

std::shared_ptr<PictureCache::Entry> PictureCache::WithTexture(std::shared_ptr<Entry> entry) {
    // An entry that Plain() stored has no texture until it is itself shown.
    if (!entry->texture) {
        // The renderer skips whatever lies behind a picture that it knows to be opaque.
        if (IsOpaque(entry->image)) entry->image.reinterpretAsFormat(QImage::Format_RGB32);
        entry->texture.reset(window.createTextureFromImage(entry->image));
        bytesSinceSweep += entry->image.sizeInBytes();
        if (bytesSinceSweep > sweepEveryBytes) DropUnused();
    }
    return entry;
}

QImage PictureCache::Plain(const PictureLook& look, bool keep) {
    const QString key = look.Plain().Key();
    if (!entries.contains(key)) {
        QImage image = look.RenderPlain();
        if (!keep || image.isNull()) return image;
        entries[key] = std::make_shared<Entry>(std::move(image));
    }
    entries[key]->lastUse = ++uses;
    // The returned image shares its pixels with the entry until WithEffects() writes to it, which
    // makes a copy, so the kept one stays plain.
    return entries[key]->image;
}

void PictureCache::DropUnused() {
    bytesSinceSweep = 0;
    std::vector<std::pair<quint64, QString>> unused;
    qsizetype unusedBytes = 0;
    for (const auto& [key, entry] : entries) {
        if (entry.use_count() > 1) continue;
        unused.emplace_back(entry->lastUse, key);
        unusedBytes += entry->image.sizeInBytes();
    }
    if (unusedBytes <= unusedBudgetBytes) return;
    std::ranges::sort(unused, std::greater());
    qsizetype keptBytes = 0;
    for (const auto& [lastUse, key] : unused) {
        // The newest come first, and once the sum passes the budget all that follow go. Of three
        // unused pictures of 2 MiB each, the first two fill the 4 MiB exactly and stay, and the
        // third is erased.
        keptBytes += entries[key]->image.sizeInBytes();
        if (keptBytes > unusedBudgetBytes) entries.erase(key);
    }
}

double PictureCache::PixelsPerUnit(const QQuickItem& item) const {
    double scale = displayScale;
    // Starts at the parent, so a resolution set on the item itself does not count here.
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (const NodeState* const state = NodeState::Find(*outer)) scale *= state->resolution;
    }
    return scale;
}

void PictureCache::SetDisplayScale(double scale, QQuickItem& root) {
    if (std::exchange(displayScale, scale) != scale) Picture::RedrawAllIn(root);
}

}  // namespace nelka
