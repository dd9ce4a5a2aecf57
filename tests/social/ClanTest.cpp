/*
 * Tests clans in two ways. The Clans fixture runs a ClanManager against the simulated server,
 * whose steps can be made to fail, wait or recover, and checks that reads are retried and that a
 * clan is forgotten only when it should be. The other tests call the rules directly and feed them
 * malformed cards, roles, picture names, chat messages and player text. Those inputs come from
 * other players or a server, so the expected results are mostly defaults and refusals.
 */
#include "economy/wallet/CurrencyManager.h"
#include "server/NakamaManager.h"
#include "social/PlayerText.h"
#include "social/clans/ClanContent.h"
#include "social/clans/ClanManager.h"
#include "social/clans/ClanRules.h"
#include "social/clans/chat/ChatRules.h"
#include "social/profile/ProfileManager.h"
#include "support/EconomyTest.h"

namespace nelka {
namespace {

using namespace std::chrono_literals;

struct Clans : EconomyTest {
    // Each server test calls this first. The assertion leaves only this helper when it fails, not
    // the test that called it.
    void Found() {
        Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, 500);
        clans.CreateGroup({.GroupName = "یاران", .GroupIcon = "1", .IsPublic = true}, {});
        loop.Run(0.5);
        ASSERT_TRUE(clans.TryGetGroupData() && !clans.IsWithoutClan());
    }

    // The service locator owns the manager. It is created after the base fixture, which has to
    // supply the NakamaManager by then.
    ClanManager& clans = ServiceLocator::Create<ClanManager>(Find<NakamaManager>());
};

TEST_F(Clans, EveryStepOfTheReadIsRetriedWithGrowingWaits) {
    Found();
    for (const QString step : {"user_groups", "group_users", "channel_join"}) {
        SCOPED_TRACE(qPrintable(step));
        server.Steer().Fail(step);
        // Drops the requests that founding the clan made, so that only the retries are counted.
        TakeRequests(step);
        clans.RefreshGroupData();
        loop.Run(9);  // attempts at 0, 1 and 3.5 s; the next is due at 9.75
        // Each wait is 2.5 times the last: 1, 2.5 and 6.25 seconds.
        EXPECT_EQ(TakeRequests(step).size(), 3);
        EXPECT_FALSE(clans.TryGetGroupData());
        server.Steer().Heal();
        // Nothing asks for a new read here. The attempt already due at 9.75 seconds falls within
        // these two and finds the server healed.
        loop.Run(2);
        EXPECT_TRUE(clans.FindMember(Find<NakamaManager>().UserID()));
    }
}

TEST_F(Clans, OnlyASuccessfulLeaveForgetsTheClanAndALateReadDoesNotBringItBack) {
    Found();
    const QString id = clans.TryGetGroupData()->Id;
    server.Steer().Fail("leave");
    server.Steer().Fail("delete_group");
    clans.LeaveGroup(id, {});
    clans.RemoveGroup(id, {});
    loop.Run(0.5);
    // Both requests were refused, so the clan must still be there.
    EXPECT_EQ(clans.TryGetGroupData()->Id, id);

    server.Steer().Heal();
    // The read is sent first but answered last, about 2 seconds later, when the clan has already
    // been removed.
    server.Steer().Delay("user_groups", 2s);
    clans.RefreshGroupData();
    clans.RemoveGroup(id, {});
    loop.Run(0.5);
    // Clears the record before the late answer arrives. A read that went on regardless would ask
    // for the members next and show up in the last check.
    TakeRequests("group_users");
    loop.Run(5);
    EXPECT_TRUE(clans.IsWithoutClan());
    EXPECT_TRUE(TakeRequests("group_users").empty());
}

// Bad metadata must neither throw nor spoil the card. Avatar 20 is just past the table, as 19 is
// accepted in the next test; a name of blanks and a direction mark counts as none; and levels that
// are negative, too big or the largest int all read as 0.
TEST_F(Clans, ACardHasDefaultsForWhateverIsMalformedOrOutsideItsTable) {
    for (const char* metadata :
         {"", "{", "[1]", "null",
          R"({"avatarIndex": 20, "avatarFrame": -1, "level_number": -5, "profile_name": " \u202e "})",
          R"({"avatarIndex": "x", "avatarFrame": {}, "level_number": 1e99, "profile_name": [], "HeartData": "{"})",
          R"({"level_number": 2147483647, "weekly_leaderboard_wins1": 2147483647, "HeartData": "[]"})"}) {
        const PlayerCard card = PlayerCard::Read("other", metadata);
        EXPECT_EQ(card.name, PlayerCard::defaultName) << metadata;
        EXPECT_THAT((std::array{card.avatarIndex, card.frameIndex, card.levelNumber, card.groupHelpsMade,
                                card.Stat(ProfileStats::leaderboard_records)}),
                    testing::Each(0))
            << metadata;
    }
}

TEST_F(Clans, MembersRankByLevelAndThePlayerLooksAsOnThisDevice) {
    Find<ProfileManager>().SetAvatarIndex(7);
    // The level is a number given as text, and HeartData is JSON within a string, so it takes a
    // second parse.
    const QString sara = R"({"level_number": "45", "avatarIndex": 19, "first_try_win": 3, "profile_name": "old",
                             "HeartData": "{\"helps_made\": 4, \"group_helps_made\": 2}"})";
    const std::vector<ClanMember> ranked =
        ClanRules::Ranked({{{.id = "none"}},
                           {{.id = Find<NakamaManager>().UserID(), .metadata = R"({"avatarIndex": 2})"}},
                           {{.id = "sara", .displayName = "سارا", .metadata = sara}}});
    const PlayerCard& first = ranked[0].player;
    // The account's display name wins over the profile name in the metadata.
    EXPECT_EQ(first.name, "سارا");
    EXPECT_THAT((std::array{first.avatarIndex, first.Stat(ProfileStats::first_try_win),
                            first.Stat(ProfileStats::heartHelpsMade), first.groupHelpsMade}),
                testing::ElementsAre(19, 3, 4, 2));
    EXPECT_TRUE(ranked[1].player.isSelf);
    // The server's copy still says 2, but for the player's own card the device decides.
    EXPECT_EQ(ranked[1].player.avatarIndex, 7);
}

