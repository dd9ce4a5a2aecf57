/*
 * Serves the protocol's REST routes for finding groups, listing members, moving in and out of
 * clans, and reading chat history. Lists go out in pages: a handler looks for more entries than
 * the page holds, and a surplus yields a cursor for the next request. Paging does this by counting
 * entries, while History continues from a message's position. The moves are thin templates over
 * methods of Clans, which hold the actual rules. AddGroupEndpoints connects each route to its
 * handler.
 */
#include "local_server/Backend.h"
#include "local_server/api/ApiRequest.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

// The protocol's own requests about groups and their chat history.
namespace nelka::local {
namespace {

constexpr int MaxLimit = 100;
constexpr qsizetype MaxSearchLength = 128;

/// One page of a list whose cursor counts the entries before it.
struct Paging {
    explicit Paging(const ApiRequest& request)
        : list(request.path),
          skip(FromCursor(list, request.Parameter("cursor")).value_or(0)),
          limit(request.Limit(MaxLimit)) {}

    /// `rest` are the entries from `skip` on.
    template <class Entry, class Writer>
    Json Reply(const char* name, const std::vector<Entry>& rest, Writer write) const {
        // Entries beyond the limit are not written, they only show that another page exists. With
        // skip 20, limit 10 and 11 entries in rest, ten are written and the cursor says 30; with
        // 10 entries the cursor stays empty.
        Json page = Json::array();
        for (int i = 0; i < limit && i < std::ssize(rest); ++i) {
            page.push_back(write(rest[i]));
        }
        const QString cursor = std::ssize(rest) > limit ? ToCursor(list, skip + limit) : QString();
        return WithoutEmpty({{name, std::move(page)}, {"cursor", cursor}});
    }

    std::vector<Membership> Rest(const std::vector<Membership>& all) const {
        // A cursor may point past the end when the list has shrunk since. With skip 40 and 35
        // entries the start is held at the end, which gives an empty page.
        return {all.begin() + std::min<std::int64_t>(skip, std::ssize(all)), all.end()};
    }

