/*
 * Fetches an announcement's picture or video through MediaCache and puts it in place of the
 * placeholder. A video plays as a task that shows at most one new frame for each frame of the
 * game.
 */
#include "competition/announcements/AnnouncementMedia.h"

#include "core/audio/AudioManager.h"
#include "core/content/MediaCache.h"
#include "engine/Log.h"
#include "platform/video/VideoPlayer.h"

namespace nelka {

AnnouncementMedia::AnnouncementMedia(const DeveloperAnnouncement& announcement) {
    const bool isPortrait = announcement.aspect == MediaAspect::Portrait;
    node.Set("portrait", isPortrait);
    // The id is outside text: the prefix keeps it from naming another feature's file.
    const QString key = "announcement-" + announcement.ID;
    if (announcement.mediaType == AnnouncementMediaType::Video) {
        MediaCache::GetVideoFromData(
            *this, key, announcement.MediaURL, [this](const QString& path) { Play(path); },
            [] { Log::Warning("Video playing failed: it could not be downloaded"); });
    } else {
        // Takes every type but Video. The size follows the aspect, as the layout chosen by the
        // "portrait" switch does.
        MediaCache::GetSpriteFromData(*this, key, isPortrait ? QSize(1080, 1920) : QSize(990, 555),
                                      announcement.MediaURL, [this](const QString& name) {
                                          picture.SetPicture(name);
                                          placeholder.SetActive(false);
                                      });
    }
}

void AnnouncementMedia::ShowFrame(const QImage& image) {
    // A null image leaves the last picture, or the placeholder, as it is.
    if (image.isNull()) return;
    picture.SetImage(image);
    placeholder.SetActive(false);
}

// The path is taken by value because the task goes on after the caller's string is gone.
Task AnnouncementMedia::Play(QString path) {
    // The switch is read once, so changing it does not affect a video that is already playing.
    VideoPlayer video(path, !AudioManager::IsSwitchedOff(AudioManager::sfxOffKey));
    while (!video.IsOver()) {
        co_await NextFrame();
        ShowFrame(video.TakeFrame());
    }
    if (!video.IsPrepared()) Log::Warning("Video playing failed: it could not be decoded");
}

}  // namespace nelka
