#pragma once

#include "economy/rewards/BundleReward.h"
#include "server/storage/UnclaimedRewards.h"

namespace nelka {

/// The names under which the server leaves rank rewards. Each value is its rank.
enum class CRTournamentRewardType {
    none,
    cash_reward_tournament_reward_rank1,
    cash_reward_tournament_reward_rank2,
    cash_reward_tournament_reward_rank3,
    cash_reward_tournament_reward_rank4,
    cash_reward_tournament_reward_rank5,
    cash_reward_tournament_reward_rank6,
    cash_reward_tournament_reward_rank7,
    cash_reward_tournament_reward_rank8,
    cash_reward_tournament_reward_rank9,
    cash_reward_tournament_reward_rank10
};
NELKA_ENUM(CRTournamentRewardType, none, cash_reward_tournament_reward_rank1, cash_reward_tournament_reward_rank2,
           cash_reward_tournament_reward_rank3, cash_reward_tournament_reward_rank4,
           cash_reward_tournament_reward_rank5, cash_reward_tournament_reward_rank6,
           cash_reward_tournament_reward_rank7, cash_reward_tournament_reward_rank8,
           cash_reward_tournament_reward_rank9, cash_reward_tournament_reward_rank10)

/// How a winner is reached for the cash prize. It is never logged.
struct PhoneNumberData {
    QString phoneNumber;
    bool askPhoneNumber = false;
};
NELKA_RECORD(PhoneNumberData, phoneNumber, askPhoneNumber)

/// What a finished tournament leaves its winners: rewards in the game, and the request for a phone number.
class TournamentPrizes : public Owner {
public:
    explicit TournamentPrizes(NakamaManager& server);

    /// The prize of each rank that is owed, as many times over as it was won.
    std::map<CRTournamentRewardType, RewardList> GetRewardData() const;
    /// Strikes it off; the reward popup grants it.
    void ClaimRewards(CRTournamentRewardType rank) { unclaimed.Remove(EnumName(rank)); }

    const PhoneNumberData& GetPhoneNumberData() const { return phoneNumberData; }
    void RegisterPhoneNumber(const QString& number, std::function<void()> onSuccess, std::function<void()> onFail);
    /// What the player typed, in Latin digits, if it is an Iranian mobile number.
    static std::optional<QString> ReadPhoneNumber(const QString& typed);

private:
    void CheckForPhoneNumber();

    NakamaManager& server;
    UnclaimedRewards unclaimed;
    PhoneNumberData phoneNumberData;
};

}  // namespace nelka
