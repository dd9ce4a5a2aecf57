/*
 * Runs gift codes and referral codes through calls to a local server. The gift test puts its own
 * code list in place before it builds the server and players, then makes claims whose results
 * depend on the uses already spent. The referral test takes a code from one player, lets another
 * enter it, and checks both the answers and the count that the first player sees.
 */
#include <QDir>
#include <QTemporaryDir>

#include "engine/Assets.h"
#include "local_server/ServerFixture.h"

namespace nelka::local {
namespace {

/// Stands other gift codes in for the shipped ones while it lives.
class GiftCodeFile {
public:
    explicit GiftCodeFile(const QByteArray& json) {
        QDir(folder.path()).mkpath("content/server");
        QFile file(folder.filePath("content/server/gift_codes.json"));
        file.open(QIODevice::WriteOnly);
        file.write(json);
        // The file's buffer is written out when it closes at the end of this constructor, so the
        // codes are complete for whatever is built after this object.
        Assets::SetOverrideFolder(folder.path());
    }
    // The body runs before the folder member is destroyed, so the override is dropped while the
    // directory still exists.
    ~GiftCodeFile() { Assets::SetOverrideFolder({}); }

private:
    QTemporaryDir folder;
};

TEST(ServerGifts, ACodePaysEachPlayerOnceWithinItsDatesAndItsUses) {
    // Declared before the server, so it is in place when the server starts and is destroyed after
    // it.
    const GiftCodeFile codes(R"([
        {"Code":"TWO2","Public":true,"MaxUse":2,"StartDate":"2020-01-01T00:00:00Z",
         "ExpirationDate":"2999-01-01T00:00:00Z","RewardConfig":{"GemCount":3}},
        {"Code":"OLD","Public":true,"MaxUse":9,"StartDate":"2020-01-01T00:00:00Z","ExpirationDate":"2020-02-01T00:00:00Z"},
        {"Code":"SOON","MaxUse":9,"StartDate":"2998-01-01T00:00:00Z","ExpirationDate":"2999-01-01T00:00:00Z"}])");
    LocalServer server({});
    TestPlayer ann(server, "ann"), bob(server, "bob"), cat(server, "cat");
    // The leading space, the lower case and the Persian digit ۲ must all be evened out for this to
    // match TWO2.
    EXPECT_EQ(ann.Call("gift_verify_code", {{"code", " two۲"}, {"claim", "ann1"}}).body, Json({{"GemCount", 3}}));
    // Only the token of the claim that was paid repeats its answer; a lost answer is asked for again with it.
    const struct {
        TestPlayer& player;
        const char* code;
        const char* claim;
        int status;
    } steps[] = {{ann, "TWO2", "", 400}, {ann, "TWO2", "ann2", 400}, {ann, "TWO2", "ann1", 200},
                 {ann, "OLD", "", 400},  {ann, "SOON", "", 400},     {ann, "\"\\", "", 404},
                 {bob, "TWO2", "", 200}, {cat, "TWO2", "ann1", 400}, {cat, "TWO2", "", 400}};
    // The order matters: ann has spent one of the two uses and bob takes the second, so cat gets
    // 400, even with ann's token.
    for (const auto& step : steps) {
        const Json payload{{"code", step.code}, {"claim", step.claim}};
        EXPECT_EQ(step.player.Call("gift_verify_code", payload).status, step.status) << &step - steps;
    }

    Json listed = ann.Call("gift_public_codes").body;
    // OLD has expired and SOON is not marked public, which leaves TWO2.
    ASSERT_EQ(listed.size(), 1);
    // The asking player sees only her own id here, although the count of uses includes bob's.
    EXPECT_EQ(listed[0]["Users"], Json::array({ann.id}));
    EXPECT_EQ(listed[0]["TimeUsed"], 2);
}

using ServerReferrals = ServerFixture;

TEST_F(ServerReferrals, APlayerEntersOneCodeOfSomebodyElse) {
    const auto data = [](TestPlayer& player) { return player.Call("get_referral_data").body; };
    const QString code = data(ann)["referral_code"].get<QString>();
    const auto accepted = [](TestPlayer& player, const QString& typed, const char* claim = "") {
        Json reply = player.Call("use_referral_code", {{"code", typed}, {"claim", claim}}).body;
        // A refusal must carry a message and an acceptance must not.
        EXPECT_EQ(reply.at("accepted") == true, reply.at("message") == "");
        return reply["accepted"] == true;
    };
    EXPECT_FALSE(accepted(ann, code));
    EXPECT_FALSE(accepted(bob, "NO-SUCH", "bob"));
    EXPECT_TRUE(accepted(bob, code.toLower(), "bob"));
    EXPECT_FALSE(accepted(bob, code));
    EXPECT_FALSE(accepted(bob, code, "other"));
    // A lost yes is given again for the same code and token, and for nothing else.
    EXPECT_TRUE(accepted(bob, code, "bob"));
    EXPECT_FALSE(accepted(bob, data(cat)["referral_code"].get<QString>(), "bob"));
    // Bob's repeated yes is not counted again.
    EXPECT_EQ(data(ann), Json({{"referral_code", code}, {"referred_players_number", 1}}));
}

}  // namespace
}  // namespace nelka::local
