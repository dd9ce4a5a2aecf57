/*
 * Holds the register of gallery entries and the steps shared by them. The GALLERY macros insert
 * into Entries while the program loads; later Prepare, Show and the picture follow in that order.
 */
#include "gallery/Gallery.h"

namespace nelka::gallery {

void Entry::Prepare(drive::Driver& game) const {
    if (startsAtHome) game.Run({"player 120", "start", "dismiss"});
}

void Entry::Show(drive::Driver& game) const {
    constexpr double settlingSeconds = 1;
    body(game);
    game.Wait(settlingSeconds);
}

// Built on first use, because entries in other files register during static initialisation, whose
// order across files is not fixed.
std::map<QString, Entry>& Entries() {
    static std::map<QString, Entry> entries;
    return entries;
}

bool IsWanted(const QString& name, const QStringList& wanted) {
    return wanted.isEmpty() || std::ranges::any_of(wanted, [&](const QString& part) { return name.contains(part); });
}

QString LongText(int characters) {
    const QString note =
        "به‌روزرسانی تازه‌ی نلکا رسید! از این هفته سه اتاق "
        "تازه به خونه‌ی مادربزرگ اضافه شده و هر کدوم قصه‌ی "
        "خودشون رو دارن. مسابقه‌ی ماهی قرمز حالا جایزه‌های "
        "بیشتری داره و توی فصل تازه، صندوقچه‌های طلایی "
        "منتظرتن. اگه توی یه مرحله گیر کردی از کمک‌های تازه "
        "استفاده کن، و یادت نره هر روز یه سر به معمای روزانه "
        "بزنی. ممنون که همراه ما هستی؛ هر پیشنهادی داشتی از راه "
        "تنظیمات برامون بنویس. ";
    // The division rounds down, so one more copy guarantees enough text to cut from, even when
    // fewer characters are wanted than the note has.
    return note.repeated(characters / note.size() + 1).left(characters);
}

}  // namespace nelka::gallery
