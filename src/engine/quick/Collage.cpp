/*
 * Builds the keys that tell one flattened picture from another, out of the view and the name and
 * area of each piece.
 */
#include "engine/quick/Collage.h"

namespace nelka {
namespace {

QString Text(const QRectF& area) {
    return QString::asprintf("|%.1f %.1f %.1f %.1f|", area.x(), area.y(), area.width(), area.height());
}

}  // namespace

Collage::Collage(QQuickItem* parent) : Drawing(parent) {
    connect(this, &Collage::lookChanged, this, &QQuickItem::update);
}

QString Collage::Key() const {
    if (pieces.isEmpty() || view.isEmpty()) return {};
    QString key = "collage" + Text(view);
    // The order counts too: overlapping pieces look different when stacked the other way.
    for (const auto& [name, area] : pieces) key += name + Text(area);
    return key;
}

std::optional<QString> Collage::LastingKey(const QString& key) const {
    QString lasting = key;
    for (const Art::Piece& piece : pieces) {
        const std::optional<QString> id = Art::LastingId(piece.name);
        // A single piece without a lasting id leaves the entire collage without a lasting key.
        if (!id) return std::nullopt;
        lasting += *id;
    }
    return lasting;
}

}  // namespace nelka
