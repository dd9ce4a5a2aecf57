#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace nelka {

class Sqlite;

/// A refusal of the database, with SQLite's result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// True when the file's content is at fault, as opposed to the disk or its permissions.
    bool IsDamage() const;

    const int code;
};

/// One SQL statement with its parameters bound, and the cursor over its rows.
class SqliteStatement {
public:
    /// Moves to the next row; false when there is none left.
    bool Step();

    std::int64_t Integer(int column) const;
    /// The column's bytes, taken as UTF-8.
    std::string Bytes(int column) const;
    QString Text(int column) const;
    bool IsNull(int column) const;

private:
    friend class Sqlite;
    /// Hands the statement back to its database for the next query of the same text.
    struct Returner {
        Sqlite* database;
        void operator()(sqlite3_stmt* statement) const;
    };

    SqliteStatement(Sqlite& database, const char* sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);
    void Bind(int index, const QString& value) { Bind(index, std::string_view(value.toStdString())); }
    void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }
    void Bind(int index, std::nullopt_t);

    std::unique_ptr<sqlite3_stmt, Returner> handle;
};

/// An SQLite database in write-ahead mode. Values only ever reach SQL as bound parameters; every failure is an
/// SqliteError.
class Sqlite {
public:
    /// An exclusive database needs no shared-memory file, so it can still be read when the disk is full.
    enum class Access { Shared, Exclusive };

    /// Opens or creates the file; ":memory:" gives a database without one.
    explicit Sqlite(const QString& path, Access access = Access::Shared);
    ~Sqlite();
    /// Its statements point back to it.
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    /// Runs statements that take no parameters, such as a schema.
    void Script(const char* sql);

    /// Prepares `sql` with one argument for each "?"; Step() then walks the rows.
    template <class... Arguments>
    SqliteStatement Query(const char* sql, const Arguments&... arguments) {
        SqliteStatement statement(*this, sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, arguments), ...);
        return statement;
    }

    /// Runs a statement that gives no rows, and returns how many rows it changed.
    template <class... Arguments>
    int Execute(const char* sql, const Arguments&... arguments) {
        Query(sql, arguments...).Step();
        return ChangedRows();
    }

    /// Runs `work` as one transaction: if it or the commit throws, none of it has happened.
    template <class Work>
    void Transaction(Work&& work) {
        Script("BEGIN IMMEDIATE");
        try {
            work();
            Script("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    friend class SqliteStatement;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// One made before, if it is idle, or a new one.
    sqlite3_stmt* Prepare(const char* sql);
    void Return(sqlite3_stmt* statement) noexcept;
    int ChangedRows() const;
    void RollBack() noexcept;

    std::unique_ptr<sqlite3, Closer> handle;
    /// Statements that have run, reset, by their text: preparing a statement costs more than running most of them.
    std::unordered_multimap<std::string, sqlite3_stmt*> idle;
};

}  // namespace nelka
