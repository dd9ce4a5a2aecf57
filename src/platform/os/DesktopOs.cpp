#include "platform/os/DesktopOs.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace nelka {

DesktopOs::DesktopOs(QString deviceId)
    : Os(std::move(deviceId), {.model = "Desktop " + QSysInfo::currentCpuArchitecture(),
                               .name = QSysInfo::prettyProductName(),
                               .release = QSysInfo::productVersion()}) {}

bool DesktopOs::Launch(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void DesktopOs::CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace nelka
