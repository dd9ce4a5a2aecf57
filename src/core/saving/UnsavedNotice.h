#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Stands over the whole game while what the player has done cannot be put on disk, so that no one plays on into
/// progress that a kill would take back. It says why, tries again each frame with the store, and goes once a write
/// succeeds and no paid purchase waits.
class UnsavedNotice : public Behaviour, public SingleInstance<UnsavedNotice> {
public:
    /// While one lives, a paid purchase waits for the disk, and the notice tells the player that it is not lost.
    class PurchaseWaiting {
    public:
        PurchaseWaiting() { ++waitingPurchases; }
        ~PurchaseWaiting() { --waitingPurchases; }
        PurchaseWaiting(const PurchaseWaiting&) = delete;
        PurchaseWaiting& operator=(const PurchaseWaiting&) = delete;
    };

    /// Opens it over everything if the store cannot write and it is not up yet. A level is left to end first, so that
    /// its win or loss is settled; a paid purchase does not wait.
    static void ShowIfUnsaved(bool inLevel);

    UnsavedNotice();

private:
    void Update() override;
    void ShowReason();
    Task Leave();

    RtlLabel messageText = Child<RtlLabel>("messageText");
    Node purchaseText = Child<Node>("purchaseText");
    Button retryButton = Child<Button>("retryButton");
    bool leaving = false;
    static inline int waitingPurchases = 0;
};

}  // namespace nelka
