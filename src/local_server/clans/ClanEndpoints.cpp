/*
 * Answers the game's named functions on clans, chat messages and lives. Each handler reads its
 * fields from the payload, passes the work to Clans, Groups, Chat or Lives, and returns a JSON
 * reply. The rules of membership mostly sit in Clans, which refuses by throwing, so the steps
 * after such a call run only when it was allowed. Joining, asking for lives and giving one also
 * inform sampleMates once the action itself has gone through. AddClanEndpoints ties the handlers
 * to the names that are called.
 */
#include "local_server/Backend.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Fields.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

// The game's own functions about clans and lives.
namespace nelka::local {
namespace {

constexpr qsizetype MaxNameCharacters = 20;
constexpr qsizetype MaxDescriptionCharacters = 120;
constexpr qsizetype MaxLabelCharacters = 32;
constexpr std::int64_t MaxCapacity = 50;
constexpr std::int64_t MaxRequiredLevel = 100'000;

/// Takes the settings that a clan's officers may change; an absent one stays as it is.
void ReadSettings(Group& group, const Fields& payload) {
    // Has keeps an absent field apart from one that is present but empty, so a description can be
    // cleared by sending an empty text.
    if (payload.Has("description")) {
        group.description = payload.Text("description", MaxDescriptionCharacters);
    }
    if (payload.Has("required_level")) {
        group.requiredLevel = payload.Integer("required_level", 0, MaxRequiredLevel);
    }
    if (payload.Has("is_public")) {
        group.open = payload.Flag("is_public");
    }
}

Json CreateClan(Backend& backend, const Account& caller, const Fields& payload) {
    Group group;
    group.id = NewId();
    group.creator = caller.id;
    // simplified() trims the ends and joins inner runs of spaces, so "  Red   Fox " becomes "Red
    // Fox". A name of nothing but spaces ends up empty and is refused below.
    group.name = payload.Text("group_name", MaxNameCharacters).simplified();
    group.city = payload.Text("group_location", MaxLabelCharacters);
    group.icon = payload.Text("group_icon", MaxLabelCharacters);
    // Without a wish of its own a clan gets the largest capacity, 50.
    group.capacity = payload.Has("group_capacity") ? payload.Integer("group_capacity", 1, MaxCapacity) : MaxCapacity;
    ReadSettings(group, payload);
    RequireInput(!group.name.isEmpty(), "Group name must be set.");
    // The group is stored only here, after all its fields were read, so a bad payload leaves no
    // half-made clan. Found still refuses a founder who is in a clan, or a name in use.
    backend.clans.Found(group, caller);
    return {{"id", group.id}, {"name", group.name}};
}

Json GetClan(Backend& backend, const Account&, const Fields& payload) {
    const std::optional<Group> group = backend.groups.Find(payload.Text("group_id"));
    if (!group) {
        // The reply is a list of one clan or none, so an unknown id gives an empty list and no
        // error.
        return Json::array();
    }
    Json wire = group->ToWire();
    // Here the flag is wrapped in an object, as {"value": true}, in place of a plain boolean.
    wire["open"] = Json{{"value", group->open}};
    return Json::array({wire});
}

Json UpdateClan(Backend& backend, const Account& caller, const Fields& payload) {
    Group group = backend.groups.Get(payload.Text("group_id"));
    backend.clans.RequireOfficer(group.id, caller);
    // Changes the stored group in memory, so the settings that the payload leaves out are saved
    // back as they were. Name, city, icon and capacity are not read here.
    ReadSettings(group, payload);
    backend.groups.SaveSettings(group);
    return Json::object();
}

Json JoinClan(Backend& backend, const Account& caller, const Fields& payload) {
    const QString groupId = payload.Text("group_id");
    backend.clans.Join(groupId, caller);
    // Also reached when Join returned without doing anything, for instance for a player who is
    // already a member.
    backend.sampleMates.NoteApplication(groupId, caller.id);
    return Json::object();
}

Json AcceptJoinRequest(Backend& backend, const Account& caller, const Fields& payload) {
    backend.clans.Accept(payload.Text("group_id"), caller, payload.Text("user_id"));
    return Json::object();
}

/// A message that is gone already counts as deleted: answering a join request has removed its message by itself.
Json DeleteMessage(Backend& backend, const Account& caller, const Fields& payload) {
    const QString groupId = GroupOf(payload.Text("channel_id"));
    RefuseUnless(backend.groups.IsMember(groupId, caller.id), ErrorCode::NotFound, "Group not found.");
    const std::optional<Message> message = backend.chat.Find(groupId, payload.Text("message_id"));
    if (!message) {
        return Json::object();
    }
    // Players may delete their own messages; for someone else's the caller must be a leader or
    // co-leader.
    if (message->sender != caller.id) {
        backend.clans.RequireOfficer(groupId, caller);
    }
    // A life request is closed through Lives, which looks after it, and not just taken out of the
    // chat. Its sender is the player who asked.
    if (message->kind == MessageKind::LifeRequest) {
        backend.lives.CloseRequest(groupId, message->sender);
    } else {
        backend.chat.Remove(*message);
    }
    return Json::object();
}

Json AskForLives(Backend& backend, const Account& caller, const Fields& payload) {
    const QString groupId = payload.Text("group_id");
    backend.lives.Ask(groupId, caller.id);
    backend.sampleMates.NoteLifeRequest(groupId, caller.id);
    return Json::object();
}

Json GiveLife(Backend& backend, const Account& caller, const Fields& payload) {
    const QString groupId = payload.Text("group_id");
    const QString receiverId = payload.Text("target_user_id");
    // The giver is always the caller; the payload names only the receiver.
    backend.lives.Give(groupId, caller.id, receiverId);
    backend.sampleMates.NoteGift(groupId, receiverId);
    return Json::object();
}

Json UseLife(Backend& backend, const Account& caller, const Fields& payload) {
    backend.lives.Use(caller.id, payload.Text("heart_user_display_name"));
    return Json::object();
}

}  // namespace

// Each text is the name under which a function is called, so changing one cuts off the clients
// that use it.
void AddClanEndpoints(Endpoints& endpoints) {
    endpoints.Add(Function{"create_clan", CreateClan});
    endpoints.Add(Function{"get_group_with_id", GetClan});
    endpoints.Add(Function{"update_clan", UpdateClan});
    endpoints.Add(Function{"join_clan", JoinClan});
    endpoints.Add(Function{"accept_join_request", AcceptJoinRequest});
    endpoints.Add(Function{"delete_clan_message", DeleteMessage});
    endpoints.Add(Function{"send_heart_request", AskForLives});
    endpoints.Add(Function{"donate_heart", GiveLife});
    endpoints.Add(Function{"use_free_heart", UseLife});
}

}  // namespace nelka::local
