/*
 * Finds the state of an item through a map from the item's address. Of makes it when there is
 * none, as a child of the item, so that Qt deletes it along with the item, and the destructor
 * takes it out of the map.
 */
#include "engine/quick/NodeState.h"

#include <QQuickItem>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace nelka {
namespace {

std::unordered_map<const QQuickItem*, NodeState*> states;

}  // namespace

NodeState::NodeState(QQuickItem& item) : QObject(&item), key(&item) {
    states[key] = this;
}

NodeState::~NodeState() {
    // Without this, a later item at the same address would be given a deleted state.
    states.erase(key);
    StopTweens();
}

NodeState& NodeState::Of(QQuickItem& item) {
    NodeState* const state = Find(item);
    return state ? *state : *new NodeState(item);
}

NodeState* NodeState::Find(const QQuickItem& item) {
    const auto found = states.find(&item);
    return found == states.end() ? nullptr : found->second;
}

void NodeState::StopTweens() {
    // The list is emptied first, so that whatever Stop sets off cannot change it during the loop.
    // Tweens already gone are skipped.
    for (const std::weak_ptr<Job>& entry : std::exchange(tweens, {})) {
        if (const std::shared_ptr<Job> tween = entry.lock()) tween->Stop();
    }
}

// An exception must not unwind through Qt's event delivery.
void SignalRelay::Fire() {
    Log::Shield(listener);
}

}  // namespace nelka
