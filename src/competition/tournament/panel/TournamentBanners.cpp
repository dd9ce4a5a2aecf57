/*
 * Turns the banner pages in a loop: a page change starts a wait, and the wait ends in the next
 * page change.
 */
#include "competition/tournament/panel/TournamentBanners.h"

#include "core/content/Banner.h"
#include "engine/Widgets.h"

namespace nelka {
namespace {

constexpr int bannersCount = 3;
constexpr double secondsPerPage = 5.2;

}  // namespace

TournamentBanners::TournamentBanners(const Banner& banner) {
    if (!banner.IsReady()) return;
    Child<Image>("secondaryBanner").SetPicture(banner.Picture());
    node.Set("bannersCount", bannersCount);
    // A page turned by hand also starts the wait anew, so it gets its full 5.2 seconds.
    bannerScroll.On("currentIndexChanged", *this, [this] { scrolling = ScrollBanners(); });
    scrolling = ScrollBanners();
}

Task TournamentBanners::ScrollBanners() {
    co_await RealSeconds(secondsPerPage);
    // After index 2 comes (2 + 1) % 3 = 0, the first page.
    bannerScroll.Set("currentIndex", (bannerScroll.Get("currentIndex").toInt() + 1) % bannersCount);
}

}  // namespace nelka
