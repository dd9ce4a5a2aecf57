#pragma once

#include <QImage>
#include <functional>
#include <optional>

#include "engine/Owner.h"
#include "engine/PngWriter.h"

/// Pictures, sounds and videos that the server names by address. Each is downloaded once, kept in the data folder
/// under a key of the caller's choice, and served from there while its address stays the same. A download is stored
/// even when its asker is gone; only the callbacks end with the asker.
namespace nelka::MediaCache {

/// Gives the picture's name, for Image::SetPicture, at once if it is stored, else an empty one. `onComplete` gets it
/// either way, at once or when it has arrived; after a failed download, or one that is no sound picture, it gets
/// nothing and nothing is stored. A picture larger than `size` is cut to it, any other is used whole.
QString GetSpriteFromData(const Owner& asker, const QString& keyName, QSize size, const QString& url,
                          std::function<void(const QString&)> onComplete);

using FileAnswer = std::function<void(const QString& path)>;
/// `onComplete` gets the path of a WAV file, which an AudioOutput can play.
void GetAudioFromData(const Owner& asker, const QString& keyName, const QString& url, FileAnswer onComplete,
                      std::function<void()> onFail = {});
/// `onComplete` gets the path of the video's file.
void GetVideoFromData(const Owner& asker, const QString& keyName, const QString& url, FileAnswer onComplete,
                      std::function<void()> onFail = {});

/// Stores a picture as PNG under that file name.
bool SaveImage(const QImage& picture, const QString& keyName);
/// The same for one that is encoded already.
bool SaveImage(const PngWriter& png, const QString& keyName);
/// A null image when the file is missing or is no picture.
QImage LoadImage(const QString& keyName);

/// False, and the old file kept, when the disk refuses it.
bool WriteData(const QString& data, const QString& fileName);
std::optional<QString> ReadTextData(const QString& fileName);

}  // namespace nelka::MediaCache
