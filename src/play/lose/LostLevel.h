#pragma once

#include "play/lose/ContinueOffer.h"

/// The two ways on from a level that the player cannot finish, in the game scene.
namespace nelka::LostLevel {

ContinueOffer CurrentOffer();
/// Pays the price and plays on. The player must have the coins.
void ContinueWithGold(const ContinueOffer& offer);
/// Ends the level and books the loss, which takes a heart.
void DoLoseEnergy();

}  // namespace nelka::LostLevel
