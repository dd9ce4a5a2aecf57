// A bounded load run of simulated players on loopback, through the protocol's official JavaScript client. Each
// player logs in, reads its objects, keeps the clock, sends scores under claim tokens and chats in its clan; the
// run grows the number of players step by step, on each server in turn, and says what fails first.
//
// usage: node load.js [--players 25,50,100,200] [--rounds 5] [--seconds 30] [--workers 4] NAME=URL=KEY...
//        node load.js --pace [--players 1000,2000,4000] [--ramp 60] [--hold 90] [--workers 6] [--mix score,write]
//                     [--call-seconds 5] [--builtin] NAME=URL=KEY[=PID,...]
// The players of a step are shared among worker processes, so that the client is not what runs out first. With
// --pace the players go at a player's pace instead of as fast as answers come (open_loop.js), and a server's PIDs,
// when given, are measured with all their children for the processors and memory that it spends.

"use strict";
globalThis.WebSocket = require("ws");
// The client reports a socket whose heartbeat went unanswered through a browser's `window`, and throws without one.
globalThis.window = globalThis.window || { console };
// The game asks its server for answers that are not compressed (docs/server.md), and so do these players.
const compressingFetch = globalThis.fetch;
globalThis.fetch = (url, init = {}) => {
    const headers = new Headers(init.headers);
    headers.set("accept-encoding", "identity");
    return compressingFetch(url, { ...init, headers });
};
const { Client } = require("@heroiclabs/nakama-js");
const { fork } = require("child_process");
const { randomUUID } = require("crypto");
const { pacedWork, pacedSummary, callNames } = require("./open_loop");
const { ServerProcesses, coresBetween, machineSample, machineBusyCores } = require("./processes");

const clanSize = 10;
/** A paced step ends where a player would notice: a slow answer, or any failure. */
const pacedLimitMs = 100;

function readArguments(argv) {
    const options = { players: [25, 50, 100, 200], rounds: 5, seconds: 30, workers: 4, servers: [], pace: false,
                      ramp: 60, hold: 90, clanSize: 30, callSeconds: 5, chatSeconds: 30, mix: [], builtin: false };
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === "--players") options.players = argv[++i].split(",").map(Number);
        else if (argv[i] === "--pace") options.pace = true;
        else if (argv[i] === "--ramp") options.ramp = Number(argv[++i]);
        else if (argv[i] === "--hold") options.hold = Number(argv[++i]);
        else if (argv[i] === "--mix") options.mix = argv[++i].split(",");
        else if (argv[i] === "--call-seconds") options.callSeconds = Number(argv[++i]);
        else if (argv[i] === "--builtin") options.builtin = true;
        else if (argv[i] === "--rounds") options.rounds = Number(argv[++i]);
        else if (argv[i] === "--seconds") options.seconds = Number(argv[++i]);
        else if (argv[i] === "--workers") options.workers = Number(argv[++i]);
        else {
            const [name, address, key, pids] = argv[i].split("=");
            const url = new URL(address);
            if (!["127.0.0.1", "localhost", "[::1]"].includes(url.hostname)) {
                throw new Error(`${address}: the load runs on loopback only`);
            }
            options.servers.push({ name, url, key, pids: pids ? pids.split(",").map(Number) : [] });
        }
    }
    if (!options.servers.length) throw new Error("name at least one server, as standin=http://127.0.0.1:7350=KEY");
    const most = options.pace ? 20000 : 2000;
    if (options.players.some((n) => !(n > 0 && n <= most))) throw new Error(`--players takes 1 to ${most} a step`);
    const unknown = options.mix.filter((name) => !callNames.includes(name));
    if (unknown.length) throw new Error(`--mix takes ${callNames.join(", ")}, not ${unknown.join(", ")}`);
    if (options.pace && !(options.callSeconds >= 1 && options.callSeconds <= 3600)) {
        throw new Error("--call-seconds takes 1 to 3600");
    }
    if (options.pace && !(options.ramp > 0 && options.ramp <= 600 && options.hold > 0 && options.hold <= 600)) {
        throw new Error("--ramp and --hold take 1 to 600 seconds");
    }
    return options;
}

/** Latencies and failures of one step on one server. */
class Tally {
    constructor() {
        this.latencies = [];
        this.failures = new Map();
        this.started = Date.now();
    }

    async time(kind, request) {
        const start = process.hrtime.bigint();
        try {
            const result = await request();
            this.latencies.push(Number(process.hrtime.bigint() - start) / 1e6);
            return result;
        } catch (error) {
            const why = `${kind}: ${describe(error)}`;
            this.failures.set(why, (this.failures.get(why) || 0) + 1);
            throw error;
        }
    }

    report() {
        return { latencies: this.latencies, failures: [...this.failures], seconds: (Date.now() - this.started) / 1000 };
    }
}

