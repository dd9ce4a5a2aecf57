#pragma once

#include "core/popups/CodePopup.h"

namespace nelka {

/// Where a newcomer enters the code of the friend who invited them.
class Popup_ReferralCode : public CodePopup {
public:
    /// `reopen` brings the invite popup back when this one closes.
    void Setup(bool reopen) { openPopupReferralOnClose = reopen; }
    using Popup::Close;
    void Close() override;

private:
    void Submit(const QString& code) override;

    bool openPopupReferralOnClose = false;
};

}  // namespace nelka
