#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace nelka {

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
    /// The statements of one database that are prepared and not in use, by their text.
    class Pool;
    /// Hands the statement back to its pool, or finalizes it if the database is gone.
    struct Finalizer {
        std::weak_ptr<Pool> pool;
        void operator()(sqlite3_stmt* statement) const;
    };

    SqliteStatement(const std::shared_ptr<Pool>& pool, sqlite3* database, const char* sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);
    void Bind(int index, const QString& value) { Bind(index, std::string_view(value.toStdString())); }
    void Bind(int index, const char* value) { Bind(index, std::string_view(value)); }
    void Bind(int index, std::nullopt_t);

    std::unique_ptr<sqlite3_stmt, Finalizer> handle;
};

/// An SQLite database in write-ahead mode. Values only ever reach SQL as bound parameters; every failure is an
/// SqliteError.
class Sqlite {
public:
    /// An exclusive database needs no shared-memory file, so it can still be read when the disk is full.
    enum class Access { Shared, Exclusive };

    /// Opens or creates the file; ":memory:" gives a database without one.
    explicit Sqlite(const QString& path, Access access = Access::Shared);

    /// Runs statements that take no parameters, such as a schema.
    void Script(const char* sql);

    /// Prepares `sql` with one argument for each "?"; Step() then walks the rows.
    template <class... Arguments>
    SqliteStatement Query(const char* sql, const Arguments&... arguments) {
        SqliteStatement statement(pool, handle.get(), sql);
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
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int ChangedRows() const;
    void RollBack() noexcept;

    std::unique_ptr<sqlite3, Closer> handle;
    /// Destroyed before the handle, so that its statements are finalized before the database closes.
    std::shared_ptr<SqliteStatement::Pool> pool;
};

}  // namespace nelka
