#pragma once

#include "play/board/Board.h"
#include "play/scene/Scr_Camera.h"

namespace nelka {

/// Draws the board: after every frame it brings one node for each tile and prop up to date.
class BoardView : public Behaviour {
public:
    explicit BoardView(Board& board);

    Scr_Camera& camera = Child<Scr_Camera>("camera");

private:
    /// What a tile's node shows. It is kept so that only changes reach the node.
    struct Look {
        QString body;
        QString face;
        double shade = 0;
        double roll = 0;

        bool operator==(const Look&) const = default;
    };

    struct Shown {
        Node node;
        Look look;
        Sprite::Pose pose;
    };

    void LateUpdate() override;
    /// Whether the node changed.
    bool Show(Tile& tile, Shown& shown) const;
    void Place(const Sprite& sprite, const Node& spriteNode) const;
    void PlayBurst(Burst burst, QPointF point) const;
    void Clear();
    static Look LookOf(Tile& tile);

    Board& board;
    std::vector<Shown> tiles;  ///< In the order of TileManager::Created.
    std::vector<Node> props;
    std::pair<QPointF, double> cameraView;  ///< Its position and zoom when last drawn.

    ParticleSystem flare = Child<ParticleSystem>("flare");
    ParticleSystem sparks = Child<ParticleSystem>("sparks");
    ParticleSystem chips = Child<ParticleSystem>("chips");
    ParticleSystem shards = Child<ParticleSystem>("shards");
    ParticleSystem confetti = Child<ParticleSystem>("confetti");
    RedrawArea redraw = Child<RedrawArea>("redraw");
};

}  // namespace nelka
