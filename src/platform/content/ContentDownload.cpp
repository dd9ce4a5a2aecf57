/*
 * Fetches a list of files one at a time, checking and storing each before asking for the next.
 * `current` is both the file in flight and the number already stored, and Receive alone moves it
 * forward. The first failure ends the download.
 */
#include "platform/content/ContentDownload.h"

#include "engine/Log.h"
#include "platform/net/Transport.h"
#include "platform/store/Files.h"

namespace nelka {
namespace {

/// Long enough for a large picture on a poor line; whoever waits for the download may give up sooner.
constexpr double fileTimeoutSeconds = 20 * 60;

}  // namespace

// Fetching starts at once, and an empty list has succeeded by the time the constructor returns.
ContentDownload::ContentDownload(std::vector<Item> items) : items(std::move(items)) {
    FetchNext();
}

double ContentDownload::Progress() const {
    double total = 0;
    double arrived = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const auto size = double(items[index].checksum.size);
        total += size;
        // With sizes 100 and 300, the first stored and the second half arrived, this gives 100 +
        // 150 of 400, or 0.625.
        if (index <= current) arrived += index < current ? size : size * currentShare;
    }
    return total > 0 ? arrived / total : 1;
}

void ContentDownload::FetchNext() {
    currentShare = 0;
    if (current == items.size()) {
        status = Status::Succeeded;
        return;
    }
    const HttpRequest request{.url = items[current].url,
                              .timeoutSeconds = fileTimeoutSeconds,
                              .onProgress = Guard([this](double share) { currentShare = share; })};
    Transport::Current().Send(*this, request, [this](const HttpResponse& response) { Receive(response); });
}

void ContentDownload::Receive(const HttpResponse& response) {
    const Item& item = items[current];
    const bool isWhole = response.Ok() && item.checksum.Matches(response.body);
    // The check comes before the write, so bytes that fail it never reach the destination.
    if (isWhole && WriteFile(item.destination, response.body)) {
        ++current;
        return FetchNext();
    }
    const QString problem = isWhole ? "it cannot be stored" : response.Ok() ? "bad file" : response.Problem();
    Log::Warning(QString("Could not download %1: %2").arg(item.url, problem));
    // Files stored before the failure stay where they are.
    status = Status::Failed;
}

}  // namespace nelka
