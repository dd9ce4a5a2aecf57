// The module's rules that need no server, run in node on the built file. NELKA_MODULE names it.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const test = require("node:test");
const vm = require("node:vm");

const sandbox = vm.createContext({});
vm.runInContext(fs.readFileSync(process.env.NELKA_MODULE, "utf8"), sandbox);
/** The module's values come from another realm: compared as plain JSON. */
const call = (name, ...args) => {
    const result = sandbox[name](...args);
    return typeof result === "object" ? JSON.parse(JSON.stringify(result)) : result;
};

const Day = 24 * 3600 * 1000;
const at = (text) => Date.parse(text);
const iso = (millis) => new Date(millis).toISOString();

test("a week runs from Saturday's midnight in Tehran", () => {
    const cases = [
        // moment, the week's start
        ["2026-01-09T20:29:59Z", "2026-01-02T20:30:00.000Z"],  // Friday 23:59:59 in Tehran
        ["2026-01-09T20:30:00Z", "2026-01-09T20:30:00.000Z"],  // Saturday 00:00
        ["2026-01-15T12:00:00Z", "2026-01-09T20:30:00.000Z"],
        ["2026-03-20T20:29:00Z", "2026-03-13T20:30:00.000Z"],  // across Nowruz, with no summer time since 2022
    ];
    for (const [moment, start] of cases) {
        const week = call("weekAt", at(moment));
        assert.equal(iso(week.start), start, moment);
        assert.equal(week.end - week.start, 7 * Day, moment);
    }
});

// The first of Farvardin of each year, in days since 1970-01-01, and whether the year is leap: as the stand-in's
// calendar has them.
const NewYears = [[1395, 16880, true], [1396, 17246, false], [1399, 18341, true], [1400, 18707, false],
                  [1403, 19802, true], [1404, 20168, false], [1405, 20533, false], [1407, 21263, false],
                  [1408, 21628, true], [1409, 21994, false], [1412, 23089, true], [1416, 24550, true],
                  [1420, 26011, true]];

test("a month is a Solar Hijri month by Tehran's midnights", () => {
    const tehranMidnight = (day) => day * Day - 3.5 * 3600 * 1000;
    for (const [year, day, leap] of NewYears) {
        const farvardin = call("monthAt", tehranMidnight(day));
        assert.equal(farvardin.start, tehranMidnight(day), `${year}/1 starts`);
        assert.equal(farvardin.end - farvardin.start, 31 * Day, `${year}/1 has 31 days`);
        const esfandBefore = call("monthAt", tehranMidnight(day) - 1);
        assert.equal(esfandBefore.end, farvardin.start, `${year - 1}/12 ends when ${year} starts`);
    }
    const lengths = [[1403, 30], [1404, 29], [1408, 30], [1409, 29]];
    for (const [year, days] of lengths) {
        const next = NewYears.find(([y]) => y === year + 1) || [0, NewYears.find(([y]) => y === year)[1] + 365];
        const esfand = call("monthAt", tehranMidnight(next[1]) - 1);
        assert.equal((esfand.end - esfand.start) / Day, days, `Esfand ${year}`);
    }
    const dey1404 = call("monthAt", at("2026-01-10T12:00:00Z"));
    assert.equal(iso(dey1404.start), "2025-12-21T20:30:00.000Z");
    assert.equal((dey1404.end - dey1404.start) / Day, 30);
});

test("the tournament runs 15 days, is shown ended for one and announced for one", () => {
    const calendar = call("contentCalendar");
    const first = at("2026-01-10T00:00:00+03:30");
    assert.equal(calendar.firstStart, first);
    const shown = (millis) => call("tournamentShownAt", calendar, millis);
    assert.deepEqual(shown(first), { start: first, end: first + 15 * Day });
    assert.deepEqual(shown(first + 15 * Day + 1), { start: first, end: first + 15 * Day }, "shown as ended");
    assert.deepEqual(shown(first + 16 * Day), { start: first + 17 * Day, end: first + 32 * Day }, "announced");
    assert.deepEqual(shown(first - Day), { start: first, end: first + 15 * Day }, "the first one announced");
});