/** The workers' reports of one step as one. */
function summary(players, reports) {
    const sorted = reports.flatMap((report) => report.latencies).sort((a, b) => a - b);
    const at = (share) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))] : NaN);
    const seconds = Math.max(...reports.map((report) => report.seconds));
    const failures = new Map();
    for (const [why, count] of reports.flatMap((report) => report.failures)) failures.set(why, (failures.get(why) || 0) + count);
    const failed = [...failures.values()].reduce((a, b) => a + b, 0);
    const first = [...failures.entries()].sort((a, b) => b[1] - a[1])[0];
    return { players, requests: sorted.length, perSecond: sorted.length / seconds, p50: at(0.5), p99: at(0.99), failed,
             mostly: first ? `${first[0]} (${first[1]})` : "" };
}

function describe(error) {
    if (error && typeof error.status === "number") return `HTTP ${error.status}`;
    if (error && error.message) return error.message.slice(0, 80);
    return String(error).slice(0, 80);
}

/** One simulated player: its own device, and a clan of `clanSize` that the first of them founds. */
async function play(server, tally, index, clans, options, deadline) {
    const client = new Client(server.key, server.url.hostname, server.url.port, false, 15000, true);
    client.expiredTimespanMs = 5000;  // renews a token near its end, not before every call as with a day's tokens
    const session = await tally.time("login", () => client.authenticateDevice(`load-${randomUUID()}`, true));
    await tally.time("account", () => client.rpc(session, "update_player_account", { displayName: `بار ${index}`,
        metadata: { level_number: 80 } }));
    const objects = [{ collection: "save_progress", key: "player_progress", user_id: session.user_id },
                     { collection: "services", key: "active_services" }];
    await tally.time("read", () => client.readStorageObjects(session, { object_ids: objects }));

    const group = Math.floor(index / clanSize);
    if (index % clanSize === 0) {
        clans[group] = tally.time("create_clan", async () =>
            (await client.rpc(session, "create_clan", { group_name: `بار${randomUUID().slice(0, 12)}`, is_public: true }))
                .payload.id);
    }
    while (!clans[group]) await new Promise((resolve) => setTimeout(resolve, 10));
    const clan = await clans[group];
    if (index % clanSize !== 0) await tally.time("join_clan", () => client.rpc(session, "join_clan", { group_id: clan }));

    const socket = client.createSocket(false, false);
    await tally.time("socket", () => socket.connect(session, false));
    const channel = await tally.time("channel_join", () => socket.joinChat(clan, 3, true, false));
    try {
        for (let round = 0; round < options.rounds && Date.now() < deadline; ++round) {
            await tally.time("time", () => client.rpc(session, "time", {}));
            await tally.time("score", () => client.rpc(session, "update_leaderboard_score",
                { score: 3 * (round + 1), claim: `${session.user_id}-batch` }));
            await tally.time("write", () => client.writeStorageObjects(session, [{ collection: "save_progress",
                key: "player_progress", value: { level_number: 80, saved_progress: { COIN: String(round) } },
                permission_read: 1, permission_write: 1 }]));
            await tally.time("chat", () => socket.writeChatMessage(channel.id, { type: 2, content: `سلام ${round}` }));
            await tally.time("board", () => client.listLeaderboardRecords(session, "weekly_leaderboard",
                [session.user_id], 20));
        }
    } finally {
        socket.disconnect(false);
    }
}

/** One worker's share of a step: its players, to the end of their rounds or of the step's seconds. */
async function work(server, players, options) {
    const tally = new Tally();
    const clans = [];
    const deadline = Date.now() + options.seconds * 1000;
    const all = [];
    for (let index = 0; index < players; ++index) {
        all.push(play(server, tally, index, clans, options, deadline).catch(() => {}));
    }
    await Promise.race([Promise.all(all), new Promise((resolve) => setTimeout(resolve, (options.seconds + 15) * 1000))]);
    return tally.report();
}

/** A step on one server, shared among the workers. */
async function step(server, players, options) {
    const workers = Math.max(1, Math.min(options.workers, players));
    const shares = Array.from({ length: workers }, (_, i) => Math.floor((players + i) / workers));
    const reports = await Promise.all(shares.map((share) => new Promise((resolve, reject) => {
        const worker = fork(__filename, ["--work", JSON.stringify({ server: { ...server, url: String(server.url) },
                                                                      players: share, options })]);
        worker.once("message", resolve);
        worker.once("exit", (code) => (code ? reject(new Error(`a worker stopped with ${code}`)) : null));
    })));
    return summary(players, reports);
}

