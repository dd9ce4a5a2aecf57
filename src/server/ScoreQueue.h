#pragma once

#include <QString>
#include <optional>

#include "engine/Task.h"
#include "server/Reply.h"

namespace nelka {

/// Points on their way to a ranking. They wait on the device and go out as one batch with a token. Until its answer
/// comes, the batch goes out again under that token, grown by what was added meanwhile, and the server adds only what
/// it has not added of it: neither a lost answer nor a kill loses or doubles a point. A batch that a kill cut off goes
/// out again at the next start. One send is out at a time, so a server that ignores the token counts points twice
/// only after a lost answer.
class ScoreQueue : public Owner {
public:
    /// Stored values. Profiles from before batches hold only `unsent`, which goes out in the next batch.
    struct Keys {
        QString unsent;  ///< the points that wait for the next send
        QString batch;   ///< while a batch has had no answer: its whole
        QString claim;   ///< the name of the batch's token
    };
    /// Sends `total`, the whole of the batch so far, under `token`.
    using Send = std::function<void(int total, const QString& token, Reply<> reply)>;
    /// Whether points may go out: nothing while that is not known yet, which is asked again after each wait.
    using Gate = std::function<std::optional<bool>()>;

    static constexpr double resendGrowth = 2.5;

    /// Without a gate, points go out whenever their wait ends.
    ScoreQueue(Keys keys, Send send, Gate gate = {});

    /// Sends whatever is unsent after `delay` seconds, in place of a send that was waiting. A failed send is made
    /// again after a wait that grows by `resendGrowth`.
    void Add(int amount, double delay);
    /// Drops every point that the server has not confirmed.
    void Clear();
    /// The points that the server has not confirmed, the batch's among them.
    int Unconfirmed() const;

private:
    Task SendAfter(double delay);
    void SendBatch(double delay);
    void ForgetBatch();

    const Keys keys;
    const Send send;
    const Gate gate;
    SoleTask pendingSend;
    bool isOut = false;
};

}  // namespace nelka
