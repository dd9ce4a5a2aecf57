#include "platform/os/DesktopOs.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace nelka {

DesktopOs::DesktopOs(QString deviceId)
    : Os(std::move(deviceId), {.model = "Desktop " + QSysInfo::currentCpuArchitecture(),
                               .name = QSysInfo::prettyProductName(),
                               .release = QSysInfo::productVersion()}) {}

/// xdg-open may wait for the browser that it started, which must outlive the game: what still runs is let go.
DesktopOs::~DesktopOs() {
    for (QProcess* const opener : launches.findChildren<QProcess*>()) {
        opener->disconnect();
        opener->setParent(nullptr);
    }
}

/// Qt hands links to xdg-open too, but forgets its answer, and with no mail program a support mail would vanish
/// without a word. Where there is no xdg-open, Qt's own way tells at least whether it found a browser.
bool DesktopOs::Launch(const QUrl& url) {
    const QString program = QStandardPaths::findExecutable("xdg-open");
    if (program.isEmpty()) return QDesktopServices::openUrl(url);

    auto* const opener = new QProcess(&launches);
    opener->setProgram(program);
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::finished, opener, [this, opener, url](int status, QProcess::ExitStatus end) {
        if (end != QProcess::NormalExit || status != 0) ReportLaunchFailure(url);
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [this, opener, url](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        ReportLaunchFailure(url);
        opener->deleteLater();
    });
    opener->start();
    return true;
}

void DesktopOs::CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace nelka
