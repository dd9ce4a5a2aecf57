#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class StoredFlag;

/// A live event's button on the home screen. It wears a badge until the event has been opened, and can open the event
/// by itself.
class EventButton : public Behaviour {
protected:
    explicit EventButton(StoredFlag& mustGetNotified, const QString& badgeName = "exclamationMark");

    /// What a tap does.
    void OpenPanel();
    /// The same in its turn, unless the player is quicker. Asking twice opens it once.
    void OpenInTurn();
    void CancelOpening() { isOpeningPending = false; }
    /// Runs it once the trusted time is known and the home screen is calm.
    Task InTurn(std::function<void()> action);
    void ShowBadge();

private:
    virtual void OpenScreen() = 0;

    StoredFlag& mustGetNotified;
    const Node badge;
    bool isOpeningPending = false;
};

}  // namespace nelka
