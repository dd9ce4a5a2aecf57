#pragma once

#include <QObject>

#include "platform/os/Os.h"

namespace nelka {

/// A desktop in the phone's place: links go to the desktop's own handlers, and the clipboard is the share sheet.
class DesktopOs : public Os {
public:
    explicit DesktopOs(QString deviceId);
    ~DesktopOs() override;

private:
    bool Launch(const QUrl& url) override;
    void ShareText(const QString& text) override { CopyText(text); }
    void CopyText(const QString& text) override;
    /// The server may well be on this very computer, so only a request can tell.
    bool HasNetwork() const override { return true; }
    Permission AskForNotifications() override { return Permission::Granted; }

    /// The openers still at work, whose end tells whether the link opened.
    QObject launches;
};

}  // namespace nelka
