// Lives asked for and given in a clan, and gift and referral codes.

#include "conformance/Conformance.h"

namespace nelka::conformance {
namespace {

using ConformanceLives = Conformance;
// The alias gives these cases a suite name of their own while they share the fixture Conformance;
// the macro pastes that name, so a case is listed as "ConformanceLives.Case/nakama".
NELKA_ON_EVERY_SERVER(ConformanceLives);

// HeartData is a string that holds JSON, so the default is the string "{}" and not an object. A
// player without any heart data thus reads as an empty object, on which value() with a default
// still works.
Json Hearts(Player& player) {
    return Nested(player.Metadata().value("HeartData", Json("{}")));
}

// Ann leads the clan and asks, bob joins and gives, and cat never joins, so that she can stand for
// the outsider in both refusals.
TEST_P(ConformanceLives, AMateGivesOnceAndTheLifeIsUsedOnce) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Player& cat = NewPlayer("کتی");
    Clan clan(ann);
    clan.Join(bob);
    const auto ask = [&](Player& player) { return player.Call("send_heart_request", {{"group_id", clan.id}}).status; };
    const auto give = [&](Player& giver, const Player& receiver) {
        return giver.Call("donate_heart", {{"group_id", clan.id}, {"target_user_id", receiver.id}}).status;
    };
    EXPECT_GE(give(bob, ann), 400) << "nobody has asked";
    EXPECT_GE(ask(cat), 400) << "only members ask";
    // With no count, Take waits for nothing and only clears what has already come, such as
    // messages about bob's joining. The next Take then ends with the request itself.
    ann.Take("channel_message");
    EXPECT_EQ(ask(ann), 200);
    const std::vector<Json> posted = ann.Take("channel_message", 1);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(Nested(posted.back()["content"])["type"], 8);
    EXPECT_EQ(posted.back()["sender_id"], Json(ann.id));

    EXPECT_GE(give(ann, ann), 400) << "nobody gives to themselves";
    EXPECT_GE(give(cat, ann), 400) << "only members give";
    EXPECT_EQ(give(bob, ann), 200);
    EXPECT_GE(give(bob, ann), 400) << "nor twice to one request";

    // The gift rewrites the message of the request instead of posting a new one: code 1 marks an
    // update in Nakama's chat. The content is wrapped twice, as JSON in a string whose own
    // "content" is again JSON in a string, hence the two calls of Nested.
    const std::vector<Json> updates = ann.Take("channel_message", 1);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back()["code"], 1);
    EXPECT_EQ(Nested(Nested(updates.back()["content"])["content"]),
              Json({{"group_id", clan.id}, {"progress", 1}, {"user_id", ann.id}, {"current_helpers", {bob.id}}}));
    // A waiting life is kept under the giver's display name, not the id, and use_free_heart below
    // names it in the same way.
    EXPECT_EQ(Hearts(ann)["free_lives"], Json::array({"بابک"}));
    EXPECT_EQ(Hearts(bob)["group_helps_made"], 1);

    // The first use takes the life out of the list, so the same call has nothing left to use and
    // must be refused.
    const Json life = {{"heart_user_display_name", "بابک"}};
    EXPECT_EQ(ann.Call("use_free_heart", life).status, 200);
    EXPECT_GE(ann.Call("use_free_heart", life).status, 400);
    EXPECT_EQ(Hearts(ann)["free_lives"], Json::array());
}

TEST_P(ConformanceLives, FiveGiftsFillARequestTenWaitingLivesAreTheMostAndLeavingClosesOne) {
    Player& ann = NewPlayer("آنا");
    Clan clan(ann);
    std::vector<Player*> mates;
    for (const char* name : {"ب", "پ", "ت", "ث", "ج"}) {
        // The players live in a deque that only grows at its end, so these pointers stay valid
        // while more players are added. A vector could move them.
        mates.push_back(&NewPlayer(name));
        clan.Join(*mates.back());
    }
    // Each round is one request and five gifts, and `waiting` is the number of lives after it.
    // Requests are thus made with 0, 5 and 10 lives waiting, and all three pass; the fourth, with
    // 15, is refused below.
    for (const size_t waiting : {5u, 10u, 15u}) {
        EXPECT_EQ(ann.Call("send_heart_request", {{"group_id", clan.id}}).status, 200) << waiting - 5 << " waiting";
        for (Player* mate : mates) {
            EXPECT_EQ(mate->Call("donate_heart", {{"group_id", clan.id}, {"target_user_id", ann.id}}).status, 200);
        }
        EXPECT_EQ(Hearts(ann)["free_lives"].size(), waiting);
        // The default is true, so a missing field fails the check just as a request that is still
        // open does.
        EXPECT_EQ(Hearts(ann).value("active_request", true), false) << "after the fifth gift the request is gone";
    }
    EXPECT_GE(ann.Call("send_heart_request", {{"group_id", clan.id}}).status, 400) << "with more than 10 waiting";

    // Bob has given three times by now, once in each round. After he leaves, his request must be
    // closed and his count of helps back at 0; the default of -1 makes sure that the field is
    // really there.
    Player& bob = *mates[0];
    bob.Call("send_heart_request", {{"group_id", clan.id}});
    EXPECT_EQ(Hearts(bob)["active_request"], true);
    EXPECT_EQ(bob.Http("POST", "/v2/group/" + clan.id + "/leave").status, 200);
    EXPECT_GE(ann.Call("donate_heart", {{"group_id", clan.id}, {"target_user_id", bob.id}}).status, 400);
    EXPECT_EQ(Hearts(bob).value("active_request", true), false);
    EXPECT_EQ(Hearts(bob).value("group_helps_made", -1), 0);
}

