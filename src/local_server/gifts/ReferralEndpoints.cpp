#include "local_server/Backend.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Fields.h"
#include "local_server/api/Wire.h"
#include "local_server/gifts/Codes.h"
#include "local_server/gifts/PaidOnce.h"

namespace nelka::local {
namespace {

/// Without the letters and digits that are easily taken for one another.
constexpr std::string_view CodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr int CodeLength = 6;
constexpr qsizetype MaxTokenCharacters = 64;

/// A player's code is made when it is first asked for; a draw that is taken already is drawn again.
QString OwnCode(Sqlite& db, const QString& userId) {
    for (;;) {
        if (auto row = db.Query("SELECT code FROM referral_codes WHERE user_id = ?", userId); row.Step()) {
            return row.Text(0);
        }
        db.Execute("INSERT OR IGNORE INTO referral_codes VALUES (?, ?)", RandomText(CodeAlphabet, CodeLength), userId);
    }
}

Json ReferralData(Backend& backend, const Account& caller, const Fields&) {
    auto invited = backend.context.db.Query("SELECT count(*) FROM referrals WHERE inviter = ?", caller.id);
    invited.Step();
    return {{"referral_code", OwnCode(backend.context.db, caller.id)}, {"referred_players_number", invited.Integer(0)}};
}

bool IsInvitedBy(Sqlite& db, const QString& userId, const QString& inviterId) {
    auto row = db.Query("SELECT inviter FROM referrals WHERE user_id = ?", userId);
    return row.Step() && row.Text(0) == inviterId;
}

/// A refused code is an answer and not an error, because the player is to read the reason.
Json Refused(const char* message) {
    return {{"accepted", false}, {"message", message}};
}

Json UseCode(Backend& backend, const Account& caller, const Fields& payload) {
    Sqlite& db = backend.context.db;
    auto inviter = db.Query("SELECT user_id FROM referral_codes WHERE code = ?", NormalCode(payload.Text("code")));
    if (!inviter.Step()) {
        return Refused("این کد معرف وجود نداره!");
    }
    if (inviter.Text(0) == caller.id) {
        return Refused("نمی‌تونی کد خودت رو وارد کنی!");
    }
    const QString token = payload.Text("claim", MaxTokenCharacters);
    PaidOnce paid(db);
    if (db.Execute("INSERT OR IGNORE INTO referrals VALUES (?, ?)", caller.id, inviter.Text(0)) == 0 &&
        !(IsInvitedBy(db, caller.id, inviter.Text(0)) && paid.IsRepeat(caller.id, "referral", token))) {
        return Refused("قبلاً یک کد معرف وارد کردی!");
    }
    paid.Note(caller.id, "referral", token);
    return {{"accepted", true}, {"message", ""}};
}

}  // namespace

void AddReferralEndpoints(Endpoints& endpoints) {
    endpoints.Add(Function{"get_referral_data", ReferralData});
    endpoints.Add(Function{"use_referral_code", UseCode});
}

}  // namespace nelka::local
