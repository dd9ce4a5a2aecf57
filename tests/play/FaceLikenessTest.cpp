#include <gtest/gtest.h>
#include <QImage>
#include <cmath>

#include "engine/Art.h"
#include "events/chests/ChestData.h"
#include "play/catalogue/TileLibrary.h"

namespace nelka {
namespace {

/// The smallest face that the game draws: a tile is 128 design pixels, its face 100 of them, and a window of 1280x720
/// shows the design at 720/1920.
constexpr int facePixels = 100 * 720 / 1920;

/// A face as the eye takes it in at a glance: its colour, and the pixels that it covers on its tile.
struct Look {
    QString name;
    std::array<double, 3> lab{};  ///< the mean colour of its pixels, in CIELAB
    std::vector<bool> outline;
};

double Linear(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

std::array<double, 3> Lab(std::array<double, 3> rgb) {
    const auto [r, g, b] = rgb;
    const double xyz[] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                          (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089};
    double f[3];
    for (int i = 0; i < 3; ++i) f[i] = xyz[i] > 0.008856 ? std::cbrt(xyz[i]) : 7.787 * xyz[i] + 16.0 / 116;
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

/// Light mixes linearly, so the colour that a small face blurs into is the mean of its linear colours.
Look LookOf(const QString& name) {
    const QImage picture = Art::Render(name, {facePixels, facePixels}).convertToFormat(QImage::Format_ARGB32);
    Look look{name, {}, std::vector<bool>(facePixels * facePixels)};
    std::array<double, 3> sum{};
    double weight = 0;
    for (int y = 0; y < facePixels; ++y) {
        for (int x = 0; x < facePixels; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const double alpha = pixel.alphaF();
            sum[0] += alpha * Linear(pixel.redF());
            sum[1] += alpha * Linear(pixel.greenF());
            sum[2] += alpha * Linear(pixel.blueF());
            weight += alpha;
            look.outline[y * facePixels + x] = alpha >= 0.5;
        }
    }
    look.lab = Lab({sum[0] / weight, sum[1] / weight, sum[2] / weight});
    return look;
}

double ColourDistance(const Look& one, const Look& other) {
    return std::hypot(one.lab[0] - other.lab[0], one.lab[1] - other.lab[1], one.lab[2] - other.lab[2]);
}

/// The pixels of an outline, around its centre.
std::vector<QPointF> Centred(const Look& look) {
    std::vector<QPointF> inside;
    QPointF centre;
    for (int pixel = 0; pixel < int(look.outline.size()); ++pixel) {
        if (!look.outline[pixel]) continue;
        inside.emplace_back(pixel % facePixels, pixel / facePixels);
        centre += inside.back();
    }
    for (QPointF& point : inside) point -= centre / double(inside.size());
    return inside;
}

/// Lays the points, turned by `degrees` and mirrored or not, on a grid with room for any face around its centre.
std::vector<bool> Laid(const std::vector<QPointF>& points, int degrees, bool mirrored) {
    constexpr int side = 2 * facePixels + 2;
    const double angle = degrees * M_PI / 180, cos = std::cos(angle), sin = std::sin(angle);
    std::vector<bool> grid(side * side);
    for (const QPointF point : points) {
        const double x = mirrored ? -point.x() : point.x();
        const int column = int(std::lround(x * cos - point.y() * sin)) + side / 2;
        const int row = int(std::lround(x * sin + point.y() * cos)) + side / 2;
        if (column >= 0 && row >= 0 && column < side && row < side) grid[row * side + column] = true;
    }
    return grid;
}

/// The overlap of their outlines laid one upon the other, centre on centre, turned and mirrored as makes them fit
/// best: the eye that tells two faces apart at a glance knows a curve for a curve whichever way it lies.
double ShapeOverlap(const Look& one, const Look& other) {
    const std::vector<bool> ground = Laid(Centred(one), 0, false);
    const std::vector<QPointF> turned = Centred(other);
    double best = 0;
    for (const bool mirrored : {false, true}) {
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const std::vector<bool> laid = Laid(turned, degrees, mirrored);
            int both = 0, either = 0;
            for (size_t at = 0; at < laid.size(); ++at) {
                both += ground[at] && laid[at];
                either += ground[at] || laid[at];
            }
            best = std::max(best, double(both) / either);
        }
    }
    return best;
}

/// Levels deal their faces at random from all unlocked ones but the newest, the lucky bonus any two of them, and the
/// journey's chests unlock face after face: so every two faces among those that the chests reach can meet on a board.
std::vector<Look> FacesThatCanMeet() {
    int unlocked = TileLibrary::DefaultTileAmount;
    for (const JourneyChestData& chest : ChestData::Load().journeyChestData) {
        unlocked += chest.journeyBundle.tileRewardAmount;
    }
    const std::vector<TileData>& catalogue = TileLibrary::Instance().TileDatas();
    std::vector<Look> looks;
    for (int face = 0; face < std::min(unlocked, int(catalogue.size())); ++face) {
        looks.push_back(LookOf(catalogue[face].iconSprite));
    }
    return looks;
}

/// Chosen from the distances of all 990 pairs of the catalogue before its faces were told apart: the closest 1 % of
/// pairs lay within 10.1 in colour (CIE 1976), about where two colours begin to read as one at a glance; a quarter of
/// all pairs overlapped by less than 0.564, outlines that part two faces even of one colour. The moon and the banana
/// were 5.1 and 0.60; the water and the whale, the closest colours of all, 3.5 and 0.561.
constexpr double sameColour = 10;
constexpr double sameOutline = 0.56;

TEST(FaceLikeness, AnyTwoFacesThatCanMeetDifferInColourOrInOutline) {
    const std::vector<Look> faces = FacesThatCanMeet();
    ASSERT_GT(faces.size(), TileLibrary::DefaultTileAmount);
    for (size_t one = 0; one < faces.size(); ++one) {
        for (size_t other = one + 1; other < faces.size(); ++other) {
            const double colour = ColourDistance(faces[one], faces[other]);
            if (colour >= sameColour) continue;
            const double outline = ShapeOverlap(faces[one], faces[other]);
            EXPECT_LE(outline, sameOutline)
                << faces[one].name.toStdString() << " and " << faces[other].name.toStdString()
                << " are too alike: colours " << colour << " apart";
        }
    }
}

}  // namespace
}  // namespace nelka
