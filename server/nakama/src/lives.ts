// The lives that clan mates ask of and give to one another. A request is a chat message that fills up to five. A
// player's record of lives is the JSON text of HeartData in the account's metadata, which the game reads.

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

function heartsOf(user: RtUser): HeartData {
    let stored: any = {};
    try {
        stored = JSON.parse((user.metadata || {})[HeartDataKey] || "{}");
    } catch (e) {
        // a record that cannot be read starts again
    }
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

function saveHearts(nk: RtNakama, userId: string, hearts: HeartData): void {
    const changes: { [key: string]: any } = {};
    changes[HeartDataKey] = JSON.stringify(hearts);
    mergeMetadata(nk, userId, changes);
}

/** Writes the request's message with the gifts so far, and keeps its id. */
function showLifeRequest(nk: RtNakama, groupId: string, user: RtUser, hearts: HeartData): void {
    const details = { group_id: groupId, progress: hearts.current_helpers.length, user_id: user.userId,
                      current_helpers: hearts.current_helpers };
    const open = openRequestsOf(nk, user.userId).life;
    hearts.message_id = putRequest(nk, groupId, LifeRequestType, user, details,
                                   open && open.groupId === groupId ? open.messageId : "");
    saveHearts(nk, user.userId, hearts);
    updateOpenRequests(nk, user.userId, function (requests) {
        requests.life = { groupId: groupId, messageId: hearts.message_id };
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
    const hearts = heartsOf(accountOf(nk, userId).user);
    hearts.active_request = false;
    hearts.current_helpers = [];
    hearts.message_id = "";
    saveHearts(nk, userId, hearts);
}

/** Ends what belongs to the clan; the lives already received stay. */
function leaveClanLives(nk: RtNakama, userId: string): void {
    closeLifeRequest(nk, userId);
    const hearts = heartsOf(accountOf(nk, userId).user);
    hearts.group_helps_made = 0;
    saveHearts(nk, userId, hearts);
}

/** Opens a request in place of the player's earlier one. */
function rpcSendHeartRequest(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const groupId = Fields.parse(payload).text("group_id");
    const userId = ctx.userId as string;
    refuseUnless(isMember(nk, groupId, userId), Code.NotFound, "Group not found.");
    refuseUnless(heartsOf(accountOf(nk, userId).user).free_lives.length <= MaxWaitingLives, Code.NotNow,
                 "Use your free lives first.");
    closeLifeRequest(nk, userId);
    const user = accountOf(nk, userId).user;
    const hearts = heartsOf(user);
    hearts.active_request = true;
    showLifeRequest(nk, groupId, user, hearts);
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
    const receiver = accountOf(nk, receiverId).user;
    const received = heartsOf(receiver);
    refuseUnless(received.current_helpers.indexOf(giverId) < 0, Code.NotNow, "You have already given a life.");

    const giver = accountOf(nk, giverId).user;
    const given = heartsOf(giver);
    ++given.helps_made;
    ++given.group_helps_made;
    saveHearts(nk, giverId, given);

    ++received.helps_received;
    received.current_helpers.push(giverId);
    received.free_lives.push(shownName(giver));
    // The last gift is shown before the request goes: that update is what makes the game read the new life.
    showLifeRequest(nk, groupId, receiver, received);
    if (received.current_helpers.length >= LivesPerRequest) closeLifeRequest(nk, receiverId);
    return "{}";
}

function rpcUseFreeHeart(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const giverName = Fields.parse(payload).text("heart_user_display_name");
    const userId = ctx.userId as string;
    const hearts = heartsOf(accountOf(nk, userId).user);
    const index = hearts.free_lives.indexOf(giverName);
    refuseUnless(index >= 0, Code.NotFound, "No free life from this player.");
    hearts.free_lives.splice(index, 1);
    saveHearts(nk, userId, hearts);
    return "{}";
}
