// A bounded load run of simulated players on loopback, through the protocol's official JavaScript client. Each
// player logs in, reads its objects, keeps the clock, sends scores under claim tokens and chats in its clan; the
// run grows the number of players step by step, on each server in turn, and says what fails first.
//
// usage: node load.js [--players 25,50,100,200] [--rounds 5] [--seconds 30] [--workers 4] NAME=URL=KEY...
// The players of a step are shared among worker processes, so that the client is not what runs out first.

"use strict";
globalThis.WebSocket = require("ws");
const { Client } = require("@heroiclabs/nakama-js");
const { fork } = require("child_process");
const { randomUUID } = require("crypto");

const clanSize = 10;

function readArguments(argv) {
    const options = { players: [25, 50, 100, 200], rounds: 5, seconds: 30, workers: 4, servers: [] };
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === "--players") options.players = argv[++i].split(",").map(Number);
        else if (argv[i] === "--rounds") options.rounds = Number(argv[++i]);
        else if (argv[i] === "--seconds") options.seconds = Number(argv[++i]);
        else if (argv[i] === "--workers") options.workers = Number(argv[++i]);
        else {
            const [name, address, key] = argv[i].split("=");
            const url = new URL(address);
            if (!["127.0.0.1", "localhost", "[::1]"].includes(url.hostname)) {
                throw new Error(`${address}: the load runs on loopback only`);
            }
            options.servers.push({ name, url, key });
        }
    }
    if (!options.servers.length) throw new Error("name at least one server, as standin=http://127.0.0.1:7350=KEY");
    if (options.players.some((n) => !(n > 0 && n <= 2000))) throw new Error("--players takes 1 to 2000 a step");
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

function row(cells, widths) {
    return cells.map((cell, i) => String(cell).padStart(widths[i])).join("  ");
}

async function main() {
    if (process.argv[2] === "--work") {
        const { server, players, options } = JSON.parse(process.argv[3]);
        const report = await work({ ...server, url: new URL(server.url) }, players, options);
        process.send(report, () => process.exit(0));
        return;
    }
    const options = readArguments(process.argv.slice(2));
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
