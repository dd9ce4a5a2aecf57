/*
 * Turns the rank names that the server leaves as unclaimed into prizes, and keeps the winner's
 * phone number. Construction starts collecting both, so until the answers arrive the getters
 * return what is known so far. Names that are not a rank are filtered out by IsRank.
 */
#include "competition/tournament/TournamentPrizes.h"

#include <QRegularExpression>

#include "competition/tournament/quests/QuestData.h"
#include "engine/Persian.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

CRTournamentRewardType RankNamed(const QString& name) {
    return EnumFromName<CRTournamentRewardType>(name).value_or(CRTournamentRewardType::none);
}

bool IsRank(const QString& name) {
    return RankNamed(name) != CRTournamentRewardType::none;
}

}  // namespace

TournamentPrizes::TournamentPrizes(NakamaManager& server)
    : server(server),
      unclaimed(server, Collections::unclaimed_rewards::cash_reward_tournament, "UNCLAIMED-CR-TOURNAMENT-REWARD",
                IsRank) {
    unclaimed.Collect();
    CheckForPhoneNumber();
}

std::map<CRTournamentRewardType, RewardList> TournamentPrizes::GetRewardData() const {
    std::map<CRTournamentRewardType, RewardList> prizes;
    for (const auto& [name, count] : unclaimed.Owed()) {
        if (!IsRank(name)) continue;
        // The reference points at the map's own copy, so the scaling below leaves the quest table
        // unchanged. Rank 2 owed twice with an amount of 500 becomes 1000.
        RewardList& prize = prizes[RankNamed(name)] = QuestData::Get().RankPrize(int(RankNamed(name)));
        for (BundleReward& reward : prize) reward.amount *= count;
    }
    return prizes;
}

void TournamentPrizes::CheckForPhoneNumber() {
    // No failure handler is given; without an answer the default stays, which does not ask for a
    // number.
    server.GetStorageObjects<PhoneNumberData>(Collections::cash_reward_tournament::phone_number,
                                              {*this, [this](const PhoneNumberData& data) { phoneNumberData = data; }},
                                              {.isPrivateData = true, .catchData = false});
}

void TournamentPrizes::RegisterPhoneNumber(const QString& number, std::function<void()> onSuccess,
                                           std::function<void()> onFail) {
    // Set before the server answers, so GetPhoneNumberData returns the new number and no longer
    // asks for one.
    phoneNumberData = {number, false};
    server.WritePrivateStorageObject(Collections::cash_reward_tournament::phone_number, ToJsonText(phoneNumberData),
                                     {*this, std::move(onSuccess), std::move(onFail)});
}

std::optional<QString> TournamentPrizes::ReadPhoneNumber(const QString& typed) {
    static const QRegularExpression mobileNumber(R"(^(?:\+98|0098|98|0)?9\d{9}$)");
    // Digits and marks are converted first, because the pattern expects a plain prefix. Spaces
    // around the number are dropped, but one inside it makes the match fail.
    const QString number = ToAsciiDigits(WithoutDirectionMarks(typed)).trimmed();
    // The number keeps the prefix it was typed with; it is not brought to one common form.
    return mobileNumber.match(number).hasMatch() ? std::optional(number) : std::nullopt;
}

}  // namespace nelka
