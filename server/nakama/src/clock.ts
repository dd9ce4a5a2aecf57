// The server's clock. Tests may move it forward with the function `test_clock`, which exists only where the runtime's
// environment sets NELKA_TEST_CLOCK to "on", and which answers only the server itself (the http key), never a player.

const Second = 1000;
const Day = 24 * 3600 * Second;
const ClockOffsetKey = "nelka:clock_offset";
const MaxClockOffset = 20 * 365 * 24 * 3600;

function nowMillis(nk: RtNakama): number {
    const offset = nk.localcacheGet(ClockOffsetKey);
    return Date.now() + (typeof offset === "number" ? offset : 0);
}

function isTestClockOn(ctx: RtContext): boolean {
    return ctx.env["NELKA_TEST_CLOCK"] === "on";
}

/**
 * `{"advance_seconds": N}` moves the clock ahead by that much; `{"offset_seconds": N}` sets how far it runs ahead of
 * the real one, and 0 brings it back. The reply gives the time that it then shows.
 */
function rpcTestClock(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    refuseUnless(isTestClockOn(ctx), Code.NotFound, "RPC function not found");
    refuseUnless(!ctx.userId, Code.Denied, "Only the server may move its clock.");
    const fields = Fields.parse(payload);
    const offset = nowMillis(nk) - Date.now();
    const wanted = fields.has("offset_seconds") ? fields.integer("offset_seconds", 0, MaxClockOffset) * Second
                                                : offset + fields.integer("advance_seconds", 0, MaxClockOffset) * Second;
    requireInput(wanted <= MaxClockOffset * Second, "The clock goes no further.");
    nk.localcachePut(ClockOffsetKey, wanted);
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
