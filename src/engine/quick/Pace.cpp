#include "engine/quick/Pace.h"

#include <algorithm>

#include "engine/Time.h"

namespace nelka {
namespace {

constexpr double livelyAfterMotion = 0.25;
/// Long enough for a flung list to come to rest.
constexpr double livelyAfterInput = 2.5;
/// How much the latest calm frame counts in their cost.
constexpr double latestFrameWeight = 0.1;

}  // namespace

void Pace::NoteMotion() {
    if (Pace* const pace = Instance()) pace->StayLively(livelyAfterMotion);
}

void Pace::NoteInput() {
    StayLively(livelyAfterInput);
}

void Pace::NoteFrameCost(double seconds) {
    // A lively frame says nothing of what the ornaments cost alone.
    if (!IsLively()) calmFrameCost += (seconds - calmFrameCost) * latestFrameWeight;
}

bool Pace::IsLively() const {
    return Time::RealTime() < livelyUntil;
}

double Pace::FrameSeconds() const {
    if (IsLively()) return livelySeconds;
    return std::clamp(calmFrameCost / restShare, calmSeconds, slowestSeconds);
}

void Pace::StayLively(double seconds) {
    livelyUntil = std::max(livelyUntil, Time::RealTime() + seconds);
}

}  // namespace nelka
