// A player's tournament record: stage, active quests and claimed chests. Its dates are always the server's.

const Chests = 4;
const MaxQuests = 32;
const MaxQuestNumber = 1000;

function makeTournamentRecord(period: Period, progress: Fields): { [name: string]: any } {
    const quests = progress.children("ProgressionData", MaxQuests).map(function (quest) {
        return { QuestNumber: quest.integer("QuestNumber", 0, MaxQuestNumber),
                 specialxTile: quest.integer("specialxTile", 0, MaxQuestNumber) };
    });
    const chests = progress.flags("ClaimedChests", Chests);
    while (chests.length < Chests) chests.push(false);
    return {
        Stage: Math.max(progress.integer("Stage", 0, 3), 1),
        TournamentEndDate: period.end / Second,
        TournamentStartDate: period.start / Second,
        ProgressionData: quests,
        ClaimedChests: chests,
    };
}

function startOf(record: Fields): number {
    return record.integer("TournamentStartDate", 0, 1e11) * Second;
}

function storedTournamentRecord(nk: RtNakama, userId: string, current: Period): { [name: string]: any } {
    const stored = new Fields(valueOf(nk, userId, Tournament, "player_data"));
    return makeTournamentRecord(current, startOf(stored) === current.start ? stored : new Fields({}));
}

function rpcGetTournamentRecord(ctx: RtContext, _logger: RtLogger, nk: RtNakama): string {
    const current = periodAt(Tournament, nowMillis(nk)) as Period;
    return JSON.stringify(storedTournamentRecord(nk, ctx.userId as string, current));
}

/** A device that was offline may still hold the quests and chests of an earlier tournament: that is not stored. */
function rpcUpdateTournamentRecord(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const userId = ctx.userId as string;
    const progress = Fields.parse(payload);
    const current = periodAt(Tournament, nowMillis(nk)) as Period;
    const start = startOf(progress);
    const earlier = periodAt(Tournament, start) as Period;
    if (start < current.start && start === earlier.start) {
        return JSON.stringify(storedTournamentRecord(nk, userId, current));
    }
    const record = makeTournamentRecord(current, progress);
    nk.storageWrite([{ collection: Tournament, key: "player_data", userId: userId, value: record,
                       permissionRead: Hidden, permissionWrite: Hidden }]);
    return JSON.stringify(record);
}
