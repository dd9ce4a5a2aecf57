#include "support/ProfileTest.h"

#include "core/audio/AudioManager.h"
#include "engine/Time.h"

namespace nelka {

ProfileTest::ProfileTest() {
    DeviceClock::SetZone("Asia/Tehran");
    DeviceClock::Simulate(QDateTime({2026, 1, 10}, {12, 0}));
    Open();
}

ProfileTest::~ProfileTest() {
    Close();
}

void ProfileTest::Restart() {
    loop.quitting.Raise();
    profile->Commit();
    RestartAfterKill();
}

void ProfileTest::RestartAfterKill() {
    Close();
    Open();
}

void ProfileTest::Open() {
    profile.emplace(folder.path());
    os.emplace("test-device-0001");
    game.emplace(GameData::Load());
    ServiceLocator::Create<PimloSave>();
    ServiceLocator::Create<AudioManager>();
}

void ProfileTest::Close() {
    ServiceLocator::Reset();
    game.reset();
    os.reset();
    profile.reset();
}

}  // namespace nelka
