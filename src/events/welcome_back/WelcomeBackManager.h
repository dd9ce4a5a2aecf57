#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "core/startup/StoredCounter.h"
#include "economy/rewards/BundleData.h"
#include "engine/Task.h"

namespace nelka {

/// The gift for a player who comes back after eight days or more. It waits for one day from when the absence is
/// noticed. Every start moves the reminder that announces it.
class WelcomeBackManager : public IService {
public:
    static constexpr int unlockAtLevel = 10;
    static constexpr int absentDay = 8;
    static constexpr int welcomeBackShowTime = 1;  ///< In days.

    WelcomeBackManager();

    /// For each home screen: once the trusted time is known, records the visit or, when the gift is due, opens its
    /// window and calls `onGiftDue`.
    Task CheckAbsence(std::function<void()> onGiftDue);
    /// Invalid before the first visit.
    QDateTime LoadLastGameStartDate() const;
    /// The end of the gift's window; invalid while there is none.
    QDateTime LoadfinishtimeForPopup() const;

    /// Grants the gift of an open window and closes that.
    void Claim();
    /// The next gift needs a new absence.
    void CloseWindow();
    /// Tells analytics of "Open" or "Claim".
    void Report(const QString& action, const QDateTime& lastComebackTime) const;

    const BundleData bundles;
    StoredCounter ClaimCount{StoredCounter::Device, "WELCOME-BACK-CLAIM-COUNT"};

private:
    bool IsGiftDue(const QDateTime& now) const;
};

}  // namespace nelka
