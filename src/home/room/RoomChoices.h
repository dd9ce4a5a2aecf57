#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "engine/Record.h"

namespace nelka {

/// How many looks the player is offered for each object.
inline constexpr int roomOptionCount = 4;

/// The stored choice for one object.
struct RoomObjectData {
    QString name;
    int selectedOption = 0;
};
NELKA_RECORD(RoomObjectData, name, selectedOption)

/// What the player has chosen in one room, in the order of the first choices. It lives in the synced store.
class RoomChoices {
public:
    /// A record that cannot be read, or that names no option, is skipped: its object is undecorated again.
    explicit RoomChoices(int roomIndex);

    std::optional<int> OptionOf(const QString& name) const;
    /// Stores it at once.
    void Choose(const QString& name, int option);

    int Count() const { return int(records.size()); }
    const std::vector<RoomObjectData>& Records() const { return records; }

private:
    QString key;
    std::vector<RoomObjectData> records;
};

}  // namespace nelka
