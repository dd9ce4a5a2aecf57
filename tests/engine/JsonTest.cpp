/*
 * Checks how JSON text becomes records and back, and what is said when it does not fit. NELKA_ENUM
 * and NELKA_RECORD describe the types below, and the readers work from those descriptions.
 * ReadJson throws a Failure that names the path to the bad value, while FromJson answers with an
 * empty optional.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

namespace nelka {
namespace {

enum class Fruit { Fig, Pear };
NELKA_ENUM(Fruit, Fig, Pear)

struct Basket {
    Fruit fruit = Fruit::Fig;
    int count = 3;
};
NELKA_RECORD(Basket, fruit, count)

struct Stall {
    QString name;
    qint64 saleEnd = 0;
    std::vector<Basket> baskets;
    std::vector<bool> open;
    std::map<Fruit, double> prices;
    std::optional<QDateTime> built;
};
// The pair gives saleEnd another name in JSON; the other fields use their own.
NELKA_RECORD(Stall, name, (saleEnd, "sale_end"), baskets, open, prices, built)

TEST(Json, RecordsKeepDefaultsAndSurviveARoundTrip) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must stay an integer all the
    // way. It is read from a string and written as a number. A null count keeps its default of 3,
    // an enum is read by name or number, and the unknown "extra" is dropped.
    const Stall stall = FromJsonText<Stall>(R"({"name":"انار","sale_end":"9007199254740993","open":[true],
        "baskets":[{"fruit":"Pear","count":null},{"fruit":1,"count":5}],"prices":{"Pear":2.5},"extra":1})")
                            .value();
    EXPECT_EQ(ToJsonText(stall),
              R"({"baskets":[{"count":3,"fruit":1},{"count":5,"fruit":1}],"built":null,"name":"انار",)"
              R"("open":[true],"prices":{"Pear":2.5},"sale_end":9007199254740993})");
    EXPECT_EQ((Json{{"stall", stall}, {"text", stall.name}}["stall"].get<Stall>().name), stall.name);
}

TEST(Json, AMismatchNamesItsField) {
    const std::pair<const char*, QString> cases[] = {
        {R"({"baskets":[{},{"count":"x"}]})", "baskets[1].count: expected a whole number"},
        {R"({"baskets":[{"count":3000000000}]})", "baskets[0].count: expected a number within range"},
        {R"({"prices":{"Plum":1}})", "prices.Plum: expected one of the known names"},
        {R"({"built":"soon"})", "built: expected an ISO 8601 time"},
        {"[]", "expected an object"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            ReadJson<Stall>(*ParseJson(text));
            ADD_FAILURE() << text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Reason(), reason);
        }
    }
}

TEST(Json, AMissingMemberReadsAsNothingUnlessItMayBeMissing) {
    const Json object = *ParseJson(R"({"count":4,"name":null})");
    EXPECT_EQ(FromJson<int>(Member(object, "count")), 4);
    EXPECT_FALSE(FromJson<int>(Member(object, "price")));
    EXPECT_FALSE(FromJson<bool>(Member(object, "open")));
    EXPECT_FALSE(FromJson<double>(Member(object, "price")));
    EXPECT_FALSE(FromJson<QString>(Member(object, "name")));
    // A missing record reads as nothing, not as a Basket filled with its defaults.
    EXPECT_FALSE(FromJson<Basket>(Member(object, "basket")));
    // Two levels: the outer optional says that reading worked, the inner one that there is no
    // price.
    const std::optional<std::optional<int>> price = FromJson<std::optional<int>>(Member(object, "price"));
    ASSERT_TRUE(price);
    EXPECT_FALSE(*price);
}

TEST(Json, BrokenOrBottomlessTextIsRefused) {
    EXPECT_FALSE(ParseJson("{\"a\":"));
    // The brackets balance, so only the depth of 100000 can be the reason to refuse them.
    EXPECT_FALSE(ParseJson(QByteArray(100000, '[') + QByteArray(100000, ']')));
}

}  // namespace
}  // namespace nelka
