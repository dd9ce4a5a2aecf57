/*
 * Checks who is offered a gift, which announcements are shown and in which order, and how referral
 * progress is read. ShownOf passes an announcement record through the server and a new start, then
 * returns the ids that a GiftManager would show. The other tests work on plain values or on the
 * stores directly.
 */
#include <gmock/gmock.h>

#include "competition/gifts/GiftManager.h"
#include "competition/referral/ReferralManager.h"
#include "engine/Time.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "support/EconomyTest.h"
#include "support/FullDisk.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PublicGift, IsOfferedBetweenItsDatesToThoseWhoHaveNotUsedItWhileItLasts) {
    const QDateTime start({2026, 3, 1}, {0, 0}, Qt::UTC);
    // One use is left and ann has had hers. The start itself is still too early, the moment of
    // expiry is still in time, and one second later is not.
    Gift gift{.Users = {"ann"}, .ExpirationDate = start.addDays(1), .StartDate = start, .MaxUse = 2, .TimeUsed = 1};
    EXPECT_FALSE(gift.IsOfferedTo("bob", start));
    EXPECT_TRUE(gift.IsOfferedTo("bob", start.addDays(1)));
    EXPECT_FALSE(gift.IsOfferedTo("bob", start.addDays(1).addSecs(1)));
    EXPECT_FALSE(gift.IsOfferedTo("ann", start.addSecs(1)));
    gift.TimeUsed = 2;
    EXPECT_FALSE(gift.IsOfferedTo("bob", start.addSecs(1)));
}

class Announcements : public EconomyTest {
protected:
    QStringList ShownOf(QString record) {
        loop.Run(1);
        // The player's id is known only at run time, so the records write ME for it.
        record.replace("ME", Find<NakamaManager>().UserID());
        server.PutObject("announcement", "developer_announcement", record.toUtf8());
        KillAndStart();
        const GiftManager gifts;
        loop.Run(1);
        using enum AnnouncementScope;
        QStringList ids;
        for (const auto& shown : gifts.AnnouncementsToShow({Special, Personal, Public}, AnnouncementMode::Auto)) {
            ids << shown.ID;
        }
        return ids;
    }
};

TEST_F(Announcements, AreFilteredAndOrderedScopeByScope) {
    PimloSave::Save(SaveAndLoadData::levelProgressID, 14);
    SeenDeveloperAnnouncements::Add("seen");
    // Scopes come first, in the order asked for, and Order sorts within a scope: special leads in
    // spite of its 9, then mine with 5. Among the public ones early has 1, while late and tied
    // share 2 and keep their places in the list. The second late repeats an ID, locked needs index
    // 15 where the player has 14, and undated is special but has no expiry date, so they are left
    // out.
    EXPECT_THAT(ShownOf(R"({"Announcements": [
        {"ID": "late", "Order": 2}, {"ID": "tied", "Order": 2, "UnlockLevelIndex": 14}, {"ID": "early", "Order": 1},
        {"ID": "late", "Order": 0}, {"ID": "locked", "UnlockLevelIndex": 15}, {"ID": "seen"},
        {"ID": "manual", "AnnouncementMode": 1}, {"ID": "unknown scope", "AnnouncementScope": 7},
        {"ID": "mine", "Order": 5, "AnnouncementScope": 1, "Owners": ["ME"]},
        {"ID": "theirs", "AnnouncementScope": 1, "Owners": ["bob"]}, {"ID": "nobody's", "AnnouncementScope": 1},
        {"ID": "special", "Order": 9, "AnnouncementScope": 2, "ExpirationDate": 9999999999},
        {"ID": "undated", "AnnouncementScope": 2}]})"),
                ElementsAre("special", "mine", "early", "late", "tied"));
    EXPECT_THAT(ShownOf(R"({"Active": false, "Announcements": [{"ID": "hidden"}]})"), IsEmpty());
    EXPECT_THAT(ShownOf(R"({"Announcements": null})"), IsEmpty());
}

TEST_F(Announcements, ThoseSeenStaySeenWhenAFullDiskRefusesTheNextOne) {
    SeenDeveloperAnnouncements::Add("seen");
    {
        // The disk is full only inside these braces, so Load below sees what the refused write
        // left behind.
        const FullDisk disk(0);
        SeenDeveloperAnnouncements::Add("later");
    }
    EXPECT_THAT(SeenDeveloperAnnouncements::Load(), ElementsAre("seen"));
}

using Referral = EconomyTest;

TEST_F(Referral, CodeEntryEndsAfterLevelIndex25) {
    PimloSave::Save(SaveAndLoadData::levelProgressID, 25);
    EXPECT_TRUE(ReferralManager::IsCodeEntryOpen());
    PimloSave::Save(SaveAndLoadData::levelProgressID, 26);
    EXPECT_FALSE(ReferralManager::IsCodeEntryOpen());
}

TEST_F(Referral, ClaimedStepsSurviveTheConversionOfTheirOldForm) {
    // The steps may be stored as an array or as text that holds one; a value that is neither, such
    // as 7, gives no steps.
    const std::pair<Json, ReferralManager::ClaimedSteps> cases[] = {
        {Json::array({true, false, true}), {true, false, true}}, {"[false,true]", {false, true}}, {7, {}}};
    for (const auto& [stored, claimed] : cases) {
        // With this mark gone, each case goes through the conversion anew.
        DeviceStore::DeleteKey("IS-REFERRAL-PATCHED");
        PimloSave::Put("REFERRAL_CLAIMED_PERSON", stored);
        EXPECT_EQ(ReferralManager().referralClaimedPersonList(), claimed) << stored;
    }
    EXPECT_EQ(Reported("error").filter("ReferralPatch=").size(), 1);
}

}  // namespace

}  // namespace nelka
