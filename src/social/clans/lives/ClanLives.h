#pragma once

#include <QDateTime>

#include "social/clans/lives/CountedRequest.h"

namespace nelka {

class NakamaManager;
struct ChannelMessage;
struct HeartRequest;

/// Lives among clan mates: asking for them, giving one, and turning one that was given into a heart. Each takes effect
/// on the server's answer, whether or not its screen is still there. A call made while another of its kind is on its
/// way is ignored, and gets no answer.
class ClanLives : public Owner {
public:
    static constexpr int cooldownSeconds = 2 * 60 * 60;
    /// With more lives than this waiting to be used, the player cannot ask.
    static constexpr int maxWaitingLives = 10;
    static constexpr int coinsPerGift = 2;

    explicit ClanLives(NakamaManager& nakamaManager);

    /// Until when the player cannot ask again; invalid while they can.
    QDateTime HeartRequestCooldown() const;
    void ClearCooldown();

    void SendHeartRequest(const QString& groupId, Reply<> reply);
    void DonateHeart(const HeartRequest& request, Reply<> reply);
    void UpdateFreeLive(const QString& giverName, Reply<> reply);
    bool IsUsing() const { return lifeUse.IsOnItsWay(); }

    /// The giver's name for each life that waits, as of the last read of the account.
    static std::vector<QString> WaitingLives();
    /// In the menu, a player who is known to have no clan is sent to the clan page to find one, instead of to the
    /// lives that mates have given.
    static bool LeadsToClanPage();

private:
    void HearMessage(const ChannelMessage& entry, bool realTime);

    NakamaManager& nakamaManager;
    bool isAsking = false;
    CountedRequest gift;
    CountedRequest lifeUse;
};

}  // namespace nelka
