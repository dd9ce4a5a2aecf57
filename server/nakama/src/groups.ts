// Reading clans, which the runtime calls groups, and their members. States: 0 leader, 1 co-leader, 2 member,
// 3 applicant; leaders and co-leaders are the officers.

const Leader = 0;
const CoLeader = 1;
const Member = 2;
const Applicant = 3;
const PageSize = 100;

interface Membership {
    group: RtGroup;
    state: number;
}

function findGroup(nk: RtNakama, groupId: string): RtGroup | null {
    if (!isUuid(groupId)) return null;
    const found = nk.groupsGetId([groupId]);
    return found.length > 0 ? found[0] : null;
}

function getGroup(nk: RtNakama, groupId: string): RtGroup {
    const group = findGroup(nk, groupId);
    return group ? group : refuse(Code.NotFound, "Group not found.");
}

/** Every entry of a listing that comes in pages. */
function allPages<T>(page: (cursor: string | undefined) => { entries?: T[]; cursor?: string }): T[] {
    let entries: T[] = [];
    let cursor: string | undefined = undefined;
    do {
        const next: { entries?: T[]; cursor?: string } = page(cursor);
        entries = entries.concat(next.entries || []);
        cursor = next.cursor;
    } while (cursor);
    return entries;
}

function membershipsOf(nk: RtNakama, userId: string): Membership[] {
    return allPages(function (cursor) {
        const page = nk.userGroupsList(userId, PageSize, null, cursor);
        return { entries: page.userGroups, cursor: page.cursor };
    }).map(function (entry) {
        return { group: entry.group, state: entry.state };
    });
}

/** Applications included, by state and then by seniority. */
function membersOf(nk: RtNakama, groupId: string): RtGroupUser[] {
    return allPages(function (cursor) {
        const page = nk.groupUsersList(groupId, PageSize, null, cursor);
        return { entries: page.groupUsers, cursor: page.cursor };
    });
}

function roleOf(nk: RtNakama, groupId: string, userId: string): number | null {
    const own = membershipsOf(nk, userId);
    for (let i = 0; i < own.length; ++i) {
        if (own[i].group.id === groupId) return own[i].state;
    }
    return null;
}

function isMember(nk: RtNakama, groupId: string, userId: string): boolean {
    const role = roleOf(nk, groupId, userId);
    return role !== null && role <= Member;
}

/** The caller's role; refuses anyone but a leader or co-leader. */
function requireOfficer(nk: RtNakama, groupId: string, userId: string): number {
    const role = roleOf(nk, groupId, userId);
    refuseUnless(role !== null && role <= CoLeader, Code.NotFound, "Group not found or permission denied.");
    return role as number;
}

/** A player is in one clan at most; applications do not count. */
function requireNoClan(nk: RtNakama, userId: string): void {
    const inClan = membershipsOf(nk, userId).some(function (own) {
        return own.state <= Member;
    });
    refuseUnless(!inClan, Code.NotNow, "You are already in a group.");
}

function isOnlyLeader(members: RtGroupUser[], userId: string): boolean {
    const leaders = members.filter(function (member) {
        return member.state === Leader;
    });
    return leaders.length === 1 && leaders[0].user.userId === userId;
}

function memberCount(members: RtGroupUser[]): number {
    return members.filter(function (member) {
        return member.state <= Member;
    }).length;
}

/** Names are unique whatever their case. The search takes "%" and "_" as wildcards, so it finds at least the name. */
function isNameTaken(nk: RtNakama, name: string): boolean {
    const pattern = name.replace(/[%_]/g, "_");
    const folded = name.toLowerCase();
    return (nk.groupsList(pattern, null, null, null, PageSize).groups || []).some(function (group) {
        return group.name.toLowerCase() === folded;
    });
}

const ClanNamesCollection = "nelka_clan_names";

/** Long enough for a clan to be founded under a name that is held for it. */
const NameHoldMillis = 60 * Second;

/**
 * Holds a name for a clan about to be founded, whatever its case: two players who found clans under one name at the
 * same moment cannot both have it. A hold whose clan never came or is gone, as when an operator deleted it, is taken
 * over once it is older than a founding takes.
 */
function holdClanName(nk: RtNakama, name: string): boolean {
    const held = readObject(nk, SystemUser, ClanNamesCollection, name.toLowerCase());
    if (held && Date.now() - (held.value["time"] || 0) < NameHoldMillis) return false;
    if (isNameTaken(nk, name)) return false;
    try {
        nk.storageWrite([{ collection: ClanNamesCollection, key: name.toLowerCase(), userId: SystemUser,
                           version: versionOf(held), value: { name: name, time: Date.now() },
                           permissionRead: Hidden, permissionWrite: Hidden }]);
        return true;
    } catch (error) {
        if (isVersionConflict(error)) return false;
        throw error;
    }
}

function releaseClanName(nk: RtNakama, name: string): void {
    nk.storageDelete([{ collection: ClanNamesCollection, key: name.toLowerCase(), userId: SystemUser }]);
}

/** A group as the protocol writes it. */
function groupToWire(group: RtGroup): { [name: string]: any } {
    return {
        id: group.id,
        creator_id: group.creatorId,
        name: group.name,
        description: group.description,
        avatar_url: group.avatarUrl,
        lang_tag: group.langTag,
        metadata: JSON.stringify(group.metadata || {}),
        edge_count: group.edgeCount,
        max_count: group.maxCount,
        create_time: timeText(group.createTime * Second),
        update_time: timeText(group.updateTime * Second),
    };
}
