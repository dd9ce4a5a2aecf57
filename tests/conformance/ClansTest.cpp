// The clan functions, and the rules that the protocol's own group and chat requests obey on every server.

#include <QUrl>

#include "conformance/Conformance.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace nelka::conformance {
namespace {

class ConformanceClans : public Conformance {
protected:
    /// Ann's clan, which Bob and Cat have joined as members.
    struct ClanOfThree {
        // The players are references to those that NewPlayer hands out, while the clan is held by
        // value. Unpacking the struct in a test therefore still reaches the same players.
        Player& ann;
        Player& bob;
        Player& cat;
        Clan clan;
    };

    ClanOfThree FoundClanOfThree() {
        Player& ann = NewPlayer("آنا");
        // Braces evaluate from left to right, so all three players exist before Ann founds the
        // clan. Founding also enters her in its chat, so she is there when the others join.
        ClanOfThree three{ann, NewPlayer("بابک"), NewPlayer("کتی"), Clan(ann)};
        three.clan.Join(three.bob);
        three.clan.Join(three.cat);
        return three;
    }
};
NELKA_ON_EVERY_SERVER(ConformanceClans);

TEST_P(ConformanceClans, FoundingChecksTheTextsTheNameAndOneClanAPlayer) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    const Clan clan(ann);
    const QString emoji = QString("🦊").repeated(20);
    // Ann already leads a clan, so her case fails for that alone. Bob has none, so his refusals
    // come from the payload: 121 characters of description fail where 120 pass. The accepted case
    // must stay last, because it puts Bob in a clan and later cases would then fail for that
    // reason.
    const struct {
        Player& player;
        Json payload;
        bool isAccepted;
    } cases[] = {{ann, {{"group_name", Unique("Second")}}, false},
                 {bob, {{"group_name", clan.name.toUpper()}}, false},
                 {bob, {{"group_name", "  "}}, false},
                 {bob, {{"group_name", QString(21, u'ن')}}, false},
                 {bob, {{"group_name", Unique("x")}, {"description", QString(121, u'ن')}}, false},
                 {bob, {{"group_name", Unique("x")}, {"group_capacity", 51}}, false},
                 {bob, {{"group_name", Unique("🦊")}, {"description", QString(120, u'ن')}}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.player.Call("create_clan", c.payload).status == 200, c.isAccepted) << c.payload;
    }
    // The function answers with a list: one entry for a known id and an empty array, not an error,
    // for an unknown one.
    const Json found = bob.Call("get_group_with_id", {{"group_id", clan.id}}).body;
    ASSERT_EQ(found.size(), 1u) << found;
    EXPECT_EQ(found[0]["open"], Json({{"value", true}}));
    EXPECT_EQ(bob.Call("get_group_with_id", {{"group_id", "00000000-0000-4000-8000-000000000001"}}).body,
              Json::array());
    // A name such as Clan-1a2b3c is sought as clan-1a2%, which checks both the wildcard and that
    // case is ignored. The percent sign has to be encoded, or it would be read as the start of an
    // escape.
    const QString search = "/v2/group?limit=20&name=" + QUrl::toPercentEncoding(clan.name.left(8).toLower() + '%');
    EXPECT_EQ(bob.Http("GET", search).body["groups"][0]["id"], Json(clan.id));
}

TEST_P(ConformanceClans, JoiningNeedsTheLevelRoomAndNoOtherClan) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Player& cat = NewPlayer("کتی");
    Player& dan = NewPlayer("دانا");
    // Room for two means Ann and one more, so Bob fills the clan.
    Clan clan(ann, {{"group_capacity", 2}});
    EXPECT_GE(bob.Call("update_clan", {{"group_id", clan.id}, {"required_level", 0}}).status, 400) << "only officers";
    EXPECT_EQ(ann.Call("update_clan", {{"group_id", clan.id}, {"required_level", 50}}).status, 200);
    // One below the required level of 50, so the two refusals that follow test the limit itself.
    bob.Call("update_player_account", {{"metadata", {{"level_number", 49}}}});
    EXPECT_GE(clan.Join(bob).status, 400);
    EXPECT_GE(bob.Http("POST", "/v2/group/" + clan.id + "/join").status, 400) << "the protocol's join obeys it too";
    bob.Call("update_player_account", {{"metadata", {{"level_number", 50}}}});
    EXPECT_EQ(clan.Join(bob).status, 200);
    // Joining again as a member is accepted and leaves the state at 2.
    EXPECT_EQ(clan.Join(bob).status, 200);
    EXPECT_THAT(Heard(ann, 1), Contains(3));
    EXPECT_EQ(clan.StateOf(bob), 2);

    Clan other(cat);
    EXPECT_GE(other.Join(bob).status, 400) << "one clan a player";
    // Level 80 is well above the 50 required and Dan has no clan, which leaves the lack of room as
    // the reason for the refusal.
    dan.Call("update_player_account", {{"metadata", {{"level_number", 80}}}});
    EXPECT_GE(clan.Join(dan).status, 400) << "the clan is full";
    EXPECT_EQ(clan.StateOf(dan), -1);
}