TEST(ClanRules, WhoMayDoWhatToWhom) {
    using enum GroupState;
    // Lists only the pairs that allow something. Every other pair, 15 of the 20 tried, must give
    // an empty RoleActions, and so must the viewer whose state is none of the four.
    const std::map<std::pair<GroupState, GroupState>, RoleActions> allowed{
        {{Leader, Member}, {.promote = true, .kick = true}},
        {{Leader, CoLeader}, {.demote = true, .kick = true}},
        {{Leader, Leader}, {.kick = true}},
        {{Leader, JoinRequest}, {.kick = true}},
        {{CoLeader, Member}, {.kick = true}}};
    for (const GroupState viewer : {Leader, CoLeader, Member, JoinRequest, GroupState(-1)}) {
        for (const GroupState member : {Leader, CoLeader, Member, JoinRequest}) {
            const auto found = allowed.find({viewer, member});
            EXPECT_EQ(ClanRules::ActionsOn(viewer, member), found == allowed.end() ? RoleActions() : found->second);
        }
    }
}

TEST(ClanRules, LevelsGoInStepsOfFifty) {
    // The index counts from zero, so 49 is level 50 and the first to reach a step; 148 is level
    // 149 and stays at 100.
    for (const auto& [index, highest] : {std::pair(48, 0), {49, 50}, {148, 100}})
        EXPECT_EQ(ClanRules::HighestRequiredLevel(index), highest);
    for (const auto& [required, needed] : {std::pair(0, 50), {30, 50}, {50, 100}})
        EXPECT_EQ(ClanRules::LevelNeededToRaise(required), needed);
    // The next step above the largest int would overflow, and the result must still be positive.
    EXPECT_GT(ClanRules::LevelNeededToRaise(INT_MAX), 0);
}

