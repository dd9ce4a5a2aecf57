#include "engine/quick/Surround.h"

#include <algorithm>

#include "engine/quick/Backdrop.h"
#include "engine/quick/Shade.h"
#include "engine/quick/World.h"

namespace nelka {
namespace {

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

}  // namespace

Surround::Surround(QQuickItem& content, QQuickItem& root)
    : root(root), item(World::Current().Instantiate("DisplaySurround", content, {})) {
    item.setZ(root.z() - 1);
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

void Surround::Update(const std::vector<QQuickItem*>& layers) {
    if (wing <= 0) return;
    const Backdrop* const backdrop = Backdrop::Frontmost(layers);
    item.setProperty("shown", backdrop != nullptr);
    if (!backdrop) return;
    item.setProperty("name", backdrop->Name());
    ShowImage(backdrop->Image());
    for (const char* look : {"fit", "tint", "mirror"}) item.setProperty(look, backdrop->property(look));
    item.setProperty("artOpacity", backdrop->opacity());
    item.setProperty("art", root.mapRectFromItem(backdrop, backdrop->boundingRect()));
    const bool isScene = layers[0]->isAncestorOf(backdrop);
    item.setProperty("shade", isScene ? StrongestShade() : 0.0);
}

}  // namespace nelka