/** A paced step on one server: the same plan for every worker, each with whole clans of its own. */
async function pacedStep(server, players, options) {
    const startAt = Date.now() + 3000;  // time for the workers to start
    const plan = { players, ramp: options.ramp, hold: options.hold, clanSize: options.clanSize,
                   callSeconds: options.callSeconds, chatSeconds: options.chatSeconds, mix: options.mix,
                   builtin: options.builtin, startAt,
                   endAt: startAt + (options.ramp + options.hold) * 1000 };
    const clans = Math.ceil(players / options.clanSize);
    const workers = Math.max(1, Math.min(options.workers, clans));
    const children = [];
    const reports = Promise.all(Array.from({ length: workers }, (_, w) => new Promise((resolve, reject) => {
        const ownClans = Array.from({ length: clans }, (_, c) => c).filter((c) => c % workers === w);
        const worker = fork(__filename, ["--paced-work", JSON.stringify({ server: { ...server, url: String(server.url) },
                                                                             plan, clans: ownClans })]);
        children.push(worker.pid);
        worker.once("message", resolve);
        worker.once("exit", (code) => (code ? reject(new Error(`a worker stopped with ${code}`)) : null));
    })));
    const serverProcesses = new ServerProcesses(server.pids);
    const generator = new ServerProcesses(children);
    await new Promise((resolve) => setTimeout(resolve, plan.startAt + plan.ramp * 1000 - Date.now()));
    const first = { server: serverProcesses.sample(), generator: generator.sample(), machine: machineSample() };
    let bytes = first.server ? first.server.bytes : NaN;
    const memory = setInterval(() => {
        const sample = serverProcesses.sample();
        if (sample) bytes = Math.max(bytes, sample.bytes);
    }, 5000);
    await new Promise((resolve) => setTimeout(resolve, plan.endAt - Date.now()));
    clearInterval(memory);
    const last = { server: serverProcesses.sample(), generator: generator.sample(), machine: machineSample() };
    return pacedSummary(plan, await reports, {
        cores: coresBetween(first.server, last.server), mib: bytes / 2 ** 20,
        generatorCores: coresBetween(first.generator, last.generator),
        machineCores: machineBusyCores(first.machine, last.machine), load: last.machine.load,
    });
}

/** Steps of paced players on each server in turn, each server until a step fails; then what each held. */
async function pacedRun(options) {
    const widths = [10, 7, 7, 7, 7, 6, 6, 7, 7, 6, 5, 6];
    console.log(row(["server", "players", "calls/s", "p50 ms", "p99 ms", "failed", "cores", "MiB", "machine", "load",
                     "gen", "lag ms"], widths), " mostly");
    const held = new Map();
    const beyond = new Map();
    for (const players of options.players) {
        for (const server of options.servers.filter((s) => !beyond.has(s.name))) {
            const s = await pacedStep(server, players, options);
            console.log(row([server.name, s.players, s.perSecond.toFixed(0), s.p50.toFixed(1), s.p99.toFixed(1), s.failed,
                             s.cores.toFixed(2), s.mib.toFixed(0), s.machineCores.toFixed(1), s.load.toFixed(1),
                             s.generatorCores.toFixed(2), s.lagP99.toFixed(0)], widths), "", s.mostly);
            console.log(`${"".padStart(widths[0])}  by kind, p50/p99 ms: ${s.kinds}; set-up p99 ${s.setupP99.toFixed(0)} ms`);
            if (s.failed || !(s.p99 <= pacedLimitMs)) {
                beyond.set(server.name, `${players} players: ${s.failed ? s.mostly : `p99 ${s.p99.toFixed(1)} ms`}`);
            } else {
                held.set(server.name, s);
            }
        }
    }
    for (const server of options.servers) {
        const s = held.get(server.name);
        const thousands = s ? s.players / 1000 : NaN;
        console.log(s ? `${server.name} held ${s.players} players at p50 ${s.p50.toFixed(1)} ms, p99 ${s.p99.toFixed(1)} ms, ` +
                        `${(s.cores / thousands).toFixed(2)} cores and ${(s.mib / thousands).toFixed(0)} MiB per 1,000 players`
                      : `${server.name} held no step`);
        console.log(`${server.name} fails first at ${beyond.get(server.name) || "no step: nothing failed"}`);
    }
}

function row(cells, widths) {
    return cells.map((cell, i) => String(cell).padStart(widths[i])).join("  ");
}

async function main() {
    if (process.argv[2] === "--paced-work") {
        const { server, plan, clans } = JSON.parse(process.argv[3]);
        const report = await pacedWork({ ...server, url: new URL(server.url) }, plan, clans);
        process.send(report, () => process.exit(0));
        return;
    }
    if (process.argv[2] === "--work") {
        const { server, players, options } = JSON.parse(process.argv[3]);
        const report = await work({ ...server, url: new URL(server.url) }, players, options);
        process.send(report, () => process.exit(0));
        return;
    }
    const options = readArguments(process.argv.slice(2));
    if (options.pace) {
        await pacedRun(options);
        process.exit(0);
    }
    const widths = [10, 7, 8, 8, 8, 8, 6];
    console.log(row(["server", "players", "requests", "req/s", "p50 ms", "p99 ms", "failed"], widths), " mostly");
    const firstFailure = new Map();
    for (const players of options.players) {
        for (const server of options.servers) {
            const s = await step(server, players, options);
            console.log(row([server.name, s.players, s.requests, s.perSecond.toFixed(0), s.p50.toFixed(1),
                             s.p99.toFixed(1), s.failed], widths), "", s.mostly);
            if (s.failed && !firstFailure.has(server.name)) firstFailure.set(server.name, `${players} players: ${s.mostly}`);
        }
    }
    for (const server of options.servers) {
        console.log(`${server.name} fails first at ${firstFailure.get(server.name) || "no step: nothing failed"}`);
    }
    process.exit(0);
}

main().catch((error) => {
    console.error(`load: ${error.message}`);
    process.exit(2);
});
