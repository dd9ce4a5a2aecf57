#pragma once

namespace nelka {

class Overlay;

/// Whether the player has that many coins. If not, coins are offered, and `asking` waits behind the offers.
bool IsEnoughCoin(int cost, Overlay* asking = nullptr);

}  // namespace nelka
