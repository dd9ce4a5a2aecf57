/*
 * Opens and closes the profile, device and start-up object that the services stand on.
 */
#include "support/ProfileTest.h"

#include "app/ServiceList.h"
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
    // The call is virtual, so a derived fixture also registers its own services again.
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
    ForEachServiceIn<ServiceGroup::Profile>([]<class T>() { MakeService<T>(); });
}

void ProfileTest::Close() {
    // Services go first because they use what is released below, in the reverse order of `Open()`.
    ServiceLocator::Reset();
    game.reset();
    os.reset();
    profile.reset();
}

}  // namespace nelka
