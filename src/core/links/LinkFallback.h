#pragma once

#include "core/IService.h"

namespace nelka {

/// What the player reads when a link did not open, and the address that goes to the clipboard in its place.
struct LinkNotice {
    QString message;
    /// Empty for a link that is not to be passed on.
    QString address;
};

/// A mail offers its address, a page or a store's page its link; a refused link offers nothing.
LinkNotice NoticeFor(const QUrl& link, bool refused);

/// Whatever screen opened a link, a link that does not open is never silent: the player is told, and the address
/// is copied for them to use elsewhere.
class LinkFallback : public IService {
public:
    LinkFallback();
};

}  // namespace nelka
