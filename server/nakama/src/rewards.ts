// Rank rewards: when a period ends, its best players are owed rewards, counted once into their unclaimed_rewards.
//
// Settling may run in several requests at once, on several nodes. Each player's reward is written together with a
// marker of that period's payment, the marker only if there is none and the rewards only over the version that was
// read; so a reward lands once, whoever writes it.

/**
 * The runtime calls this when each board of a period ends, so that rewards are there when their players next look,
 * however quiet the server. Scores and board reads settle too, which also covers a test clock that has moved ahead.
 */
function onPeriodEnd(_ctx: RtContext, logger: RtLogger, nk: RtNakama): void {
    settleEndedPeriods(logger, nk);
}

/** Periods that ended while the server was down; a failure here must not keep the server from starting. */
function settleAtStart(logger: RtLogger, nk: RtNakama): void {
    try {
        settleEndedPeriods(logger, nk);
    } catch (error: any) {
        logger.warn("Ended periods are settled later, at a score or a board read: %s",
                    error && error.message ? error.message : String(error));
    }
}

function settleEndedPeriods(logger: RtLogger, nk: RtNakama): void {
    const now = nowMillis(nk);
    const next = nk.localcacheGet(NextSettlementKey);
    if (typeof next === "number" && now < next) return;

    const ledger = readObject(nk, SystemUser, PeriodsCollection, "open");
    const open: OpenBoard[] = ledger ? ledger.value["boards"] : [];
    const settled: { [id: string]: boolean } = {};
    let nextEnd = Infinity;
    for (let i = 0; i < open.length; ++i) {
        if (open[i].end * Second <= now) {
            payPeriod(logger, nk, open[i]);
            settled[open[i].board + "." + open[i].end] = true;
        } else {
            nextEnd = Math.min(nextEnd, open[i].end * Second);
        }
    }
    if (Object.keys(settled).length > 0) forgetSettled(nk, settled);
    nk.localcachePut(NextSettlementKey, nextEnd);
}

function forgetSettled(nk: RtNakama, settled: { [id: string]: boolean }): void {
    writeChecked(nk, function () {
        const ledger = readObject(nk, SystemUser, PeriodsCollection, "open");
        const open: OpenBoard[] = ledger ? ledger.value["boards"] : [];
        const left = open.filter(function (board) {
            return !settled[board.board + "." + board.end];
        });
        if (!ledger || left.length === open.length) return [];
        return [{ collection: PeriodsCollection, key: "open", userId: SystemUser, version: ledger.version,
                  value: { boards: left }, permissionRead: Hidden, permissionWrite: Hidden }];
    });
}

function payPeriod(logger: RtLogger, nk: RtNakama, ended: OpenBoard): void {
    const id = ended.board + "." + ended.end;
    const records = nk.leaderboardRecordsList(id, [], rewardedRanks(ended.board), "", ended.end).records || [];
    for (let i = 0; i < records.length; ++i) {
        if (records[i].score > 0 && rewardOnce(nk, ended.board, id, records[i].ownerId, records[i].rank)) {
            logger.info("Rank %d of %s went to %s.", records[i].rank, id, records[i].ownerId);
        }
    }
}

/** True when this call wrote the reward, false when it had been written already. */
function rewardOnce(nk: RtNakama, board: string, periodBoard: string, ownerId: string, rank: number): boolean {
    let paid = false;
    writeChecked(nk, function () {
        paid = false;
        if (readObject(nk, ownerId, PaidCollection, periodBoard)) return [];
        paid = true;
        const writes = [rewardWrite(nk, board, ownerId, rank),
                        { collection: PaidCollection, key: periodBoard, userId: ownerId, version: "*",
                          value: { rank: rank }, permissionRead: Hidden, permissionWrite: Hidden }];
        if (board === Tournament) writes.push(phoneNumberWrite(nk, ownerId));
        return writes;
    });
    if (paid && board !== Tournament) countInMetadata(nk, ownerId, board + "_wins" + rank);
    return paid;
}

/** Adds the reward to what is owed, and keeps every other member of the object as it is. */
function rewardWrite(nk: RtNakama, board: string, ownerId: string, rank: number): RtStorageWrite {
    const key = board === Tournament ? Tournament : "leaderboard";
    const object = readObject(nk, ownerId, "unclaimed_rewards", key);
    const owed: { [name: string]: any } = object ? object.value : {};
    const name = board + "_reward_rank" + rank;
    owed[name] = typeof owed[name] === "number" && owed[name] >= 0 ? owed[name] + 1 : 1;
    return { collection: "unclaimed_rewards", key: key, userId: ownerId, version: versionOf(object), value: owed,
             permissionRead: OwnerOnly, permissionWrite: OwnerOnly };
}

/** A cash prize needs a number to reach the winner by: the game asks for one unless it is known. */
function phoneNumberWrite(nk: RtNakama, ownerId: string): RtStorageWrite {
    const object = readObject(nk, ownerId, Tournament, "phone_number");
    const contact: { [name: string]: any } = object ? object.value : {};
    contact["askPhoneNumber"] = typeof contact["phoneNumber"] !== "string" || contact["phoneNumber"] === "";
    return { collection: Tournament, key: "phone_number", userId: ownerId, version: versionOf(object), value: contact,
             permissionRead: OwnerOnly, permissionWrite: OwnerOnly };
}
