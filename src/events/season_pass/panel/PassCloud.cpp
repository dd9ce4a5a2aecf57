/*
 * Fills the one shared bubble and places it by its target, and words reward amounts for the bubble
 * and the cells alike.
 */
#include "events/season_pass/panel/PassCloud.h"

#include "core/overlay/TipCloser.h"
#include "economy/rewards/RewardData.h"
#include "engine/Persian.h"

namespace nelka {

PassCloud::PassCloud() {
    Attach<TipCloser>(node, TipCloser::Settings{.closeTime = 5});
}

void PassCloud::Show(const Node& target, const QString& remark, const RewardList& contents) {
    SetActive(false);
    cloudInfoText.SetText(remark);
    cloudRewards.DestroyChildren();
    // Iterates by reference because "plus" compares addresses: every entry but the last gets one,
    // even when two rewards are equal.
    for (const BundleReward& reward : contents) {
        Node::Instantiate("PassCloudReward", cloudRewards,
                          {{"name", RewardData::GetIcon(reward.type)},
                           {"text", PassAmountText(reward, true)},
                           {"plus", &reward != &contents.back()}});
    }
    node.Set("count", int(contents.size()));
    // The target may sit under another parent, so its corner is converted to the coordinates of
    // the bubble's own parent.
    node.Set("target", QRectF(node.Parent().FromScreen(target.ScreenRect().topLeft()), target.Size()));
    SetActive(true);
}

QString PassAmountText(const BundleReward& reward, bool inCloud) {
    // Timed amounts are in minutes: 90 stays 90 minutes, 120 becomes 2 hours.
    if (!IsTimedReward(reward.type)) return Extention::ToFixFarsi(QString("x%1").arg(reward.amount));
    if (reward.amount % 60 != 0) return Extention::ToFixFarsi(QString("%1دقیقه").arg(reward.amount));
    return Extention::ToFixFarsi(QString(inCloud ? "%1ساعت" : "%1 ساعت").arg(reward.amount / 60));
}

}  // namespace nelka
