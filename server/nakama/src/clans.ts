// The rules of clan membership: who may found, join, leave, admit, kick and promote, and who hears of it. The game's
// own functions and the protocol's requests for groups obey the same rules: the hooks check them before the runtime
// acts, and finish what it leaves undone.

const MaxNameCharacters = 20;
const MaxDescriptionCharacters = 120;
const MaxLabelCharacters = 32;
const MaxCapacity = 50;
const MaxRequiredLevel = 100000;
const NoLongerMember = 2;

function clanMetadata(requiredLevel: number, city: string): { [key: string]: any } {
    return { required_level: requiredLevel, group_location: city };
}

function rpcCreateClan(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const userId = ctx.userId as string;
    const name = fields.text("group_name", MaxNameCharacters).replace(/\s+/g, " ").replace(/^ | $/g, "");
    const city = fields.text("group_location", MaxLabelCharacters);
    const icon = fields.text("group_icon", MaxLabelCharacters);
    const capacity = fields.has("group_capacity") ? fields.integer("group_capacity", 1, MaxCapacity) : MaxCapacity;
    const description = fields.text("description", MaxDescriptionCharacters);
    const requiredLevel = fields.integer("required_level", 0, MaxRequiredLevel);
    const open = fields.flag("is_public");
    requireInput(name !== "", "Group name must be set.");
    requireNoClan(nk, userId);
    refuseUnless(holdClanName(nk, name), Code.Taken, "Group name is in use.");
    withdrawApplications(nk, userId);
    let group: RtGroup;
    try {
        group = nk.groupCreate(userId, name, userId, city, description, icon, open, clanMetadata(requiredLevel, city),
                               capacity);
    } catch (e) {
        releaseClanName(nk, name);
        if (isNameTaken(nk, name)) refuse(Code.Taken, "Group name is in use.");
        throw e;
    }
    return JSON.stringify({ id: group.id, name: group.name });
}

/** A list of that one group, its `open` as `{"value": …}`; an empty list for an unknown id. */
function rpcGetGroupWithId(_ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const group = findGroup(nk, Fields.parse(payload).text("group_id"));
    if (!group) return "[]";
    const wire = groupToWire(group);
    wire["open"] = { value: group.open };
    return JSON.stringify([wire]);
}

/** Officers change the description, the required level and whether the clan is open; what is absent stays. */
function rpcUpdateClan(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const group = getGroup(nk, fields.text("group_id"));
    requireOfficer(nk, group.id, ctx.userId as string);
    const metadata = group.metadata || {};
    const description = fields.has("description") ? fields.text("description", MaxDescriptionCharacters) : null;
    const requiredLevel = fields.has("required_level") ? fields.integer("required_level", 0, MaxRequiredLevel)
                                                       : metadata["required_level"] || 0;
    const open = fields.has("is_public") ? fields.flag("is_public") : null;
    nk.groupUpdate(group.id, null, null, null, null, description, null, open,
                   clanMetadata(requiredLevel, metadata["group_location"] || group.langTag), null);
    return "{}";
}

/** Whether the runtime is to let the player in or take the application; refuses what the rules forbid. */
function checkJoin(nk: RtNakama, groupId: string, user: RtUser): boolean {
    const group = getGroup(nk, groupId);
    const role = roleOf(nk, groupId, user.userId);
    if (role !== null && !(role === Applicant && group.open)) return false;
    requireNoClan(nk, user.userId);
    requireInput(group.edgeCount < group.maxCount, "Group is full.");
    const level = Math.max(metadataNumber(user, "level_number"), 1);
    refuseUnless(level >= ((group.metadata || {})["required_level"] || 0), Code.NotNow,
                 "Your level is too low for this group.");
    return true;
}

/** After a join: a member's other applications end; an applicant's join request is posted. */
function finishJoin(nk: RtNakama, groupId: string, user: RtUser): void {
    const role = roleOf(nk, groupId, user.userId);
    if (role === Applicant) putJoinRequest(nk, getGroup(nk, groupId), user);
    if (role !== null && role <= Member) withdrawApplications(nk, user.userId);
}

/** Entering a clan ends all of the player's applications, so no other clan can admit them afterwards. */
function withdrawApplications(nk: RtNakama, userId: string): void {
    const user = userOf(nk, userId);
    membershipsOf(nk, userId).forEach(function (own) {
        if (own.state === Applicant) withdraw(nk, own.group.id, user);
    });
}

function withdraw(nk: RtNakama, groupId: string, user: RtUser): void {
    nk.groupUserLeave(groupId, user.userId, user.username);
    removeJoinRequest(nk, groupId, user.userId);
}

function rpcJoinClan(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const groupId = Fields.parse(payload).text("group_id");
    const user = userOf(nk, ctx.userId as string);
    if (checkJoin(nk, groupId, user)) {
        if (roleOf(nk, groupId, user.userId) === Applicant) nk.groupUserLeave(groupId, user.userId, user.username);
        nk.groupUserJoin(groupId, user.userId, user.username);
        finishJoin(nk, groupId, user);
    }
    return "{}";
}

/** Officers admit only those who applied, and only while there is room. */
function checkAccept(nk: RtNakama, groupId: string, userId: string): boolean {
    if (isMember(nk, groupId, userId)) return false;
    const group = getGroup(nk, groupId);
    refuseUnless(isUuid(userId) && roleOf(nk, groupId, userId) !== null, Code.NotFound, "Join request not found.");
    requireInput(group.edgeCount < group.maxCount, "Group is full.");
    return true;
}

