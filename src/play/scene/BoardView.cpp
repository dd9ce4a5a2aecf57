/*
 * Mirrors the board's tiles and props in scene nodes. LateUpdate walks both lists by index, makes
 * a node for each new entry and has Place copy the sprite's pose to it. For a tile, Show also
 * compares the look with the one kept from the last frame, so that only differences are sent, and
 * the number of changed tiles decides on a whole redraw. The lists only grow until the board
 * resets; Clear then empties them and destroys their nodes.
 */
#include "play/scene/BoardView.h"

#include "engine/Time.h"
#include "play/board/SpecialTile.h"
#include "play/catalogue/TileLibrary.h"
#include "play/level/Dealing.h"

namespace nelka {
namespace {

// Shade is rounded to fifths, so 0.47 becomes 0.4 and a slow fade reaches the node in a few steps.
constexpr double shadeSteps = 5;
const QString plainBody = "board/tile";
const QString goldenPicture = "tiles/golden";
const QString covers[Tile::coverStrength] = {"board/cover_1", "board/cover_2", "board/cover_3", "board/cover_4"};
/// When more tiles than this change in a frame, as in a shuffle or a move of the camera, the renderer spends less on
/// drawing the board whole than on uniting their areas.
constexpr int crowdOfChanges = 24;

/// While a pack enters, the faces that follow its own in the catalogue roll by.
QString FaceOf(const Tile& tile) {
    if (tile.faceHidden) return {};
    if (tile.type == goldenFace) return goldenPicture;
    const QStringList& faces = TileLibrary::Instance().TilesSprites();
    // In a list of ten, a tile of type 2 with a reel of 3.6 shows face 6, and LookOf gives it a
    // roll of -0.4. The modulo wraps past the last face; the list must not be empty.
    return faces[(tile.type + qRound(tile.reel)) % faces.size()];
}

bool IsSame(const Sprite::Pose& one, const Sprite::Pose& other) {
    return one.position == other.position && one.scale == other.scale && one.rotation == other.rotation &&
           one.Depth() == other.Depth();
}

}  // namespace

BoardView::BoardView(Board& board) : board(board) {
    board.resetting.Add(*this, &BoardView::Clear);
    board.burst.Add(*this, &BoardView::PlayBurst);
}

// LateUpdate pairs nodes with sprites by index, and the nodes die here, so both lists must start
// again from empty.
void BoardView::Clear() {
    camera.Content().DestroyChildren();
    tiles.clear();
    props.clear();
}

void BoardView::LateUpdate() {
    const auto& created = board.tileManager.Created();
    int changes = 0;
    for (size_t index = 0; index < created.size(); ++index) {
        if (index == tiles.size()) tiles.push_back({Node::Instantiate("TileView", camera.Content())});
        changes += Show(*created[index], tiles[index]);
    }
    const std::pair view{camera.Position(), camera.Zoom()};
    const bool hasCameraMoved = std::exchange(cameraView, view) != view;
    if (hasCameraMoved || changes > crowdOfChanges) redraw.Request();
    for (size_t index = 0; index < board.animations.props.size(); ++index) {
        const Prop& prop = *board.animations.props[index];
        if (index == props.size()) {
            props.push_back(Node::Instantiate("PropView", camera.Content(), {{"name", prop.picture}}));
        }
        Place(prop, props[index]);
    }
}

BoardView::Look BoardView::LookOf(Tile& tile) {
    const double shade = std::round(tile.shade * shadeSteps) / shadeSteps;
    // The first match wins: a special tile has its own pictures, and a cover hides the face. A
    // covered tile's brokenTime must lie between 1 and coverStrength, since 1 picks the first
    // cover.
    if (const SpecialTile* special = tile.AsSpecial()) return {special->BodyPicture(), special->FacePicture(), shade};
    if (tile.HasCover()) return {covers[tile.brokenTime - 1], {}, shade};
    return {plainBody, FaceOf(tile), shade, tile.reel - qRound(tile.reel)};
}

bool BoardView::Show(Tile& tile, Shown& shown) const {
    const bool moved = !IsSame(std::exchange(shown.pose, tile.pose), tile.pose);
    Place(tile, shown.node);
    if (!tile.IsAlive()) return moved;
    // Place has just written the pose's rotation, so the swing must come after it; it is not
    // counted as a change.
    if (tile.AsSpecial() && tile.isOn) shown.node.SetRotation(4 * std::sin(5 * Time::GameTime()));  // "tap me"

    const Look look = LookOf(tile);
    const Look was = std::exchange(shown.look, look);
    if (look.body != was.body) shown.node.Set("body", look.body);
    if (look.face != was.face) shown.node.Set("face", look.face);
    if (look.shade != was.shade) shown.node.Set("shade", look.shade);
    if (look.roll != was.roll) shown.node.Set("roll", look.roll);
    return moved || look != was;
}

void BoardView::Place(const Sprite& sprite, const Node& spriteNode) const {
    // The entry of a dead sprite stays in its list, which keeps the later indices aligned; only
    // the node goes.
    if (!sprite.IsAlive()) return spriteNode.Destroy();
    spriteNode.SetPosition(camera.ToContent(sprite.pose.position));
    spriteNode.SetScale(sprite.pose.scale);
    spriteNode.SetRotation(sprite.pose.rotation);
    spriteNode.SetOrder(sprite.pose.Depth());
}

void BoardView::PlayBurst(Burst burst, QPointF point) const {
    const auto play = [&](std::initializer_list<ParticleSystem> systems) {
        for (const ParticleSystem& system : systems) system.PlayAt(camera.WorldToScreen(point));
    };
    switch (burst) {
        case Burst::Match:
        case Burst::Booster: return play({flare, sparks});
        case Burst::Magnet:
        case Burst::Kite: return play({flare, sparks, confetti});
        case Burst::Crack: return play({chips});
        case Burst::Shatter: return play({shards});
    }
}

}  // namespace nelka
