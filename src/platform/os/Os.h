#pragma once

#include <QString>

#include "engine/Event.h"

class QUrl;

namespace nelka {

/// The operating system under the game. The static operations go to the form that exists at the moment: DesktopOs in
/// the game, HeadlessOs in tools and tests.
class Os {
public:
    enum class Permission { Pending, Granted, Denied };

    /// What the system says about itself.
    struct Facts {
        QString model;
        QString name;     ///< with its version, for support reports
        QString release;  ///< the bare release number, such as "13"
    };

    virtual ~Os();
    Os(const Os&) = delete;
    Os& operator=(const Os&) = delete;

    static Os& Instance();

    /// Opens a web page, a mail or a store's page. A link of any other scheme is refused. False when it is refused or
    /// the system turns it down at once; whether it opens or not, linkFailed tells of every failure, also a later one.
    static bool OpenUrl(const QString& url);
    /// Raised in a frame for each link that did not open, so that the game can tell the player and offer its address.
    /// `refused` is for one that was never handed to the system.
    static Event<const QUrl&, bool>& LinkFailed() { return Instance().linkFailed; }
    static void Share(const QString& text) { Instance().ShareText(text); }
    static void CopyToClipboard(const QString& text) { Instance().CopyText(text); }

    /// Ends the game in order, after this frame.
    static void QuitApp();

    static QString DeviceId() { return Instance().deviceId; }
    static QString DeviceModel() { return Instance().facts.model; }
    static QString OperatingSystem() { return Instance().facts.name; }
    static QString Release() { return Instance().facts.release; }

    /// Whether the device has a network that could lead to the game's server.
    static bool IsInternetReachable() { return Instance().HasNetwork(); }

    /// Asks the player, if that has not happened yet, and tells how the question stands.
    static Permission RequestNotificationPermission() { return Instance().AskForNotifications(); }

protected:
    /// An empty `deviceId` stands for the one that the open profile was given on its first run.
    Os(QString deviceId, Facts facts);

    /// A form says so when the system could not open a link, perhaps long after Launch.
    void ReportLaunchFailure(const QUrl& url);

private:
    /// Hands a link to the system. False when it is turned down at once; a later failure is reported.
    virtual bool Launch(const QUrl& url) = 0;
    virtual void ShareText(const QString& text) = 0;
    virtual void CopyText(const QString& text) = 0;
    virtual bool HasNetwork() const = 0;
    virtual Permission AskForNotifications() = 0;

    const QString deviceId;
    const Facts facts;
    Event<const QUrl&, bool> linkFailed;
};

}  // namespace nelka
