/*
 * Holds the one table that says what each reward type grants, shows and is called in analytics. A
 * type's number is its row's index, so KindOf() needs no search. That rests on the order of the
 * rows, which the static assertions check at build time along with the columns that each grant
 * needs.
 */
#include "economy/rewards/RewardTypes.h"

namespace nelka {
namespace {

using enum BundleRewardType;
using enum Grant;
using Resource = ResourceType;

// Columns left out at the end fall back to None, so a booster row has to spell out Powerups::None
// to reach its own column.
constexpr RewardKind rows[] = {
    {None, Nothing, "", std::nullopt},
    {Shuffle, Powerup, "shuffle", Resource::Shuffle, Powerups::Shuffle},
    {Stash, Powerup, "stash", Resource::Stash, Powerups::Stash},
    {Undo, Powerup, "undo", Resource::Undo, Powerups::Undo},
    {InfiniteEnergy, InfiniteHearts, "infinite_energy", Resource::InfiniteEnergy},
    {Coin, Coins, "coin", Resource::Coin},
    {Multiple, DoubleRewards, "multiple", Resource::Multiple},
    {Magnet, Powerup, "magnet", Resource::Magnet, Powerups::Magnet},
    {LTShuffle, LimitedPowerup, "lt_shuffle", Resource::ShuffleLT, Powerups::Shuffle},
    {LTStash, LimitedPowerup, "lt_stash", Resource::StashLT, Powerups::Stash},
    {LTUndo, LimitedPowerup, "lt_undo", Resource::UndoLT, Powerups::Undo},
    {LTMagnet, LimitedPowerup, "lt_magnet", Resource::MagnetLT, Powerups::Magnet},
    {Kite, Booster, "kite", Resource::Kite, Powerups::None, PreBoosterType::Kite},
    {Spring, Booster, "spring", Resource::Spring, Powerups::None, PreBoosterType::Spring},
    {ExtraSlot, Booster, "extra_slot", Resource::ExtraSlot, Powerups::None, PreBoosterType::ExtraSlot},
};

constexpr bool HasOneRowForEachTypeInOrder() {
    const auto types = EnumValues<BundleRewardType>();
    // EnumValues comes from the NELKA_ENUM list and EndOfTypes from the enum itself, so a type
    // added to just one of them stops the build. Equal sizes also keep the index below within
    // `rows`.
    if (std::size(rows) != types.size() || std::size(rows) != size_t(EndOfTypes)) return false;
    for (size_t index = 0; index < types.size(); ++index) {
        // The second test rules out gaps in the numbering, which would make KindOf() pick a wrong
        // row.
        if (rows[index].type != types[index] || int(types[index]) != int(index)) return false;
    }
    return true;
}
static_assert(HasOneRowForEachTypeInOrder(), "each BundleRewardType needs one row here, in the order of the enum");

/// What a row grants must be stated in the columns that it needs, and each type that grants anything has a picture
/// and an analytics name.
constexpr bool NamesWhatItGrants(const RewardKind& row) {
    const bool isPowerup = row.grant == Powerup || row.grant == LimitedPowerup;
    const bool grants = row.grant != Nothing;
    // Each comparison works both ways: a Booster row without a booster fails, and so does a Coins
    // row that names one.
    return isPowerup == (row.powerup != Powerups::None) &&
           (row.grant == Booster) == (row.booster != PreBoosterType::None) && grants == (row.picture[0] != '\0') &&
           grants == row.resource.has_value();
}
static_assert(std::ranges::all_of(rows, NamesWhatItGrants), "a row lacks its power-up, booster, picture or resource");

}  // namespace

std::span<const RewardKind> RewardKinds() {
    return rows;
}

const RewardKind& KindOf(BundleRewardType type) {
    // With 15 rows, 1 to 14 find their own row; -1, 15 (EndOfTypes) and anything above get the row
    // of None, so the result can always be read.
    return int(type) > 0 && int(type) < int(std::size(rows)) ? rows[int(type)] : rows[0];
}

}  // namespace nelka
