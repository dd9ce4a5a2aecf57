#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "engine/Loop.h"
#include "platform/audio/AudioOutput.h"
#include "platform/os/HeadlessOs.h"
#include "platform/store/ProfileFolder.h"
#include "server/save/PimloSave.h"
#include "support/Printers.h"

namespace nelka {

/// A fresh temporary profile with what every service stands on: the frame loop, both stores, the start-up object and
/// a device without screen or speaker, whose clock starts at 2026-01-10 12:00 in Tehran. The services of the group
/// Profile in app/ServiceList.h are registered (PimloSave and AudioManager); a test creates the other services that it
/// needs, and again after a restart.
class ProfileTest : public testing::Test {
protected:
    ProfileTest();
    ~ProfileTest() override;

    /// Ends the run in order and opens the profile again.
    void Restart();
    /// The same after a kill: only what finished frames wrote is left.
    virtual void RestartAfterKill();

    Loop loop;
    QTemporaryDir folder;
    std::optional<ProfileFolder> profile;
    std::optional<HeadlessOs> os;
    SilentOutput audio;
    std::optional<GameInitializer> game;

private:
    void Open();
    void Close();
};

}  // namespace nelka
