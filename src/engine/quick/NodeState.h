#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "engine/Owner.h"

class QQuickItem;

namespace nelka {

class Behaviour;

/// What the engine keeps beside an item. It is made on first use and goes with the item.
class NodeState : public QObject {
    Q_OBJECT

public:
    static NodeState& Of(QQuickItem& item);
    static NodeState* Find(const QQuickItem& item);
    ~NodeState() override;

    void StopTweens();

    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::vector<std::weak_ptr<Job>> tweens;
    bool activeSelf = true;
    /// How much larger than its own size the pictures below the item are shown: a camera's zoom.
    double resolution = 1;

private:
    explicit NodeState(QQuickItem& item);
    const QQuickItem* key;
};

/// Connects a signal that is known only by its name to a function.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* sender, std::function<void()> listener) : QObject(sender), listener(std::move(listener)) {}
    Q_SLOT void Fire();

private:
    std::function<void()> listener;
};

}  // namespace nelka
