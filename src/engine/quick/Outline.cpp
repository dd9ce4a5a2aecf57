#include "engine/quick/Outline.h"

namespace nelka {
namespace {

/// How much of a pixel is covered tells where in it the edge runs, and so how far the grown edge reaches: `spare`
/// says by how much, in 255ths of a pixel, the radius exceeds the way to `to`.
void Reach(const uchar* __restrict from, uchar* __restrict to, int count, int spare) {
    const uchar gain = uchar(std::clamp(spare, 0, 255)), loss = uchar(std::clamp(-spare, 0, 255));
    for (int x = 0; x < count; ++x) {
        const uchar raised = uchar(std::min<uchar>(from[x], 255 - gain) + gain);
        const uchar reached = uchar(std::max(raised, loss) - loss);
        to[x] = std::max<uchar>(to[x], from[x] ? reached : 0);
    }
}

}  // namespace

QImage Outline(const QImage& shape, double radius) {
    QImage grown(shape.size(), QImage::Format_Alpha8);
    grown.fill(0);
    const int reach = int(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int spare = qRound((radius - std::hypot(dx, dy)) * 255);
            if (spare <= -255) continue;
            for (int y = reach; y < shape.height() - reach; ++y) {
                Reach(shape.constScanLine(y) + reach, grown.scanLine(y + dy) + reach + dx, shape.width() - 2 * reach,
                      spare);
            }
        }
    }
    return grown;
}

}  // namespace nelka
