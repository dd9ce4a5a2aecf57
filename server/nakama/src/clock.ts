// The server's clock. Tests may move it ahead with the function `test_clock`, which is registered only where the
// runtime's environment sets NELKA_TEST_CLOCK to "on", and which answers only the server itself (the http key), never a
// player. It never moves back.

const Second = 1000;
const Day = 24 * 3600 * Second;
const ClockOffsetKey = "nelka:clock_offset";
const ClockCollection = "nelka_clock";
const MaxClockLead = 20 * 365 * 24 * 3600;

/**
 * Sets the clock at start-up, and says whether the test clock is on. Its lead is kept in storage too, so that a
 * restart does not move it back: periods that have been settled must not come round again. Without the test clock
 * the clock is the real one, whatever lead tests left in the database.
 */
function startClock(ctx: RtContext, logger: RtLogger, nk: RtNakama): boolean {
    const on = ctx.env["NELKA_TEST_CLOCK"] === "on";
    const stored = valueOf(nk, SystemUser, ClockCollection, "offset")["millis"] || 0;
    if (!on && stored > 0) {
        logger.warn("The database holds a test clock's lead of %d s, left unused since NELKA_TEST_CLOCK is not on. " +
                    "Periods that it ended may already be settled.", Math.round(stored / Second));
    }
    nk.localcachePut(ClockOffsetKey, on ? stored : 0);
    return on;
}

/** The module's time: the real one, plus the test clock's lead that startClock and test_clock keep in the cache. */
function nowMillis(nk: RtNakama): number {
    const offset = nk.localcacheGet(ClockOffsetKey);
    return Date.now() + (typeof offset === "number" ? offset : 0);
}

/**
 * `{"advance_seconds": N}` moves the clock ahead by that much, and `{"offset_seconds": N}` to N seconds ahead of the
 * real one, or leaves it where it is if it is further already. The reply gives the time that it then shows.
 */
function rpcTestClock(ctx: RtContext, logger: RtLogger, nk: RtNakama, payload: string): string {
    refuseUnless(!ctx.userId, Code.Denied, "Only the server may move its clock.");
    const fields = Fields.parse(payload);
    const lead = nowMillis(nk) - Date.now();
    const offset = fields.has("offset_seconds")
        ? Math.max(lead, fields.integer("offset_seconds", 0, MaxClockLead) * Second)
        : lead + fields.integer("advance_seconds", 0, MaxClockLead) * Second;
    requireInput(offset <= MaxClockLead * Second, "The clock goes no further.");
    nk.storageWrite([{ collection: ClockCollection, key: "offset", userId: SystemUser, value: { millis: offset },
                       permissionRead: Hidden, permissionWrite: Hidden }]);
    nk.localcachePut(ClockOffsetKey, offset);
    settleEndedPeriods(logger, nk);  // as the runtime would have at each end that the clock has passed
    return JSON.stringify({ time: timeText(nowMillis(nk)) });
}

/** "2026-01-10T08:30:00Z", as the protocol writes times. */
function timeText(millis: number): string {
    const date = new Date(millis);
    return date.getUTCFullYear() + "-" + twoDigits(date.getUTCMonth() + 1) + "-" + twoDigits(date.getUTCDate()) + "T" +
        twoDigits(date.getUTCHours()) + ":" + twoDigits(date.getUTCMinutes()) + ":" +
        twoDigits(date.getUTCSeconds()) + "Z";
}

function twoDigits(n: number): string {
    return n < 10 ? "0" + n : String(n);
}

/** `{"time": "2026-01-10 08:30:00"}`, in UTC. */
function rpcTime(_ctx: RtContext, _logger: RtLogger, nk: RtNakama): string {
    return JSON.stringify({ time: timeText(nowMillis(nk)).replace("T", " ").replace("Z", "") });
}
