#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class Banner;

/// The carousel atop the tournament panel. Without the server's picture it has only its first page.
class TournamentBanners : public Behaviour {
public:
    explicit TournamentBanners(const Banner& banner);

private:
    Task ScrollBanners();

    const Node bannerScroll = Child<Node>("bannerScroll");
    SoleTask scrolling;
};

}  // namespace nelka
