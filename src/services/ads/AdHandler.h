#pragma once

#include <map>
#include <optional>

#include "engine/Owner.h"
#include "services/ads/AdType.h"

namespace nelka {

class BIManager;

/// The game's account with one ad network (content/ads.json).
struct AdAccount {
    QString application;
    std::map<AdType, QString> ids;  ///< the zone or placement of each purpose

    void Check() const;
};
NELKA_RECORD(AdAccount, application, ids)

/// Shows the ads of one network, announces their rewards through the event hub and reports each step to analytics.
class AdHandler : public Owner {
public:
    /// `onShowSuccess` means that an ad has reached the player, whether or not they watch it to its end.
    virtual void ShowAd(AdType name, std::function<void()> onShowSuccess, std::function<void()> onFailure) = 0;

protected:
    AdHandler(QString networkName, AdAccount account);

    const QString& IdOf(AdType name) const { return account.ids.at(name); }
    std::optional<AdType> PurposeOf(const QString& id) const;

    /// Tells the attribution services and the analytics service.
    void ReportFunnelPoint(const QString& point) const;
    void ReportDesign(const QString& point) const;
    void PayReward(AdType name) const;

    BIManager& biManager;

private:
    void ReportDoubleReward(int levelIndex) const;

    const QString networkName;
    const AdAccount account;
};

}  // namespace nelka
