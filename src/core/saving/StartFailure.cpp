/*
 * Shows why the game cannot start, with the folder concerned and a close button. Show creates the
 * Display first, because the screen is placed in one of its layers, and then runs it until the
 * button ends the application's event loop.
 */
#include "core/saving/StartFailure.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/Display.h"

namespace nelka {
namespace {

using Cause = UnusableProfile::Cause;

// clang-format counts the bytes of Persian letters, not the letters.
// clang-format off
QString Explanation(Cause cause) {
    switch (cause) {
        case Cause::DiskFull:
            return "حافظه‌ی دستگاه پر است و بازی جایی برای ذخیره‌ی پیشرفت شما ندارد. "
                   "کمی جا باز کنید و بازی را دوباره باز کنید.";
        // The folder is shown for each cause, but only this text leads into it with a colon.
        case Cause::ReadOnly:
            return "بازی نمی‌تواند در پوشه‌ی خود بنویسد، پس پیشرفت شما ذخیره نمی‌شود. "
                   "اجازه‌ی نوشتن در این پوشه را بدهید یا جایی در آن باز کنید و بازی را دوباره باز کنید:";
        case Cause::InUse:
            return "بازی با همین پوشه یک بار دیگر باز است. "
                   "همان را ادامه دهید، یا آن را ببندید و دوباره امتحان کنید.";
    }
    // Without a default case, a compiler can warn of a cause that has no text; its message would
    // be empty.
    return {};
}
// clang-format on

}  // namespace

StartFailure::StartFailure(Cause cause, const QString& folder) {
    Child<RtlLabel>("messageText").SetText(Explanation(cause));
    // A relative folder would not tell the player where to look, so it is made absolute, with
    // backslashes on Windows.
    Child<Label>("folderText").SetText(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    Child<Button>("closeButton").OnClick(*this, [] { QCoreApplication::exit(); });
}

void StartFailure::Show(Cause cause, const QString& folder) {
    Display display(Display::Windowed);
    Instantiate<StartFailure>(Display::LayerNode(Layer::Toasts), cause, folder);
    display.Run();
}

}  // namespace nelka
