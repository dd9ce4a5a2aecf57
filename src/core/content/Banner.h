#pragma once

#include <QSize>
#include <QString>

#include "engine/Event.h"
#include "engine/Task.h"

namespace nelka {

/// The picture with which the server dresses an event or an offer. A service keeps one as a member; while it is not
/// ready, the screens show their built-in picture.
class Banner : public Owner {
public:
    /// `fileName` is the banner's one file in the data folder; a larger picture is cut to `size`.
    Banner(QString fileName, QSize size) : fileName(std::move(fileName)), size(size) {}

    /// Downloads the picture unless the file loads and came from this address. An empty address means no banner.
    void Fetch(const QString& url);
    /// Fetches from the address that one of the remote switches gives, once they have been read in this run:
    /// `banner.FetchFromSwitch(ServiceManager::DPBannerUrl)`.
    Task FetchFromSwitch(QString (*address)());

    bool IsReady() const { return !picture.isEmpty(); }
    /// Its name, for Image::SetPicture.
    const QString& Picture() const { return picture; }

    Event<> becameReady;

private:
    const QString fileName;
    const QSize size;
    QString wantedUrl;
    QString picture;
};

}  // namespace nelka
