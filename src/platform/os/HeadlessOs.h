#pragma once

#include "platform/os/Os.h"

#include <QStringList>
#include <QUrl>

namespace nelka {

/// A system that opens and shows nothing, and keeps what it was asked for where a tool or a test can read it.
class HeadlessOs : public Os {
public:
    explicit HeadlessOs(QString deviceId = {})
        : Os(std::move(deviceId), {.model = "Headless", .name = "Headless 13", .release = "13"}) {}

    QStringList openedUrls;
    QStringList sharedTexts;
    QString clipboard;
    int permissionRequests = 0;
    bool internetReachable = true;
    /// False for a device without a program for links: each is taken, and then fails, as a desktop's would.
    bool opensLinks = true;

private:
    bool Launch(const QUrl& url) override {
        openedUrls << url.toString(QUrl::FullyEncoded);
        if (!opensLinks) ReportLaunchFailure(url);
        return true;
    }
    void ShareText(const QString& text) override { sharedTexts << text; }
    void CopyText(const QString& text) override { clipboard = text; }
    bool HasNetwork() const override { return internetReachable; }
    Permission AskForNotifications() override {
        ++permissionRequests;
        return Permission::Granted;
    }
};

}  // namespace nelka
