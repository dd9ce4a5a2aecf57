#pragma once

#include "home/dialogue/Stage.h"
#include "home/room/RoomChoices.h"
#include "home/room/RoomObject.h"

namespace nelka {

/// A room on screen, with the player's choices in it. At rest it is one flat picture; it comes apart into its objects
/// only while one of them is being decorated or revealed.
class RoomSystem : public Behaviour {
public:
    explicit RoomSystem(RoomContent loaded);

    const RoomData& Data() const { return content.data; }
    bool IsDefault() const { return content.isDefault; }
    /// The number of decorated objects.
    int offRollers() const { return choices.Count(); }
    int ObjectCount() const { return int(roomObjects.size()); }
    bool CheckIfRoomCompleted() const { return !IsDefault() && offRollers() >= ObjectCount(); }
    Art::Pieces Pieces() const { return Data().Pieces(choices); }
    void Flatten();

    /// Shows the markers of the undecorated objects.
    void OnRollers();
    void OffRollers();
    /// The tutorial's hand, over that object's marker.
    void OnRoller(int rollerIndex);

    /// A tap at a point of the screen: selects the object there and asks for the option panel.
    void RayClick(QPointF screenPoint);
    int ReturnObjectIndex(const RoomObject& object) const;
    /// Raises the room, as far as it reaches, until the selected object is clear of a panel with this upper edge.
    void LiftAbove(double screenY) const;
    /// Ends the selection, and with it any option that was only on trial.
    void Deselect();
    /// Gives the selected object this option for good.
    void DoChanges(int id);

    /// Takes the decorations out, for FadeIn to bring back in the order in which they were chosen.
    void HideDecorations();
    Task FadeIn();

    const int currentRoomIndex;
    const Stage roomStageData;
    bool canInteract = true;
    /// The object of the last tap.
    RoomObject* currentObject = nullptr;

private:
    void Unflatten();
    RoomObject* ObjectAt(QPointF point) const;
    std::vector<RoomObject*> DecoratedObjects() const;
    void PointerButton();
    Task Sparkle(Weak<RoomObject> object, int puffs);

    const RoomContent content;
    RoomChoices choices;
    std::vector<RoomObject*> roomObjects;

    const Node flat = Child<Node>("flat");
    const Node stage = Child<Node>("stage");
    const Node layers = Child<Node>("layers");
    const Button pointer = Child<Button>("pointer");
    const Animator halo = Child<Animator>("halo");
    const ParticleSystem decorateParticle = Child<ParticleSystem>("decorateParticle");
    const ParticleSystem endOfRoomParticle = Child<ParticleSystem>("endOfRoomParticle");
};

}  // namespace nelka
