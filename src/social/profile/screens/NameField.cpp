/*
 * Passes on a typed name that ProfileRules accepts, and otherwise opens a message and returns
 * nothing.
 */
#include "social/profile/screens/NameField.h"

#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_Message.h"
#include "social/profile/ProfileRules.h"

namespace nelka {

std::optional<QString> NameField::ValidName() const {
    if (ProfileRules::IsValidName(Text())) return Text();
    // The limits 3 and 12 are fixed text here, to be kept in step with ProfileRules.
    OpenOverlayOnTop<Popup_Message>().Setup("نام کاربری نامعتبر", "تعداد کاراکتر مجاز بین 3 تا 12 است!", "باشه",
                                            nullptr, true);
    return {};
}

}  // namespace nelka
