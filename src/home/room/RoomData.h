#pragma once

#include <optional>
#include <vector>

#include "engine/Art.h"
#include "platform/content/ContentHandle.h"

namespace nelka {

class RoomChoices;

/// A rectangle or a point of a room, in design pixels with y down.
struct RoomArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    QRectF Rect() const { return {x, y, width, height}; }
    QPointF Point() const { return {x, y}; }
};

struct RoomOption {
    QString picture;
    QString thumbnail;
};

/// One thing that can be decorated.
struct ObjectData {
    QString nameToSave;
    QString name;
    /// In diamonds, for the first choice.
    int costAmount = 0;
    int drawOrder = 0;
    /// Every picture of the object fills this.
    RoomArea rect;
    RoomArea marker;
    /// `rect` without glows and shadows.
    RoomArea tapArea;
    /// What stands there until the first choice; it may be empty.
    QString before;
    std::vector<RoomOption> options;

    const QString& PictureOf(std::optional<int> option) const { return option ? options.at(*option).picture : before; }
};

/// A room as it was authored (docs/content.md).
struct RoomData {
    QString name;
    int currentRoomIndex = 0;
    int showRateUsAtObjectIndex = -1;
    QString background;
    RoomArea bounds;
    std::vector<ObjectData> objects;

    /// The Failure for a bad text names the field and the reason.
    static RoomData Parse(const QByteArray& text);
    /// The room's pictures must be known by now.
    void CheckPictures() const;

    /// How it looks with these choices, the hindmost picture first.
    Art::Pieces Pieces(const RoomChoices& choices) const;
};

/// A loaded room. Its pictures can be drawn for as long as this lives.
struct RoomContent {
    RoomData data;
    /// The wanted room could not be loaded; this is the default room, under the wanted room's index.
    bool isDefault = false;
    ContentHandle handle;

    /// Nothing when the default room fails too.
    static std::optional<RoomContent> Load(int roomIndex);
};

}  // namespace nelka