    // Must stay declared before skip, since members are initialised in this order and the cursor
    // is read against this path.
    QString list;
    std::int64_t skip;
    int limit;
};

QString SubjectId(const ApiRequest& request) {
    RequireInput(IsId(request.subject), "ID must be a valid ID.");
    return request.subject;
}

/// Like the real server, this drops leading "%", so a search finds the names that begin with its text.
QString SearchPattern(QString name) {
    RequireInput(name.size() <= MaxSearchLength && !name.contains(QChar::Null), "Search text is invalid.");
    // "%%red" becomes "red", while a "%" further on is kept. A text of nothing else, or an empty
    // one, ends up as a single "%".
    while (name.startsWith('%')) {
        name.remove(0, 1);
    }
    return name.isEmpty() ? "%" : name;
}

Json ListGroups(Backend& backend, const Account&, const ApiRequest& request) {
    const Paging paging(request);
    // One more than the page holds, so that Reply can tell whether others follow.
    const auto found = backend.groups.Search(SearchPattern(request.Parameter("name")), paging.skip, paging.limit + 1);
    return paging.Reply("groups", found, [](const Group& group) { return group.ToWire(); });
}

Json UserGroups(Backend& backend, const Account&, const ApiRequest& request) {
    const Paging paging(request);
    const auto rest = paging.Rest(backend.groups.MembershipsOf(SubjectId(request)));
    return paging.Reply("user_groups", rest, [&](const Membership& membership) {
        // Pending applications are among the memberships too; the state, which is the role's
        // number, tells them apart.
        return Json{{"group", backend.groups.Get(membership.groupId).ToWire()}, {"state", int(membership.role)}};
    });
}

Json GroupUsers(Backend& backend, const Account&, const ApiRequest& request) {
    const Paging paging(request);
    const auto rest = paging.Rest(backend.groups.MembersOf(SubjectId(request)));
    return paging.Reply("group_users", rest, [&](const Membership& membership) {
        return Json{{"user", backend.accounts.Get(membership.userId).ToWire()}, {"state", int(membership.role)}};
    });
}

// Join, Leave and Delete share one signature, so the method is a template argument and the caller
// is the player it concerns.
template <void (Clans::*Act)(const QString&, const Account&)>
Json OwnMove(Backend& backend, const Account& caller, const ApiRequest& request) {
    (backend.clans.*Act)(SubjectId(request), caller);
    return Json::object();
}

template <void (Clans::*Act)(const QString&, const Account&, const QString&)>
Json OfficersOrder(Backend& backend, const Account& caller, const ApiRequest& request) {
    // The players are handled one by one in the given order, and a refusal for one ends the loop.
    // A player beyond the officer's reach is passed over without an error.
    for (const QString& userId : request.Ids("user_ids", "User ID must be a valid ID.")) {
        (backend.clans.*Act)(SubjectId(request), caller, userId);
    }
    return Json::object();
}

Json History(Backend& backend, const Account& caller, const ApiRequest& request) {
    // Here the subject is a channel id, not a group id, and has to be turned back first.
    const QString groupId = GroupOf(request.subject);
    RequireInput(backend.groups.IsMember(groupId, caller.id), "Group not found.");
    // Only the exact text "false" reverses the order; a missing parameter means oldest first.
    const bool oldestFirst = request.Parameter("forward") != "false";
    // The direction is part of the cursor's list name, which keeps the cursors of the two orders
    // distinct.
    const QString list = groupId + (oldestFirst ? "/forward" : "/backward");
    const int limit = request.Limit(MaxLimit);
    const std::vector<Message> messages =
        backend.chat.Page(groupId, oldestFirst, FromCursor(list, request.Parameter("cursor")), limit + 1);

    Json page = Json::object();
    for (int i = 0; i < limit && i < std::ssize(messages); ++i) {
        page["messages"].push_back(messages[i].ToWire());
        // Overwritten for each message, so it ends at the last one written, even when no further
        // page exists. An empty history gives an empty object.
        page["cacheable_cursor"] = ToCursor(list, messages[i].position);
    }
    if (std::ssize(messages) > limit) {
        // Page continues beyond a position, so the cursor names the last message delivered, not
        // the surplus one. With limit 2 and positions 5, 7 and 9, it holds 7 and the next page
        // starts at 9.
        page["next_cursor"] = ToCursor(list, messages[limit - 1].position);
    }
    return page;
}

}  // namespace

// The "*" stands for the subject that the handlers read: a user for "user_groups", a channel for
// "history", and a group elsewhere.
void AddGroupEndpoints(Endpoints& endpoints) {
    endpoints.Add(Route{"GET", "/v2/group", "groups", ListGroups});
    endpoints.Add(Route{"GET", "/v2/user/*/group", "user_groups", UserGroups});
    endpoints.Add(Route{"GET", "/v2/group/*/user", "group_users", GroupUsers});
    endpoints.Add(Route{"POST", "/v2/group/*/join", "join", OwnMove<&Clans::Join>});
    endpoints.Add(Route{"POST", "/v2/group/*/leave", "leave", OwnMove<&Clans::Leave>});
    endpoints.Add(Route{"DELETE", "/v2/group/*", "delete_group", OwnMove<&Clans::Delete>});
    endpoints.Add(Route{"POST", "/v2/group/*/add", "add", OfficersOrder<&Clans::Accept>});
    endpoints.Add(Route{"POST", "/v2/group/*/kick", "kick", OfficersOrder<&Clans::Kick>});
    endpoints.Add(Route{"POST", "/v2/group/*/promote", "promote", OfficersOrder<&Clans::Promote>});
    endpoints.Add(Route{"POST", "/v2/group/*/demote", "demote", OfficersOrder<&Clans::Demote>});
    endpoints.Add(Route{"GET", "/v2/channel/*", "history", History});
}

}  // namespace nelka::local
