#include "platform/store/Sqlite.h"

#include <gtest/gtest.h>

namespace nelka {
namespace {

std::vector<std::int64_t> Column(SqliteStatement rows) {
    std::vector<std::int64_t> values;
    while (rows.Step()) values.push_back(rows.Integer(0));
    return values;
}

// Statements are made once and used again; a query of the same text while one is still walking its rows gets a
// statement of its own, and nothing bound to an earlier run leaks into the next.
TEST(Sqlite, AStatementUsedAgainAnswersAsANewOne) {
    Sqlite db(":memory:");
    db.Script("CREATE TABLE numbers (value INTEGER)");
    for (int value = 1; value <= 3; ++value) db.Execute("INSERT INTO numbers VALUES (?)", value);
    const char* atLeast = "SELECT value FROM numbers WHERE value >= ? ORDER BY value";

    std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> nested;
    for (SqliteStatement outer = db.Query(atLeast, 2); outer.Step();) {
        nested.emplace_back(outer.Integer(0), Column(db.Query(atLeast, outer.Integer(0) + 1)));
    }
    const decltype(nested) expected = {{2, {3}}, {3, {}}};
    EXPECT_EQ(nested, expected);
    EXPECT_EQ(Column(db.Query(atLeast, 1)), (std::vector<std::int64_t>{1, 2, 3}));

    // A statement given back in the middle of its rows starts again from the first.
    {
        SqliteStatement halfRead = db.Query(atLeast, 1);
        ASSERT_TRUE(halfRead.Step());
    }
    EXPECT_EQ(Column(db.Query(atLeast, 1)), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(db.Execute("DELETE FROM numbers WHERE value = ?", 2), 1);
    EXPECT_EQ(Column(db.Query(atLeast, 1)), (std::vector<std::int64_t>{1, 3}));
}

}  // namespace
}  // namespace nelka
