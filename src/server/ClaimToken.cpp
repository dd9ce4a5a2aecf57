/*
 * Keeps one token per claim name in the device store: a repeated For gives the same one until
 * Forget deletes it.
 */
#include "server/ClaimToken.h"

#include "engine/Random.h"
#include "platform/store/DeviceStore.h"

namespace nelka::ClaimToken {
namespace {

QString KeyOf(const QString& claim) {
    return "CLAIM-TOKEN-" + claim;
}

}  // namespace

QString For(const QString& claim) {
    QString token = DeviceStore::Load(KeyOf(claim), QString());
    if (token.isEmpty()) {
        token = Fresh();
        DeviceStore::Save(KeyOf(claim), token);
    }
    return token;
}

void Forget(const QString& claim) {
    DeviceStore::DeleteKey(KeyOf(claim));
}

QString Fresh() {
    QString token;
    // Each half is padded to 16 hex digits, so a small number can't shorten the token: 255 becomes
    // fourteen zeros and ff.
    for (int half = 0; half < 2; ++half) token += QString::number(Random::Shared().Next(), 16).rightJustified(16, '0');
    return token;
}

}  // namespace nelka::ClaimToken
