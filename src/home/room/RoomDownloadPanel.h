/*
 * Shows one of three download states as a status value, a message and a fitting set of buttons.
 * The three setup methods all go through Fill, so message and buttons change together; none of
 * them makes the panel itself visible.
 */
#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Tells the player how the download of a room stands. Its owner shows it and binds its buttons.
class RoomDownloadPanel : public Behaviour {
public:
    struct Texts {
        QString downloading;
        QString turnOnInternet;
        QString finished;
    };

    // Without offersRetry the retry button stays hidden in every state that Fill sets.
    RoomDownloadPanel(Texts texts, bool offersRetry) : texts(std::move(texts)), offersRetry(offersRetry) {}

    void SetupDownloadStateForDownloading() const { Fill("downloading", texts.downloading); }
    void SetupDownloadStateForTurnOnInternet() const { Fill("offline", texts.turnOnInternet); }
    void SetupDownloadStateForDownloadFinished() const { Fill("finished", texts.finished); }

    const Button letsGoButton = Child<Button>("letsGoButton");
    const Button retryButton = Child<Button>("retryButton");

private:
    void Fill(const QString& status, const QString& message) const {
        node.Set("status", status);
        downloadMessage.SetText(message);
        // Both buttons are set on each change, so one left over from an earlier state disappears.
        letsGoButton.SetActive(status == "finished");
        retryButton.SetActive(offersRetry && status == "offline");
    }

    const Texts texts;
    const bool offersRetry;
    const RtlLabel downloadMessage = Child<RtlLabel>("downloadMessage");
};

}  // namespace nelka
