/*
 * Checks clans on the local server from the players' side: creating, searching, joining, ranks,
 * leaving, deletion and chat. Ann starts as leader of an open clan and listens in its channel,
 * while Bob and Cat come from outside. Results are judged by status codes, by a player's state in
 * the clan and by the messages and notices a player was sent. Reading those takes them out of the
 * waiting list, so the order of reads matters.
 */
#include <QUrl>

#include "local_server/ClanFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace nelka::local {
namespace {

using ServerClans = ClanFixture;

// Takes all waiting notices and gives the code of the newest, so older ones are lost to later
// calls. Zero means that there was none.
int LastNotice(TestPlayer& player) {
    const std::vector<Json> notices = player.Take("notifications");
    return notices.empty() ? 0 : notices.back()["notifications"][0]["code"].get<int>();
}

TEST_F(ServerClans, CreationChecksTextsNameAndOneClanAPlayer) {
    // The cases build on each other: had one of Bob's refused attempts left a clan behind, the
    // last would fail. Names may have 20 characters and descriptions 120. A fox takes two UTF-16
    // units, so twenty of them pass only if characters are counted and not units.
    const struct {
        TestPlayer& player;
        Json payload;
        int status;
    } cases[] = {{ann, {{"group_name", "Second"}}, 400},
                 {bob, {{"group_name", "FOXES"}}, 409},
                 {bob, {{"group_name", "  "}}, 400},
                 {bob, {{"group_name", QString(21, u'ن')}}, 400},
                 {bob, {{"group_name", "x"}, {"description", QString(121, u'ن')}}, 400},
                 {bob, {{"group_name", "x"}, {"group_capacity", 51}}, 400},
                 {bob, {{"group_name", QString("🦊").repeated(20)}, {"description", QString(120, u'ن')}}, 200}};
    for (const auto& c : cases) EXPECT_EQ(c.player.Call("create_clan", c.payload).status, c.status) << c.payload;
}

TEST_F(ServerClans, SearchFindsNamesByTheirStartAndTreatsTheTextAsData) {
    // The text is sent between percent signs, yet it matches only at the start of a name and in
    // either case: "fOX" finds Foxes, "oxes" does not.
    const auto count = [&](const QString& text) {
        return bob.Http("GET", "/v2/group?limit=20&name=" + QUrl::toPercentEncoding('%' + text + '%'))
            .body["groups"]
            .size();
    };
    EXPECT_EQ(count("fOX"), 1);
    EXPECT_EQ(count("oxes"), 0);
    EXPECT_EQ(count("انار"), 1);
    // The quotes have to be searched for as they are; taken as part of a query they would match
    // all clans.
    EXPECT_EQ(count("' OR '1'='1"), 0);
    EXPECT_GT(count(""), 5);
}

TEST_F(ServerClans, JoiningNeedsTheLevelRoomAndNoOtherClan) {
    EXPECT_EQ(bob.Call("update_clan", {{"group_id", clan}, {"required_level", 0}}).status, 404);
    ann.Call("update_clan", {{"group_id", clan}, {"required_level", 50}});
    bob.Call("update_player_account", {{"metadata", {{"level_number", 49}}}});
    EXPECT_EQ(Join(bob), 400);
    // The plain group route has to apply the same level limit as the call above.
    EXPECT_EQ(bob.Http("POST", "/v2/group/" + clan + "/join").status, 400);
    bob.Call("update_player_account", {{"metadata", {{"level_number", 50}}}});
    EXPECT_EQ(Join(bob), 200);
    // Joining again is no error but changes nothing, so Ann hears of one arrival and not two.
    EXPECT_EQ(Join(bob), 200);
    EXPECT_THAT(Heard(ann), ElementsAre(3));

    SwitchTo([](const Json& group) { return group["name"] == "انارستان"; });
    // Bob still belongs to Foxes, which is reason enough to refuse.
    EXPECT_EQ(Join(bob), 400);
    SwitchTo([](const Json& group) { return group["edge_count"] == group["max_count"]; });
    // Cat is in no clan, so a full one is the only obstacle left.
    EXPECT_EQ(cat.Call("join_clan", {{"group_id", clan}}).body["message"], "Group is full.");
}

TEST_F(ServerClans, AnApplicationIsPostedAcceptedAndTidiedAway) {
    ann.Call("update_clan", {{"group_id", clan}, {"is_public", false}});
    bob.Connect();
    // The clan is closed now, so this leaves an application and does not make Bob a member.
    Join(bob);
    Json request = ann.Take("channel_message").at(0);
    EXPECT_EQ(Nested(request["content"])["type"], 6);
    // Unpacked twice, because the content is JSON text that holds a further JSON text.
    EXPECT_EQ(Nested(Nested(request["content"])["content"])["user_id"], Json(bob.id));
    EXPECT_EQ(LastNotice(ann), -5);
    // An applicant is not yet a member and has no place in the channel.
    EXPECT_TRUE(EnterChat(bob).contains("error"));

    const auto accept = [&](TestPlayer& officer, const TestPlayer& player) {
        return officer.Call("accept_join_request", {{"group_id", clan}, {"user_id", player.id}}).status;
    };
    EXPECT_EQ(accept(bob, bob), 404);
    EXPECT_EQ(accept(ann, cat), 404) << "nobody is enrolled without having asked";
    EXPECT_EQ(accept(ann, bob), 200);
    EXPECT_EQ(StateOf(bob), 2);
    EXPECT_EQ(LastNotice(bob), -4);
    // The request itself was taken from the list earlier, so these two messages came after it.
    EXPECT_THAT(Heard(ann), ElementsAre(2, 4));
    // Asking for the request to be deleted once it has been accepted still has to succeed.
    const Json sameMessage = {{"channel_id", ChannelOf(clan)}, {"message_id", request["message_id"]}};
    EXPECT_EQ(ann.Call("delete_clan_message", sameMessage).status, 200);

    Join(cat);
    cat.Call("create_clan", {{"group_name", "Own"}});
    EXPECT_EQ(accept(ann, cat), 404) << "entering another clan withdraws the application";
}

TEST_F(ServerClans, OfficersReachOnlyThoseBelowThem) {
    Join(bob);
    Join(cat);
    // State 0 is the leader, 1 an officer, 2 a plain member and -1 nobody in the clan. The steps
    // run in order on one clan, so moving one changes those after it. A plain member's order gives
    // 404, whereas an officer's order that reaches too high gives 200 and changes nothing: Bob
    // kicks Ann and the state stays 0.
    const struct {
        TestPlayer& officer;
        const char* verb;
        TestPlayer& target;
        int status, stateAfter;
    } steps[] = {{bob, "kick", cat, 404, 2},    {bob, "promote", bob, 404, 2}, {ann, "demote", bob, 200, 2},
                 {ann, "promote", bob, 200, 1}, {bob, "kick", ann, 200, 0},    {bob, "demote", ann, 200, 0},
                 {bob, "promote", bob, 200, 1}, {bob, "promote", cat, 200, 1}, {bob, "kick", cat, 200, 1},
                 {bob, "promote", cat, 200, 1}, {ann, "kick", ann, 200, 0},    {ann, "demote", ann, 200, 0},
                 {ann, "demote", cat, 200, 2},  {bob, "kick", cat, 200, -1},   {ann, "kick", bob, 200, -1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(Order(step.officer, step.verb, step.target), step.status);
        EXPECT_EQ(StateOf(step.target), step.stateAfter);
    }
}

TEST_F(ServerClans, WhoeverIsKickedHearsOfItAndNothingAfter) {
    Join(bob);
    // The reply to entering lists who is already there, and that is Ann.
    EXPECT_EQ(EnterChat(bob)["channel"]["presences"][0]["user_id"], Json(ann.id));
    Order(ann, "kick", bob);
    // The kick also takes Bob out of the channel, and those who remain are told.
    EXPECT_EQ(ann.Take("channel_presence_event").back()["leaves"][0]["user_id"], Json(bob.id));
    EXPECT_EQ(LastNotice(bob), 2);

    Say(ann, {{"type", 2}, {"content", "راز"}});
    // The last thing Bob hears is the message about the kick; what Ann said afterwards is not in
    // the list.
    EXPECT_THAT(Heard(bob), ElementsAre(6));
    EXPECT_TRUE(Say(bob, {{"type", 2}, {"content", "x"}}).contains("error"));
    EXPECT_EQ(bob.Http("GET", "/v2/channel/" + ChannelOf(clan)).status, 400);
}

TEST_F(ServerClans, AClanNeverLosesItsLastLeader) {
    Join(bob);
    // Ann is the only leader and may not leave while Bob is still a member.
    EXPECT_EQ(ann.Http("POST", "/v2/group/" + clan + "/leave").status, 400);
    EXPECT_EQ(bob.Http("DELETE", "/v2/group/" + clan).status, 400);
    // Deleting the account cannot be refused in the same way, so the lead passes to Bob, whose
    // state goes from 2 to 0.
    ann.Http("DELETE", "/v2/account");
    EXPECT_EQ(StateOf(bob), 0);
    bob.Http("POST", "/v2/group/" + clan + "/leave");
    // Bob was the last member, so the clan has gone with the departure and the lookup finds
    // nothing.
    EXPECT_EQ(bob.Call("get_group_with_id", {{"group_id", clan}}).body, Json::array());
}

TEST_F(ServerClans, DeletionTellsTheOtherMembersAndFreesThem) {
    Join(bob);
    EnterChat(bob);
    EXPECT_EQ(ann.Http("DELETE", "/v2/group/" + clan).status, 200);
    EXPECT_EQ(LastNotice(bob), 2);
    EXPECT_EQ(Say(bob, Json::object())["error"]["code"], 3);
    // Success takes two things: Bob is free to found a clan, and the name Foxes can be used again.
    EXPECT_EQ(bob.Call("create_clan", {{"group_name", "Foxes"}}).status, 200);
}

TEST_F(ServerClans, ChatRefusesLongTextsForgedRequestsAndOthersMessages) {
    // Types 6 and 8 are not for players to send, in any spelling. 4294967304 is 2 to the power of
    // 32 plus 8 and would turn into 8 if cut to 32 bits. The last two are a text one character too
    // long and a body that is no object.
    for (const Json& body :
         {Json{{"type", 6}}, Json{{"type", 8}}, Json{{"type", "8"}}, Json{{"type", 8.0}}, Json{{"type", 4294967304}},
          Json{{"type", 2}, {"content", QString(201, u'ن')}}, Json("hi")}) {
        EXPECT_EQ(Say(ann, body)["error"]["code"], 3) << body;
    }
    // Refused messages must not reach the channel, not even their sender.
    EXPECT_THAT(Heard(ann), IsEmpty());

    Json ack = Say(ann, {{"type", 2}, {"content", QString(200, u'ن')}})["channel_message_ack"];
    Json message = {{"channel_id", ChannelOf(clan)}, {"message_id", ack.at("message_id")}};
    Join(bob);
    EnterChat(bob);
    // Bob is a member now but did not write the message, so neither way of removing it is open.
    EXPECT_TRUE(bob.Ask("channel_message_remove", message).contains("error"));
    EXPECT_EQ(bob.Call("delete_clan_message", message).status, 404);
    // An edit goes through the same checks as a new message, or a plain text could be turned into
    // a forged type afterwards.
    message["content"] = R"({"type":8})";
    EXPECT_TRUE(ann.Ask("channel_message_update", message).contains("error"));
    message["content"] = R"({"type":2,"content":"edited"})";
    ann.Ask("channel_message_update", message);
    // Only the accepted edit was sent out; the refused attempts before it left no trace.
    EXPECT_THAT(Heard(bob), ElementsAre(1));
}

TEST_F(ServerClans, HistoryPagesBackWithoutGapsWhileNewMessagesArrive) {
    for (int line = 0; line < 40; ++line) Say(ann, {{"line", line}});
    const QString history = "/v2/channel/" + ChannelOf(clan) + "?limit=20&cursor=";
    Json first = ann.Http("GET", history + "&forward=false").body;
    Say(ann, {{"line", 40}});
    const QString cursor = first.at("next_cursor").get<QString>();
    Json second = ann.Http("GET", history + cursor + "&forward=false").body;

    EXPECT_EQ(Nested(first["messages"][0]["content"])["line"], 39);
    EXPECT_EQ(Nested(second["messages"][0]["content"])["line"], 19);
    EXPECT_EQ(Nested(second["messages"][19]["content"])["line"], 0);
    EXPECT_FALSE(second.contains("next_cursor"));
    // A cursor is tied to the direction it was made for and is refused in the other.
    EXPECT_EQ(ann.Http("GET", history + cursor + "&forward=true").status, 400);
}

}  // namespace
}  // namespace nelka::local
