/*
 * Turns racer records into visible rows, for the start popups' standings and for other views that
 * share ShowRacer's template names.
 */
#include "events/fish_race/KoiFishParticipant.h"

#include "core/ServiceLocator.h"
#include "engine/Persian.h"
#include "events/fish_race/KoiFishManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {

void ShowRacer(const Node& view, const KoiFishOpponentData& racer) {
    view.Set("place", racer.rank);
    view.Set("isPlayer", racer.isPlayer);
    As<RtlLabel>(view.Find("nameText")).SetText(racer.name);
    // The player's frame comes from the profile; a racer record holds none, so rivals get frame 0.
    const int frame = racer.isPlayer ? ServiceLocator::Find<ProfileManager>().FrameIndex() : 0;
    ShowAvatar(view.Find("profileImage"), racer.profilePictureIndex, frame);
}

void KoiFishParticipant::Setup(const KoiFishOpponentData& racer) {
    ShowRacer(node, racer);
    const QString progress =
        QString("%1/%2").arg(KoiFishManager::levlesForEvent).arg(FishRace().StepsAt(racer.Position()));
    Child<Label>("progressText").SetText(Extention::ToFixFarsi(progress));
}

void SetupKoiFishSection(const Node& section) {
    // Leaves before the section is activated, so this code does not show it without a running
    // race.
    if (!FishRace().IsRunning()) return;
    const Node rows = section.Find("koiFishParticipents");
    for (const KoiFishOpponentData& racer : FishRace().Standings()) Instantiate<KoiFishParticipant>(rows).Setup(racer);
    section.SetActive(true);
}

}  // namespace nelka
