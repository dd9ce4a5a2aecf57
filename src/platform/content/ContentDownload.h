#pragma once

#include <vector>

#include "engine/Owner.h"
#include "platform/content/Catalogue.h"

namespace nelka {

struct HttpResponse;

/// Files on their way to the device, one after the other. Each is stored only once it has matched its checksum.
/// Destroying the download gives up the rest.
class ContentDownload : public Owner {
public:
    enum class Status { Running, Succeeded, Failed };

    struct Item {
        QString url;
        QString destination;
        Catalogue::Checksum checksum;
    };

    explicit ContentDownload(std::vector<Item> items);

    Status GetStatus() const { return status; }
    /// The share of the bytes that has arrived, from 0 to 1.
    double Progress() const;

private:
    void FetchNext();
    void Receive(const HttpResponse& response);

    const std::vector<Item> items;
    size_t current = 0;
    double currentShare = 0;
    Status status = Status::Running;
};

}  // namespace nelka
