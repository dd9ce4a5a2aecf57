#include "competition/referral/ServerConnection.h"

#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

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
    const auto onVerdict = [=](const CodeVerdict& verdict) {
        verdict.accepted ? onSuccess() : onFailure(RequestResult::Refused, verdict.message);
    };
    const auto onSilence = [=] { onFailure(RequestResult::NoAnswer, "اتصال به سرور برقرار نشد"); };
    ServiceLocator::Find<NakamaManager>().UseReferralCode<CodeVerdict>(code, {*this, onVerdict, onSilence});
}

}  // namespace nelka
