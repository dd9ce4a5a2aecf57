/*
 * Follows lives between clan mates, from the request in the group's chat through the gift to its
 * use, and checks what sample mates do as time passes. Gifts are read back from the receiver's
 * HeartData, and chat messages show how a request progresses.
 */
#include "local_server/ClanFixture.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace nelka::local {
namespace {

class ServerLives : public ClanFixture {
protected:
    int AskForLives(TestPlayer& player) { return player.Call("send_heart_request", {{"group_id", clan}}).status; }

    int Give(TestPlayer& giver, const QString& receiver) {
        return giver.Call("donate_heart", {{"group_id", clan}, {"target_user_id", receiver}}).status;
    }

    static Json Hearts(TestPlayer& player) { return Nested(player.Metadata().at("HeartData")); }

    void Wait(std::chrono::seconds span) {
        Pass(span);
        // Called once the clock has moved, so that what fell due in the span is done before the
        // test looks.
        server.Update();
    }
};

TEST_F(ServerLives, AMateGivesOnceAndTheLifeIsUsedOnce) {
    bob.Call("update_player_account", {{"displayName", "بابک"}});
    Join(bob);
    EXPECT_EQ(Give(bob, ann.id), 404) << "nobody has asked";
    EXPECT_EQ(AskForLives(cat), 404);
    AskForLives(ann);
    // Ann's request is open by now, so this 400 is about giving to herself.
    EXPECT_EQ(Give(ann, ann.id), 400);
    EXPECT_EQ(Give(cat, ann.id), 404);
    EXPECT_EQ(Give(bob, ann.id), 200);
    EXPECT_EQ(Give(bob, ann.id), 400);

    Json update = ann.Take("channel_message").back();
    EXPECT_EQ(update["code"], 1);
    // The update still carries ann as sender, since the request is hers, though bob's gift caused
    // it.
    EXPECT_EQ(update["sender_id"], Json(ann.id));
    EXPECT_EQ(Nested(Nested(update["content"])["content"]),
              Json({{"group_id", clan}, {"progress", 1}, {"user_id", ann.id}, {"current_helpers", {bob.id}}}));
    EXPECT_EQ(Hearts(ann)["free_lives"], Json::array({"بابک"}));
    EXPECT_EQ(Hearts(bob)["group_helps_made"], 1);

    const Json life = {{"heart_user_display_name", "بابک"}};
    EXPECT_EQ(ann.Call("use_free_heart", life).status, 200);
    EXPECT_EQ(ann.Call("use_free_heart", life).status, 404);
}

TEST_F(ServerLives, LeavingTakesTheRequestAlong) {
    Join(bob);
    AskForLives(bob);
    bob.Http("POST", "/v2/group/" + clan + "/leave");
    EXPECT_THAT(Heard(ann), ElementsAre(3, 0, 2, 5));
    EXPECT_EQ(Give(ann, bob.id), 404);
}

TEST_F(ServerLives, SampleMatesAdmitAndFillARequestUpToTheLimit) {
    // A closed group without a level requirement leaves bob waiting to be admitted.
    SwitchTo([](const Json& group) { return !group["open"] && Nested(group["metadata"])["required_level"] == 0; });
    Join(bob);
    EXPECT_EQ(StateOf(bob), 3);
    Wait(1min);
    EXPECT_EQ(StateOf(bob), 2);

    EnterChat(bob);
    AskForLives(bob);
    Wait(30s);
    EXPECT_THAT(Heard(bob), ElementsAre(0, 1));
    Wait(2h);
    // One gift came in the first 30 seconds; four more make five, and then the request ends.
    EXPECT_THAT(Heard(bob), ElementsAre(1, 1, 1, 1, 2));
    for (const int status : {200, 200, 400}) {  // with 5, 10 and 15 lives waiting
        EXPECT_EQ(AskForLives(bob), status);
        Wait(2h);
    }
    // Three requests brought five lives each, and the refused fourth added none.
    EXPECT_EQ(Hearts(bob)["free_lives"].size(), 15);
}

}  // namespace
}  // namespace nelka::local
