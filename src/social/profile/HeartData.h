#pragma once

#include <vector>

#include "engine/Record.h"

namespace nelka {

/// The lives that a player has given to and received from clan mates, as the server keeps them in the account.
struct HeartData {
    int helps_made = 0;
    int helps_received = 0;
    std::vector<QString> free_lives;  ///< The giver's name for each life that waits to be used.
    bool active_request = false;
    std::vector<QString> current_helpers;
    QString message_id;
};
NELKA_RECORD(HeartData, helps_made, helps_received, free_lives, active_request, current_helpers, message_id)

}  // namespace nelka
