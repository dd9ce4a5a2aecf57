// Players at a player's pace: each logs in at its moment of the ramp, keeps a socket open in its clan, and then makes
// a call every few seconds and says a line in the clan's chat now and then, whether or not earlier answers have come.
// Since nothing waits for the server, a slow server shows as slow answers and failures, not as fewer requests.

"use strict";
const { Client } = require("@heroiclabs/nakama-js");
const { randomUUID } = require("crypto");
const { monitorEventLoopDelay } = require("perf_hooks");

const callTimeoutMs = 10000;

function writeProgress(player) {
    return player.client.writeStorageObjects(player.session, [{ collection: "save_progress", key: "player_progress",
        value: { level_number: 80, saved_progress: { COIN: String(player.coins) } }, permission_read: 1,
        permission_write: 1 }]);
}

/**
 * The calls that a player may make, by name. A player's mix is drawn from the first four, equally likely: what the
 * game sends around a level. `write` and `account` are the server's own, which no function of ours handles; with the
 * groups of --builtin they measure a Nakama without the module.
 */
const calls = {
    progress: (p) => p.client.readStorageObjects(p.session, { object_ids: [
        { collection: "save_progress", key: "player_progress", user_id: p.session.user_id }] }),
    score: (p) => p.client.rpc(p.session, "update_leaderboard_score", { score: 3, claim: randomUUID() }),
    board: (p) => p.client.listLeaderboardRecords(p.session, "weekly_leaderboard", [p.session.user_id], 20),
    wallet: (p) => p.client.rpc(p.session, "update_wallet", { WalletDatas: [{ Changeset: { coin: 10 }, MetaData: {} }],
                                                             CurrentCoinCount: (p.coins += 10), CurrentGemCount: 2 }),
    write: (p) => writeProgress(p),
    account: (p) => p.client.getAccount(p.session),
};
const playersMix = ["progress", "score", "board", "wallet"];
const builtinMix = ["progress", "write", "account"];

/** Answers and failures of the paced calls, by the moment each was sent, and of the set-up before them. */
class PacedTally {
    constructor(holdFrom) {
        this.holdFrom = holdFrom;
        this.held = {};       // milliseconds of each kind of call sent while all players were in
        this.setup = [];      // milliseconds of logins and the rest of the set-up
        this.failures = new Map();
        this.sent = 0;
        this.out = 0;         // calls sent and not yet answered
    }

    async time(kind, request, paced) {
        const sentAt = Date.now();
        const start = process.hrtime.bigint();
        if (paced) ++this.sent;
        ++this.out;
        try {
            const result = await request();
            const ms = Number(process.hrtime.bigint() - start) / 1e6;
            if (!paced) this.setup.push(ms);
            else if (sentAt >= this.holdFrom) (this.held[kind] = this.held[kind] || []).push(ms);
            return result;
        } catch (error) {
            this.fail(`${kind}: ${describe(error)}`);
            throw error;
        } finally {
            --this.out;
        }
    }

    fail(why) {
        this.failures.set(why, (this.failures.get(why) || 0) + 1);
    }
}

function describe(error) {
    if (error && typeof error.status === "number") return `HTTP ${error.status}`;
    if (error && error.message) return error.message.slice(0, 80);
    return String(error).slice(0, 80);
}

function sleepUntil(at) {
    return new Promise((resolve) => setTimeout(resolve, Math.max(0, at - Date.now())));
}

/** The first member founds the clan; the others join it once it is there. Built-in groups are Nakama's own. */
async function enterClan(player, clans, clan, founder, builtin) {
    const { client, session, tally } = player;
    const name = `بار${randomUUID().slice(0, 12)}`;
    if (founder) {
        clans[clan] = builtin
            ? tally.time("create_group", async () => (await client.createGroup(session, { name, open: true })).id)
            : tally.time("create_clan", async () => (await client.rpc(session, "create_clan",
                { group_name: name, is_public: true })).payload.id);
    }
    while (!clans[clan]) await new Promise((resolve) => setTimeout(resolve, 20));
    const id = await clans[clan];
    if (founder) return id;
    if (builtin) await tally.time("join_group", () => client.joinGroup(session, id));
    else await tally.time("join_clan", () => client.rpc(session, "join_clan", { group_id: id }));
    return id;
}

