// What a server costs the machine: the processor time and memory of its processes and all their children (Nakama's
// with PostgreSQL's), and how busy the whole machine was meanwhile, read from /proc.

"use strict";
const fs = require("fs");
const os = require("os");

const ticksPerSecond = 100;  // USER_HZ, the unit of /proc/PID/stat on Linux
const pageBytes = 4096;

/** Every process as {pid, ppid, ticks}, where ticks counts its own and its reaped children's processor time. */
function allProcesses() {
    const processes = [];
    for (const name of fs.readdirSync("/proc")) {
        if (!/^\d+$/.test(name)) continue;
        let stat;
        try {
            stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
        } catch (e) {
            continue;  // ended meanwhile
        }
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
        // After the name: state, ppid, ..., utime (14th field of the line), stime, cutime, cstime.
        const ticks = Number(fields[11]) + Number(fields[12]) + Number(fields[13]) + Number(fields[14]);
        processes.push({ pid: Number(name), ppid: Number(fields[1]), ticks, rssPages: Number(fields[21]) });
    }
    return processes;
}

/** The processes whose ancestors include one of `roots`, the roots themselves too. */
function treeOf(roots) {
    const processes = allProcesses();
    const inTree = new Set(roots);
    for (let grew = true; grew;) {
        grew = false;
        for (const p of processes) {
            if (!inTree.has(p.pid) && inTree.has(p.ppid)) {
                inTree.add(p.pid);
                grew = true;
            }
        }
    }
    return processes.filter((p) => inTree.has(p.pid));
}

/** Proportional memory: shared pages (PostgreSQL's buffers) count once among the processes that share them. */
function pssBytes(pid, rssPages) {
    try {
        const match = /^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
        if (match) return Number(match[1]) * 1024;
    } catch (e) {
        // not readable: fall back on the resident set
    }
    return rssPages * pageBytes;
}

/** A server's processes, by the ids of their roots; an empty list measures nothing. */
class ServerProcesses {
    constructor(roots) {
        this.roots = roots;
    }

    sample() {
        if (!this.roots.length) return null;
        const tree = treeOf(this.roots);
        return { at: Date.now(), ticks: tree.reduce((sum, p) => sum + p.ticks, 0),
                 bytes: tree.reduce((sum, p) => sum + pssBytes(p.pid, p.rssPages), 0) };
    }
}

/** Processors busy between two samples, as a number of processors. */
function coresBetween(first, last) {
    return first && last ? (last.ticks - first.ticks) / ticksPerSecond / ((last.at - first.at) / 1000) : NaN;
}

/** The whole machine's busy time, to tell how loaded it was by everything else. */
function machineSample() {
    const line = fs.readFileSync("/proc/stat", "utf8").split("\n")[0].trim().split(/\s+/).slice(1).map(Number);
    const idle = line[3] + line[4];
    return { at: Date.now(), total: line.reduce((a, b) => a + b, 0), idle, load: os.loadavg()[0] };
}

function machineBusyCores(first, last) {
    const total = last.total - first.total;
    return total > 0 ? (1 - (last.idle - first.idle) / total) * os.cpus().length : NaN;
}

module.exports = { ServerProcesses, coresBetween, machineSample, machineBusyCores, treeOf };
