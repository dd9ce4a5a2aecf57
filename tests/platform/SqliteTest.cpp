/*
 * Exercises the SQLite wrapper on a database in memory that each test fills with two players. The
 * tests centre on prepared statements that are used again: bound values, row position and errors
 * of one use must not reach the next.
 */
#include "platform/store/Sqlite.h"

#include <gtest/gtest.h>

namespace nelka {
namespace {

constexpr const char* byName = "SELECT score FROM players WHERE name = ?";

class SqliteTest : public testing::Test {
protected:
    SqliteTest() {
        database.Script("CREATE TABLE players (name TEXT, score INTEGER)");
        database.Execute("INSERT INTO players VALUES (?, ?)", "shirin", 7);
        database.Execute("INSERT INTO players VALUES (?, ?)", "arash", 9);
    }

    std::optional<std::int64_t> ScoreOf(const QString& name) {
        SqliteStatement row = database.Query(byName, name);
        // This stops at the first row and never walks to the end, so the next query with the same
        // text meets a statement that was left in mid-walk.
        return row.Step() ? std::optional(row.Integer(0)) : std::nullopt;
    }

    Sqlite database{":memory:"};
};

// A statement is prepared once and used again, so each use must start afresh.
TEST_F(SqliteTest, AStatementUsedAgainKeepsNothingOfItsLastUse) {
    SqliteStatement unfinished = database.Query("SELECT name FROM players ORDER BY name");
    ASSERT_TRUE(unfinished.Step());
    EXPECT_EQ(unfinished.Text(0), "arash");
    // The same text while the first is still walking its rows.
    SqliteStatement inner = database.Query("SELECT name FROM players ORDER BY name");
    ASSERT_TRUE(inner.Step());
    EXPECT_EQ(inner.Text(0), "arash");
    ASSERT_TRUE(unfinished.Step());
    EXPECT_EQ(unfinished.Text(0), "shirin");

    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ScoreOf("shirin"), 7);
        EXPECT_EQ(ScoreOf("arash"), 9);
        EXPECT_EQ(ScoreOf("nobody"), std::nullopt);
    }
    // Execute returns the number of rows changed, here one.
    EXPECT_EQ(database.Execute("UPDATE players SET score = score + 1 WHERE name = ?", "arash"), 1);
    EXPECT_EQ(ScoreOf("arash"), 10);
}

TEST_F(SqliteTest, AStatementThatFailsIsRefusedAndTheNextOneRuns) {
    // Query itself throws, before any Step. The insert below fails because it gives three values
    // to a table of two columns.
    EXPECT_THROW(database.Query("SELECT nothing FROM nowhere"), SqliteError);
    EXPECT_THROW(database.Execute("INSERT INTO players VALUES (?, ?, ?)", "x", 1, 2), SqliteError);
    EXPECT_EQ(ScoreOf("shirin"), 7);
}

}  // namespace
}  // namespace nelka
