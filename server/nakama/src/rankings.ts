// The three leaderboards and the tournament's: who stands where, and what the best get when a period ends.
//
// The runtime's own resets follow a cron schedule, which can follow neither the Solar Hijri month nor a test clock, so
// this module keeps the periods itself. Each period of a board that resets is a board of its own, "ID.END" (END the
// period's end in Unix seconds), made when first needed, and the protocol's reads of "ID" are sent on to it. The
// period's end is its records' expiry time, which the game shows as the time left. The boards that have been made and
// not yet settled are listed in one system object.

const Weekly = "weekly_leaderboard";
const Monthly = "monthly_leaderboard";
const AllTime = "global_leaderboard";
const Tournament = "cash_reward_tournament";

const MaxScorePerCall = 1000000;
/** The game sends the weekly, monthly and all-time boards at most this much in one batch, however long it grows. */
const MaxBatchScore = 500;
const MaxSubmissions = 1000000;
const MaxTokenCharacters = 64;
const ScoresCollection = "nelka_scores";
const PeriodsCollection = "nelka_periods";
const PaidCollection = "nelka_paid";
const NextSettlementKey = "nelka:next_settlement";
/** Of two equal scores the earlier ranks higher: the sub-score falls as time goes on. */
const LatestSubscoreTime = 100000000000;

interface OpenBoard {
    board: string;
    end: number;  // Unix seconds
}

function periodAt(board: string, millis: number): Period | null {
    if (board === Weekly) return weekAt(millis);
    if (board === Monthly) return monthAt(millis);
    if (board === Tournament) return tournamentShownAt(contentCalendar(), millis);
    return null;
}

function boardOfPeriod(board: string, period: Period | null): string {
    return period ? board + "." + period.end / Second : board;
}

function rewardedRanks(board: string): number {
    return board === Tournament ? 10 : 3;
}

/** Makes the all-time board, which never resets and so is the runtime's own. */
function createAllTimeBoard(nk: RtNakama): void {
    nk.leaderboardCreate(AllTime, true, "descending", "set", null, {}, true);
}

/** Makes the board of that period once, and lists it to be settled when the period ends. */
function ensurePeriodBoard(nk: RtNakama, board: string, period: Period): string {
    const id = boardOfPeriod(board, period);
    const cacheKey = "nelka:board:" + id;
    if (nk.localcacheGet(cacheKey)) return id;
    const end = period.end / Second;
    // The runtime takes a score only between a board's start and its end by the real clock, and a test clock may run
    // ahead of that; so a board opens no later than now.
    const start = Math.max(0, Math.min(period.start / Second, Math.floor(Date.now() / Second) - 60));
    nk.tournamentCreate(id, true, "descending", "set", end - start, null, { board: board }, board, "", 0, start, end, 0,
                        MaxSubmissions, false, true);
    writeChecked(nk, function () {
        const ledger = readObject(nk, SystemUser, PeriodsCollection, "open");
        const open: OpenBoard[] = ledger ? ledger.value["boards"] : [];
        for (let i = 0; i < open.length; ++i) {
            if (open[i].board === board && open[i].end === end) return [];
        }
        return [{ collection: PeriodsCollection, key: "open", userId: SystemUser, version: versionOf(ledger),
                  value: { boards: open.concat([{ board: board, end: end }]) }, permissionRead: Hidden,
                  permissionWrite: Hidden }];
    });
    const next = nk.localcacheGet(NextSettlementKey);
    if (typeof next !== "number" || period.end < next) nk.localcachePut(NextSettlementKey, period.end);
    nk.localcachePut(cacheKey, true);
    return id;
}

/** A row shows the player's name and look. */
function rowMetadata(user: RtUser): { [key: string]: any } {
    const profile = user.metadata || {};
    return {
        profile_name: profile["profile_name"] !== undefined ? profile["profile_name"] : user.displayName,
        avatarIndex: profile["avatarIndex"] !== undefined ? profile["avatarIndex"] : 0,
        avatarFrame: profile["avatarFrame"] !== undefined ? profile["avatarFrame"] : 0,
    };
}

/**
 * A score sent with a token is the whole of that token's batch so far. Sent again after an answer that went unheard,
 * only the part that the server has not added yet counts. The batch and the totals are written together, checked
 * against what was read, so that two sends at once count each point once.
 */
