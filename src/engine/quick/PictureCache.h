#pragma once

#include <QQuickWindow>
#include <QSGTexture>

#include "engine/Owner.h"
#include "engine/quick/PictureLook.h"

namespace nelka {

/// Pictures rasterised at the size they are shown, shared by all that show them. Some that nothing shows any more are
/// kept for the next screen.
class PictureCache : public SingleInstance<PictureCache> {
public:
    struct Entry {
        QImage image;
        std::unique_ptr<QSGTexture> texture;
        quint64 lastUse = 0;
    };

    static constexpr QSize largest{4096, 4096};

    explicit PictureCache(QQuickWindow& window);

    /// Null when the look names no picture. For one whose effects are changing, the plain picture is kept as well.
    std::shared_ptr<Entry> Get(const PictureLook& look, bool isChanging);
    /// A picture that its item draws; `render` runs only when the key is new. One with a lasting key, which says all
    /// of its pixels, is also kept for later runs (see SavedPictures).
    std::shared_ptr<Entry> Get(const QString& key, const std::function<QImage()>& render,
                               const std::optional<QString>& lastingKey);

    /// Device pixels for one design pixel.
    double DisplayScale() const { return displayScale; }
    void SetDisplayScale(double scale, QQuickItem& root);
    /// Device pixels for one of the item's units.
    double PixelsPerUnit(const QQuickItem& item) const;

private:
    QImage Plain(const PictureLook& look, bool keep);
    QImage Made(const PictureLook& look, bool isChanging);
    std::shared_ptr<Entry> WithTexture(std::shared_ptr<Entry> entry);
    void DropUnused();

    QQuickWindow& window;
    std::unordered_map<QString, std::shared_ptr<Entry>> entries;
    quint64 uses = 0;
    qsizetype bytesSinceSweep = 0;
    double displayScale = 1;
};

}  // namespace nelka
