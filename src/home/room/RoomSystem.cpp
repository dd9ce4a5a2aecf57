/*
 * Builds a room from its loaded content and runs the decorating of it: a tap selects an object,
 * and an option for it is then stored and celebrated, or dropped. RayClick sets currentObject,
 * which LiftAbove, Deselect and DoChanges use without a check, so a tap must have hit something
 * before they are called. Selecting an object or hiding the decorations takes the flat picture
 * apart, and only Flatten puts it together again.
 */
#include "home/room/RoomSystem.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "home/menu/MenuPort.h"

namespace nelka {
namespace {

constexpr double fadeSeconds = 0.5;
constexpr int decoratePuffs = 22;
constexpr int revealPuffs = 8;
/// A wall or a floor cannot be cleared altogether; this much of it, below its marker, is enough.
constexpr double clearBelowMarker = 260;

}  // namespace

RoomSystem::RoomSystem(RoomContent loaded)
    : currentRoomIndex(loaded.data.currentRoomIndex),
      roomStageData(Stage::OfRoom(currentRoomIndex)),
      content(std::move(loaded)),
      choices(currentRoomIndex) {
    EventBroker::GetRoomSystem.Add(*this, [this] { return this; });
    EventBroker::OffRollers.Add(*this, &RoomSystem::OffRollers);
    EventBroker::OnRoller.Add(*this, &RoomSystem::OnRoller);
    pointer.OnClick(*this, &RoomSystem::PointerButton);

    node.Set("bounds", Data().bounds.Rect());
    for (const char* picture : {"backgroundRenderer", "roomBackdrop"})
        Child<Image>(picture).SetPicture(Data().background);
    // roomObjects keeps the order of Data().objects. OnRoller uses one index for both lists, so
    // neither may be sorted or filtered alone; ObjectAt sorts a copy.
    for (const ObjectData& data : Data().objects) {
        roomObjects.push_back(&Instantiate<RoomObject>(layers, data, Child<Node>("rollers"), stage.Scale()));
        roomObjects.back()->SetObject(choices.OptionOf(data.nameToSave));
    }
    Flatten();
    EventBroker::CallSetOptionImageManage();
}

void RoomSystem::Flatten() {
    // The pieces come from the stored choices and not from the objects, so an option on trial does
    // not get into the flat picture.
    flat.Set("pieces", QVariant::fromValue(Pieces()));
    flat.SetActive(true);
    layers.SetActive(false);
}

void RoomSystem::Unflatten() {
    flat.SetActive(false);
    layers.SetActive(true);
}

void RoomSystem::OnRollers() {
    for (const RoomObject* object : roomObjects) object->ShowRoller(!object->IsSpent());
}

void RoomSystem::OffRollers() {
    for (const RoomObject* object : roomObjects) object->ShowRoller(false);
}

void RoomSystem::OnRoller(int rollerIndex) {
    if (rollerIndex < 0 || rollerIndex >= ObjectCount()) return;
    pointer.SetPosition(Data().objects[rollerIndex].marker.Point());
    pointer.SetActive(true);
    roomObjects[rollerIndex]->ShowRoller(true);
}

void RoomSystem::PointerButton() {
    if (!canInteract) return;
    StoredCounter& step = GameInitializer::Instance().tutorialToPlay;
    // The step is advanced first and staged last, when RayClick has already hidden the hand. The
    // other way round, RayClick could hide a hand that the new step had just put up.
    step.Add(1);
    RayClick(pointer.ScreenPosition());
    MenuPort::Find()->DoTutorial(step.Get());
}

void RoomSystem::RayClick(QPointF screenPoint) {
    RoomObject* const object = canInteract ? ObjectAt(stage.FromScreen(screenPoint)) : nullptr;
    if (!object) return;
    currentObject = object;
    Unflatten();
    object->StripeChidleManage(true);
    pointer.SetActive(false);
    EventBroker::CallOffOptaionPanel();
}

/// A marker, else the frontmost object that is solid there, else the smallest whose area holds the point.
RoomObject* RoomSystem::ObjectAt(QPointF point) const {
    std::vector<RoomObject*> objects = roomObjects;
    std::ranges::sort(objects, std::greater(), [](const RoomObject* object) { return object->objectData.drawOrder; });
    // Each test goes through all the objects before the next one starts, so a marker at the back
    // beats a solid object in front of it.
    for (const auto isHit : {&RoomObject::IsRollerAt, &RoomObject::IsOpaqueAt}) {
        for (RoomObject* object : objects) {
            if ((object->*isHit)(point)) return object;
        }
    }
    std::erase_if(objects,
                  [&](const RoomObject* object) { return !object->objectData.tapArea.Rect().contains(point); });
    // Of a 300 by 200 area and a 100 by 100 one inside it, the second wins, with 10000 against
    // 60000.
    const auto area = [](const RoomObject* of) { return of->objectData.tapArea.width * of->objectData.tapArea.height; };
    return objects.empty() ? nullptr : std::ranges::min(objects, {}, area);
}

int RoomSystem::ReturnObjectIndex(const RoomObject& object) const {
    return int(std::ranges::find(roomObjects, &object) - roomObjects.begin());
}

void RoomSystem::LiftAbove(double screenY) const {
    const ObjectData& data = currentObject->objectData;
    const double lowest = std::min(data.tapArea.Rect().bottom(), data.marker.y + clearBelowMarker);
    // Adding shownLift measures a room that is already raised as if it were at rest. With the
    // lowest point at 900, nothing raised and the panel's edge at 700, the lift is 200; an object
    // already clear gives 0.
    node.Set("lift", std::max(0.0, stage.ToScreen({0, lowest}).y() + node.Get("shownLift").toDouble() - screenY));
}

void RoomSystem::Deselect() {
    node.Set("lift", 0);
    currentObject->StripeChidleManage(false);
    currentObject->SetOptionSprite(std::nullopt);
}

void RoomSystem::DoChanges(int id) {
    choices.Choose(currentObject->objectData.nameToSave, id);
    // This replaces indexToSave, so a later Deselect keeps the new option. It has to precede
    // Sparkle, which scatters its points over the picture then on show.
    currentObject->SetObject(id);
    currentObject->Shine();
    halo.SetPosition(currentObject->objectData.marker.Point());
    halo.Play("Burst");
    Sparkle(currentObject, decoratePuffs);
    AudioManager::Play("GEM_REWARD");
}

/// A wave of sparkles that runs up the object.
Task RoomSystem::Sparkle(Weak<RoomObject> object, int puffs) {
    const QRectF onScreen(stage.FromScreen(node.ScreenRect().topLeft()),
                          stage.FromScreen(node.ScreenRect().bottomRight()));
    std::vector<QPointF> points = object->SurfacePoints(puffs, onScreen);
    std::ranges::sort(points, std::greater(), [](QPointF point) { return point.y(); });
    // The lowest point comes first. Each is converted in its own frame, so the wave follows a room
    // that moves meanwhile.
    for (const QPointF point : points) {
        decorateParticle.PlayAt(stage.ToScreen(point));
        co_await NextFrame();
    }
}

std::vector<RoomObject*> RoomSystem::DecoratedObjects() const {
    std::vector<RoomObject*> decorated;
    for (const RoomObjectData& record : choices.Records()) {
        std::ranges::copy_if(roomObjects, std::back_inserter(decorated),
                             [&](const RoomObject* object) { return object->objectData.nameToSave == record.name; });
    }
    return decorated;
}

void RoomSystem::HideDecorations() {
    // The flat picture has the decorations painted in, so hiding the objects alone would change
    // nothing on screen.
    Unflatten();
    for (const RoomObject* object : DecoratedObjects()) object->node.SetOpacity(0);
}

Task RoomSystem::FadeIn() {
    for (RoomObject* object : DecoratedObjects()) {
        AudioManager::Play("POP");
        object->SetOptionSprite(object->indexToSave);
        // Not awaited, so the sparkles run beside the fade. The fades wait for one another: three
        // decorations take 1.5 seconds.
        Sparkle(object, revealPuffs);
        co_await FadeTo(object->node, 1, fadeSeconds).SetEase(Ease::Linear);
    }
    endOfRoomParticle.Play();
    co_await Seconds(0.2);
}

}  // namespace nelka
