#include "engine/quick/Surround.h"

#include <algorithm>

#include "engine/quick/Backdrop.h"
#include "engine/quick/NodeState.h"
#include "engine/quick/Shade.h"
#include "engine/quick/World.h"

namespace nelka {
namespace {

/// Of the pixels that a copy of the art would have at the window's scale.
constexpr double softness = 0.34;

/// As it is drawn: its own opacity and that of all that hold it.
double ShownOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem()) opacity *= holder->opacity();
    return opacity;
}

double StrongestShade() {
    double strongest = 0;
    for (const Shade* shade : Shade::All()) {
        if (shade->isVisible()) strongest = std::max(strongest, ShownOpacity(*shade));
    }
    return strongest;
}

/// Writes only a change, so that the bindings on it run only then.
void Set(QQuickItem& item, const char* name, const QVariant& value) {
    if (item.property(name) != value) item.setProperty(name, value);
}

}  // namespace

Surround::Surround(QQuickItem& content, QQuickItem& root)
    : root(root), item(World::Current().Instantiate("DisplaySurround", content, {})) {
    item.setZ(root.z() - 1);
    // Drawn from few pixels, the art is soft beside the column, which keeps the eye on the game.
    for (QQuickItem* const copy : item.findChildren<QQuickItem*>("wingCopy"))
        NodeState::Of(*copy).resolution = softness;
}

void Surround::Fit(double newWing) {
    wing = newWing;
    item.setPosition(root.position());
    item.setScale(root.scale());
    item.setSize(root.size());
    item.setProperty("wing", wing);
}

void Surround::ShowImage(const QImage& image) {
    if (image.cacheKey() == shownImage) return;
    shownImage = image.cacheKey();
    for (Picture* const copy : item.findChildren<Picture*>("copy")) copy->SetImage(image);
}

void Surround::ShowCollage(const Collage* collage) {
    for (Collage* const copy : item.findChildren<Collage*>("collageCopy")) {
        copy->setVisible(collage != nullptr);
        if (!collage) continue;
        for (const char* look : {"pieces", "view"}) Set(*copy, look, collage->property(look));
    }
}

void Surround::Update(const std::vector<QQuickItem*>& layers) {
    if (wing <= 0) return;
    const Backdrop* const backdrop = Backdrop::Frontmost(layers);
    Set(item, "shown", backdrop != nullptr);
    if (!backdrop) return;
    const Collage* const collage = backdrop->ShownCollage();
    Set(item, "name", collage ? QString() : backdrop->Name());
    ShowImage(collage ? QImage() : backdrop->Image());
    for (const char* look : {"fit", "tint", "mirror"}) Set(item, look, backdrop->property(look));
    ShowCollage(collage);
    Set(item, "artOpacity", backdrop->opacity());
    const QQuickItem& art = collage ? *static_cast<const QQuickItem*>(collage) : *backdrop;
    Set(item, "art", root.mapRectFromItem(&art, art.boundingRect()));
    const bool isScene = layers[0]->isAncestorOf(backdrop);
    Set(item, "shade", isScene ? StrongestShade() : 0.0);
}

}  // namespace nelka
