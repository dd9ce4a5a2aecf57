// The server's clock. Tests may move it ahead with the function `test_clock`, which exists only where the runtime's
// environment sets NELKA_TEST_CLOCK to "on", and which answers only the server itself (the http key), never a player.
// It never moves back.

const Second = 1000;
const Day = 24 * 3600 * Second;
const ClockOffsetKey = "nelka:clock_offset";
const ClockCollection = "nelka_clock";
const MaxClockLead = 20 * 365 * 24 * 3600;

/**
 * The clock's lead is kept in storage too, so that a restart does not move it back: periods that have been settled
 * must not come round again.
 */
function nowMillis(nk: RtNakama): number {
    let offset = nk.localcacheGet(ClockOffsetKey);
    if (typeof offset !== "number") {
        offset = valueOf(nk, SystemUser, ClockCollection, "offset")["millis"] || 0;
        nk.localcachePut(ClockOffsetKey, offset);
    }
    return Date.now() + offset;
}

function isTestClockOn(ctx: RtContext): boolean {
    return ctx.env["NELKA_TEST_CLOCK"] === "on";
}

/**
 * `{"advance_seconds": N}` moves the clock ahead by that much, and `{"offset_seconds": N}` to N seconds ahead of the
 * real one, or leaves it where it is if it is further already. The reply gives the time that it then shows.
 */
function rpcTestClock(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    refuseUnless(isTestClockOn(ctx), Code.NotFound, "RPC function not found");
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
