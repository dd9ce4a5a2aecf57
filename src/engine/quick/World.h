#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/Behaviour.h"

namespace nelka {

/// The tree of nodes: makes them from templates, runs their behaviours' hooks and deletes what has been destroyed.
class World : public Owner {
public:
    explicit World(QQuickItem& windowContent);
    ~World() override;

    static World& Current();

    /// The design-sized item that everything hangs from.
    QQuickItem& Root() const { return *root; }

    QQmlComponent& Template(const QString& name);
    void DefineTemplate(const QString& name, const QByteArray& text);
    QQuickItem& Instantiate(const QString& templateName, QQuickItem& parent, const QVariantMap& properties);
    Behaviour& Adopt(QQuickItem& item, std::unique_ptr<Behaviour> behaviour);
    void Destroy(QQuickItem& item);

private:
    void Update();
    void LateUpdate();
    void DeleteDestroyed();
    void EndBehavioursIn(QQuickItem& item);

    QQmlEngine qml;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates;
    QQuickItem* root = nullptr;
    QQuickItem limbo;
    /// Bindings and anchors complain as their items part, which means nothing.
    bool takingApart = false;
    std::vector<Weak<Behaviour>> behaviours;
    std::vector<QPointer<QQuickItem>> destroyed;
};

}  // namespace nelka
