#pragma once

#include "core/IService.h"
#include "engine/Record.h"
#include "server/Reply.h"

namespace nelka {

struct PlayerReferralData {
    QString referral_code;
    /// How many players have entered that code.
    int referred_players_number = 0;
};
NELKA_RECORD(PlayerReferralData, referral_code, referred_players_number)

enum class RequestResult { Refused, NoAnswer };

/// The two requests of the referral exchange. Each is answered, or fails within the server client's short time-out.
class ServerConnection : public IService {
public:
    /// The text is for the player to read.
    using OnFailure = std::function<void(RequestResult, const QString&)>;

    void GetReferralData(Reply<PlayerReferralData> reply);
    void UseReferralCode(const QString& code, std::function<void()> onSuccess, OnFailure onFailure);
};

}  // namespace nelka
