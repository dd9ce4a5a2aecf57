#pragma once

#include "engine/Json.h"
#include "local_server/Context.h"

#include <vector>

namespace nelka::local {

/// A player's place in a clan, in the protocol's numbers: the lower, the more rights.
enum class Role { Leader, CoLeader, Member, Applicant };

/// A clan, which the protocol calls a group.
struct Group {
    QString id;
    QString creator;
    QString name;
    QString description;
    QString icon;
    QString city;
    bool open = false;  ///< anyone may join at once; otherwise joining is an application
    std::int64_t requiredLevel = 0;
    std::int64_t capacity = 0;
    Millis created = 0;
    Millis updated = 0;
    std::int64_t memberCount = 0;  ///< without applicants

    bool IsFull() const { return memberCount >= capacity; }
    Json ToWire() const;
};

struct Membership {
    QString groupId;
    QString userId;
    Role role = Role::Member;
};

/// The tables of clans and their members. The rules are in Clans.
class Groups {
public:
    explicit Groups(Context& context) : context(context) {}

    std::optional<Group> Find(const QString& id);
    /// Refuses the request when there is no such clan.
    Group Get(const QString& id);
    /// The clans whose name matches, whatever the case; "%" and "_" are wildcards. Those with room come first.
    std::vector<Group> Search(const QString& pattern, std::int64_t skip, int limit);
    /// False when the name is taken.
    bool Add(const Group& group);
    void SaveSettings(const Group& group);
    void Remove(const QString& id);

    std::optional<Role> RoleOf(const QString& groupId, const QString& userId);
    bool IsMember(const QString& groupId, const QString& userId);
    /// Both lists hold applications too, and go by role, then by seniority.
    std::vector<Membership> MembersOf(const QString& groupId);
    std::vector<Membership> MembershipsOf(const QString& userId);
    void SetRole(const QString& groupId, const QString& userId, Role role);
    void RemoveMember(const QString& groupId, const QString& userId);

private:
    std::vector<Membership> Memberships(const char* column, const QString& id);

    Context& context;
};

}  // namespace nelka::local
