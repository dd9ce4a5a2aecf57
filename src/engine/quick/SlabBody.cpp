/*
 * Builds a slab from nested boxes: the item itself shows as border and lower edge, the face lies
 * in it and the gloss in the face. The height chooses radius, border and depth, while the tone
 * chooses the colours. Changes of size, radius, border or depth only ask for a polish, and
 * updatePolish then places the inner boxes from the final values.
 */
#include "engine/quick/SlabBody.h"

namespace nelka {
namespace {

constexpr double shadowDrop = 9;

}  // namespace

SlabBody::SlabBody(QQuickItem* parent) : Box(parent), face(new Box(this)), gloss(new Box(face)) {
    gloss->SetFill(QColor::fromRgba(0x80ffffff), QColor::fromRgba(0x0dffffff), 1);
    connect(&border, &BoxBorder::changed, this, &QQuickItem::polish);
    connect(this, &Box::radiusChanged, this, &QQuickItem::polish);
    FollowHeight();
}

void SlabBody::SetTone(QObject* newTone) {
    if (tone == newTone) return;
    tone = newTone;
    Shade();
    Q_EMIT toneChanged();
}

void SlabBody::SetDepth(double newDepth) {
    if (!depth.Set(newDepth, true)) return;
    polish();
    Q_EMIT depthChanged();
}

void SlabBody::SetShadow(const QColor& colour) {
    if (!shadowBox) {
        shadowBox = new Box(this);
        // A negative z draws it behind the slab, its parent. Its size and radius come with the
        // polish.
        shadowBox->setZ(-1);
        shadowBox->setY(shadowDrop);
        polish();
    }
    shadowBox->SetColor(colour);
    Q_EMIT shadowChanged();
}

void SlabBody::geometryChange(const QRectF& now, const QRectF& before) {
    Box::geometryChange(now, before);
    if (now.height() != before.height()) FollowHeight();
    if (now.size() != before.size()) polish();
}

// Reads the colours once, when the tone is set; without a tone the last ones stay.
void SlabBody::Shade() {
    if (!tone) return;
    const auto colour = [this](const char* name) { return tone->property(name).value<QColor>(); };
    ChooseColor(colour("dark"));
    border.ChooseColor(colour("deep"));
    face->SetFill(colour("light"), colour("main"), 0.8);
}

// A height of 100 gives a radius of 36, a border of 4 and a depth of 9.
void SlabBody::FollowHeight() {
    ChooseRadius(std::min(height() * 0.36, 60.0));
    border.ChooseWidth(height() < 90 ? 3 : 4);
    if (depth.Choose(std::min(16.0, std::round(height() * 0.09)))) {
        polish();
        Q_EMIT depthChanged();
    }
}

/// As anchors would, once before the frame however many changes led to it: the face fills the slab within its border
/// and above its lower edge.
void SlabBody::updatePolish() {
    if (shadowBox) {
        shadowBox->setSize(size());
        shadowBox->SetRadius(Radius());
    }
    const double edge = border.Width();
    face->setPosition({edge, edge});
    // With those values a slab 100 high has a face 83 high from y = 4, whose middle is 4.5 above
    // the slab's, as Lift says.
    face->setSize({width() - edge - edge, height() - (edge + depth.value) - edge});
    face->SetRadius(Radius() - edge);

    const double inset = std::min(face->Radius(), face->height() / 2) * 0.42;
    gloss->setPosition({inset, std::min(face->height() * 0.07, 10.0)});
    gloss->setSize({face->width() - 2 * inset, std::min(face->height() * 0.42, 70.0)});
    gloss->SetRadius(face->Radius() * 0.8);
}

}  // namespace nelka
