/*
 * Passes the two referral requests on to NakamaManager and turns the answer to an entered code
 * into one of three outcomes: accepted, refused with a text, or no answer. A claim token goes with
 * each entered code and is dropped only on acceptance.
 */
#include "competition/referral/ServerConnection.h"

#include "core/ServiceLocator.h"
#include "server/ClaimToken.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

/// One token serves every code that the player types; the server repeats its yes only for the code it took.
const QString referralClaim = "REFERRAL";

struct CodeVerdict {
    bool accepted = false;
    QString message = "کد وارد شده نامعتبر است!";
};
NELKA_RECORD(CodeVerdict, accepted, message)

}  // namespace

void ServerConnection::GetReferralData(Reply<PlayerReferralData> reply) {
    ServiceLocator::Find<NakamaManager>().GetReferralData(std::move(reply));
}

void ServerConnection::UseReferralCode(const QString& code, std::function<void()> onSuccess, OnFailure onFailure) {
    // Captures by copy, because the callbacks must outlive this call.
    const auto onVerdict = [=](const CodeVerdict& verdict) {
        if (!verdict.accepted) return onFailure(RequestResult::Refused, verdict.message);
        // After a refusal or a silence the token is left in place, so the next try asks ClaimToken
        // for the same claim.
        ClaimToken::Forget(referralClaim);
        onSuccess();
    };
    const auto onSilence = [=] { onFailure(RequestResult::NoAnswer, "اتصال به سرور برقرار نشد"); };
    ServiceLocator::Find<NakamaManager>().UseReferralCode<CodeVerdict>(code, ClaimToken::For(referralClaim),
                                                                       {*this, onVerdict, onSilence});
}

}  // namespace nelka