function addScore(ctx: RtContext, logger: RtLogger, nk: RtNakama, payload: string, functionId: string,
                  boards: string[], maxScore: number): string {
    const fields = Fields.parse(payload);
    requireInput(fields.has("score"), "A score is required.");
    const total = fields.integer("score", 0, maxScore);
    const token = fields.text("claim", MaxTokenCharacters);
    const userId = ctx.userId as string;
    settleEndedPeriods(logger, nk);
    const now = nowMillis(nk);
    const ends: { [board: string]: number } = {};  // Unix seconds; 0 for a board that never resets
    const periods: { [board: string]: Period | null } = {};
    const running = boards.filter(function (board) {
        const period = periodAt(board, now);
        periods[board] = period;
        ends[board] = period ? period.end / Second : 0;
        return !period || periodContains(period, now);
    });
    let totals: { [board: string]: number } = {};
    writeChecked(nk, function () {
        const stored = readScoreBook(nk, userId);
        const added = addToBook(stored.book, functionId, running, ends, total, token);
        totals = added.totals;
        return added.changed ? [{ collection: ScoresCollection, key: ScoreBookKey, userId: userId,
                                  version: stored.version, value: stored.book, permissionRead: Hidden,
                                  permissionWrite: Hidden }] : [];
    });
    const row = rowOf(nk, userId);
    const subscore = LatestSubscoreTime - Math.floor(now / Second);
    for (let i = 0; i < running.length; ++i) {
        const board = running[i];
        const period = periods[board];
        if (period) {
            nk.tournamentRecordWrite(ensurePeriodBoard(nk, board, period), userId, row.username, totals[board],
                                     subscore, row.metadata, "set");
        } else {
            nk.leaderboardRecordWrite(board, userId, row.username, totals[board], subscore, row.metadata, "set");
        }
    }
    return "{}";
}

/**
 * Adds the part of the batch that the book lacks to each board's total of the period that ends at `ends[board]`, in
 * place. Changed is false when the book is as it was: a batch sent again unchanged, or nothing scored within the same
 * periods.
 */
function addToBook(book: ScoreBook, functionId: string, boards: string[], ends: { [board: string]: number },
                   total: number, token: string): { totals: { [board: string]: number }; changed: boolean } {
    const batch = book.batches[functionId];
    const added = token && batch && batch.token === token ? batch.added : 0;
    const part = Math.max(total - added, 0);
    const totals: { [board: string]: number } = {};
    let changed = part > 0;
    if (token && total > added) book.batches[functionId] = { token: token, added: total };
    for (let i = 0; i < boards.length; ++i) {
        const end = ends[boards[i]];
        const kept = book.boards[boards[i]];
        const current = kept !== undefined && kept.end === end;
        totals[boards[i]] = (current ? kept.total : 0) + part;
        book.boards[boards[i]] = { end: end, total: totals[boards[i]] };
        changed = changed || !current;
    }
    return { totals: totals, changed: changed };
}

function rpcUpdateLeaderboardScore(ctx: RtContext, logger: RtLogger, nk: RtNakama, payload: string): string {
    return addScore(ctx, logger, nk, payload, "update_leaderboard_score", [Weekly, Monthly, AllTime], MaxBatchScore);
}

function rpcUpdateGlobalLeaderboardScore(ctx: RtContext, logger: RtLogger, nk: RtNakama, payload: string): string {
    return addScore(ctx, logger, nk, payload, "update_global_leaderboard_score", [AllTime], MaxScorePerCall);
}

/** Between two tournaments a score succeeds and counts for nothing. */
function rpcUpdateTournamentScore(ctx: RtContext, logger: RtLogger, nk: RtNakama, payload: string): string {
    return addScore(ctx, logger, nk, payload, "update_cash_reward_tournament_score", [Tournament],
                    MaxScorePerCall);
}

/** The period that a read asks for: the current one, or the one whose end the parameter "expiry" gives. */
function requestedPeriod(nk: RtNakama, board: string, expiry: any): Period {
    const seconds = Number(expiry || 0);
    return periodAt(board, seconds > 0 ? seconds * Second - 1 : nowMillis(nk)) as Period;
}

function beforeListLeaderboard(_ctx: RtContext, logger: RtLogger, nk: RtNakama, request: BoardListRequest) {
    settleEndedPeriods(logger, nk);
    const board = request.leaderboardId;
    refuseUnless(board !== Tournament, Code.NotFound, "Leaderboard not found.");
    if (board === Weekly || board === Monthly) {
        const period = requestedPeriod(nk, board, request.expiry);
        request.leaderboardId = ensurePeriodBoard(nk, board, period);
        request.expiry = String(period.end / Second);
    }
    return request;
}

/** The tournament is shown from its announcement until it ends; then it is gone until the next is announced. */
function beforeListTournament(_ctx: RtContext, logger: RtLogger, nk: RtNakama, request: TournamentListRequest) {
    settleEndedPeriods(logger, nk);
    if (request.tournamentId !== Tournament) return request;
    const period = requestedPeriod(nk, Tournament, request.expiry);
    refuseUnless(nowMillis(nk) < period.end, Code.NotFound, "Tournament has ended.");
    request.tournamentId = ensurePeriodBoard(nk, Tournament, period);
    request.expiry = String(period.end / Second);
    return request;
}
