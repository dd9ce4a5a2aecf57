/*
 * Checks that the player's profile reaches the server account, and that odd names, metadata and
 * avatar lists are handled. The `OwnProfile` tests change a value, let the loop run, and compare
 * the uploads, the stored unsent changes and the account read back. Values written straight to a
 * store need a finished frame before a kill, or they are lost with it. The tests on names and
 * other players' data need no services.
 */
#include "social/profile/ProfileManager.h"

#include "core/switches/ServiceManager.h"
#include "social/profile/AvatarData.h"
#include "social/profile/ProfileRules.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using namespace std::chrono_literals;

struct OwnProfile : EconomyTest {
    // Looks the manager up at each call, because a kill replaces it.
    static ProfileManager& me() { return Find<ProfileManager>(); }
    // Expects the key to exist, for the result of the search is dereferenced unchecked.
    static Json Unsent() { return *DeviceStore::Find("PLAYER-UNREGISTERED-PROFILE-DATA"); }

    std::vector<Json> TakeUploads() { return TakeRequests("update_player_account"); }
    Json OnServer() {
        me().RefreshProfileData();
        loop.Run(1);
        return me().GetProfileData();
    }
};

// The generated name ends in a number from 100000 to 999999. It has to survive the kill, and
// neither the second start nor setting the Normal account type may cause an upload.
TEST_F(OwnProfile, ANewPlayerGetsANameThatReachesTheAccountAndLaterStartsSendNothing) {
    const QString name = me().ProfileName();
    EXPECT_THAT(name.toStdString(), testing::MatchesRegex("کاربرـ[1-9][0-9]{5}"));
    EXPECT_EQ(OnServer()["profile_name"], Json(name));
    EXPECT_TRUE(me().AccountCreationDate().isValid());

    TakeUploads();
    KillAndStart();
    me().SetAccountType(TavoPassType::Normal);
    loop.Run(1);
    EXPECT_EQ(me().ProfileName(), name);
    EXPECT_THAT(TakeUploads(), testing::IsEmpty());
}

TEST_F(OwnProfile, AValueChangedWhileItsUploadTravelsStaysUnsentAndIsRetriedEverMoreSlowly) {
    server.Steer().Delay("update_player_account", 500ms);
    me().SetAvatarIndex(3);
    loop.Run(0.2);
    // The upload of 3 is already travelling, so the failure set here meets the later ones that
    // carry 4.
    server.Steer().Heal();
    server.Steer().Fail("update_player_account");
    me().SetAvatarIndex(4);
    loop.Run(0.6);
    // The answer for 3 must not clear the newer 4 from the unsent changes.
    EXPECT_EQ(Unsent(), Json({{"avatarIndex", 4}}));

    TakeUploads();
    loop.Run(10);
    // The gaps between tries widen from 1 second to 2, and the seventh try falls outside these ten
    // seconds.
    EXPECT_EQ(TakeUploads().size(), 6u) << "after 1, 2, 3.2, 4.6, 6.4 and 8.4 s";
    server.Steer().Heal();
    loop.Run(4);
    EXPECT_TRUE(Unsent().empty());
    EXPECT_EQ(OnServer()["avatarIndex"], 4);
}

TEST_F(OwnProfile, WithTheSwitchOffChangesWaitForTheNextUpload) {
    TakeUploads();
    Find<ServiceManager>().serviceData->NakamaProfileActive = false;
    me().AddStat(ProfileStats::first_try_win, 2);
    loop.Run(5);
    // The restart switches uploads on again, but the waiting stat does not start one by itself; it
    // travels with the frame change below.
    KillAndStart();
    EXPECT_THAT(TakeUploads(), testing::IsEmpty());
    me().SetFrameIndex(1);
    loop.Run(1);
    EXPECT_EQ(TakeUploads().at(0)["metadata"], Json({{"first_try_win", 2}, {"avatarFrame", 1}}));
}

