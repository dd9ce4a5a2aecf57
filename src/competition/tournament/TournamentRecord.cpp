/*
 * Reads and writes the player's tournament record and retries each until the server answers. A
 * change is saved on the device first, then sent, and the saved copy is deleted once the server
 * has answered for that same copy. SetFresh marks the time in between as stale, which makes
 * TryGetPlayerTournamentData return nothing. Each answer ends in Adopt, which stores it and lifts
 * the mark.
 */
#include "competition/tournament/TournamentRecord.h"

#include "core/EventBroker.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

const QString cachedRecordKey = "CACHED_PLAYER_TOURNAMENT_DATA";

std::optional<PlayerTournamentData> CachedPlayerTournamentData() {
    // No stored text, or one that does not parse, counts as no unconfirmed change.
    const auto cached = FromJsonText<PlayerTournamentData>(DeviceStore::Load(cachedRecordKey, ""));
    return cached ? std::optional(cached->Sanitized()) : std::nullopt;
}

}  // namespace

TournamentRecord::TournamentRecord(NakamaManager& server) : server(server) {
    // A copy left from an earlier run is sent before anything is read, so the server's older
    // record cannot replace it.
    CachedPlayerTournamentData() ? StartRegisterPlayerTournamentData() : StartRefreshPlayerTournamentData();
}

std::optional<PlayerTournamentData> TournamentRecord::TryGetPlayerTournamentData() const {
    return isDataUpdated ? current : std::nullopt;
}

std::optional<PlayerTournamentData> TournamentRecord::Latest() const {
    const auto cached = CachedPlayerTournamentData();
    return cached ? cached : current;
}

void TournamentRecord::UpdatePlayerTournamentData(const PlayerTournamentData& changed) {
    // Saved before sending, so the change outlasts a failed request or the end of the app.
    DeviceStore::Save(cachedRecordKey, ToJsonText(changed));
    StartRegisterPlayerTournamentData();
}

void TournamentRecord::SetFresh(bool fresh) {
    isDataUpdated = fresh;
    fresh ? EventBroker::CallOnHideTournamentLoading() : EventBroker::CallOnShowTournamentLoading();
}

void TournamentRecord::StartRefreshPlayerTournamentData() {
    // Only a new start resets the backoff here. Retries call RefreshPlayerTournamentData directly
    // and so keep its state.
    readRetry.Reset();
    RefreshPlayerTournamentData();
}

void TournamentRecord::RefreshPlayerTournamentData() {
    SetFresh(false);
    const auto onAnswer = [this](const PlayerTournamentData& answer) {
        readRetry.Reset();
        Adopt(answer);
    };
    const auto onFailure = [this] { readRetry.Schedule([this] { RefreshPlayerTournamentData(); }); };
    server.GetPlayerTournamentData<PlayerTournamentData>({*this, onAnswer, onFailure});
}

void TournamentRecord::StartRegisterPlayerTournamentData() {
    // A waiting retry is not needed any more: the write scheduled below reads the newest copy
    // itself.
    writeRetry.Cancel();
    // The changes of one frame go out together.
    if (!std::exchange(isWriteDue, true)) After(0, [this] { RegisterPlayerTournamentData(); });
}

void TournamentRecord::RegisterPlayerTournamentData() {
    // Cleared first, so a change made while this request is under way can schedule its own write.
    isWriteDue = false;
    const auto sent = CachedPlayerTournamentData();
    // An earlier write has confirmed the copy meanwhile; only an answer makes the record fresh again.
    if (!sent) return StartRefreshPlayerTournamentData();

    SetFresh(false);
    const auto onAnswer = [this, sent](const PlayerTournamentData& answer) {
        // If copy A was sent and B saved meanwhile, the answer to A must not delete B, which its
        // own write still has to send. Stage is ignored in this comparison.
        if (CachedPlayerTournamentData() == sent) {
            DeviceStore::DeleteKey(cachedRecordKey);
            writeRetry.Reset();
        }
        Adopt(answer);
    };
    const auto onFailure = [this] { writeRetry.Schedule([this] { RegisterPlayerTournamentData(); }); };
    server.UpdatePlayerTournamentData<PlayerTournamentData>(*sent, {*this, onAnswer, onFailure});
}

void TournamentRecord::Adopt(const PlayerTournamentData& answer) {
    // The server's answer is cleaned like the cached copy, so readers get one chest flag per chest
    // from either source.
    current = answer.Sanitized();
    SetFresh(true);
}

}  // namespace nelka
