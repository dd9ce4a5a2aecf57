#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace nelka {

/// While it lives, no file of this process can grow beyond that size, as on a disk that has no more room.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : handler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t handler;
    rlimit before{};
};

}  // namespace nelka
