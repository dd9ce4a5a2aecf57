#include "server/ScoreQueue.h"

#include "platform/store/DeviceStore.h"
#include "server/ClaimToken.h"

namespace nelka {
namespace {

constexpr double resumeDelay = 1;

/// A damaged store may hold any number; the sum stays one.
int Sum(qint64 first, qint64 second) {
    return int(std::clamp<qint64>(first + second, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ScoreQueue::ScoreQueue(Keys keys, Send send, Gate gate)
    : keys(std::move(keys)), send(std::move(send)), gate(std::move(gate)) {
    if (DeviceStore::KeyExists(this->keys.batch)) pendingSend = SendAfter(resumeDelay);
}

void ScoreQueue::Add(int amount, double delay) {
    if (amount == 0 && Unconfirmed() == 0) return;
    DeviceStore::Save(keys.unsent, Sum(DeviceStore::Load(keys.unsent, 0), amount));
    pendingSend = SendAfter(delay);
}

/// A send that is out still ends before the next one starts.
void ScoreQueue::Clear() {
    DeviceStore::Save(keys.unsent, 0);
    ForgetBatch();
}

int ScoreQueue::Unconfirmed() const {
    return Sum(DeviceStore::Load(keys.batch, 0), DeviceStore::Load(keys.unsent, 0));
}

Task ScoreQueue::SendAfter(double delay) {
    std::optional<bool> isOpen;
    do {
        co_await Seconds(delay);
    } while (!(isOpen = gate ? gate() : true));
    if (!*isOpen) co_return;
    // What was added meanwhile goes in the next batch; sent now, a server that ignores the token would count the
    // batch twice.
    if (isOut) co_await Until([this] { return !isOut; });
    SendBatch(delay);
}

/// Taking the unsent points into the batch is one write of the frame, so a kill keeps each point in one of the two.
void ScoreQueue::SendBatch(double delay) {
    const int total = Unconfirmed();
    if (total == 0) return;
    DeviceStore::Save(keys.batch, total);
    DeviceStore::Save(keys.unsent, 0);
    isOut = true;
    const auto failed = [this, delay] {
        isOut = false;
        pendingSend = SendAfter(delay * resendGrowth);
    };
    const auto sent = [this] {
        isOut = false;
        ForgetBatch();
    };
    send(total, ClaimToken::For(keys.claim), {*this, sent, failed});
}

void ScoreQueue::ForgetBatch() {
    DeviceStore::DeleteKey(keys.batch);
    ClaimToken::Forget(keys.claim);
}

}  // namespace nelka