TEST_F(OwnProfile, ARestoredProfileReplacesWhatTheNewDeviceUploaded) {
    PimloSave::Save("PROFILE-NAME", "سارا");
    PimloSave::Save("STAT-decorated_rooms", 4);
    ProfileManager::UploadAtNextStart();
    // The frame has to finish so that the saved values and the upload request outlive the kill.
    loop.Step();
    KillAndStart();
    const Json account = OnServer();
    EXPECT_EQ(account["profile_name"], "سارا");
    EXPECT_EQ(account["decorated_rooms"], 4);
}

// The first start has already run, so its key is deleted to make the migration due again. The
// stored rooms hold 3 + 1 + 1 = 5 entries, of which 4 are expected to count.
TEST_F(OwnProfile, TheMigrationCountsEarlierDecorating) {
    DeviceStore::DeleteKey("PLAYER-PROFILE-PATCH2");
    PimloSave::Save("ROOM_INDEX", 2);
    PimloSave::Save("Room 1", "[{},{},{}]");
    PimloSave::Save("Room 3", "[{}]");
    PimloSave::Save("Room 4", "[{}]");
    loop.Step();
    KillAndStart();
    EXPECT_EQ(me().GetStat(ProfileStats::decorated_rooms), 2);
    EXPECT_EQ(me().GetStat(ProfileStats::decorated_objects), 4);
}

// Spaces count towards the length, so " ab " passes with four characters while "ab" fails with
// two. Blanks or invisible direction marks alone are refused however many there are.
TEST(OwnName, IsCountedAsTypedButMustShowSomething) {
    const std::pair<QString, bool> cases[] = {
        {"ab", false}, {"abc", true}, {" ab ", true}, {"   ", false}, {"\u200f\u200f\u200f\n", false}};
    for (const auto& [name, isValid] : cases) EXPECT_EQ(ProfileRules::IsValidName(name), isValid) << name.toStdString();
}

TEST(OtherProfile, OddMetadataAndIndexesAreHarmless) {
    const Json metadata{
        {"weekly_leaderboard_wins1", 2}, {"weekly_leaderboard_wins2", "x"}, {"monthly_leaderboard_wins3", "1"}};
    // Text that holds a number counts and other text adds nothing: 2 + 0 + 1 = 3.
    EXPECT_EQ(ProfileManager::LeaderboardRecords(metadata), 3);
    EXPECT_EQ(ProfileManager::LeaderboardRecords(Json()), 0);
    // The sum goes beyond 65,535, so a 16-bit count would not hold it.
    EXPECT_EQ(
        ProfileManager::LeaderboardRecords({{"weekly_leaderboard_wins3", 70'000}, {"monthly_leaderboard_wins1", 2}}),
        70'002);
    const AvatarData& data = AvatarData::Get();
    EXPECT_EQ(data.AvatarAt(-5), data.Avatars.front());
    EXPECT_EQ(data.FrameAt(999).accoutType, TavoPassType::PremimumPass);
}

TEST(OtherProfile, AvatarsAndFramesWithoutTheirPictureOrPositionsOutsideTheListAreRefused) {
    const std::function<void(AvatarData&)> damages[] = {
        [](auto& data) { data.Avatars.back() = "unheard-of"; },
        [](auto& data) { data.frameColors.front().sprite.clear(); },
        [](auto& data) { data.maleProfileIndexs.push_back(int(data.Avatars.size())); },
        [](auto& data) { data.femalePorfileIndexes.clear(); },
    };
    EXPECT_NO_THROW(AvatarData::Get().Check());
    for (const auto& damage : damages) {
        // A fresh copy for each damage keeps the shared data whole and shows that the one fault is
        // enough to be refused.
        AvatarData data = AvatarData::Get();
        damage(data);
        EXPECT_THROW(data.Check(), Failure);
    }
}

}  // namespace
}  // namespace nelka