test("codes are compared without case, blanks and marks, with Latin digits", () => {
    assert.equal(call("normalCode", " salam "), "SALAM");
    assert.equal(call("normalCode", "yalda\u200c۱۴۰۴"), "YALDA1404");
    assert.equal(call("normalCode", "\u200fk7 mq2x"), "K7MQ2X");
});

test("a client's JSON is read with its limits", () => {
    const refusal = (f) => {
        try {
            f();
        } catch (e) {
            return e.code;
        }
        return "accepted";
    };
    const fields = (text) => sandbox.Fields.parse(text);
    assert.equal(refusal(() => fields('{"score": 1.5}').integer("score", 0, 10)), 3);
    assert.equal(refusal(() => fields('{"score": 11}').integer("score", 0, 10)), 3);
    assert.equal(fields('{"score": null}').integer("score", 0, 10), 0);
    assert.equal(refusal(() => fields("[1]")), 3);
    assert.equal(refusal(() => fields("x")), 3);
    assert.equal(refusal(() => fields("[".repeat(100) + "]".repeat(100))), 3, "too deep");
    assert.equal(fields('{"name": "🌷🌷"}').text("name", 2), "🌷🌷", "an emoji is one character");
    assert.equal(refusal(() => fields('{"name": "abc"}').text("name", 2)), 3);
    assert.equal(refusal(() => fields('{"name": 5}').text("name")), 3);
});

test("an address that starts with / moves onto the files host", () => {
    const moved = call("withFileAddresses", { Url: "/art/a.svg", rows: [{ MediaURL: "/media/b.webp" }], n: 1,
                                              other: "https://x/y" }, "https://files.example");
    assert.deepEqual(moved, { Url: "https://files.example/art/a.svg",
                                                          rows: [{ MediaURL: "https://files.example/media/b.webp" }],
                                                          n: 1, other: "https://x/y" });
});

/** Just enough of Nakama to start the module: storage and a cache in memory; the registrations are noted. */
function startModule(env, storedLead, unreadable = "") {
    const objects = new Map();
    const cache = new Map();
    if (storedLead) objects.set("nelka_clock/offset", { value: { millis: storedLead } });
    const nk = {
        storageRead: (ids) => {
            if (ids.some((id) => id.collection === unreadable)) throw new Error("the database went away");
            return ids.filter((id) => objects.has(id.collection + "/" + id.key))
                .map((id) => objects.get(id.collection + "/" + id.key));
        },
        storageWrite: (writes) => writes.forEach((w) => objects.set(w.collection + "/" + w.key, { value: w.value })),
        localcacheGet: (key) => cache.get(key),
        localcachePut: (key, value) => cache.set(key, value),
        leaderboardCreate: () => {},
    };
    const warnings = [];
    const logger = { info: () => {}, warn: (...args) => warnings.push(args.join(" ")), error: () => {} };
    const functions = [];
    const initializer = new Proxy({}, {
        get: (_, method) => method === "registerRpc" ? (id) => functions.push(id) : () => {},
    });
    const ctx = { env: { NELKA_FILES_URL: "https://files.example", ...env } };
    sandbox.InitModule(ctx, logger, nk, initializer);
    const told = JSON.parse(sandbox.rpcTime(ctx, logger, nk)).time;
    return { functions, warnings, lead: Date.parse(told.replace(" ", "T") + "Z") - Date.now() };
}

