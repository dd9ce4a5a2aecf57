/*
 * Shapes text for Persian labels: existing direction marks are stripped, digits and number signs
 * replaced, and each line wrapped in a right-to-left isolate. Stripping first, and mapping Persian
 * digits to themselves, is what makes a second shaping harmless.
 */
#include "engine/Persian.h"

namespace nelka {
namespace {

constexpr QChar rightToLeftMark(0x200F);
constexpr QChar rightToLeftIsolate(0x2067);
constexpr QChar endOfIsolate(0x2069);
constexpr char16_t persianZero = 0x06F0;
constexpr QChar thousandsSeparator(0x066C);
constexpr QChar percentSign(0x066A);

bool IsDirectionMark(QChar character) {
    const char16_t code = character.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

QString TwoDigits(qint64 number) {
    return QString::number(number).rightJustified(2, '0');
}

}  // namespace

QString Extention::ToFixFarsi(const QString& text) {
    const QString plain = ToPersianNumbers(WithoutDirectionMarks(text));
    // An empty text stays empty instead of turning into invisible marks that isEmpty would not
    // recognise.
    if (plain.isEmpty()) return plain;
    const QString opening(rightToLeftIsolate);
    const QString closing = QString(rightToLeftMark) + endOfIsolate;

    QString shaped = opening;
    for (const QChar character : plain) {
        if (character == ':' || character == '/') {
            // Between digits, these separators would count as part of one left-to-right number. A
            // mark on each side breaks it up, so the parts run from the right.
            shaped.append(rightToLeftMark).append(character).append(rightToLeftMark);
        } else if (character == '\n') {
            shaped += closing + character + opening;  // an isolate does not reach across a line's end
        } else {
            shaped += character;
        }
    }
    return shaped + closing;
}

QString Extention::ToFixFarsi(qint64 number) {
    return ToFixFarsi(QString::number(number));
}

QString ToPersianNumbers(QString text) {
    const auto isDigitAt = [&text](qsizetype index) {
        return index >= 0 && index < text.size() && text[index].isDigit();
    };
    // When a sign is reached, the digit before it is already Persian and the one after is not yet;
    // isDigit accepts both, so "29,000" passes either way.
    for (qsizetype index = 0; index < text.size(); ++index) {
        QChar& character = text[index];
        if (character.isDigit()) {
            character = QChar(persianZero + character.digitValue());
        } else if (character == ',' && isDigitAt(index - 1) && isDigitAt(index + 1)) {
            character = thousandsSeparator;
        } else if (character == '%' && (isDigitAt(index - 1) || isDigitAt(index + 1))) {
            character = percentSign;
        }
    }
    return text;
}

QString ToAsciiDigits(QString text) {
    for (QChar& character : text) {
        if (character.isDigit()) character = QChar('0' + character.digitValue());
    }
    return text;
}

QString WithoutDirectionMarks(QString text) {
    text.removeIf(IsDirectionMark);
    return text;
}

QString CountdownText(qint64 seconds, bool allParts) {
    seconds = std::max<qint64>(seconds, 0);
    // Built from the smallest part up, because the shaped parts run from the right: 3725 seconds
    // gives "05:02:01", which reads as one hour, two minutes and five seconds. Hours wrap at 24
    // since days have their own part.
    QString text = TwoDigits(seconds % 60) + ':' + TwoDigits(seconds / 60 % 60);
    if (allParts || seconds >= 3600) text += ':' + TwoDigits(seconds / 3600 % 24);
    if (allParts || seconds >= 86400) text += ':' + TwoDigits(seconds / 86400);
    return Extention::ToFixFarsi(text);
}

}  // namespace nelka