/** One player from its login to the end of the step, when it stops its calls and then closes its socket. */
async function pacedPlayer(server, tally, plan, index, clans) {
    const client = new Client(server.key, server.url.hostname, server.url.port, false, callTimeoutMs, true);
    client.expiredTimespanMs = 5000;
    const player = { client, tally, coins: 100, session: null };
    await sleepUntil(plan.startAt + (plan.ramp * 1000 * index) / plan.players);
    player.session = await tally.time("login", () => client.authenticateDevice(`load-${randomUUID()}`, true));
    await tally.time("write", () => writeProgress(player));
    const clan = Math.floor(index / plan.clanSize);
    const groupId = await enterClan(player, clans, clan, index % plan.clanSize === 0, plan.builtin);
    const socket = client.createSocket(false, false);
    let closing = false;
    socket.ondisconnect = () => closing || tally.fail("socket: closed by the server");
    socket.onheartbeattimeout = () => tally.fail("socket: no answer to its heartbeat");
    await tally.time("socket", () => socket.connect(player.session, false));
    const channel = await tally.time("channel_join", () => socket.joinChat(groupId, 3, true, false));

    const timers = [];
    const pending = new Set();
    const every = (seconds, action) => {
        const tick = () => {
            const call = action().catch(() => {});
            pending.add(call);
            call.then(() => pending.delete(call));
        };
        timers.push(setTimeout(() => {
            tick();
            timers.push(setInterval(tick, seconds * 1000));
        }, Math.random() * seconds * 1000));
    };
    const mix = plan.mix.length ? plan.mix : plan.builtin ? builtinMix : playersMix;
    every(plan.callSeconds, () => {
        const kind = mix[Math.floor(Math.random() * mix.length)];
        return tally.time(kind, () => calls[kind](player), true);
    });
    every(plan.chatSeconds, () => tally.time("chat", () => socket.writeChatMessage(channel.id,
        { type: 2, content: `سلام ${index}` }), true));
    await sleepUntil(plan.endAt);
    for (const timer of timers) clearInterval(timer);  // clears a timeout as well
    await Promise.race([Promise.all(pending), sleepUntil(Date.now() + callTimeoutMs + 1000)]);
    closing = true;
    socket.disconnect(false);
}

/** One worker's clans of a paced step; `plan` is the same for every worker, its times absolute. */
async function pacedWork(server, plan, clansOfWorker) {
    const tally = new PacedTally(plan.startAt + plan.ramp * 1000);
    const lag = monitorEventLoopDelay({ resolution: 10 });
    lag.enable();
    const clans = [];
    const all = [];
    for (const clan of clansOfWorker) {
        for (let index = clan * plan.clanSize; index < Math.min(plan.players, (clan + 1) * plan.clanSize); ++index) {
            all.push(pacedPlayer(server, tally, plan, index, clans).catch(() => {}));
        }
    }
    await Promise.all(all);
    // Calls that are still out when the step ends are waited for up to their time-out, and fail then.
    for (const giveUp = Date.now() + callTimeoutMs + 1000; tally.out > 0 && Date.now() < giveUp;) {
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    if (tally.out > 0) tally.fail(`no answer by the end (${tally.out})`);
    lag.disable();
    return { held: tally.held, setup: tally.setup, failures: [...tally.failures], sent: tally.sent,
             lagP99: lag.percentile(99) / 1e6, lagMax: lag.max / 1e6 };
}

function percentile(sorted, share) {
    return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))] : NaN;
}

/** The workers' reports of a paced step as one, with what the server and the machine spent meanwhile. */
function pacedSummary(plan, reports, cost) {
    const held = reports.flatMap((report) => Object.values(report.held).flat()).sort((a, b) => a - b);
    const byKind = {};
    for (const report of reports) {
        for (const kind in report.held) byKind[kind] = (byKind[kind] || []).concat(report.held[kind]);
    }
    const kinds = Object.keys(byKind).sort().map((kind) => {
        const sorted = byKind[kind].sort((a, b) => a - b);
        return `${kind} ${percentile(sorted, 0.5).toFixed(1)}/${percentile(sorted, 0.99).toFixed(1)}`;
    });
    const setup = reports.flatMap((report) => report.setup).sort((a, b) => a - b);
    const failures = new Map();
    for (const [why, count] of reports.flatMap((report) => report.failures)) failures.set(why, (failures.get(why) || 0) + count);
    const failed = [...failures.values()].reduce((a, b) => a + b, 0);
    const first = [...failures.entries()].sort((a, b) => b[1] - a[1])[0];
    return {
        players: plan.players, perSecond: held.length / plan.hold, p50: percentile(held, 0.5), p99: percentile(held, 0.99),
        setupP99: percentile(setup, 0.99), failed, mostly: first ? `${first[0]} (${first[1]})` : "",
        kinds: kinds.join(", "), lagP99: Math.max(...reports.map((r) => r.lagP99)), ...cost,
    };
}

module.exports = { pacedWork, pacedSummary, callNames: Object.keys(calls) };
