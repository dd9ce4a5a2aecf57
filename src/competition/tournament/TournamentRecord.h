#pragma once

#include <optional>

#include "competition/tournament/PlayerTournamentData.h"
#include "core/time/Backoff.h"

namespace nelka {

class NakamaManager;

/// Keeps the player's tournament record in step with the server. A change stays on the device until the server has
/// confirmed it, and wins over the server's copy at the next start.
class TournamentRecord : public Owner {
public:
    explicit TournamentRecord(NakamaManager& server);

    /// The server's last answer, but only while nothing that is under way makes it stale.
    std::optional<PlayerTournamentData> TryGetPlayerTournamentData() const;
    /// What the next change builds on: the unconfirmed copy if there is one, else the server's last answer.
    std::optional<PlayerTournamentData> Latest() const;
    void UpdatePlayerTournamentData(const PlayerTournamentData& changed);
    void StartRefreshPlayerTournamentData();

    /// Also tells the screens, which cover themselves while the record is stale.
    void SetFresh(bool fresh);

private:
    void RefreshPlayerTournamentData();
    void StartRegisterPlayerTournamentData();
    void RegisterPlayerTournamentData();
    void Adopt(const PlayerTournamentData& answer);

    NakamaManager& server;
    std::optional<PlayerTournamentData> current;
    bool isDataUpdated = false;
    bool isWriteDue = false;
    Backoff readRetry{1.8};
    Backoff writeRetry{1.8};
};

}  // namespace nelka
