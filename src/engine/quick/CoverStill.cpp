#include "engine/quick/CoverStill.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include "engine/Time.h"
#include "engine/quick/Backdrop.h"
#include "engine/quick/Shade.h"
#include "engine/quick/Sunburst.h"

namespace nelka {
namespace {

constexpr double secondsBetweenPictures = 1;

/// What a frame has taken; a renderer that draws into no image, as some platforms' windows may, gives none.
struct Taken {
    QImage image;
    bool isTried = false;
};

/// Copies what the renderer has drawn under it in this frame, and draws nothing itself. The software renderer draws
/// the nodes in order into one image, so that when it comes to this node, all that lies under it is there.
class TakingNode : public QSGRenderNode {
public:
    TakingNode(QQuickWindow& window, QRectF area, std::shared_ptr<Taken> taken)
        : window(window), area(area), taken(std::move(taken)) {}

    void render(const RenderState*) override {
        taken->isTried = true;
        auto* const painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        if (!painter || painter->device()->devType() != QInternal::Image) return;
        const auto& drawn = *static_cast<const QImage*>(painter->device());
        const QTransform toDevice = matrix()->toTransform() * painter->deviceTransform();
        const QRectF exact = toDevice.mapRect(area);
        const QRect part = QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                                 QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1)) &
                           drawn.rect();
        taken->image = drawn.copy(part).convertToFormat(QImage::Format_RGB32);
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }

private:
    QQuickWindow& window;
    const QRectF area;
    std::shared_ptr<Taken> taken;
};

}  // namespace

/// Lies over all that its shade holds, covering the column. It first takes its picture in one frame and shows it
/// from the next on, opaque, so that the renderer draws nothing under it.
class StillPicture : public QQuickItem {
public:
    StillPicture(QQuickItem& shade, const QRectF& area) : QQuickItem(&shade) {
        setFlag(ItemHasContents);
        setZ(std::numeric_limits<float>::max());
        setPosition(area.topLeft());
        setSize(area.size());
    }

    QRectF Area() const { return {position(), size()}; }

    void Take() {
        if (isUntakable) return;
        isTaking = true;
        *taken = {};
        update();
    }

    /// Once the frame that took it has been drawn.
    void ShowTaken() {
        if (!isTaking || !taken->isTried) return;
        isTaking = false;
        isUntakable = taken->image.isNull();
        if (!isUntakable) update();
    }

private:
    // A new node each time: the software renderer finds where a node is drawn by its parent only when the parent is
    // itself new, or one of the nodes that place items, so a child put under a kept node would be drawn unplaced.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        delete old;
        if (isTaking) return new TakingNode(*window(), boundingRect(), taken);
        QSGImageNode* const image = window()->createImageNode();
        // An image without an alpha channel is one that the renderer knows to be opaque.
        image->setTexture(window()->createTextureFromImage(taken->image));
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Nearest);
        image->setRect(boundingRect());
        image->setSourceRect(taken->image.rect());
        return image;
    }

    bool isTaking = false;
    bool isUntakable = false;
    std::shared_ptr<Taken> taken = std::make_shared<Taken>();
};

CoverStill::CoverStill(QQuickItem& root) : root(root) {}

CoverStill::~CoverStill() {
    Drop();
}

void CoverStill::Update(Shade* front, bool isCalm) {
    const QRectF area = front && isCalm && CanLieOver(*front) ? PixelsOfColumn(*front) : QRectF();
    if (area.isEmpty() || (picture && (picture->parentItem() != front || picture->Area() != area))) Drop();
    if (area.isEmpty()) return;
    if (!picture) picture = new StillPicture(*front, area);
    picture->ShowTaken();
    if (Time::RealTime() < nextPicture) return;
    picture->Take();
    nextPicture = Time::RealTime() + secondsBetweenPictures;
}

QRectF CoverStill::PixelsOfColumn(const Shade& shade) const {
    const QRectF column = root.mapRectToScene(root.boundingRect());
    const double pixelRatio = root.window()->effectiveDevicePixelRatio();
    const QPointF from = column.topLeft() * pixelRatio, to = column.bottomRight() * pixelRatio;
    const QRectF pixels(QPointF(std::round(from.x()), std::round(from.y())),
                        QPointF(std::round(to.x()), std::round(to.y())));
    return shade.mapRectFromScene({pixels.topLeft() / pixelRatio, pixels.size() / pixelRatio});
}

bool CoverStill::HasTurningLightOver(const Shade& shade) {
    return std::ranges::any_of(Sunburst::All(), [&](const Sunburst* light) {
        return light->isVisible() && ShownOpacity(*light) > 0 && DrawnOver(*light, shade);
    });
}

bool CoverStill::CanLieOver(const Shade& shade) const {
    const QQuickWindow* const window = root.window();
    if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return false;
    // Under a finger the player may be about to drag what lies under the picture.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return false;
    if (ShownOpacity(shade) < 1 || !HasTurningLightOver(shade)) return false;
    // Placed and sized as the column, neither turned nor scaled, which is how an overlay rests.
    const QPointF origin = shade.mapToItem(&root, QPointF(0, 0)), corner = shade.mapToItem(&root, QPointF(1, 1));
    return std::abs(corner.x() - origin.x() - 1) < 1e-6 && std::abs(corner.y() - origin.y() - 1) < 1e-6;
}

void CoverStill::Drop() {
    delete picture.data();
    nextPicture = 0;
}

}  // namespace nelka
