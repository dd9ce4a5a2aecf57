/*
 * Listens for links that failed to open, copies the address where there is one to pass on, and
 * tells the player in a popup on top of the others.
 */
#include "core/links/LinkFallback.h"

#include "core/links/Popup_LinkNotice.h"
#include "core/overlay/ClientCoordinator.h"
#include "platform/os/Os.h"

namespace nelka {

LinkNotice NoticeFor(const QUrl& link, bool refused) {
    // Comes before the schemes, so that even a refused web link gives no address.
    if (refused) return {"این پیوند باز نمی‌شه.", {}};
    if (link.scheme() == "mailto") {
        // The path is the bare mailbox, without the scheme or a query such as a subject.
        return {"ایمیل باز نشد؛ نشانی ما کپی شد.\nاز هر جا خواستی برامون بنویس:", link.path()};
    }
    if (link.scheme() == "http" || link.scheme() == "https") {
        return {"مرورگر باز نشد؛ نشانی صفحه کپی شد.\nهر جا خواستی بازش کن:", link.toString()};
    }
    return {"فروشگاه روی این دستگاه باز نشد.\nنشانی صفحه کپی شد:", link.toString()};
}

LinkFallback::LinkFallback() {
    Os::LinkFailed().Add(*this, [](const QUrl& link, bool refused) {
        const LinkNotice notice = NoticeFor(link, refused);
        // For a refused link the clipboard keeps what it held.
        if (!notice.address.isEmpty()) Os::CopyToClipboard(notice.address);
        OpenOverlayOnTop<Popup_LinkNotice>().Setup(notice);
    });
}

}  // namespace nelka
