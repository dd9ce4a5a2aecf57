/*
 * Forks a child for each piece of work and collects what it leaves behind. The child's stdout and
 * stderr go to files in a temporary folder, as answer and log. The parent reads both once the
 * child has ended, passes them to OnEnd, and then lets the folder go. OnEnd runs inside Start or
 * AwaitOne, on the caller's stack, so what it throws comes out there.
 */
#include "damage/Sandbox.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <csignal>
#include <cstdio>

#include "engine/Process.h"

namespace nelka::damage {
namespace {

// The limit is on processor time, so a busy machine makes no hang.
constexpr long mostCpuSeconds = 60;
constexpr long mostKilobytes = 1500 * 1024;

// Runs as a signal handler, hence the bare write instead of stdio. The memory figure is a peak, so
// memory given back still counts. The abort gives a status other than 0, which the parent takes
// for a crash.
void CheckLimits(int) {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    if (used.ru_utime.tv_sec < mostCpuSeconds && used.ru_maxrss < mostKilobytes) return;
    constexpr std::string_view reason = "stopped: it hangs, or takes ever more memory\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, reason.data(), reason.size());
    std::abort();
}

[[noreturn]] void RunChild(const Sandbox::Work& work, const QTemporaryDir& folder) {
    dup2(creat(qPrintable(folder.filePath("log")), 0600), STDERR_FILENO);
    dup2(creat(qPrintable(folder.filePath("answer")), 0600), STDOUT_FILENO);
    std::signal(SIGPROF, CheckLimits);
    const itimerval tenTimesASecond{{0, 100'000}, {0, 100'000}};
    setitimer(ITIMER_PROF, &tenTimesASecond, nullptr);

    int argc = 1;
    char name[] = "damage";
    char* argv[] = {name, nullptr};
    const Process process(argc, argv, Process::Headless);
    try {
        std::puts(qUtf8Printable(ToJsonText(work(folder.filePath("profile")))));
        std::fflush(stdout);
    } catch (const std::exception& error) {
        // The answer stays empty but the status is 0, which tells a thrown error from a crash.
        std::fprintf(stderr, "%s\n", error.what());
    }
    // Runs no destructors, so the child's copies of the parent's temporary folders delete nothing.
    _exit(0);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Sandbox::Sandbox(size_t mostAtOnce) : mostAtOnce(mostAtOnce) {}

void Sandbox::Start(const Work& work, OnEnd onEnd) {
    while (children.size() >= mostAtOnce) AwaitOne();
    auto folder = std::make_unique<QTemporaryDir>();
    // Text still in a buffer would be copied by the fork and written a second time by the child.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throw Failure("cannot start a process");
    if (id == 0) RunChild(work, *folder);
    children[id] = {std::move(folder), std::move(onEnd)};
}

bool Sandbox::AwaitOne() {
    int status = 0;
    // With no child left, wait gives -1, which is no key, so the node is empty.
    const auto ended = children.extract(wait(&status));
    if (!ended) return false;
    const Child& child = ended.mapped();
    Outcome outcome{ParseJson(ReadAll(child.folder->filePath("answer"))),
                    QString::fromUtf8(ReadAll(child.folder->filePath("log"))).trimmed(), status != 0};
    if (outcome.hasCrashed) outcome.log += QString("\ncrashed with status %1").arg(status);
    child.onEnd(outcome);
    return true;
}

}  // namespace nelka::damage
