#pragma once

#include <QImage>

namespace nelka {

/// Pictures that earlier runs rasterised, kept in the user's cache, so that a screen's first opening in a run finds
/// them made. Only pictures that the pack and the program alone decide are kept: their key says all of their pixels.
namespace SavedPictures {

/// Null when none is kept under the key; a damaged one is removed.
QImage Load(const QString& key);
void Save(const QString& key, const QImage& image);
/// When they take more than `bytes`, removes the least recently read down to three quarters of it.
void Trim(qint64 bytes);

}  // namespace SavedPictures
}  // namespace nelka
