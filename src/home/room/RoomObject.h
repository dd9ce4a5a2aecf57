#pragma once

#include "engine/Behaviour.h"
#include "home/room/RoomData.h"

namespace nelka {

/// One decoratable object as it stands in the room, with the marker that invites a tap on it.
class RoomObject : public Behaviour {
public:
    RoomObject(ObjectData data, const Node& markerLayer, double zoom);

    bool IsSpent() const { return indexToSave.has_value(); }
    /// Shows the player's choice for good.
    void SetObject(std::optional<int> option);
    /// Shows an option on trial; with none, the choice again.
    void SetOptionSprite(std::optional<int> option);
    /// The light that marks the object whose options are on offer.
    void StripeChidleManage(bool canShowStripe) const;
    void ShowRoller(bool show) const { roller.Set("shown", show); }
    /// Lands in its place with a flash.
    void Shine() const;

    // These speak in the room's own pixels.
    bool IsRollerAt(QPointF point) const;
    bool IsOpaqueAt(QPointF point) const;
    /// Points scattered over what can be seen of it.
    std::vector<QPointF> SurfacePoints(int count, const QRectF& within) const;

    const ObjectData objectData;
    std::optional<int> indexToSave;

private:
    const Image spriteRenderer = Child<Image>("spriteRenderer");
    const Node roller;
};

}  // namespace nelka
