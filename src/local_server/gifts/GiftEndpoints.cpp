/*
 * Lists the public gift codes and lets a player redeem one. The gifts themselves come from the
 * seed, while each use is a row in `gift_uses` under the normalised code, from which both
 * endpoints count. Redeeming also notes the claim's token through PaidOnce, so that a repeated
 * request gets its reward answer again without a second use.
 */
#include "local_server/Backend.h"
#include "local_server/api/Endpoints.h"
#include "local_server/api/Fields.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"
#include "local_server/gifts/Codes.h"
#include "local_server/gifts/PaidOnce.h"

#include <algorithm>

namespace nelka::local {
namespace {

constexpr qsizetype MaxTokenCharacters = 64;

struct Uses {
    std::int64_t total = 0;
    bool byCaller = false;
};

// One row answers both questions, even for a gift that nobody has used: SQLite's total() then
// gives 0, where sum() would give NULL.
Uses UsesOf(Backend& backend, const GiftCode& gift, const Account& caller) {
    auto row = backend.context.db.Query("SELECT count(*), total(user_id = ?) FROM gift_uses WHERE code = ?", caller.id,
                                        NormalCode(gift.Code));
    row.Step();
    return {row.Integer(0), row.Integer(1) > 0};
}

/// "Users" names only the caller: who else took a gift is nobody's business.
Json PublicCodes(Backend& backend, const Account& caller, const Fields&) {
    Json gifts = Json::array();
    for (const GiftCode& gift : backend.seed.GiftCodes()) {
        // Only the end is checked, so a gift that has not started yet is listed too, with its
        // start date.
        if (gift.Public && backend.context.now <= gift.ExpirationDate.toMSecsSinceEpoch()) {
            const Uses uses = UsesOf(backend, gift, caller);
            gifts.push_back({{"Users", uses.byCaller ? Json::array({caller.id}) : Json::array()},
                             {"Code", gift.Code},
                             {"ExpirationDate", TimeText(gift.ExpirationDate.toMSecsSinceEpoch())},
                             {"StartDate", TimeText(gift.StartDate.toMSecsSinceEpoch())},
                             {"MaxUse", gift.MaxUse},
                             {"TimeUsed", uses.total},
                             {"RewardConfig", gift.RewardConfig}});
        }
    }
    return gifts;
}

Json VerifyCode(Backend& backend, const Account& caller, const Fields& payload) {
    const QString code = NormalCode(payload.Text("code"));
    const std::vector<GiftCode>& gifts = backend.seed.GiftCodes();
    // Both sides are normalised, so the seed may spell a code in small letters or with blanks.
    const auto gift = std::ranges::find(gifts, code, [](const GiftCode& g) { return NormalCode(g.Code); });
    RefuseUnless(gift != gifts.end(), ErrorCode::NotFound, "Gift code not found.");

    const QString token = payload.Text("claim", MaxTokenCharacters);
    // The prefix keeps a gift's claims apart from those of other requests by the same player.
    const QString request = "gift:" + code;
    PaidOnce paid(backend.context.db);
    const Uses uses = UsesOf(backend, *gift, caller);
    // This comes before the checks below, since a repeat must succeed even if the gift has
    // meanwhile expired or been used up, and the player's own use would otherwise refuse it.
    if (uses.byCaller && paid.IsRepeat(caller.id, request, token)) {
        return gift->RewardConfig;
    }
    const Millis now = backend.context.now;
    RefuseUnless(gift->StartDate.toMSecsSinceEpoch() <= now && now <= gift->ExpirationDate.toMSecsSinceEpoch(),
                 ErrorCode::NotNow, "Gift code is not valid now.");
    RefuseUnless(!uses.byCaller, ErrorCode::NotNow, "You have already used this gift code.");
    // With a MaxUse of 100, the caller who finds 99 uses is the last to get through.
    RefuseUnless(uses.total < gift->MaxUse, ErrorCode::NotNow, "Gift code is used up.");
    backend.context.db.Execute("INSERT INTO gift_uses VALUES (?, ?)", code, caller.id);
    paid.Note(caller.id, request, token);
    return gift->RewardConfig;
}

}  // namespace

void AddGiftEndpoints(Endpoints& endpoints) {
    endpoints.Add(Function{"gift_public_codes", PublicCodes});
    endpoints.Add(Function{"gift_verify_code", VerifyCode});
}

}  // namespace nelka::local