using ConformanceCodes = Conformance;
NELKA_ON_EVERY_SERVER(ConformanceCodes);

/// NELKA is a private code of the shipped list, good until 2036; SALAM is public from Nowruz 1405.
TEST_P(ConformanceCodes, AGiftCodePaysEachPlayerOnceAndALostAnswerIsGivenAgain) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    const auto verify = [](Player& player, const char* code, const char* claim) {
        return player.Call("gift_verify_code", {{"code", code}, {"claim", claim}});
    };
    // Spaces and letter case do not count: " nel ka" is taken as NELKA. The answer is kept to
    // compare with the repeat, so the case stops here if it failed.
    const Answer first = verify(ann, " nel ka", "ann-1");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body.value("GemCount", 0), 2);
    EXPECT_EQ(first.body["Rewards"]["rewards"].size(), 3u);
    EXPECT_EQ(verify(ann, "NELKA", "ann-1").body, first.body) << "the paid claim's token repeats its answer";
    // Ann has been paid, so the code is refused under a new token and under an empty one. Only the
    // token of the paid claim brings the old answer back.
    EXPECT_GE(verify(ann, "NELKA", "ann-2").status, 400);
    EXPECT_GE(verify(ann, "NELKA", "").status, 400);
    EXPECT_GE(verify(ann, "NO-SUCH-CODE", "ann-3").status, 400);
    EXPECT_EQ(verify(bob, "NELKA", "ann-1").status, 200) << "a token is the player's own";
    EXPECT_GE(verify(bob, "NELKA", "bob-1").status, 400);

    // `salam` points into this list and is read again at the end, so the list must stay alive and
    // unchanged; the second answer goes into a variable of its own.
    const Json listed = ann.Call("gift_public_codes").body;
    ASSERT_TRUE(listed.is_array()) << listed;
    const auto salam = std::ranges::find_if(listed, [](const Json& code) { return code["Code"] == "SALAM"; });
    ASSERT_NE(salam, listed.end()) << "the public code is offered";
    EXPECT_FALSE(std::ranges::any_of(listed, [](const Json& code) { return code["Code"] == "NELKA"; }));
    EXPECT_EQ(verify(ann, "salam", "ann-4").status, 200);
    const Json again = ann.Call("gift_public_codes").body;
    const auto used = std::ranges::find_if(again, [](const Json& code) { return code["Code"] == "SALAM"; });
    ASSERT_NE(used, again.end());
    EXPECT_THAT((*used)["Users"], testing::Contains(Json(ann.id)));
    // The count must rise by exactly one, so on a shared server nobody else may use the code
    // between the two listings.
    EXPECT_EQ((*used).value("TimeUsed", 0), (*salam).value("TimeUsed", 0) + 1);
}

TEST_P(ConformanceCodes, APlayerEntersOneReferralCodeOfSomebodyElse) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    Player& cat = NewPlayer("کتی");
    const auto data = [](Player& player) { return player.Call("get_referral_data").body; };
    const QString code = data(ann).value("referral_code", QString());
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(data(ann), data(ann)) << "a player keeps one code";
    // Also checks that the reply explains itself: the message is empty exactly when the code was
    // accepted.
    const auto accepted = [](Player& player, const QString& typed, const char* claim) {
        const Json reply = player.Call("use_referral_code", {{"code", typed}, {"claim", claim}}).body;
        EXPECT_EQ(reply.value("accepted", false), reply.value("message", "").empty()) << reply;
        return reply.value("accepted", false);
    };
    EXPECT_FALSE(accepted(ann, code, "ann"));
    EXPECT_FALSE(accepted(bob, "NO-SUCH", "bob"));
    // Bob's token was already sent with an unknown code, and that refusal has not used it up.
    // Letter case does not count here either.
    EXPECT_TRUE(accepted(bob, code.toLower(), "bob"));
    EXPECT_FALSE(accepted(bob, code, "other")) << "a second code";
    EXPECT_TRUE(accepted(bob, code, "bob")) << "a lost yes is given again for the same code and token";
    // The accepted token belongs to ann's code; with cat's code it must not bring the earlier yes
    // back.
    EXPECT_FALSE(accepted(bob, data(cat).value("referral_code", QString()), "bob"));
    // Bob's yes was given twice but counts as one referred player.
    EXPECT_EQ(data(ann), Json({{"referral_code", code}, {"referred_players_number", 1}}));
}

}  // namespace
}  // namespace nelka::conformance
