/*
 * Turns raw channel entries into typed chat data, and message codes and ages into the Persian
 * lines that the chat shows. An entry's content is the JSON text of a Message, and for a request
 * that Message's own content is JSON text again, so a request is parsed in two steps. Both request
 * readers go through one template, which also checks clan and sender. Content that cannot be
 * parsed gives an empty value, not an error, and no state is kept between calls.
 */
#include "social/clans/chat/ChatRules.h"

namespace nelka {
namespace {

const QString serverUserId = "00000000-0000-0000-0000-000000000000";

template <class Request>
std::optional<Request> RequestOf(const ChannelMessage& entry, MessageTypes type, const QString& groupId) {
    const Message body = ChatRules::BodyOf(entry);
    const std::optional<Request> request = body.type == type ? FromJsonText<Request>(body.content) : std::nullopt;
    // For an entry under the server's id, SenderOf takes the player from this same body, so the
    // comparison of players matters for entries that a player posted.
    const bool isSound = request && request->group_id == groupId && request->user_id == ChatRules::SenderOf(entry);
    return isSound ? request : std::nullopt;
}

}  // namespace

Message ChatRules::BodyOf(const ChannelMessage& entry) {
    return FromJsonText<Message>(entry.content).value_or(Message());
}

QString ChatRules::SenderOf(const ChannelMessage& entry) {
    if (entry.senderId != serverUserId) return entry.senderId;
    // Text that is not JSON, or has no user_id, leaves the server's id as the sender.
    const Json request = ParseJson(BodyOf(entry).content).value_or(Json());
    return FromJson<QString>(Member(request, "user_id")).value_or(serverUserId);
}

std::optional<JoinRequest> ChatRules::JoinRequestOf(const ChannelMessage& entry, const QString& groupId) {
    auto request = RequestOf<JoinRequest>(entry, MessageTypes::joinPermision, groupId);
    // Not one of the record's JSON fields, so it is filled in from the entry.
    if (request) request->messageId = entry.messageId;
    return request;
}

std::optional<HeartRequest> ChatRules::HeartRequestOf(const ChannelMessage& entry, const QString& groupId) {
    auto request = RequestOf<HeartRequest>(entry, MessageTypes::heartRequest, groupId);
    // Keeps the count within what one request can hold: 7 becomes 5, and -1 becomes 0.
    if (request) request->progress = std::clamp(request->progress, 0, HeartRequest::livesPerRequest);
    return request;
}

QString ChatRules::NoticeText(MessageCode code, const QString& name) {
    switch (code) {
        case MessageCode::Joined: return name + " " + "به گروه پیوست";
        case MessageCode::Added: return "درخواست عضویت " + name + " توسط مدیر تایید شد";
        case MessageCode::Left: return name + " " + "گروه را ترک کرد";
        case MessageCode::Kicked: return name + " " + "توسط مدیر از گروه حذف شد";
        default: return {};
    }
}

QString ChatRules::AgeText(qint64 seconds) {
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour;
    // Also catches a negative age, which a device clock behind the entry's time gives. The
    // divisions below round down: 3599 seconds are 59 minutes, 3600 are 1 hour, and 90000 are 1
    // day.
    if (seconds < minute) return "لحظاتی پیش";
    if (seconds < hour) return QString("%1 دقیقه پیش").arg(seconds / minute);
    if (seconds < day) return QString("%1 ساعت پیش").arg(seconds / hour);
    return QString("%1 روز پیش").arg(seconds / day);
}

}  // namespace nelka
