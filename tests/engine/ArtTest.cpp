#include "engine/Art.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"

namespace nelka {
namespace {

// What Qt's SVG reader cannot parse is a fault, which fails the test.
TEST(Art, EveryPictureInThePackDraws) {
    for (const QString& path : Assets::List("art")) {
        if (!path.endsWith(".svg") && !path.endsWith(".webp") && !path.endsWith(".png")) continue;
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Art::Render(path.mid(4).section('.', 0, -2), {16, 16}).isNull());
    }
}

}  // namespace
}  // namespace nelka
