// Accounts: what the game mirrors into a player's account, and what the server counts there for them.

const MaxMetadataBytes = 4096;
const MaxReasonCharacters = 200;
const MaxExplanationCharacters = 1000;
const HeartDataKey = "HeartData";

/** Lives and ranking wins are the server's to count. */
function isServerKey(key: string): boolean {
    return key === HeartDataKey || key.indexOf("_leaderboard_wins") >= 0;
}

/** The account's user, without its devices and wallet, which take the database another query. */
function userOf(nk: RtNakama, userId: string): RtUser {
    let users: RtUser[] = [];
    try {
        users = nk.usersGetId([userId]);
    } catch (e) {
        // not an id: no such account
    }
    return users.length > 0 ? users[0] : refuse(Code.NotFound, "User account not found.");
}

/** The name that other players see. */
function shownName(user: RtUser): string {
    return user.displayName || user.username;
}

function metadataNumber(user: RtUser, key: string): number {
    const value = user.metadata ? user.metadata[key] : undefined;
    return typeof value === "number" && value % 1 === 0 ? value : 0;
}

/**
 * Sets these members of the account's metadata and leaves all others as they are, in one statement: the game and the
 * server write different members, and neither may undo what the other has just written.
 */
function mergeMetadata(nk: RtNakama, userId: string, changes: { [key: string]: any }): void {
    nk.sqlExec("UPDATE users SET metadata = metadata || $2::jsonb, update_time = now() WHERE id = $1",
               [userId, JSON.stringify(changes)]);
}

/** Adds one to a count in the metadata, in one statement for the same reason. */
function countInMetadata(nk: RtNakama, userId: string, key: string): void {
    nk.sqlExec("UPDATE users SET metadata = jsonb_set(metadata, ARRAY[$2::text], to_jsonb(CASE WHEN " +
               "jsonb_typeof(metadata->$2) = 'number' THEN (metadata->>$2)::bigint ELSE 0 END + 1)), " +
               "update_time = now() WHERE id = $1", [userId, key]);
}

function clientBytes(metadata: { [key: string]: any }): number {
    let bytes = 0;
    for (const key in metadata) {
        if (!isServerKey(key)) bytes += utf8Length(key) + utf8Length(JSON.stringify(metadata[key]));
    }
    return bytes;
}

function utf8Length(text: string): number {
    let bytes = 0;
    for (let i = 0; i < text.length; ++i) {
        const unit = text.charCodeAt(i);
        bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : unit >= 0xd800 && unit < 0xe000 ? 2 : 3;
    }
    return bytes;
}

function checkedMetadataChanges(stored: { [key: string]: any }, changes: Fields): { [key: string]: any } {
    const accepted: { [key: string]: any } = {};
    const merged: { [key: string]: any } = {};
    for (const key in stored) merged[key] = stored[key];
    for (const key in changes.object) {
        const value = changes.object[key];
        refuseUnless(!isServerKey(key), Code.Denied, "Only the server writes this metadata.");
        requireInput(typeof value !== "object" || value === null, "Metadata values must be texts or numbers.");
        if (value !== null) accepted[key] = merged[key] = value;
    }
    requireInput(clientBytes(merged) <= MaxMetadataBytes, "Metadata is too large.");
    return accepted;
}

/** Null members stay as they are; `userName` and `accountCreationDate` are the server's. */
function rpcUpdatePlayerAccount(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const userId = ctx.userId as string;
    const changes = checkedMetadataChanges(userOf(nk, userId).metadata || {}, fields.child("metadata"));
    const names = ["displayName", "timezone", "location", "langTag", "avatarUrl"];
    const given = names.map(function (name) {
        return fields.has(name) ? fields.text(name) : null;
    });
    // The runtime refuses an update that changes nothing.
    if (given.some(function (value) { return value !== null; })) {
        nk.accountUpdateId(userId, null, given[0], given[1], given[2], given[3], given[4], null);
    }
    mergeMetadata(nk, userId, changes);
    forgetRow(nk, userId);
    return "{}";
}

/** Keeps one report for each pair of players, the latest, for the operators to read in the console. */
function rpcReportPlayer(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const targetId = fields.text("target_user_id");
    requireInput(isUuid(targetId), "Invalid value for \"target_user_id\".");
    userOf(nk, targetId);
    requireInput(targetId !== ctx.userId, "You cannot report yourself.");
    nk.storageWrite([{ collection: "nelka_reports", key: targetId, userId: ctx.userId, permissionRead: Hidden,
                       permissionWrite: Hidden,
                       value: { reason: fields.text("reason", MaxReasonCharacters),
                                explanation: fields.text("explanation", MaxExplanationCharacters),
                                time: timeText(nowMillis(nk)) } }]);
    return "{}";
}

function isUuid(text: string): boolean {
    return /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(text);
}
