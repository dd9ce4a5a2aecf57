#include "engine/quick/SunburstLight.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace nelka::SunburstLight {
namespace {

constexpr int wedges = 12;
constexpr double periodRadians = 2 * std::numbers::pi / wedges;
/// Each wedge's half width at the middle; the wedges fill a little less than half of the round.
constexpr double halfWedgeRadians = 6.864 * std::numbers::pi / 180;
/// A turn is kept as a share of the period between two wedges, in this many steps.
constexpr double periodSteps = 65536;

/// Full at the middle, three fifths halfway out, none at the edge; `reach` counts in radii.
float Light(float reach) {
    return std::max(0.0F, std::min(1 - 0.8F * reach, 1.2F * (1 - reach)));
}

uint16_t TurnSteps(double degrees) {
    const double periods = degrees * std::numbers::pi / 180 / periodRadians;
    return uint16_t(std::lround((periods - std::floor(periods)) * periodSteps) % int(periodSteps));
}

}  // namespace

class Map {
public:
    explicit Map(int pixels) : pixels(pixels), radii(size_t(pixels) * pixels), angles(radii.size()), rows(pixels) {
        const double middle = pixels / 2.0;
        for (int y = 0; y < pixels; ++y) {
            Row& row = rows[size_t(y)] = {pixels, 0};
            for (int x = 0; x < pixels; ++x) {
                const double across = x + 0.5 - middle, down = y + 0.5 - middle;
                const double radius = std::hypot(across, down);
                const double periods = std::atan2(across, -down) / periodRadians;
                const size_t at = size_t(y) * pixels + x;
                radii[at] = float(radius);
                angles[at] = uint16_t(int((periods - std::floor(periods)) * periodSteps) & 0xffff);
                if (radius < middle) row = {std::min(row.from, x), x + 1};
            }
        }
    }

    struct Row {
        int from;
        int to;
    };

    const int pixels;
    /// In pixels from the middle.
    std::vector<float> radii;
    /// Clockwise from upright, as a share of the period between wedges.
    std::vector<uint16_t> angles;
    /// The pixels of each row that the round reaches.
    std::vector<Row> rows;
};

namespace {

/// Wider vectors draw it in half the time, where the processor has them.
__attribute__((target_clones("avx2", "default"))) void DrawLight(QImage& frame, const Map& map, int steps,
                                                                 QColor tint) {
    const float perStep = float(periodRadians / periodSteps), halfWedge = float(halfWedgeRadians);
    const float perRadius = 2.0F / float(map.pixels);
    const float alpha = float(tint.alphaF()) * 255;
    const float red = float(tint.redF()) * alpha, green = float(tint.greenF()) * alpha,
                blue = float(tint.blueF()) * alpha;
    for (int y = 0; y < map.pixels; ++y) {
        auto* __restrict const line = reinterpret_cast<uint32_t*>(frame.scanLine(y));
        const float* __restrict const radii = &map.radii[size_t(y) * map.pixels];
        const uint16_t* __restrict const angles = &map.angles[size_t(y) * map.pixels];
        const auto [from, to] = map.rows[size_t(y)];
        for (int x = from; x < to; ++x) {
            // How far the pixel lies from the nearest wedge's middle line, and so how much of it the wedge covers.
            const int off = int16_t(uint16_t(angles[x] - steps));
            const float radius = radii[x];
            const float cover = std::clamp(radius * (halfWedge - float(std::abs(off)) * perStep) + 0.5F, 0.0F, 1.0F);
            const float light = cover * Light(radius * perRadius);
            line[x] = uint32_t(light * alpha + 0.5F) << 24 | uint32_t(light * red + 0.5F) << 16 |
                      uint32_t(light * green + 0.5F) << 8 | uint32_t(light * blue + 0.5F);
        }
    }
}

}  // namespace

std::shared_ptr<const Map> MapOf(int pixels) {
    // Kept while some sunburst of that size is drawn.
    static std::unordered_map<int, std::weak_ptr<const Map>> maps;
    std::weak_ptr<const Map>& kept = maps[pixels];
    std::shared_ptr<const Map> map = kept.lock();
    if (!map) kept = map = std::make_shared<const Map>(pixels);
    return map;
}

void Draw(QImage& frame, const Map& map, double turn, QColor tint) {
    DrawLight(frame, map, TurnSteps(turn), tint);
}

}  // namespace nelka::SunburstLight
