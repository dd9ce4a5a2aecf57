/*
 * Loads the story of a room or the tutorial and hands out the lines for one object.
 */
#include "home/dialogue/Stage.h"

#include "engine/Assets.h"

namespace nelka {

Stage Stage::OfRoom(int roomIndex) {
    // Files count from 1 with two digits: room 0 reads room_01.json, room 9 reads room_10.json.
    const QString name = QString::asprintf("story/room_%02d.json", roomIndex + 1);
    return Assets::Exists("content/" + name) ? LoadContent<Stage>(name) : Stage{};
}

Stage Stage::OfTutorial() {
    return LoadContent<Stage>("story/tutorial.json");
}

std::vector<Dialogue> Stage::LinesOfObject(int objectIndex) const {
    // A short list is allowed: objects beyond its end simply have nothing to say.
    if (objectIndex < 0 || objectIndex >= std::ssize(questDialogues)) return {};
    return questDialogues[objectIndex].dialogues;
}

}  // namespace nelka
