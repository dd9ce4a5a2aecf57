/*
 * Checks what a notice offers for a link: the bare address for mail, without its query, and the
 * whole link for a web page or a store.
 */
#include <gmock/gmock.h>

#include "core/links/LinkFallback.h"

namespace nelka {
namespace {

TEST(LinkNoticeTest, OffersTheAddressThatCanBeUsedElsewhere) {
    const struct {
        const char* link;
        bool refused;
        const char* address;
    } cases[] = {
        {"mailto:support@nelka.example?subject=&body=Device%3A%20x", false, "support@nelka.example"},
        {"https://social.example/nelka?from=game", false, "https://social.example/nelka?from=game"},
        {"bazaar://details?id=example.torvik", false, "bazaar://details?id=example.torvik"},
        {"file:///etc/passwd", true, ""},
    };
    // A message is required in all cases, also for the refused link.
    for (const auto& test : cases) {
        const LinkNotice notice = NoticeFor(QUrl(test.link), test.refused);
        EXPECT_EQ(notice.address, test.address) << test.link;
        EXPECT_FALSE(notice.message.isEmpty()) << test.link;
    }
}

}  // namespace
}  // namespace nelka
