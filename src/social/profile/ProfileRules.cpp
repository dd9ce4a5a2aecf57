/*
 * Holds the conditions and steps behind renaming, drawing a random profile and wearing pass
 * frames, while ProfileManager stores the results. A rename raises the stored change count, from
 * which RenamePrice derives the next price; DrawRandomProfile leaves that count alone and so does
 * not use up the free rename.
 */
#include "social/profile/ProfileRules.h"

#include "core/EventBroker.h"
#include "core/time/TimeManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Random.h"
#include "events/season_pass/TavoPassManager.h"
#include "social/PlayerText.h"
#include "social/ReportAtLevel.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

// DrawRandomProfile leaves this many frames out at the end of the table: of 10 frames, 0 to 7 can
// be drawn. Frames that need a pass must therefore stand last.
constexpr int passFrameCount = 2;

ProfileManager& Profile() {
    return ServiceLocator::Find<ProfileManager>();
}

}  // namespace

bool ProfileRules::IsValidName(const QString& name) {
    // Counted as typed; but one of blanks and marks alone would show as no name wherever it appears.
    return name.size() >= shortestName && !PlayerText(name, characterLimit).isEmpty();
}

int ProfileRules::RenamePrice() {
    return Profile().ProfileNameChangeCount() > 0 ? ProfileManager::nameChangeCost : 0;
}

void ProfileRules::Rename(const QString& name) {
    // Read before the count goes up, since both the payment and the report depend on it: 0 for the
    // first rename, 150 from the second on.
    const int price = RenamePrice();
    if (price > 0) ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, -price, "Others");
    ReportAtLevel("Profile", "Rename", price > 0 ? "With money" : "First");
    Profile().SetProfileName(name);
    Profile().SetProfileNameChangeCount(Profile().ProfileNameChangeCount() + 1);
    EventBroker::CallOnProfileNameRefresh(name);
}

void ProfileRules::DrawRandomProfile() {
    const AvatarData& choices = AvatarData::Get();
    Profile().SetAvatarIndex(Random::Shared().Range(0, int(choices.Avatars.size())));
    Profile().SetFrameIndex(Random::Shared().Range(0, int(choices.frameColors.size()) - passFrameCount));
    Profile().SetProfileName(ProfileManager::RandomName());
}

bool ProfileRules::IsLocked(const AvatarFrame& frame) {
    // Rests on the order of TavoPassType: a pass opens the frames of its own type and of those
    // declared with lower values.
    return frame.accoutType > ServiceLocator::Find<TavoPassManager>().GetAccountType();
}

QString ProfileRules::WhyPassIsUnavailable(TavoPassType pass) {
    if (SaveAndLoadData::LevelIndex() < TavoPassManager::unlockAtLevel) {
        return "به مرحله 51 برس تا بتونی از قاب مسیر طلایی استفاده کنی!";
    }
    const std::optional<QDateTime> now = ServiceLocator::Find<TimeManager>().TryGetTime();
    // An unknown time does not count as ended; IsAvailable alone decides then.
    const bool hasEnded = now && ServiceLocator::Find<TavoPassManager>().GetFinishDate() < *now;
    if (TavoPassManager::IsAvailable() && !hasEnded) return {};
    return pass == TavoPassType::PremimumPass ? "مسیر طلایی ویژه الان در دسترس نیست" : "مسیر طلایی الان در دسترس نیست";
}

void ProfileRules::DropLockedFrame() {
    // Frame 0 must need no pass, or each call would store and upload it again.
    if (IsLocked(AvatarData::Get().FrameAt(Profile().FrameIndex()))) Profile().SetFrameIndex(0);
}

}  // namespace nelka
