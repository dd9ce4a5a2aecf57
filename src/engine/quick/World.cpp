/*
 * Owns the tree of items and drives the behaviours attached to them. Items come from cached
 * templates, and Adopt gives a behaviour to its item's state while a weak list here keeps the
 * order in which hooks run. Each frame the loop calls Update, LateUpdate and DeleteDestroyed.
 * Destroy ends behaviours at once but only queues the item, so that code still running on it in
 * that frame does not lose it.
 */
#include "engine/quick/World.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QScopedValueRollback>

#include "engine/Failure.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/quick/NodeState.h"
#include "engine/quick/QmlTypes.h"

namespace nelka {
namespace {

World* current = nullptr;

QUrl TemplateUrl(const QString& name) {
    return "qrc:/qml/templates/" + name + ".qml";
}

/// Outer behaviours go first, and the last attached first: a destructor can still use the parts that it bound.
void DeleteBehavioursIn(QQuickItem& item) {
    if (NodeState* const state = NodeState::Find(item)) {
        while (!state->behaviours.empty()) {
            // Taken out of the list before it dies at the end of this pass, so its destructor sees
            // a list without it.
            const std::unique_ptr<Behaviour> last = std::move(state->behaviours.back());
            state->behaviours.pop_back();
        }
    }
    for (QQuickItem* child : item.childItems()) DeleteBehavioursIn(*child);
}

}  // namespace

World::World(QQuickItem& windowContent) {
    // Set before the root is made, so that whatever its creation runs can already call Current.
    current = this;
    RegisterQmlTypes();
    qml.setImportPathList(QStringList(":/qml") + qml.importPathList());
    qml.setOutputWarningsToStandardError(false);
    QObject::connect(&qml, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        if (takingApart) return;
        for (const QQmlError& warning : warnings) Log::Fault(warning.toString());
    });
    root = &Instantiate("DisplayRoot", windowContent, {});

    Loop& loop = Loop::Current();
    loop.updating.Add(*this, &World::Update);
    loop.lateUpdating.Add(*this, &World::LateUpdate);
    loop.cleaningUp.Add(*this, &World::DeleteDestroyed);
}

World::~World() {
    // Every behaviour ends its life before the first item is deleted. The current world is cleared
    // last, as destructors may still ask for it.
    for (const Weak<Behaviour>& behaviour : behaviours) {
        if (behaviour) behaviour->EndLife();
    }
    destroyed.emplace_back(root);
    DeleteDestroyed();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw Failure("there is no display");
    return *current;
}

QQmlComponent& World::Template(const QString& name) {
    std::unique_ptr<QQmlComponent>& component = templates[name];
    // A template that failed to load stays cached, so each later request throws the same error
    // until DefineTemplate replaces it.
    if (!component) component = std::make_unique<QQmlComponent>(&qml, TemplateUrl(name));
    if (!component->isReady()) throw Failure(component->errorString().trimmed());
    return *component;
}

// Replaces a template of that name. The text gets the URL of the file it stands for, so relative
// references resolve as they would there; errors in it surface when Template is next asked for it.
void World::DefineTemplate(const QString& name, const QByteArray& text) {
    templates[name] = std::make_unique<QQmlComponent>(&qml);
    templates[name]->setData(text, TemplateUrl(name));
}

QQuickItem& World::Instantiate(const QString& templateName, QQuickItem& parent, const QVariantMap& properties) {
    QQmlComponent& component = Template(templateName);
    // The parent is set before the bindings first run, so that `parent.width` holds from the start.
    auto* const item = qobject_cast<QQuickItem*>(component.beginCreate(qml.rootContext()));
    if (!item) throw Failure(templateName + " makes no item: " + component.errorString());
    // The first parent owns the item and deletes it; the second places it in the scene. Initial
    // properties must also be set before completeCreate.
    item->setParent(&parent);
    item->setParentItem(&parent);
    if (!properties.isEmpty()) component.setInitialProperties(item, properties);
    component.completeCreate();
    if (item->objectName().isEmpty()) item->setObjectName(templateName);
    return *item;
}

Behaviour& World::Adopt(QQuickItem& item, std::unique_ptr<Behaviour> owned) {
    NodeState& state = NodeState::Of(item);
    Behaviour& behaviour = *state.behaviours.emplace_back(std::move(owned));
    if (!behaviour.node) behaviour.End();  // its constructor has destroyed it
    behaviours.emplace_back(behaviour);
    // The state is the connection's context, so the connection ends with it. The call after it
    // sets the starting value, since no change of visibility announces that.
    QObject::connect(&item, &QQuickItem::visibleChanged, &state,
                     behaviour.Guard([&behaviour] { behaviour.SyncEnabled(); }));
    behaviour.SyncEnabled();
    return behaviour;
}

void World::Destroy(QQuickItem& item) {
    EndBehavioursIn(item);
    // It waits for its deletion under a parent outside the window, because its bindings may still name `parent`.
    destroyed.emplace_back(&item);
    item.setVisible(false);
    // Moving the item makes its bindings complain, so warnings are muted; the old value comes back
    // on leaving, so nested uses work.
    const QScopedValueRollback quiet(takingApart, true);
    item.setParentItem(&limbo);
}

void World::EndBehavioursIn(QQuickItem& item) {
    if (NodeState* const state = NodeState::Find(item)) {
        for (size_t index = state->behaviours.size(); index-- > 0;) state->behaviours[index]->End();
        state->StopTweens();
    }
    for (QQuickItem* child : item.childItems()) EndBehavioursIn(*child);
}

void World::Update() {
    // The count is fixed first: a behaviour adopted during a Start waits for the next frame, and
    // the second loop skips it as not started. Indexes are used because adopting can reallocate
    // the list. The flag is set before Start runs, so a failing Start is not tried again here,
    // while a disabled behaviour keeps its turn.
    for (size_t index = 0, count = behaviours.size(); index < count; ++index) {
        Behaviour* const behaviour = behaviours[index].Get();
        if (!behaviour || !behaviour->enabled || std::exchange(behaviour->started, true)) continue;
        Log::Shield([behaviour] { behaviour->Start(); });
    }
    for (size_t index = 0; index < behaviours.size(); ++index) {
        Behaviour* const behaviour = behaviours[index].Get();
        if (behaviour && behaviour->enabled && behaviour->started) behaviour->Update();
    }
}

void World::LateUpdate() {
    for (size_t index = 0; index < behaviours.size(); ++index) {
        Behaviour* const behaviour = behaviours[index].Get();
        if (behaviour && behaviour->enabled && behaviour->started) behaviour->LateUpdate();
    }
}

/// Each frame, and not only when a node was destroyed: Qt leaves what a Repeater or a Loader drops to an event loop,
/// which a stepped game may never run before it ends, and those items would outlive the theme that they read.
void World::DeleteDestroyed() {
    const bool anyDestroyed = !destroyed.empty();
    do {
        // Destructors may call Destroy, which adds to the queue, so a batch is taken out whole and
        // the loop repeats until none is left.
        const std::vector<QPointer<QQuickItem>> items = std::exchange(destroyed, {});
        for (const QPointer<QQuickItem>& item : items) {
            if (item) DeleteBehavioursIn(*item);
        }
        const QScopedValueRollback quiet(takingApart, true);
        // Deleting one item can delete another in the batch that it owns; the pointer is then
        // null, and deleting null does nothing.
        for (const QPointer<QQuickItem>& item : items) delete item.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!destroyed.empty());
    if (anyDestroyed) std::erase_if(behaviours, [](const Weak<Behaviour>& behaviour) { return !behaviour; });
}

}  // namespace nelka