/** The application's request goes before the new member comes, as the chat then tells it. */
function acceptApplication(nk: RtNakama, groupId: string, userId: string): void {
    removeJoinRequest(nk, groupId, userId);
}

function finishAccept(nk: RtNakama, groupId: string, userId: string): void {
    if (isMember(nk, groupId, userId)) withdrawApplications(nk, userId);
}

function rpcAcceptJoinRequest(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const groupId = fields.text("group_id");
    const userId = fields.text("user_id");
    requireOfficer(nk, groupId, ctx.userId as string);
    if (checkAccept(nk, groupId, userId)) {
        acceptApplication(nk, groupId, userId);
        nk.groupUsersAdd(groupId, [userId], ctx.userId);
        finishAccept(nk, groupId, userId);
    }
    return "{}";
}

/** Throws a member out, or declines an application. An order beyond the officer's reach does nothing. */
function kick(nk: RtNakama, groupId: string, officerId: string, officerRole: number, userId: string): void {
    const role = isUuid(userId) ? roleOf(nk, groupId, userId) : null;
    if (role === null) return;
    const user = userOf(nk, userId);
    if (role === Applicant) {
        withdraw(nk, groupId, user);
    } else if (userId !== officerId && (officerRole === Leader || role === Member)) {
        leaveClanLives(nk, userId);
        nk.groupUsersKick(groupId, [userId], officerId);
        notify(nk, userId, NoLongerMember, "You were removed from your group", officerId, { group_id: groupId });
    }
}

function notify(nk: RtNakama, userId: string, code: number, subject: string, senderId: string,
                content: { [key: string]: any }): void {
    nk.notificationsSend([{ userId: userId, code: code, subject: subject, senderId: senderId, content: content,
                            persistent: false }]);
}

/** Only a leader deletes a clan; its members hear of it and lose what belongs to it. */
function deleteClan(nk: RtNakama, groupId: string, callerId: string): void {
    const members = membersOf(nk, groupId);
    const caller = members.filter(function (member) {
        return member.user.userId === callerId;
    });
    requireInput(caller.length === 1 && caller[0].state === Leader, "Group not found or you're not allowed to delete.");
    releaseClanName(nk, getGroup(nk, groupId).name);
    members.forEach(function (member) {
        if (member.state === Applicant) {
            removeJoinRequest(nk, groupId, member.user.userId);
            return;
        }
        leaveClanLives(nk, member.user.userId);
        if (member.user.userId !== callerId) {
            notify(nk, member.user.userId, NoLongerMember, "Your group was deleted", callerId, { group_id: groupId });
        }
    });
}

/** The last leader leaves only an empty clan, which goes with them. */
function checkLeave(nk: RtNakama, groupId: string, userId: string): void {
    const members = membersOf(nk, groupId);
    const own = members.filter(function (member) {
        return member.user.userId === userId;
    });
    if (own.length === 0) return;
    if (own[0].state === Applicant) {
        removeJoinRequest(nk, groupId, userId);
        return;
    }
    const isLast = memberCount(members) === 1;
    requireInput(!isOnlyLeader(members, userId) || isLast, "Cannot leave group when you are the last superadmin.");
    leaveClanLives(nk, userId);
    if (isLast) releaseClanName(nk, getGroup(nk, groupId).name);  // the clan goes with its last member
}

/** Takes a player whose account is being deleted out of every clan; the next in rank inherits a leader's clan. */
function forgetPlayer(nk: RtNakama, userId: string): void {
    const user = userOf(nk, userId);
    membershipsOf(nk, userId).forEach(function (own) {
        const members = membersOf(nk, own.group.id);
        if (isOnlyLeader(members, userId) && memberCount(members) > 1) {
            const heir = members.filter(function (member) {
                return member.user.userId !== userId && member.state <= Member;
            })[0];
            for (let state = heir.state; state > Leader; --state) {
                nk.groupUsersPromote(own.group.id, [heir.user.userId], userId);
            }
        }
        if (own.state === Applicant) {
            removeJoinRequest(nk, own.group.id, userId);
        } else {
            leaveClanLives(nk, userId);
            if (memberCount(members) === 1) releaseClanName(nk, own.group.name);
        }
        nk.groupUserLeave(own.group.id, userId, user.username);
    });
}

/** Who wrote a message of the clan's chat; null when there is no such message, or none any more. */
function senderOf(nk: RtNakama, groupId: string, messageId: string): string | null {
    if (!isUuid(messageId)) return null;
    const rows = nk.sqlQuery("SELECT sender_id::text AS sender FROM message WHERE id = $1 AND stream_subject = $2",
                             [messageId, groupId]);
    return rows.length > 0 ? rows[0]["sender"] : null;
}

/**
 * A chat message is deleted by its sender or an officer; one that is gone counts as deleted. `sender_id` is not
 * trusted: the message's own sender decides.
 */
function rpcDeleteClanMessage(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const groupId = groupOfChannel(fields.text("channel_id"));
    const messageId = fields.text("message_id");
    const userId = ctx.userId as string;
    refuseUnless(groupId !== "" && isMember(nk, groupId, userId), Code.NotFound, "Group not found.");
    const senderId = senderOf(nk, groupId, messageId);
    if (senderId === null) return "{}";
    if (senderId !== userId) requireOfficer(nk, groupId, userId);
    const open = openRequestsOf(nk, senderId);
    if (open.life && open.life.groupId === groupId && open.life.messageId === messageId) {
        closeLifeRequest(nk, senderId);
    } else if (open.joins[groupId] === messageId) {
        removeJoinRequest(nk, groupId, senderId);
    } else {
        removeMessage(nk, groupId, messageId, senderId);
    }
    return "{}";
}
