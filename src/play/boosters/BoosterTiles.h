#pragma once

#include "play/board/SpecialTile.h"

namespace nelka {

class InGameBoosterManager;

/// The booster that sends kites after three tiles of one face.
class KiteTile : public SpecialTile {
public:
    explicit KiteTile(InGameBoosterManager& boosters) : boosters(boosters) {}

    void SpecialAction() override;
    QString BodyPicture() const override { return "board/tile_kite"; }
    QString FacePicture() const override { return "rewards/kite"; }

private:
    InGameBoosterManager& boosters;
};

/// The booster that throws three tiles into the stash slots.
class SpringTile : public SpecialTile {
public:
    explicit SpringTile(InGameBoosterManager& boosters) : boosters(boosters) {}

    void SpecialAction() override;
    QString BodyPicture() const override { return "board/tile_spring"; }
    QString FacePicture() const override { return "rewards/spring"; }

private:
    InGameBoosterManager& boosters;
};

}  // namespace nelka
