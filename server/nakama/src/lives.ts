// The lives that clan mates ask of and give to one another. A request is a chat message that fills up to five. The
// game reads a player's record of lives as the JSON text of HeartData in the account's metadata.

const LivesPerRequest = 5;
const MaxWaitingLives = 10;

interface HeartData {
    helps_made: number;
    helps_received: number;
    free_lives: string[];  // the giver's name for each life that waits to be used
    active_request: boolean;
    current_helpers: string[];  // who gave to the open request
    message_id: string;
    group_helps_made: number;
}

function heartsFrom(stored: any): HeartData {
    return {
        helps_made: stored.helps_made || 0,
        helps_received: stored.helps_received || 0,
        free_lives: stored.free_lives || [],
        active_request: stored.active_request === true,
        current_helpers: stored.current_helpers || [],
        message_id: stored.message_id || "",
        group_helps_made: stored.group_helps_made || 0,
    };
}

/** What the game last read, for a player whose record the server has not written yet. */
function heartsInMetadata(nk: RtNakama, userId: string): HeartData {
    try {
        return heartsFrom(JSON.parse((userOf(nk, userId).metadata || {})[HeartDataKey] || "{}"));
    } catch (e) {
        return heartsFrom({});  // a record that cannot be read starts again
    }
}

function heartsOf(nk: RtNakama, userId: string): HeartData {
    const object = readObject(nk, userId, ClanCollection, "hearts");
    return object ? heartsFrom(object.value) : heartsInMetadata(nk, userId);
}

/**
 * Changes a player's record of lives. Several mates may give at once: the record is kept in a hidden object, written
 * only over the version that the change was made to, and then shown to the game in the account's metadata.
 */
function updateHearts(nk: RtNakama, userId: string, change: (hearts: HeartData) => void): HeartData {
    let hearts = heartsFrom({});
    writeChecked(nk, function () {
        const object = readObject(nk, userId, ClanCollection, "hearts");
        hearts = object ? heartsFrom(object.value) : heartsInMetadata(nk, userId);
        change(hearts);
        return [{ collection: ClanCollection, key: "hearts", userId: userId, version: versionOf(object), value: hearts,
                  permissionRead: Hidden, permissionWrite: Hidden }];
    });
    const shown: { [key: string]: any } = {};
    shown[HeartDataKey] = JSON.stringify(heartsOf(nk, userId));
    mergeMetadata(nk, userId, shown);
    return hearts;
}

/** Writes the request's message with the gifts so far, and keeps its id. */
function showLifeRequest(nk: RtNakama, groupId: string, user: RtUser): HeartData {
    const hearts = heartsOf(nk, user.userId);
    const details = { group_id: groupId, progress: hearts.current_helpers.length, user_id: user.userId,
                      current_helpers: hearts.current_helpers };
    const open = openRequestsOf(nk, user.userId).life;
    const messageId = putRequest(nk, groupId, LifeRequestType, user, details,
                                 open && open.groupId === groupId ? open.messageId : "");
    updateOpenRequests(nk, user.userId, function (requests) {
        requests.life = { groupId: groupId, messageId: messageId };
    });
    return updateHearts(nk, user.userId, function (latest) {
        latest.message_id = messageId;
    });
}

function closeLifeRequest(nk: RtNakama, userId: string): void {
    const open = openRequestsOf(nk, userId).life;
    if (open) {
        removeMessage(nk, open.groupId, open.messageId, userId);
        updateOpenRequests(nk, userId, function (requests) {
            requests.life = null;
        });
    }
    updateHearts(nk, userId, function (hearts) {
        hearts.active_request = false;
        hearts.current_helpers = [];
        hearts.message_id = "";
    });
}

/** Ends what belongs to the clan; the lives already received stay. */
function leaveClanLives(nk: RtNakama, userId: string): void {
    closeLifeRequest(nk, userId);
    updateHearts(nk, userId, function (hearts) {
        hearts.group_helps_made = 0;
    });
}

/** Opens a request in place of the player's earlier one. */
function rpcSendHeartRequest(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const groupId = Fields.parse(payload).text("group_id");
    const userId = ctx.userId as string;
    refuseUnless(isMember(nk, groupId, userId), Code.NotFound, "Group not found.");
    refuseUnless(heartsOf(nk, userId).free_lives.length <= MaxWaitingLives, Code.NotNow, "Use your free lives first.");
    closeLifeRequest(nk, userId);
    updateHearts(nk, userId, function (hearts) {
        hearts.active_request = true;
    });
    showLifeRequest(nk, groupId, userOf(nk, userId));
    return "{}";
}

function rpcDonateHeart(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const groupId = fields.text("group_id");
    const receiverId = fields.text("target_user_id");
    const giverId = ctx.userId as string;
    refuseUnless(isMember(nk, groupId, giverId), Code.NotFound, "Group not found.");
    requireInput(giverId !== receiverId, "You cannot give a life to yourself.");
    const open = isUuid(receiverId) ? openRequestsOf(nk, receiverId).life : null;
    refuseUnless(open !== null && open.groupId === groupId, Code.NotFound, "This player has no open request.");
    const giver = userOf(nk, giverId);
    updateHearts(nk, receiverId, function (received) {
        refuseUnless(received.active_request && received.current_helpers.length < LivesPerRequest, Code.NotFound,
                     "This player has no open request.");
        refuseUnless(received.current_helpers.indexOf(giverId) < 0, Code.NotNow, "You have already given a life.");
        ++received.helps_received;
        received.current_helpers.push(giverId);
        received.free_lives.push(shownName(giver));
    });
    updateHearts(nk, giverId, function (given) {
        ++given.helps_made;
        ++given.group_helps_made;
    });
    // The last gift is shown before the request goes: that update is what makes the game read the new life.
    const received = showLifeRequest(nk, groupId, userOf(nk, receiverId));
    if (received.current_helpers.length >= LivesPerRequest) closeLifeRequest(nk, receiverId);
    return "{}";
}

function rpcUseFreeHeart(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const giverName = Fields.parse(payload).text("heart_user_display_name");
    updateHearts(nk, ctx.userId as string, function (hearts) {
        const index = hearts.free_lives.indexOf(giverName);
        refuseUnless(index >= 0, Code.NotFound, "No free life from this player.");
        hearts.free_lives.splice(index, 1);
    });
    return "{}";
}
