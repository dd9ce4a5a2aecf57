/*
 * Checks how saved values move between three places: the cache in memory, a record of the whole
 * cache on the device, and the single entries of DeviceStore. The record is written only now and
 * then, so the tests compare the places before and after it, and across orderly restarts and
 * kills. The last test runs the patch that brings old entries into the synced copy.
 */
#include "server/save/SavePatch.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

class PimloSaveTest : public ProfileTest {
protected:
    static const PimloSave::Values& Cache() { return PimloSave::Instance()->CachedData(); }
    // Reads the record from the device afresh, so it lags behind Cache(); empty if none was
    // written.
    static PimloSave::Values Record() { return DeviceStore::Load(PimloSave::cachedDataKey, PimloSave::Values()); }
};

TEST_F(PimloSaveTest, AFallbackJoinsTheCacheAndTheNextRecordButGetsNoEntry) {
    EXPECT_EQ(PimloSave::Load("A", 7), 7);
    EXPECT_TRUE(PimloSave::KeyExists("A"));
    // The record is due at about 120 seconds: absent at 119, present at 121. Losing focus, below,
    // writes it at once.
    loop.Run(119);
    EXPECT_FALSE(Record().contains("A"));
    loop.Run(2);
    EXPECT_EQ(Record().at("A"), 7);
    EXPECT_FALSE(DeviceStore::KeyExists("A"));

    PimloSave::Load("B", "text");
    loop.SetFocus(false);
    EXPECT_EQ(Record().at("B"), "text");
    PimloSave::Load("C", true);
    Restart();
    EXPECT_TRUE(PimloSave::Load<bool>("C"));
    EXPECT_THROW(PimloSave::Load<int>("D"), Failure);
}

TEST_F(PimloSaveTest, ACrashLosesNothingAndRevivesNothing) {
    PimloSave::Save("COIN", 100);
    PimloSave::Save("GONE", 1);
    Restart();
    PimloSave::DeleteKey("GONE");
    PimloSave::Save("NEW", 5);
    PimloSave::Save("COIN", 40);
    loop.Step();
    // The kill leaves the record of the last restart, with COIN at 100 and GONE still in it. The
    // start must correct it from the single entries.
    RestartAfterKill();
    EXPECT_EQ(Cache(), (PimloSave::Values{{"COIN", 40}, {"NEW", 5}}));
}

TEST_F(PimloSaveTest, TheTwoStoresShareKeysAndAReadMovesOneFoundOnlyOnTheDevice) {
    DeviceStore::Save("BOARD", 3);
    EXPECT_FALSE(Cache().contains("BOARD"));
    EXPECT_EQ(PimloSave::Load<int>("BOARD"), 3);
    EXPECT_EQ(Cache().at("BOARD"), 3) << "the read puts it into the synced copy";
    EXPECT_FALSE(Record().contains("BOARD"));
    loop.SetFocus(false);
    EXPECT_EQ(Record().at("BOARD"), 3) << "and the next record keeps it so";

    PimloSave::Save("COIN", 4);
    DeviceStore::Save("COIN", 5);
    EXPECT_EQ(PimloSave::Load<int>("COIN"), 4) << "a synced key written on the device alone is not seen in this run";
    Restart();
    EXPECT_EQ(PimloSave::Load<int>("COIN"), 5) << "but at the next start";

    DeviceStore::DeleteKey("COIN");
    EXPECT_EQ(PimloSave::Load<int>("COIN"), 5) << "nor is one deleted there";
}

TEST_F(PimloSaveTest, ThePatchConvertsOldRoomsAndGoesOnAfterAFailure) {
    DeviceStore::Save("ROOM_INDEX", 3);
    DeviceStore::Save("Room 1", Json{{"sofa", 2}});
    DeviceStore::Save("Room 3", 17);
    DeviceStore::Save("PROFILE-NAME", "نلکا");
    // Room 3 holds a number where a map is expected. The marker must stay unset, or the next run
    // would skip the rooms.
    EXPECT_THROW(PatchSavedValues(), Failure);
    EXPECT_FALSE(DeviceStore::KeyExists("SAVE-PROGRESS-ROOM-PATCH"));

    DeviceStore::Save("Room 3", Json{{"lamp", 0}});
    PatchSavedValues();
    loop.Step();
    RestartAfterKill();
    EXPECT_EQ(Cache().at("Room 1"), R"([{"name":"sofa","selectedOption":2}])");
    // Room 2 was never stored; being within ROOM_INDEX, it becomes an empty list.
    EXPECT_EQ(Cache().at("Room 2"), "[]");
    EXPECT_EQ(Cache().at("Room 3"), R"([{"name":"lamp","selectedOption":0}])");
    EXPECT_EQ(Cache().at("PROFILE-NAME"), "نلکا");
    EXPECT_EQ(Cache().at("REFERRAL_UNLOCKED_PERSON"), -1) << "a value never stored joins with its default";
    EXPECT_FALSE(Cache().contains("MAGNET_NUMBER"));
    EXPECT_TRUE(DeviceStore::Load("IS-PIMLO-SAVE-PATCHED", false));
}

}  // namespace
}  // namespace nelka
