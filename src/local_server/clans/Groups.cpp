/*
 * Reads and writes the tables of clans and members with SQL on the Context's database. Clan
 * lookups run through Select, which also counts the members, and both member lists run through
 * Memberships. Values are bound as parameters, while conditions and column names are joined into
 * the SQL text from literals in this code. The times of creation and change come from context.now,
 * not from the Group that a caller passes in.
 */
#include "local_server/clans/Groups.h"

#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"

namespace nelka::local {
namespace {

// The condition is pasted into the SQL, so it must stay a literal of this code; the arguments fill
// its question marks in order. It comes last in the statement and can therefore carry ORDER BY and
// LIMIT too.
template <class... Arguments>
std::vector<Group> Select(Sqlite& db, const std::string& condition, const Arguments&... arguments) {
    // "role < 3" leaves out Role::Applicant, which is 3: a leader, two members and one applicant
    // give a size of 3.
    const std::string sql =
        "SELECT id, creator, name, description, icon, city, open, required_level, capacity, created, updated,"
        " (SELECT count(*) FROM members WHERE group_id = id AND role < 3) AS size FROM groups WHERE " +
        condition;
    std::vector<Group> groups;
    for (auto row = db.Query(sql.c_str(), arguments...); row.Step();) {
        // Filled by position: the selected columns stand in the order of Group's fields, so a
        // change to one order needs the same change in the other.
        groups.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5),
                          row.Integer(6) != 0, row.Integer(7), row.Integer(8), row.Integer(9), row.Integer(10),
                          row.Integer(11)});
    }
    return groups;
}

}  // namespace

Json Group::ToWire() const {
    // Sent as a string that itself holds JSON, hence the dump below.
    const Json metadata = {{"required_level", requiredLevel}, {"group_location", city}};
    Json wire = WithoutEmpty({{"id", id},
                              {"creator_id", creator},
                              {"name", name},
                              {"description", description},
                              {"avatar_url", icon},
                              {"lang_tag", city},
                              {"metadata", metadata.dump()},
                              {"edge_count", memberCount},
                              {"max_count", capacity},
                              {"create_time", TimeText(created)},
                              {"update_time", TimeText(updated)}});
    // Set after WithoutEmpty has run, so that a closed clan still sends its false.
    wire["open"] = open;
    return wire;
}

std::optional<Group> Groups::Find(const QString& id) {
    const std::vector<Group> found = Select(context.db, "id = ?", id);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Group Groups::Get(const QString& id) {
    const std::optional<Group> group = Find(id);
    RefuseUnless(group.has_value(), ErrorCode::NotFound, "Group not found.");
    // Relies on RefuseUnless not returning when the clan is absent.
    return *group;
}

std::vector<Group> Groups::Search(const QString& pattern, std::int64_t skip, int limit) {
    // "size >= capacity" is 0 for a clan with room and 1 for a full one, so 49 of 50 sorts ahead
    // of 50 of 50; within each half the higher rowid comes first. The pattern is folded to match
    // the folded name that Add stores.
    return Select(context.db, "folded_name LIKE ? ORDER BY size >= capacity, rowid DESC LIMIT ? OFFSET ?",
                  pattern.toCaseFolded(), limit, skip);
}

// The values have no column list, so they must follow the order of the table's columns. A row that
// breaks a uniqueness rule is ignored instead of raising an error, and the count of changed rows,
// then 0, tells the caller.
bool Groups::Add(const Group& group) {
    return context.db.Execute("INSERT OR IGNORE INTO groups VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", group.id,
                              group.creator, group.name, group.name.toCaseFolded(), group.description, group.icon,
                              group.city, group.open, group.requiredLevel, group.capacity, context.now,
                              context.now) > 0;
}

void Groups::SaveSettings(const Group& group) {
    context.db.Execute("UPDATE groups SET description = ?, open = ?, required_level = ?, updated = ? WHERE id = ?",
                       group.description, group.open, group.requiredLevel, context.now, group.id);
}

void Groups::Remove(const QString& id) {
    context.db.Execute("DELETE FROM groups WHERE id = ?", id);
}

std::optional<Role> Groups::RoleOf(const QString& groupId, const QString& userId) {
    auto row = context.db.Query("SELECT role FROM members WHERE group_id = ? AND user_id = ?", groupId, userId);
    return row.Step() ? std::optional(Role(row.Integer(0))) : std::nullopt;
}

bool Groups::IsMember(const QString& groupId, const QString& userId) {
    // A player without a row is treated as an applicant, so both give false.
    return RoleOf(groupId, userId).value_or(Role::Applicant) != Role::Applicant;
}

std::vector<Membership> Groups::MembersOf(const QString& groupId) {
    return Memberships("group_id", groupId);
}

std::vector<Membership> Groups::MembershipsOf(const QString& userId) {
    return Memberships("user_id", userId);
}

// Adds the row, or changes the role of the one already there. An update keeps the rowid, so an
// accepted applicant ranks among the members by the time of applying.
void Groups::SetRole(const QString& groupId, const QString& userId, Role role) {
    context.db.Execute("INSERT INTO members VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET role = ?3", groupId, userId,
                       int(role));
}

void Groups::RemoveMember(const QString& groupId, const QString& userId) {
    context.db.Execute("DELETE FROM members WHERE group_id = ? AND user_id = ?", groupId, userId);
}

// A column name cannot be bound as a parameter, so it is joined into the text; it must stay a
// literal, as in both callers.
std::vector<Membership> Groups::Memberships(const char* column, const QString& id) {
    const std::string sql =
        "SELECT group_id, user_id, role FROM members WHERE " + std::string(column) + " = ? ORDER BY role, rowid";
    std::vector<Membership> memberships;
    for (auto row = context.db.Query(sql.c_str(), id); row.Step();) {
        memberships.push_back({row.Text(0), row.Text(1), Role(row.Integer(2))});
    }
    return memberships;
}

}  // namespace nelka::local
