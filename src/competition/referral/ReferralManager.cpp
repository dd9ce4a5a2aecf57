/*
 * Keeps the state of both sides of a referral. For the inviter, Refresh stores the unlocked step
 * and the code from the server, and ClaimStep marks a step and pays it. For the newcomer, UseCode
 * notes that a prize is due, GivePlayerReferralPrize shows it and PayCodePrize pays it when that
 * popup closes. The state lives in the stores and not in members, so the static getters read the
 * latest value on each call.
 */
#include "competition/referral/ReferralManager.h"

#include "competition/referral/Popup_ReferralCode.h"
#include "competition/referral/Popup_ReferralCodePrize.h"
#include "competition/referral/Popup_ReferralQuestionMsg.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Assets.h"
#include "platform/os/Os.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "social/ReportAtLevel.h"

namespace nelka {
namespace {

const QString usedKey = "IS_REFERRAL_USED";
const QString askedKey = "IS_REFERRAL_ASKED";
const QString prizeDueKey = "IS-REFERRAL-PRIZE-DUE";
const QString codeKey = "PLAYER-REFERRAL-CODE-KEY";
const QString claimedKey = "REFERRAL_CLAIMED_PERSON";
const QString unlockedKey = "REFERRAL_UNLOCKED_PERSON";
const QString patchedKey = "IS-REFERRAL-PATCHED";

/// Earlier versions stored the claimed steps as a list; a synced value has to be text.
void ConvertClaimedList() {
    if (DeviceStore::Load(patchedKey, false)) return;
    // Set before the attempt, so the conversion is tried once, even if it fails and falls back to
    // an empty list.
    DeviceStore::Save(patchedKey, true);
    const Json* const stored = DeviceStore::Find(claimedKey);
    if (!stored || stored->is_string()) return;
    try {
        PimloSave::Save(claimedKey, ToJsonText(ReadJson<std::vector<bool>>(*stored)));
    } catch (const Failure& failure) {
        BIManager::GameAnalyticsError(QString("ReferralPatch=") + failure.what());
        ReferralManager::SetReferralClaimedPersonList({});
    }
}

void Grant(const RewardList& rewards) {
    ServiceLocator::Find<RewardManager>().AddRewards(rewards, "Others");
}

}  // namespace

void ReferralData::Check() const {
    // Callers index stepRewards by step without a range check, so its length has to match.
    if (stepRewards.size() != ReferralManager::stepCount) throw Failure("there are five steps");
    if (codePrize.empty() || std::ranges::any_of(stepRewards, &RewardList::empty)) throw Failure("a prize is empty");
}

ReferralManager::ReferralManager() : data(LoadContent<ReferralData>("referral.json")) {
    ConvertClaimedList();
}

void ReferralManager::Refresh(Reply<> reply) {
    const auto store = [reply](const PlayerReferralData& answer) {
        // Capped, so that a larger number of referred players unlocks no more than the last step.
        // Stored before the reply, whose handlers read these values back.
        SetReferralUnlockedPerson(std::min(answer.referred_players_number, lastStep));
        DeviceStore::Save(codeKey, answer.referral_code);
        reply.Succeed();
    };
    ServiceLocator::Find<ServerConnection>().GetReferralData({*this, store, reply.PassOn()});
}

QString ReferralManager::playerReferralCode() {
    return DeviceStore::Load(codeKey, "");
}

int ReferralManager::referralUnlockedPerson() {
    // -1 means that nothing is unlocked, since 0 already opens the first step.
    return std::clamp(PimloSave::Load(unlockedKey, -1), -1, lastStep);
}

void ReferralManager::SetReferralUnlockedPerson(int step) {
    PimloSave::Save(unlockedKey, step);
}

ReferralManager::ClaimedSteps ReferralManager::referralClaimedPersonList() {
    const auto stored = FromJsonText<std::vector<bool>>(PimloSave::Load(claimedKey, ""));
    ClaimedSteps claimed{};
    // Fits a stored list of another length: [true, true] marks steps 0 and 1 and leaves the rest
    // false, and extra entries are dropped. With no readable list, nothing counts as claimed.
    if (stored) std::copy_n(stored->begin(), std::min(stored->size(), claimed.size()), claimed.begin());
    return claimed;
}

void ReferralManager::SetReferralClaimedPersonList(const ClaimedSteps& claimed) {
    PimloSave::Save(claimedKey, ToJsonText(claimed));
}

bool ReferralManager::CanClaim(int step) {
    // Steps count from 0: with 1 unlocked, steps 0 and 1 are open and 2 isn't.
    return step <= referralUnlockedPerson() && !referralClaimedPersonList().at(step);
}

bool ReferralManager::HasStepToClaim() {
    for (int step = 0; step < stepCount; ++step) {
        if (CanClaim(step)) return true;
    }
    return false;
}

void ReferralManager::ClaimStep(int step) {
    if (!CanClaim(step)) return;
    ClaimedSteps claimed = referralClaimedPersonList();
    claimed[step] = true;
    // Saved before paying, so a repeated call stops at CanClaim.
    SetReferralClaimedPersonList(claimed);
    // Reports count from 1: step 0 is Invite1.
    ReportAtLevel("Referral", QString("Invite%1").arg(step + 1));
    Grant(data.stepRewards[step]);
}

void ReferralManager::Share(const QString& code) const {
    const QStringList lines = {"",
                               "Orlinda ",
                               "از طریق این لینک بازی رو نصب کن📲 ",
                               data.installLink,
                               "این کد معرف من درون بازی هستش",
                               code,
                               "بعد از نصب این کد رو وارد کن تا جایزتو بگیری 💯",
                               ""};
    Os::Share(lines.join("\r\n"));
}

bool ReferralManager::IsCodeEntryOpen() {
    return SaveAndLoadData::LevelIndex() <= MaxValidLevel && !isReferralUsed();
}

bool ReferralManager::isReferralUsed() {
    return DeviceStore::Load(usedKey, false);
}

bool ReferralManager::isReferralAsked() {
    // Without a stored value the answer is yes, so the question needs a stored false.
    return !IsCodeEntryOpen() || DeviceStore::Load(askedKey, true);
}

void ReferralManager::AskReferral() {
    if (isReferralAsked()) return;
    CheckReferral();
    // Noted once the question is open, whatever the player answers.
    DeviceStore::Save(askedKey, true);
}

void ReferralManager::CheckReferral() {
    if (!IsCodeEntryOpen()) return;
    OpenOverlay<Popup_ReferralQuestionMsg>().Setup([] { OpenOverlayOnTop<Popup_ReferralCode>().Setup(false); });
}

void ReferralManager::UseCode(const QString& code, std::function<void()> onAccepted,
                              ServerConnection::OnFailure onFailure) {
    const auto accept = [onAccepted] {
        ReportAtLevel("Referral", "Referred");
        // Both keys are stored before onAccepted, which may go on to GivePlayerReferralPrize. If
        // it doesn't, the prize stays due for a later call.
        DeviceStore::Save(usedKey, true);
        DeviceStore::Save(prizeDueKey, true);
        ServiceLocator::Find<PlayerSegmentManager>().CheckCustomDimensions();
        onAccepted();
    };
    ServiceLocator::Find<ServerConnection>().UseReferralCode(code, accept, std::move(onFailure));
}

void ReferralManager::GivePlayerReferralPrize() {
    if (!DeviceStore::Load(prizeDueKey, false)) return;
    OpenOverlayOnTop<Popup_ReferralCodePrize>().Setup(data.codePrize, Guard([this] { PayCodePrize(); }));
}

void ReferralManager::PayCodePrize() {
    // Two prize popups could both end here; the first deletes the key before paying, and the
    // second finds none.
    if (!DeviceStore::Load(prizeDueKey, false)) return;
    DeviceStore::DeleteKey(prizeDueKey);
    Grant(data.codePrize);
}

}  // namespace nelka
