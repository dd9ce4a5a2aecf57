/*
 * Checks that the rooms, the album and the gem cards agree with one another, that faulty room data
 * is refused, and that saved choices survive damage. The first test starts the whole app, since it
 * needs its asset loader and real downloads; the others make do with a profile. Much of this tests
 * content rather than code, so an edit to a price or a level range can fail here.
 */
#include "core/content/AssetLoader.h"
#include "core/startup/GameInitializer.h"
#include "engine/Assets.h"
#include "home/album/gems/GemCardData.h"
#include "home/room/RoomChoices.h"
#include "home/room/RoomData.h"
#include "server/save/PimloSave.h"
#include "support/AppTest.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

using HouseTest = AppTest;
using RoomRulesTest = ProfileTest;

TEST_F(HouseTest, ThreeRoomsAreBuiltInAndTheOthersArriveWhole) {
    Start();
    auto& loader = ServiceLocator::Find<AssetLoader>();
    const GameInitializer& game = GameInitializer::Instance();
    const auto album = LoadContent<std::vector<Json>>("album.json");
    // The album is read by room index below, so its length has to match first.
    ASSERT_EQ(album.size(), game.lastRoomIndex + 1);
    int costs = 0;
    for (int index = 0; index <= game.lastRoomIndex; ++index) {
        SCOPED_TRACE(index);
        const bool isBuiltIn = index < 3;
        // Before the download a later room has no background and loads as a default; afterwards it
        // has to load in full like a built-in one.
        EXPECT_EQ(Art::Exists("rooms/" + AssetLoader::RoomKey(index) + "/background"), isBuiltIn);
        EXPECT_EQ(RoomContent::Load(index).value().isDefault, !isBuiltIn);
        for (const Task download = loader.DownloadAsync_Room(index, {}, {}); download.IsRunning();) loop.Step();

        const RoomContent room = RoomContent::Load(index).value();
        ASSERT_FALSE(room.isDefault);
        EXPECT_EQ(room.data.name, album[index]["name"].get<QString>());
        for (const ObjectData& object : room.data.objects) costs += object.costAmount;
    }
    // All objects together cost exactly the gems won in all levels, so a player who finishes the
    // game neither runs short nor has any left.
    EXPECT_EQ(costs, game.levelCount * game.gameData.WinLevelRewardGem);
}

TEST_F(RoomRulesTest, AFaultyRoomIsRefusedWithItsField) {
    const Json sound = ParseJsonOrThrow(Assets::Read("content/rooms/P_Room_01.json"));
    // Each case replaces one value in a fresh copy of a sound room. Object 0 is the sofa, so
    // giving its name to object 1 makes a duplicate.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/bounds/width", 0, "bounds"},
        {"/objects/1/nameToSave", "sofa", "nameToSave"},
        {"/objects/0/costAmount", -1, "sofa.costAmount"},
        {"/objects/0/options", Json::array(), "sofa.options"},
        {"/objects/2/options/3/thumbnail", "rooms/none", "rooms/none"},
    };
    for (const auto& [path, value, field] : cases) {
        Json room = sound;
        room[Json::json_pointer(path)] = value;
        EXPECT_THAT([&] { RoomData::Parse(ToJsonText(room).toUtf8()).CheckPictures(); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(field)));
    }
}

TEST_F(RoomRulesTest, UnreadableChoicesAreSkippedAndAChangeKeepsItsPlace) {
    // Of the six entries two survive: the first pool and gone. The 7 is no object, the options 4
    // and -1 are out of range, and the second pool repeats a name already read.
    PimloSave::Save("Room 2", R"([{"name":"pool","selectedOption":1},7,{"name":"door","selectedOption":4},
        {"name":"tree","selectedOption":-1},{"name":"pool","selectedOption":2},{"name":"gone","selectedOption":0}])");
    RoomChoices choices(1);
    EXPECT_EQ(choices.Count(), 2);
    EXPECT_EQ(choices.OptionOf("pool"), 1);
    // The entry for door was dropped on reading, so it now goes to the end, while pool is changed
    // where it stands. Choosing also saves, as the stored text shows.
    choices.Choose("door", 2);
    choices.Choose("pool", 3);
    EXPECT_EQ(PimloSave::Load("Room 2", ""),
              R"([{"name":"pool","selectedOption":3},)"
              R"({"name":"gone","selectedOption":0},{"name":"door","selectedOption":2}])");
    PimloSave::Save("Room 2", "{broken");
    EXPECT_EQ(RoomChoices(1).Count(), 0);
}

TEST_F(RoomRulesTest, EveryLevelBelongsToOneGem) {
    const std::vector<GemCardData> cards = GemCardData::LoadAll();
    for (int level = 0; level <= GameData::Load().lastLevelIndex; ++level) {
        // With no open card there would be a gap between two gems at this level; with two, their
        // ranges would overlap.
        const auto isOpen = [&](const GemCardData& card) { return card.StateAt(level) == CardState::Unlock; };
        EXPECT_EQ(std::ranges::count_if(cards, isOpen), 1) << level;
    }
}

}  // namespace
}  // namespace nelka
