// Where a player's open requests stand: the message of each application, and of the open request for lives. Kept in
// a hidden object of the player's, so that no history needs searching to find them.

interface OpenRequests {
    joins: { [groupId: string]: string };
    life: { groupId: string; messageId: string } | null;
}

function openRequestsOf(nk: RtNakama, userId: string): OpenRequests {
    const value = valueOf(nk, userId, ClanCollection, "requests");
    return { joins: value["joins"] || {}, life: value["life"] || null };
}

function updateOpenRequests(nk: RtNakama, userId: string, change: (requests: OpenRequests) => void): void {
    writeChecked(nk, function () {
        const object = readObject(nk, userId, ClanCollection, "requests");
        const requests: OpenRequests = { joins: (object && object.value["joins"]) || {},
                                         life: (object && object.value["life"]) || null };
        change(requests);
        return [{ collection: ClanCollection, key: "requests", userId: userId, version: versionOf(object),
                  value: requests, permissionRead: Hidden, permissionWrite: Hidden }];
    });
}

/** Posts an application's join request, or updates the one there is. */
function putJoinRequest(nk: RtNakama, group: RtGroup, user: RtUser): void {
    const details = { user_id: user.userId, display_name: shownName(user), group_id: group.id };
    const messageId = putRequest(nk, group.id, JoinRequestType, user, details, openRequestsOf(nk, user.userId).joins[group.id]);
    updateOpenRequests(nk, user.userId, function (requests) {
        requests.joins[group.id] = messageId;
    });
}

/** Removes an application's join request once it is answered or withdrawn. */
function removeJoinRequest(nk: RtNakama, groupId: string, userId: string): void {
    const messageId = openRequestsOf(nk, userId).joins[groupId];
    if (!messageId) return;
    removeMessage(nk, groupId, messageId, userId);
    updateOpenRequests(nk, userId, function (requests) {
        delete requests.joins[groupId];
    });
}
