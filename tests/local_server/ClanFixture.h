#pragma once

#include "local_server/ServerFixture.h"
#include "local_server/chat/Sockets.h"

namespace nelka::local {

/// Ann leads the open clan "Foxes" and sits in its channel.
class ClanFixture : public ServerFixture {
protected:
    ClanFixture() {
        clan = ann.Call("create_clan", {{"group_name", "Foxes"}, {"is_public", true}}).body.at("id").get<QString>();
        EnterChat(ann);
    }

    int Join(TestPlayer& player) { return player.Call("join_clan", {{"group_id", clan}}).status; }
    Json EnterChat(TestPlayer& player) { return player.Ask("channel_join", {{"target", clan}, {"type", 3}}); }

    Json Say(TestPlayer& player, const Json& body) {
        return player.Ask("channel_message_send", {{"channel_id", ChannelOf(clan)}, {"content", body.dump()}});
    }

    int Order(TestPlayer& officer, const QString& verb, const TestPlayer& target) {
        return officer.Http("POST", "/v2/group/" + clan + '/' + verb + "?user_ids=" + target.id).status;
    }

    /// The player's state in the clan; -1 when there is none.
    int StateOf(const TestPlayer& player) {
        Json members = cat.Http("GET", "/v2/group/" + clan + "/user?limit=100").body["group_users"];
        for (Json& member : members) {
            if (member["user"]["id"] == Json(player.id)) return member.at("state");
        }
        return -1;
    }

    /// The codes of the chat messages that the player was sent since the last call.
    static std::vector<int> Heard(TestPlayer& player) {
        std::vector<int> codes;
        for (const Json& message : player.Take("channel_message")) codes.push_back(message.at("code"));
        return codes;
    }

    /// From now on `clan` is the first listed one that fits.
    void SwitchTo(const std::function<bool(const Json&)>& fits) {
        const Json groups = ann.Http("GET", "/v2/group?limit=10").body.at("groups");
        const auto found = std::find_if(groups.begin(), groups.end(), fits);
        ASSERT_NE(found, groups.end());
        clan = found->at("id").get<QString>();
    }

    QString clan;
};

}  // namespace nelka::local
