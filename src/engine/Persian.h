#pragma once

#include <QString>

namespace nelka {

namespace Extention {

/// Readies a text for a plain label: Persian numbers (ToPersianNumbers), and direction marks that make the whole one
/// right-to-left piece in which ":" and "/" separate from the right. So "30:01" shows as ۰۱:۳۰ and "5/3" as ۳/۵, and
/// two shaped texts joined in code lie side by side from the left. Shaping twice changes nothing.
QString ToFixFarsi(const QString& text);
QString ToFixFarsi(qint64 number);

}  // namespace Extention

/// Persian digits, and the signs that belong to a number written the Persian way: "29,000" becomes ۲۹٬۰۰۰ and "15%"
/// ۱۵٪. A comma or a percent sign that stands by no digit is left as it is.
QString ToPersianNumbers(QString text);
/// Turns Persian and Arabic digits into ASCII ones, for what a player types.
QString ToAsciiDigits(QString text);
/// Removes every direction mark, so that a text from outside cannot turn its neighbours around.
QString WithoutDirectionMarks(QString text);

/// The shaped text of every countdown: minutes and seconds, then hours and days once there are any.
/// With `allParts`, always all four. A negative time reads as zero.
QString CountdownText(qint64 seconds, bool allParts = false);

}  // namespace nelka
