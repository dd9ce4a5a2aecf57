#include "platform/store/Sqlite.h"

#include <sqlite3.h>

#include <unordered_map>

namespace nelka {
namespace {

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqliteError(result, sqlite3_errmsg(database));
    }
}

void Check(sqlite3_stmt* statement, int result) {
    Check(sqlite3_db_handle(statement), result);
}

}  // namespace

bool SqliteError::IsDamage() const {
    // A file of another layout answers a fixed statement with the generic error.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// Preparing a statement costs far more than running a small one, and the same few are run again and again.
class SqliteStatement::Pool {
public:
    ~Pool() {
        for (const auto& [sql, statement] : idle) sqlite3_finalize(statement);
    }

    sqlite3_stmt* Take(sqlite3* database, const char* sql) {
        if (const auto found = idle.find(sql); found != idle.end()) {
            sqlite3_stmt* const statement = found->second;
            idle.erase(found);
            return statement;
        }
        sqlite3_stmt* statement = nullptr;
        Check(database, sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        return statement;
    }

    /// A statement that is not reset would hold its read of the database open.
    void Give(sqlite3_stmt* statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (idle.size() >= kept) {
            sqlite3_finalize(statement);
            return;
        }
        idle.emplace(sqlite3_sql(statement), statement);
    }

private:
    /// Far more than the texts that the code writes, in case some text is made anew each time.
    static constexpr size_t kept = 64;
    std::unordered_multimap<std::string, sqlite3_stmt*> idle;
};

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    if (const std::shared_ptr<Pool> owner = pool.lock()) {
        owner->Give(statement);
    } else {
        sqlite3_finalize(statement);
    }
}

SqliteStatement::SqliteStatement(const std::shared_ptr<Pool>& pool, sqlite3* database, const char* sql)
    : handle(pool->Take(database, sql), Finalizer{pool}) {}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Check(handle.get(), sqlite3_bind_int64(handle.get(), index, value));
}

void SqliteStatement::Bind(int index, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    Check(handle.get(), sqlite3_bind_text64(handle.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::Bind(int index, std::nullopt_t) {
    Check(handle.get(), sqlite3_bind_null(handle.get(), index));
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(handle.get());
    Check(handle.get(), result);
    return result == SQLITE_ROW;
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

std::string SqliteStatement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle.get(), column)) : std::string();
}

QString SqliteStatement::Text(int column) const {
    return QString::fromStdString(Bytes(column));
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(handle.get(), column) == SQLITE_NULL;
}

void Sqlite::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

Sqlite::Sqlite(const QString& path, Access access) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(qUtf8Printable(path), &database);
    handle.reset(database);
    Check(database, result);
    pool = std::make_shared<SqliteStatement::Pool>();
    if (access == Access::Exclusive) {
        Script("PRAGMA locking_mode = EXCLUSIVE");
    }
    // A commit survives the process at once, and a power cut from the next checkpoint on.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Sqlite::Script(const char* sql) {
    Check(handle.get(), sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr));
}

int Sqlite::ChangedRows() const {
    return sqlite3_changes(handle.get());
}

void Sqlite::RollBack() noexcept {
    sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace nelka
