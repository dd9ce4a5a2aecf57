/*
 * Reads processor time, resident memory and the steady clock, and times the frames of a stepped
 * game. Details go to standard error, which leaves standard output to the figures.
 */
#include "bench/Meters.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/Time.h"

namespace nelka::bench {

double ProcessorMilliseconds() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double ProcessorPercentOver(drive::Driver& game, double seconds) {
    const double usedBefore = ProcessorMilliseconds();
    const double began = Time::RealTime();
    game.Wait(seconds);
    // Milliseconds per second, times 100 and over 1000, leave a division by 10: 500 ms used in 2 s
    // give 25. Several busy threads can take it past 100.
    return (ProcessorMilliseconds() - usedBefore) / (Time::RealTime() - began) / 10;
}

qint64 SteadyNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMebibytes() {
    double mappedPages = 0, residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages)) throw Failure("cannot read the memory");
    // The file counts in pages: 25600 pages of 4096 bytes are 100 MiB.
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Tell(const QString& detail) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(detail));
}

FrameMeter::FrameMeter(drive::Driver& game) {
    // Drawn before the handlers are added, so its cost enters no frame.
    Display::Instance()->Draw();
    game.stepping.Add(*this, [this] { began = ProcessorMilliseconds(); });
    game.stepped.Add(*this, [this] {
        Display::Instance()->Draw();
        frames.push_back(ProcessorMilliseconds() - began);
    });
}

double FrameMeter::Percentile99(const QString& what) const {
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    // Of 250 frames this takes index 247. Without frames at() throws, before the unchecked reads
    // below.
    const double p99 = sorted.at(sorted.size() * 99 / 100);
    Tell(what + QString::asprintf(": %zu frames, median %.2f ms, p99 %.2f ms, worst %.2f ms", sorted.size(),
                                  sorted[sorted.size() / 2], p99, sorted.back()));
    return p99;
}

}  // namespace nelka::bench
