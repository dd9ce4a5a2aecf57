#pragma once

#include "competition/announcements/DeveloperAnnouncement.h"
#include "engine/Behaviour.h"

namespace nelka {

/// An announcement's picture or video. A placeholder stands in until it has arrived, or for good if it does not.
class AnnouncementMedia : public Behaviour {
public:
    explicit AnnouncementMedia(const DeveloperAnnouncement& announcement);

private:
    void ShowFrame(const QImage& image);
    Task Play(QString path);

    const Node placeholder = Child<Node>("placeholder");
    const Image picture = Child<Image>("mediaPicture");
};

}  // namespace nelka
