#pragma once

#include "engine/Json.h"

#include <QString>

#include <vector>

namespace nelka::local {

class Accounts;
class Chat;
class Groups;

/// A player's record of lives given and received, kept as JSON text inside the account's metadata.
struct HeartData {
    static constexpr const char* MetadataKey = "HeartData";

    int helps_made = 0;
    int helps_received = 0;
    std::vector<QString> free_lives;  ///< the giver's name for each life that waits to be used
    bool active_request = false;
    std::vector<QString> current_helpers;  ///< who gave to the open request
    QString message_id;
    int group_helps_made = 0;
};
NELKA_RECORD(HeartData, helps_made, helps_received, free_lives, active_request, current_helpers, message_id,
             group_helps_made)

/// The lives that clan mates ask of and give to one another. A request is a chat message that fills up to five.
class Lives {
public:
    Lives(Accounts& accounts, Groups& groups, Chat& chat) : accounts(accounts), groups(groups), chat(chat) {}

    HeartData Of(const QString& userId);

    /// Opens a request in place of the player's earlier one.
    void Ask(const QString& groupId, const QString& userId);
    void Give(const QString& groupId, const QString& giverId, const QString& receiverId);
    void Use(const QString& userId, const QString& giverName);
    void CloseRequest(const QString& groupId, const QString& userId);
    /// Ends what belongs to the clan; the lives already received stay.
    void LeaveClan(const QString& groupId, const QString& userId);

private:
    void Save(const QString& userId, const HeartData& hearts);
    void SaveAndShow(const QString& groupId, const QString& userId, HeartData hearts);

    Accounts& accounts;
    Groups& groups;
    Chat& chat;
};

}  // namespace nelka::local
