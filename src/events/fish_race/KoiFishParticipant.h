#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct KoiFishOpponentData;

/// Fills a template's `nameText`, its `profileImage` and its property `place`.
void ShowRacer(const Node& view, const KoiFishOpponentData& racer);

/// One swimmer in the standings of a start popup.
class KoiFishParticipant : public Behaviour {
public:
    void Setup(const KoiFishOpponentData& racer);
};

}  // namespace nelka