test("without the test clock, test_clock does not exist and a stored lead does not move the clock", () => {
    const cases = [
        // environment, lead in storage, test_clock registered, the clock's lead, warnings
        [{ NELKA_TEST_CLOCK: "on" }, 2 * Day, true, 2 * Day, 0],
        [{ NELKA_TEST_CLOCK: "on" }, 0, true, 0, 0],
        [{}, 2 * Day, false, 0, 1],
        [{ NELKA_TEST_CLOCK: "yes" }, 2 * Day, false, 0, 1],
        [{}, 0, false, 0, 0],
    ];
    for (const [env, stored, registered, lead, warnings] of cases) {
        const name = JSON.stringify([env, stored]);
        const started = startModule(env, stored);
        assert.equal(started.functions.includes("test_clock"), registered, name);
        assert.ok(started.functions.includes("time"), name);
        assert.ok(Math.abs(started.lead - lead) < 5000, `${name}: ahead by ${started.lead} ms`);
        assert.equal(started.warnings.filter((w) => /test clock/.test(w)).length, warnings, name);
    }
});

test("a player's score book starts from the loose totals kept before it, and counts each batch once", () => {
    const now = at("2026-01-25T12:00:00Z");  // a week later is still Bahman
    const weekEnd = call("weekAt", now).end / 1000;
    const loose = [
        ["weekly_leaderboard", { end: weekEnd, total: 40 }],
        ["cash_reward_tournament", { end: 1, total: 7 }],
        ["batch.update_leaderboard_score", { token: "t1", added: 30 }],
        ["weekly_leaderboard.other", { end: weekEnd, total: 1000 }],  // not one of the loose keys
    ].map(([key, value]) => ({ collection: "nelka_scores", key, userId: "u", value, version: key }));
    const nk = { storageRead: (ids) => loose.filter((o) => ids.some((id) => id.key === o.key && id.userId === "u")) };
    const { book, version } = sandbox.readScoreBook(nk, "u");
    assert.equal(version, "*");
    const boards = ["weekly_leaderboard", "monthly_leaderboard", "global_leaderboard"];
    const send = (total, token, moment) => {
        const ends = { weekly_leaderboard: call("weekAt", moment).end / 1000,
                       monthly_leaderboard: call("monthAt", moment).end / 1000, global_leaderboard: 0 };
        return JSON.parse(JSON.stringify(sandbox.addToBook(book, "update_leaderboard_score", boards, ends, total,
                                                           token)));
    };

    const cases = [
        // total of the batch, token, moment, totals after, changed
        [50, "t1", now, { weekly_leaderboard: 60, monthly_leaderboard: 20, global_leaderboard: 20 }, true],
        [50, "t1", now, { weekly_leaderboard: 60, monthly_leaderboard: 20, global_leaderboard: 20 }, false],
        [45, "t1", now, { weekly_leaderboard: 60, monthly_leaderboard: 20, global_leaderboard: 20 }, false],
        [5, "t2", now, { weekly_leaderboard: 65, monthly_leaderboard: 25, global_leaderboard: 25 }, true],
        [3, "t3", now + 7 * Day, { weekly_leaderboard: 3, monthly_leaderboard: 28, global_leaderboard: 28 }, true],
        [0, "", now + 7 * Day, { weekly_leaderboard: 3, monthly_leaderboard: 28, global_leaderboard: 28 }, false],
    ];
    for (const [total, token, moment, totals, changed] of cases) {
        const name = JSON.stringify([total, token, iso(moment)]);
        assert.deepEqual(send(total, token, moment), { totals, changed }, name);
    }
    assert.deepEqual(JSON.parse(JSON.stringify(book.boards.cash_reward_tournament)), { end: 1, total: 7 },
                     "the tournament's total stays for its own function");
});

test("the module starts when the periods that ended meanwhile cannot be settled yet", () => {
    const started = startModule({}, 0, "nelka_periods");
    assert.ok(started.functions.includes("update_leaderboard_score"));
    assert.deepEqual(started.warnings.filter((w) => /settled later/.test(w)),
                     ["Ended periods are settled later, at a score or a board read: %s the database went away"]);
});