TEST(ClanContent, AnyTextNamesAPictureOfTheTable) {
    const ClanContent& content = ClanContent::Get();
    // Addresses are compared, so the result must be an entry of the table and not a copy.
    EXPECT_EQ(&content.IconOf("../x"), &content.Icons.front());
    for (const char* outside : {"-1", "99"}) EXPECT_EQ(&content.IconOf(outside), &content.defaultIcon);
    // Emojis are clamped to the ends of the table, unlike icons, where a number outside it gives
    // the default icon.
    for (const char* low : {"-1", "x"}) EXPECT_EQ(content.EmojiOf(low), content.Emojies.front());
    EXPECT_EQ(content.EmojiOf("99"), content.Emojies.back());
}

TEST(ClanContent, AnEmblemWithAPictureThatThePackLacksIsRefused) {
    ClanContent content = ClanContent::Get();
    // The copy passes before it is changed, so the failure below can come only from the picture.
    EXPECT_NO_THROW(content.Check());
    content.Icons.back().picture = "unheard-of";
    EXPECT_THROW(content.Check(), Failure);
}

TEST(ChatRules, ARequestCountsOnlyForItsOwnClanAndSender) {
    const auto entry = [](MessageTypes type, const QString& request) {
        return ChannelMessage{.messageId = "m", .senderId = "sara", .content = ToJsonText(Message{type, request})};
    };
    using enum MessageTypes;
    const QString sound = R"({"user_id": "sara", "group_id": "ours", "progress": 99})";
    EXPECT_EQ(ChatRules::JoinRequestOf(entry(joinPermision, sound), "ours").value().messageId, "m");
    // The progress of 99 is cut to 5.
    EXPECT_EQ(ChatRules::HeartRequestOf(entry(heartRequest, sound), "ours").value().progress, 5);
    EXPECT_FALSE(ChatRules::JoinRequestOf(entry(content, sound), "ours"));
    ChannelMessage fromServer = entry(heartRequest, sound);
    // For a message with this sender, the user_id inside the request says who sent it. With
    // another sender the two must agree, as the ali case below shows.
    fromServer.senderId = "00000000-0000-0000-0000-000000000000";
    EXPECT_TRUE(ChatRules::HeartRequestOf(fromServer, "ours"));
    EXPECT_EQ(ChatRules::SenderOf(fromServer), "sara");
    for (const char* forged :
         {R"({"user_id": "sara", "group_id": "theirs"})", R"({"user_id": "ali", "group_id": "ours"})",
          R"({"user_id": {}, "group_id": "ours"})", "{", ""}) {
        EXPECT_FALSE(ChatRules::JoinRequestOf(entry(joinPermision, forged), "ours")) << forged;
        EXPECT_FALSE(ChatRules::HeartRequestOf(entry(heartRequest, forged), "ours")) << forged;
    }
    for (const char* malformed : {"", "[]", R"({"type": "x"})", R"({"type": 2, "content": {}})"})
        EXPECT_EQ(ChatRules::BodyOf({.content = malformed}).type, None) << malformed;
}

// Ages are cut, not rounded: 3599 seconds are 59 minutes. A negative age, from a time ahead of the
// clock, reads as just now.
TEST(ChatRules, AgesDropTheirFractions) {
    for (const auto& [seconds, text] : {std::pair(-500, "لحظاتی پیش"),
                                        {59, "لحظاتی پیش"},
                                        {60, "1 دقیقه پیش"},
                                        {3599, "59 دقیقه پیش"},
                                        {3600, "1 ساعت پیش"},
                                        {86400, "1 روز پیش"}})
        EXPECT_EQ(ChatRules::AgeText(seconds), text);
}

TEST(PlayerText, KeepsPersianAndWholeEmojisAndDropsWhatBreaksALayout) {
    // The direction mark and the control character go, and the line breaks with their space become
    // one space. The zero-width non-joiner stays, because Persian spelling needs it.
    EXPECT_EQ(PlayerText("می‌خوام \u202eبازی\n\n\n کنم\a", 200), "می‌خوام بازی کنم");
    // The limit counts whole emojis, though each takes two UTF-16 units.
    EXPECT_EQ(PlayerText("😀😀😀", 2), "😀😀");
    // A letter keeps at most two combining marks, and the dropped ones do not use up the limit, so
    // the b survives.
    EXPECT_EQ(PlayerText("a" + QString(500, QChar(0x0301)) + "b", 20), "a\u0301\u0301b");
}

}  // namespace

}  // namespace nelka
