#pragma once

#include "core/popups/CodePopup.h"

namespace nelka {

/// Where the player types a gift code.
class Popup_VerifyGiftCode : public CodePopup {
private:
    void Submit(const QString& code) override;
};

}  // namespace nelka
