/*
 * Stores the count from before a request, so that CatchUp can pay later if the account's count has
 * grown past it.
 */
#include "social/clans/lives/CountedRequest.h"

#include "platform/store/DeviceStore.h"

namespace nelka {

Reply<> CountedRequest::Begin(Reply<> reply) {
    isOnItsWay = true;
    // After a success the account may still show 4 while knownCount is 5; storing 5 keeps the late
    // read from passing for the new request.
    knownCount = std::max(knownCount, accountCount());
    DeviceStore::Save(storeKey, knownCount);
    const auto onSuccess = [this, reply] {
        isOnItsWay = false;
        ++knownCount;
        Settle();
        reply.Succeed();
    };
    // The key stays, as the server may have counted the request even so.
    const auto onFailure = [this, reply](const RequestFailure& why) {
        isOnItsWay = false;
        reply.Fail(why);
    };
    return {*this, onSuccess, onFailure};
}

void CountedRequest::CatchUp() {
    const std::optional<int> countBefore = DeviceStore::TryLoad<int>(storeKey);
    if (countBefore && !isOnItsWay && accountCount() > *countBefore) Settle();
}

void CountedRequest::Settle() {
    // Deleted first, since pay can lead back to CatchUp, which would then pay twice.
    DeviceStore::DeleteKey(storeKey);
    pay();
}

}  // namespace nelka
