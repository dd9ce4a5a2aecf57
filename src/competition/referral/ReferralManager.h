#pragma once

#include <array>

#include "competition/referral/ServerConnection.h"
#include "economy/rewards/BundleReward.h"

namespace nelka {

struct ReferralData {
    std::vector<RewardList> stepRewards;
    /// For entering a friend's code.
    RewardList codePrize;
    QString installLink;

    void Check() const;
};
NELKA_RECORD(ReferralData, stepRewards, codePrize, installLink)

/// Inviting friends: the player's own code with its five steps of rewards, and the one code that a newcomer may enter.
class ReferralManager : public IService {
public:
    static constexpr int stepCount = 5;
    static constexpr int lastStep = stepCount - 1;
    /// A code can be entered up to this level index.
    static constexpr int MaxValidLevel = 25;
    static constexpr int unlockAtLevel = 15;

    using ClaimedSteps = std::array<bool, stepCount>;

    ReferralManager();

    // The inviter

    /// Asks the server, and stores the own code and the reached step.
    void Refresh(Reply<> reply);
    static QString playerReferralCode();
    /// The highest step reached, or -1. The first one takes no friend; each further one takes one.
    static int referralUnlockedPerson();
    static void SetReferralUnlockedPerson(int step);
    static ClaimedSteps referralClaimedPersonList();
    static void SetReferralClaimedPersonList(const ClaimedSteps& claimed);
    static bool CanClaim(int step);
    static bool HasStepToClaim();
    void ClaimStep(int step);
    void Share(const QString& code) const;

    // The invited

    static bool IsCodeEntryOpen();
    static bool isReferralUsed();
    static bool isReferralAsked();
    /// Puts the question whether the player has a code, once.
    void AskReferral();
    void CheckReferral();
    /// An accepted code ends code entry and makes the prize due, whether or not the asker is still there.
    void UseCode(const QString& code, std::function<void()> onAccepted, ServerConnection::OnFailure onFailure);
    /// Shows the prize of an accepted code, if it has not been paid yet.
    void GivePlayerReferralPrize();
    void PayCodePrize();

    const ReferralData data;
    /// The invite popup has opened by itself in this run.
    bool openned = false;
};

}  // namespace nelka
