// What a score needs besides the boards: the player's running totals with the last batch of each function, and the
// name and profile that a board's row shows.

/** One object of each player: every board's total of its period, and every function's last batch. */
interface ScoreBook {
    boards: { [board: string]: { end: number; total: number } };
    batches: { [functionId: string]: { token: string; added: number } };
}

const ScoreBookKey = "book";
/** Before the book, each board's total and each function's batch were objects of their own, under these keys. */
const LooseScoreKeys = [Weekly, Monthly, AllTime, Tournament, "batch.update_leaderboard_score",
                        "batch.update_global_leaderboard_score", "batch.update_cash_reward_tournament_score"];
const RowCacheSeconds = 300;

/**
 * The player's book with its version, "*" while there is none. A player who scored before the book existed starts
 * from the loose objects, all of them at once, since every function's book holds every board.
 */
function readScoreBook(nk: RtNakama, userId: string): { book: ScoreBook; version: string } {
    const stored = readObject(nk, userId, ScoresCollection, ScoreBookKey);
    if (stored) {
        const value = stored.value;
        return { book: { boards: value["boards"] || {}, batches: value["batches"] || {} }, version: stored.version };
    }
    const book: ScoreBook = { boards: {}, batches: {} };
    const loose = readObjects(nk, userId, ScoresCollection, LooseScoreKeys);
    for (const key in loose) {
        const object = loose[key];
        if (!object) continue;
        if (key.indexOf("batch.") === 0) book.batches[key.substring("batch.".length)] = object.value as any;
        else book.boards[key] = object.value as any;
    }
    return { book: book, version: "*" };
}

/**
 * The name and profile that the player's rows show, kept on this node for a few minutes, since every score would
 * otherwise read the whole account. A change of profile through this module takes effect at once (forgetRow).
 */
function rowOf(nk: RtNakama, userId: string): { username: string; metadata: { [key: string]: any } } {
    const cacheKey = "nelka:row:" + userId;
    const cached = nk.localcacheGet(cacheKey);
    if (typeof cached === "string") return JSON.parse(cached);
    const user = userOf(nk, userId);
    const row = { username: user.username, metadata: rowMetadata(user) };
    nk.localcachePut(cacheKey, JSON.stringify(row), RowCacheSeconds);
    return row;
}

function forgetRow(nk: RtNakama, userId: string): void {
    nk.localcacheDelete("nelka:row:" + userId);
}
