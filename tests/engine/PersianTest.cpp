#include "engine/Persian.h"

#include <gtest/gtest.h>

#include <QTextLayout>

#include "support/Printers.h"

namespace nelka {
namespace {

using Extention::ToFixFarsi;

/// The digits, separators and signs of numbers in a text as the eye meets them from the left.
QString SeenFromTheLeft(const QString& text) {
    QTextLayout layout(text);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::map<double, QChar> byPosition;
    for (int index = 0; index < text.size(); ++index) {
        const double middle = (line.cursorToX(index) + line.cursorToX(index, QTextLine::Trailing)) / 2;
        if (text[index].isDigit() || QString(":/٬٪").contains(text[index])) byPosition[middle] = text[index];
    }
    QString seen;
    for (const auto& [position, character] : byPosition) seen += character;
    return ToAsciiDigits(seen);
}

TEST(Persian, ShapedTextsReadFromTheRightAndLieSideBySideFromTheLeft) {
    EXPECT_EQ(SeenFromTheLeft(ToFixFarsi("30:01")), "01:30");
    EXPECT_EQ(SeenFromTheLeft(ToFixFarsi("5/3")), "3/5");
    EXPECT_EQ(SeenFromTheLeft(ToFixFarsi(12) + ToFixFarsi(34)), "1234");
}

// A price comes as its content writes it, "29,000"; a percentage is a number and a sign; a comma in words stays.
TEST(Persian, NumbersTakeThePersianSignsAndTheEyeMeetsThemInTheirPlaces) {
    const struct {
        const char* text;
        const char* shaped;
        const char* seen;
    } cases[] = {
        {"29,000 تومان", "۲۹٬۰۰۰ تومان", "29٬000"},
        {"1,250,000", "۱٬۲۵۰٬۰۰۰", "1٬250٬000"},
        {"15% تخفیف", "۱۵٪ تخفیف", "15٪"},
        {"سلام, دوست ۳ ,۴ %", "سلام, دوست ۳ ,۴ %", "43"},
    };
    for (const auto& [text, shaped, seen] : cases) {
        EXPECT_EQ(WithoutDirectionMarks(ToFixFarsi(text)), shaped) << text;
        EXPECT_EQ(SeenFromTheLeft(ToFixFarsi(text)), seen) << text;
    }
}

TEST(Persian, ShapingTwiceChangesNothing) {
    const QString shaped = ToFixFarsi("مرحله 12:\n3/4");
    EXPECT_EQ(ToFixFarsi(shaped), shaped);
    EXPECT_EQ(WithoutDirectionMarks(shaped), "مرحله ۱۲:\n۳/۴");
}

TEST(Persian, ACountdownShowsItsHoursWheneverItShowsDays) {
    EXPECT_EQ(CountdownText(-5), ToFixFarsi("00:00"));
    EXPECT_EQ(CountdownText(3725), ToFixFarsi("05:02:01"));
    EXPECT_EQ(CountdownText(86400 + 180), ToFixFarsi("00:03:00:01"));
}

}  // namespace
}  // namespace nelka
