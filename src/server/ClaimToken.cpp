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
        for (int half = 0; half < 2; ++half)
            token += QString::number(Random::Shared().Next(), 16).rightJustified(16, '0');
        DeviceStore::Save(KeyOf(claim), token);
    }
    return token;
}

void Forget(const QString& claim) {
    DeviceStore::DeleteKey(KeyOf(claim));
}

}  // namespace nelka::ClaimToken
