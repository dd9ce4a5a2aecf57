#pragma once

#include <functional>

#include "server/storage/Collections.h"

namespace nelka {

/// How to read a storage object. The defaults suit the public ones that the operators provide.
struct StorageRead {
    bool isPrivateData = false;
    /// Answer from an earlier read of this run, at once, when there was one.
    bool catchData = true;
    double timeout = 10;
    /// When set, called in place of the failure callback if the server says that there is no such object.
    std::function<void()> onMissing;
};

}  // namespace nelka