TEST_P(ConformanceClans, AnApplicationIsPostedAcceptedAndTidiedAway) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Player& cat = NewPlayer("کتی");
    // In a clan that isn't public a join is only an application: it answers 200, but the state is
    // 3 until an officer accepts, and then 2.
    Clan clan(ann, {{"is_public", false}});
    // Bob needs an open socket before he is accepted, since LastNotice reads pushed events and
    // returns 0 without one.
    bob.Connect();
    EXPECT_EQ(clan.Join(bob).status, 200);
    EXPECT_EQ(clan.StateOf(bob), 3);
    const std::vector<Json> posted = ann.Take("channel_message", 1);
    ASSERT_FALSE(posted.empty()) << "the server posts the join request";
    const Json request = posted.back();
    EXPECT_EQ(Nested(request["content"])["type"], 6);
    EXPECT_EQ(request["sender_id"], Json(bob.id));
    // The text is nested twice: the message content is JSON text, and its own content field is
    // JSON text again, which holds the applicant's id.
    EXPECT_EQ(Nested(Nested(request["content"])["content"])["user_id"], Json(bob.id));
    EXPECT_EQ(LastNotice(ann), -5);
    EXPECT_TRUE(clan.EnterChat(bob).contains("error")) << "an applicant is not in the chat";

    const auto accept = [&](Player& officer, const Player& player) {
        return officer.Call("accept_join_request", {{"group_id", clan.id}, {"user_id", player.id}}).status;
    };
    EXPECT_GE(accept(bob, bob), 400);
    EXPECT_GE(accept(ann, cat), 400) << "nobody is enrolled without having asked";
    EXPECT_EQ(accept(ann, bob), 200);
    EXPECT_EQ(clan.StateOf(bob), 2);
    EXPECT_EQ(LastNotice(bob), -4);
    EXPECT_THAT(Heard(ann, 2), UnorderedElementsAre(2, 4)) << "the request goes, and the new member comes";

    EXPECT_EQ(clan.Join(cat).status, 200);
    // Founding a clan counts as entering one, so Cat's pending application is gone by the time Ann
    // tries to accept it.
    Clan own(cat);
    EXPECT_GE(accept(ann, cat), 400) << "entering another clan withdraws the application";
}

TEST_P(ConformanceClans, OfficersReachOnlyThoseBelowThem) {
    auto [ann, bob, cat, clan] = FoundClanOfThree();
    // The steps run in order and each starts from the ranks that the last one left. A lower state
    // is a higher rank: 0 leads, 1 follows one promotion, 2 is a plain member and -1 is outside.
    // Status 200 doesn't prove an effect: Bob at 1 may order a kick of Ann at 0 or Cat at 1, yet
    // their states stay. Once Ann demotes Cat to 2, the same kick removes her.
    const struct {
        Player& officer;
        const char* verb;
        Player& target;
        bool isAccepted;
        int stateAfter;
    } steps[] = {{bob, "kick", cat, false, 2}, {bob, "promote", bob, false, 2}, {ann, "promote", bob, true, 1},
                 {bob, "kick", ann, true, 0},  {bob, "demote", ann, true, 0},   {bob, "promote", cat, true, 1},
                 {bob, "kick", cat, true, 1},  {ann, "demote", cat, true, 2},   {bob, "kick", cat, true, -1},
                 {ann, "kick", bob, true, -1}};
    for (const auto& step : steps) {
        // The distance from the start of the array is the index of the step, which a failure then
        // prints.
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(clan.Order(step.officer, step.verb, step.target) == 200, step.isAccepted);
        EXPECT_EQ(clan.StateOf(step.target), step.stateAfter);
    }
}

TEST_P(ConformanceClans, WhoeverIsKickedHearsOfItAndNothingAfter) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Clan clan(ann);
    clan.Join(bob);
    EXPECT_EQ(clan.EnterChat(bob)["channel"]["presences"][0]["user_id"], Json(ann.id));
    ann.Take("channel_message", 1);
    EXPECT_EQ(clan.Order(ann, "kick", bob), 200);
    EXPECT_EQ(LastNotice(bob), 2);

    // Drops what reached Bob up to here, so that the loop below judges only what comes after the
    // kick.
    bob.Take("channel_message");
    clan.Say(ann, {{"type", 2}, {"content", "راز"}});
    // Plain chat has code 0, also when the field is left out. Events with another code may still
    // arrive; Ann's text may not. Hearing nothing passes too, after the full wait.
    for (const Json& message : bob.Take("channel_message", 1)) EXPECT_NE(message.value("code", 0), 0) << message;
    EXPECT_TRUE(clan.Say(bob, {{"type", 2}, {"content", "x"}}).contains("error"));
    EXPECT_GE(bob.Http("GET", "/v2/channel/" + clan.Channel() + "?limit=20").status, 400);
}

