#pragma once

#include <QString>

namespace nelka::local {

/// A typed gift or referral code as it is compared: without blanks and direction marks, in capitals, with Latin digits.
inline QString NormalCode(const QString& typed) {
    QString code;
    for (const QChar c : typed) {
        if (c.isDigit()) {
            code += QString::number(c.digitValue());
        } else if (!c.isSpace() && c.category() != QChar::Other_Format) {
            code += c.toUpper();
        }
    }
    return code;
}

}  // namespace nelka::local
