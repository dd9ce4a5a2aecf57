/*
 * Keeps an item behind the column's root that fills the window's margins with the backdrop's art.
 * Fit copies the root's geometry and stores the margins, which Update and Window then read, so it
 * has to run before Update can show anything. Update picks the frontmost backdrop, then shows
 * either the art that the backdrop supplies for the sides or an ambience made from its own
 * picture, and last applies the backdrop's opacity to the sides.
 */
#include "engine/quick/Surround.h"

#include <algorithm>

#include "engine/quick/Ambience.h"
#include "engine/quick/Backdrop.h"
#include "engine/quick/Shade.h"
#include "engine/quick/World.h"

namespace nelka {
namespace {

// The shades do not add up: two of 0.3 and 0.5 over the backdrop give 0.5, and none gives 0.
double StrongestShadeOver(const Backdrop& backdrop) {
    double strongest = 0;
    for (const Shade* shade : Shade::All()) {
        if (shade->isVisible() && DrawnOver(*shade, backdrop)) strongest = std::max(strongest, ShownOpacity(*shade));
    }
    return strongest;
}

/// Writes only a change, so that the bindings on it run only then.
void Set(QQuickItem& item, const char* name, const QVariant& value) {
    if (item.property(name) != value) item.setProperty(name, value);
}

/// Where a picture of that natural size lies when fitted into `place` as Picture does, uncropped: what the column
/// crops away is shown around it.
QRectF Fitted(QSizeF natural, const QRectF& place, int fit) {
    // An empty size, as ArtOf gives for a collage, fills the place. A picture of 200 by 100 in a
    // place of 100 by 100 at the origin becomes 200 by 100 from x = -50 when cropped, and
    // otherwise 100 by 50 from y = 25.
    if (natural.isEmpty() || fit == Picture::Stretch || fit == Picture::Tile) return place;
    const QSizeF size =
        natural.scaled(place.size(), fit == Picture::Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return {place.center() - QPointF(size.width(), size.height()) / 2, size};
}

/// The art grown about the column's middle, as little as covers the whole window.
QRectF Spread(const QRectF& art, const QRectF& window, QPointF middle) {
    // Each side asks for the zoom that brings the art's edge out to the window's. With the middle
    // at 50, art from 0 and a window from -50, the left side asks for 100 / 50 = 2, which moves
    // the art's edge to 50 - 50 * 2 = -50. A side where the art does not reach past the middle
    // asks for 1, which avoids dividing by zero or flipping the sign.
    const auto reach = [](double outer, double inner) { return inner > 0 ? outer / inner : 1.0; };
    const double zoom = std::max({1.0, reach(middle.x() - window.left(), middle.x() - art.left()),
                                  reach(window.right() - middle.x(), art.right() - middle.x()),
                                  reach(middle.y() - window.top(), middle.y() - art.top()),
                                  reach(window.bottom() - middle.y(), art.bottom() - middle.y())});
    return {middle + (art.topLeft() - middle) * zoom, art.size() * zoom};
}

/// What the backdrop shows, with the size that its picture was drawn at; a collage has none, as it is stretched.
std::pair<Ambience::Look, QSizeF> ArtOf(const Backdrop& backdrop, const Collage* collage) {
    Ambience::Look look{.tint = backdrop.property("tint").value<QColor>(),
                        .mirror = backdrop.property("mirror").toBool()};
    if (collage) {
        look.pieces = collage->property("pieces").value<Art::Pieces>();
        look.view = collage->property("view").toRectF();
        return {look, {}};
    }
    look.name = backdrop.Name();
    look.image = backdrop.Image();
    return {look, look.image.isNull() ? Art::NaturalSize(look.name) : QSizeF(look.image.size())};
}

}  // namespace

// The template must hold children named spread, ambience and leavingAmbience, as they are
// dereferenced unchecked. The item is declared before the members that search it, so it exists by
// then.
Surround::Surround(QQuickItem& content, QQuickItem& root)
    : root(root),
      item(World::Current().Instantiate("DisplaySurround", content, {})),
      spread(*item.findChild<QQuickItem*>("spread")),
      sides(*item.findChild<Ambience*>("ambience"), *item.findChild<Ambience*>("leavingAmbience")) {
    item.setZ(root.z() - 1);
}

void Surround::Fit(QSizeF newMargins) {
    margins = newMargins;
    item.setPosition(root.position());
    item.setScale(root.scale());
    item.setSize(root.size());
    item.setProperty("margins", margins);
}

QRectF Surround::Window() const {
    return QRectF({}, root.size()).adjusted(-margins.width(), -margins.height(), margins.width(), margins.height());
}

void Surround::ShowAmbience(const Backdrop& backdrop) {
    const Collage* const collage = backdrop.ShownCollage();
    const QQuickItem& art = collage ? *static_cast<const QQuickItem*>(collage) : backdrop;
    const auto [look, natural] = ArtOf(backdrop, collage);
    Ambience& ambience = sides.AmbienceFor(backdrop, look);
    const QRectF window = Window();
    const QRectF fitted =
        Fitted(natural, root.mapRectFromItem(&art, art.boundingRect()), backdrop.property("fit").toInt());
    // Worked out in the column's units, then moved so that the window's top left corner becomes
    // the origin: with a left margin of 50, art that starts at -50 lands at 0.
    const QRectF spreadArt = Spread(fitted, window, QRectF({}, root.size()).center()).translated(-window.topLeft());
    ambience.setPosition(spreadArt.topLeft());
    ambience.setSize(spreadArt.size());
    ambience.SetLook(look);
}

void Surround::Update(const std::vector<QQuickItem*>& layers) {
    // Without margins there is nothing to fill, and the item keeps its last state.
    if (margins.width() <= 0 && margins.height() <= 0) return;
    Backdrop* const backdrop = Backdrop::Frontmost(layers, root);
    Set(item, "shown", backdrop != nullptr);
    if (!backdrop) return;
    Set(item, "shade", StrongestShadeOver(*backdrop));
    if (QQuickItem* const besideArt = backdrop->BesideArt(spread)) {
        sides.ShowBesideArt(*besideArt);
    } else {
        ShowAmbience(*backdrop);
    }
    sides.SetOpacity(ShownOpacity(*backdrop));
}

}  // namespace nelka
