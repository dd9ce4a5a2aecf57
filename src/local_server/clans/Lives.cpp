/*
 * Runs the exchange of lives between clan mates on two stores: the HeartData in each account's
 * metadata and the request message in the clan's chat. Each change reads the record with Of,
 * alters the copy and writes the whole record back, so a copy held across another method's Save is
 * stale and would undo it. Ask and Give publish through SaveAndShow, and CloseRequest removes the
 * message and clears what belonged to it.
 */
#include "local_server/clans/Lives.h"

#include "local_server/accounts/Accounts.h"
#include "local_server/api/Refusal.h"
#include "local_server/chat/Chat.h"
#include "local_server/clans/Groups.h"

#include <algorithm>

namespace nelka::local {
namespace {

constexpr size_t LivesPerRequest = 5;
constexpr size_t MaxWaitingLives = 10;

}  // namespace

HeartData Lives::Of(const QString& userId) {
    // Two parses, because the metadata is JSON whose entry is again JSON text; a player without
    // the entry is read from an empty object.
    const Json metadata = Json::parse(accounts.Get(userId).metadata);
    return Json::parse(metadata.value(HeartData::MetadataKey, "{}")).get<HeartData>();
}

void Lives::Ask(const QString& groupId, const QString& userId) {
    RefuseUnless(groups.IsMember(groupId, userId), ErrorCode::NotFound, "Group not found.");
    RefuseUnless(Of(userId).free_lives.size() <= MaxWaitingLives, ErrorCode::NotNow, "Use your free lives first.");
    CloseRequest(groupId, userId);
    // Read only after CloseRequest has saved: an older copy would bring the former helpers back.
    HeartData hearts = Of(userId);
    hearts.active_request = true;
    SaveAndShow(groupId, userId, hearts);
}

void Lives::Give(const QString& groupId, const QString& giverId, const QString& receiverId) {
    RefuseUnless(groups.IsMember(groupId, giverId), ErrorCode::NotFound, "Group not found.");
    // Also keeps the two records below apart: for one and the same player, the second save would
    // overwrite the first.
    RequireInput(giverId != receiverId, "You cannot give a life to yourself.");
    RefuseUnless(chat.FindRequest(groupId, MessageKind::LifeRequest, receiverId).has_value(), ErrorCode::NotFound,
                 "This player has no open request.");
    HeartData received = Of(receiverId);
    // Counts helpers of the open request only, so the same giver can help again once a new one is
    // opened.
    RefuseUnless(std::ranges::count(received.current_helpers, giverId) == 0, ErrorCode::NotNow,
                 "You have already given a life.");

    HeartData given = Of(giverId);
    ++given.helps_made;
    ++given.group_helps_made;
    Save(giverId, given);

    ++received.helps_received;
    received.current_helpers.push_back(giverId);
    if (!accounts.Get(receiverId).IsSample()) {  // a sample player would never use it, and so soon stop asking
        // The name is stored as it is now, and Use looks for this very text, even if the giver is
        // renamed later.
        received.free_lives.push_back(accounts.Get(giverId).ShownName());
    }
    // The last gift is shown before the request goes: that update is what makes the game read the new life.
    SaveAndShow(groupId, receiverId, received);
    // The fifth gift takes the helpers from 4 to 5 and closes the request. CloseRequest reads the
    // record just saved, so the new life stays in it.
    if (received.current_helpers.size() >= LivesPerRequest) {
        CloseRequest(groupId, receiverId);
    }
}

void Lives::Use(const QString& userId, const QString& giverName) {
    HeartData hearts = Of(userId);
    const auto life = std::ranges::find(hearts.free_lives, giverName);
    RefuseUnless(life != hearts.free_lives.end(), ErrorCode::NotFound, "No free life from this player.");
    // Erases one entry only: of two lives under the same name, the other remains.
    hearts.free_lives.erase(life);
    Save(userId, hearts);
}

void Lives::CloseRequest(const QString& groupId, const QString& userId) {
    chat.RemoveRequest(groupId, MessageKind::LifeRequest, userId);
    HeartData hearts = Of(userId);
    hearts.active_request = false;
    hearts.current_helpers.clear();
    hearts.message_id.clear();
    Save(userId, hearts);
}

void Lives::LeaveClan(const QString& groupId, const QString& userId) {
    // Comes first because it saves the record itself; the copy read next already has the request
    // cleared.
    CloseRequest(groupId, userId);
    HeartData hearts = Of(userId);
    hearts.group_helps_made = 0;
    Save(userId, hearts);
}

void Lives::Save(const QString& userId, const HeartData& hearts) {
    accounts.SetMetadata(userId, HeartData::MetadataKey, Json(hearts).dump());
}

void Lives::SaveAndShow(const QString& groupId, const QString& userId, HeartData hearts) {
    const Json request = {{"group_id", groupId},
                          {"progress", hearts.current_helpers.size()},
                          {"user_id", userId},
                          {"current_helpers", hearts.current_helpers}};
    // The message is put first, since its id has to go into the record that is saved.
    hearts.message_id = chat.PutRequest(groupId, MessageKind::LifeRequest, accounts.Get(userId), request).id;
    Save(userId, hearts);
}

}  // namespace nelka::local