TEST_P(ConformanceClans, ALeaderWhoLeavesTheGameLeavesAnHeir) {
    auto [ann, bob, cat, clan] = FoundClanOfThree();
    // Cat now ranks above Bob, so the choice of heir can be told apart: Cat goes from 1 to 0 and
    // Bob stays at 2.
    clan.Order(ann, "promote", cat);
    EXPECT_GE(ann.Http("POST", "/v2/group/" + clan.id + "/leave").status, 400) << "the last leader stays";
    EXPECT_GE(bob.Http("DELETE", "/v2/group/" + clan.id).status, 400);
    EXPECT_EQ(ann.Http("DELETE", "/v2/account").status, 200);
    // StateOf still asks through Ann's Player. Should her token now be answered with 401, Http
    // logs her device in again, and that login may create an account.
    EXPECT_EQ(clan.StateOf(cat), 0) << "the next in rank inherits";
    EXPECT_EQ(clan.StateOf(bob), 2);
}

TEST_P(ConformanceClans, DeletionTellsTheOtherMembersAndFreesThem) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Clan clan(ann);
    clan.Join(bob);
    // Bob must be in the chat for this test: it opens the socket that brings his notice, and it
    // makes the later refusal to speak a result of the deletion.
    clan.EnterChat(bob);
    EXPECT_EQ(ann.Http("DELETE", "/v2/group/" + clan.id).status, 200);
    EXPECT_EQ(LastNotice(bob), 2);
    EXPECT_TRUE(clan.Say(bob, {{"type", 2}, {"content", "x"}}).contains("error"));
    // This needs two things at once: the name must be released, and Bob must no longer count as a
    // member of the deleted clan.
    EXPECT_EQ(bob.Call("create_clan", {{"group_name", clan.name}}).status, 200) << "the name is free again";
}

TEST_P(ConformanceClans, ChatRefusesLongTextsForgedRequestsAndOthersMessages) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Clan clan(ann);
    // Type 6 is what the server itself posts for a join request, so players may not send it. Type
    // 8 is tried as a number, a text and a fraction, so that spelling it differently doesn't get
    // it through. The last two are a text one over the 200 accepted below, and a body that isn't
    // an object.
    for (const Json& body : {Json{{"type", 6}}, Json{{"type", 8}}, Json{{"type", "8"}}, Json{{"type", 8.0}},
                             Json{{"type", 2}, {"content", QString(201, u'ن')}}, Json("hi")}) {
        EXPECT_TRUE(clan.Say(ann, body).contains("error")) << body;
    }
    // Ann has been in the chat since she founded the clan, so a refused message that was posted
    // all the same would show up here.
    EXPECT_THAT(Heard(ann, 0), IsEmpty());

    const Json ack = clan.Say(ann, {{"type", 2}, {"content", QString(200, u'ن')}})["channel_message_ack"];
    ASSERT_TRUE(ack.contains("message_id")) << ack;
    // One request body serves the removal, the forged deletion and both edits, which differ only
    // in the fields added to it.
    Json message = {{"channel_id", clan.Channel()}, {"message_id", ack["message_id"]}};
    clan.Join(bob);
    clan.EnterChat(bob);
    bob.Take("channel_message");
    EXPECT_TRUE(bob.Ask("channel_message_remove", message).contains("error"));
    Json forged = message;
    forged["sender_id"] = bob.id;
    EXPECT_GE(bob.Call("delete_clan_message", forged).status, 400) << "the sender id is not trusted";
    // An edit must pass the same check as a new message, or a harmless text could be turned into a
    // type that players may not send.
    message["content"] = R"({"type":8})";
    EXPECT_TRUE(ann.Ask("channel_message_update", message).contains("error"));
    message["content"] = R"({"type":2,"content":"edited"})";
    ann.Ask("channel_message_update", message);
    // Exactly one event of code 1 reaches Bob: the accepted edit. The refused removal, deletion
    // and edit leave no trace in the chat.
    EXPECT_THAT(Heard(bob, 1), ElementsAre(1));

    const Json own = clan.Say(bob, {{"type", 1}, {"content", "12"}})["channel_message_ack"];
    const Json removal = {{"channel_id", clan.Channel()}, {"message_id", own["message_id"]}, {"sender_id", bob.id}};
    EXPECT_EQ(ann.Call("delete_clan_message", removal).status, 200) << "an officer deletes anybody's";
    EXPECT_EQ(ann.Call("delete_clan_message", removal).status, 200) << "a gone message is no error";
}

}  // namespace
}  // namespace nelka::conformance
