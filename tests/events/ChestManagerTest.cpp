/*
 * Plays through the levels and checks that the chests opened by winning agree with those that a
 * start of the game works out from the level number. Win stores the level, adds progress to both
 * kinds of chest, then opens and closes them. Place takes a snapshot of targets, progress,
 * unlocked tiles and background, so that two moments can be compared as a whole.
 */
#include "events/chests/ChestManager.h"

#include "platform/store/DeviceStore.h"
#include "play/catalogue/TileLibrary.h"
#include "play/level/LevelInfo.h"
#include "play/level/LevelSO.h"
#include "server/save/SaveAndLoadData.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

class ChestManagerTest : public ProfileTest {
protected:
    /// Whether the level chest opened.
    static bool Win(ChestManager& chests, int levelIndex) {
        DeviceStore::Save(SaveAndLoadData::levelProgressID, levelIndex);
        chests.AddLevelChestProgress();
        chests.AddJourneyChestProgress();
        const bool opened = chests.OpenLevelChest().has_value();
        // A second try right after the first must give nothing, whether or not a chest opened.
        EXPECT_FALSE(chests.OpenLevelChest());
        chests.OpenJourneyChest();
        chests.CloseJournyChest();
        chests.CloseLevelChest();
        return opened;
    }

    static std::vector<int> Place(const ChestManager& chests) {
        return {chests.CurrrentTargetLevelChestIndex(),       chests.CurrrentLevelChestProgress(),
                chests.CurrrentTargetJourneyChestIndex(),     chests.CurrrentJourneyChestProgress(),
                TileLibrary::Instance().UnlockedTilesCount(), TileLibrary::Instance().SelectedBackgroundIndex()};
    }
};

TEST_F(ChestManagerTest, WinningEveryLevelAgreesWithWhatAStartDerivesAndKeepsAheadOfTheLevelsFaces) {
    ChestManager chests;
    const TileLibrary& library = TileLibrary::Instance();
    for (int index = 0; index < LevelInfo::Count(); ++index) {
        const std::vector<int> played = Place(chests);
        // Takes a level number counted from 1, while Win takes an index counted from 0. After
        // honest play it must find nothing left to open or change.
        chests.OpenChestsWithLevelNumber(index + 1);
        ASSERT_EQ(Place(chests), played) << "level " << index + 1;
        // At least five unlocked faces must remain beyond those the last stage shows: with 20
        // unlocked, it may show 15.
        ASSERT_LE(LevelInfo::BuiltIn(index).LastStage().typeNumbersToShow, library.UnlockedTilesCount() - 5);
        Win(chests, index);
    }
    EXPECT_FALSE(chests.HasLevelChest());
    EXPECT_EQ(library.GetUnlockedTiles(), library.TilesSprites());
    EXPECT_EQ(library.SelectedBackgroundIndex(), library.BackgroundsSprs().size() - 1);
}

TEST_F(ChestManagerTest, TheLastLevelChestIsPaidOnceHoweverOftenTheGameStarts) {
    const int lastLevel = ChestData::Load().levelChestData.back().UnlockAtLevel;
    // Four starts: one level before the last chest, its own level, and two after it.
    for (int level = lastLevel - 1; level < lastLevel + 3; ++level) {
        // A new manager stands for a new start and must learn from what is stored that the chest
        // was paid.
        ChestManager chests;
        chests.OpenChestsWithLevelNumber(level);
        EXPECT_EQ(Win(chests, level - 1), level == lastLevel) << "level " << level;
    }
}

TEST_F(ChestManagerTest, AGapAWrongTotalOrAnUnpayableRewardIsRefused) {
    // Each spoils one thing: a level skipped between chests, a total that no longer adds up, a
    // reward that a level chest cannot pay, and no journey chests at all.
    const std::vector<void (*)(ChestData&)> faults{
        [](ChestData& data) { data.levelChestData[1].UnlockAtLevel++; },
        [](ChestData& data) { data.journeyChestData[0].journeyBundle.tileRewardAmount++; },
        [](ChestData& data) {
            data.levelChestData[0].levelBundle.bundleRewardList = {{BundleRewardType::Kite, 1}};
        },
        [](ChestData& data) { data.journeyChestData.clear(); },
    };
    for (const auto spoil : faults) {
        // Loaded afresh, so that each fault is judged alone.
        ChestData data = ChestData::Load();
        spoil(data);
        EXPECT_THROW(data.Check(), Failure);
    }
}

}  // namespace
}  // namespace nelka
