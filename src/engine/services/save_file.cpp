#include "engine/services/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/owned.h"
#include "engine/base/startup_error.h"
#include "engine/services/platform.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using Database = std::shared_ptr<sqlite3>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

/// A failed open still gives a handle, which then fails every statement.
Database openDatabase(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    return {handle, sqlite3_close};
}

bool execute(const Database& database, const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement prepare(const Database& database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return Statement{statement};
}

/// In UTF-8, whatever the file's own encoding.
std::string textOf(const Statement& row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string{};
}

std::optional<SavedValue> valueOf(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            if (!std::in_range<int>(sqlite3_column_int64(row.get(), column))) return std::nullopt;
            return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_TEXT: return textOf(row, column);
        default: return std::nullopt;
    }
}

void bind(const Statement& statement, int index, int value) { sqlite3_bind_int(statement.get(), index, value); }

void bind(const Statement& statement, int index, float value) { sqlite3_bind_double(statement.get(), index, value); }

void bind(const Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

struct Reading {
    int status = SQLITE_OK;
    SavedValues values;

    /// A plain error here means a table that is not ours.
    bool foundDamage() const { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }
};

/// The game's one table, made the same way by every write.
constexpr auto kCreateTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";

/// Steps through the rows of `sql`, with `bound` for its one parameter if it has one; false if a row said so, none
/// if the file could not be asked.
std::optional<bool> allRows(const Database& database, const char* sql, const std::function<bool(const Statement&)>& row,
                            const std::string& bound = {}) {
    const Statement query = prepare(database, sql);
    if (!query) return std::nullopt;
    if (!bound.empty()) bind(query, 1, bound);
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(query.get())) == SQLITE_ROW) {
        if (!row(query)) return false;
    }
    return status == SQLITE_DONE ? std::optional{true} : std::nullopt;
}

/// Whether an index keeps each key to one row: unique over all rows, on the key column alone, as it is spelt.
std::optional<bool> keepsKeysUnique(const Database& database, const std::string& index) {
    int columns = 0;
    bool onTheKey = false;
    const auto looked = allRows(
        database, "SELECT name IS 'key' COLLATE NOCASE AND coll IS 'BINARY' FROM pragma_index_xinfo(?) WHERE key",
        [&](const Statement& column) {
            ++columns;
            onTheKey = sqlite3_column_int(column.get(), 0) != 0;
            return true;
        },
        index);
    if (!looked) return std::nullopt;
    return columns == 1 && onTheKey;
}

/// Whether the game's table is safe to read and write, judged by its structure: a `kv` table with a `key` and a
/// `value` column, whose keys an index keeps unique (else a write could add a second row for a key, which reading
/// would never see), with no other column that a row of those two would leave empty against its rule, and no trigger
/// of its own. Tables and indexes of others stay as they are. None if the file could not be asked.
std::optional<bool> hasSafeTable(const Database& database) {
    const auto aTable = allRows(database, "SELECT type = 'table' FROM sqlite_schema WHERE name = 'kv' COLLATE NOCASE",
                                [](const Statement& row) { return sqlite3_column_int(row.get(), 0) != 0; });
    if (aTable != true) return aTable;

    const auto noTrigger =
        allRows(database, "SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = 'kv' COLLATE NOCASE",
                [](const Statement&) { return false; });
    if (noTrigger != true) return noTrigger;

    bool hasKey = false;
    bool hasValue = false;
    const auto columnsFit =
        allRows(database,
                "SELECT name = 'key' COLLATE NOCASE, name = 'value' COLLATE NOCASE, \"notnull\" AND dflt_value IS NULL "
                "FROM pragma_table_info('kv')",
                [&](const Statement& column) {
                    const bool isKey = sqlite3_column_int(column.get(), 0) != 0;
                    const bool isValue = sqlite3_column_int(column.get(), 1) != 0;
                    hasKey = hasKey || isKey;
                    hasValue = hasValue || isValue;
                    return isKey || isValue || sqlite3_column_int(column.get(), 2) == 0;
                });
    if (columnsFit != true) return columnsFit;
    if (!hasKey || !hasValue) return false;

    std::vector<std::string> uniqueIndexes;
    const auto listed = allRows(database, "SELECT name FROM pragma_index_list('kv') WHERE \"unique\" AND NOT partial",
                                [&](const Statement& index) {
                                    uniqueIndexes.push_back(textOf(index, 0));
                                    return true;
                                });
    if (!listed) return std::nullopt;
    for (const std::string& index : uniqueIndexes) {
        const auto unique = keepsKeysUnique(database, index);
        if (!unique || *unique) return unique;
    }
    return false;
}

Reading readAll(const Database& database) {
    const auto failure = [&] { return Reading{sqlite3_errcode(database.get())}; };

    const Statement check = prepare(database, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failure();
    if (textOf(check, 0) != "ok") return {SQLITE_CORRUPT};

    // A first run that was cut short leaves a sound file without the table, which the first write makes.
    const Statement table = prepare(database, "SELECT 1 FROM sqlite_schema WHERE name = 'kv' COLLATE NOCASE");
    if (table && sqlite3_step(table.get()) == SQLITE_DONE) return {};

    const auto safe = hasSafeTable(database);
    if (!safe) return failure();
    if (!*safe) return {SQLITE_CORRUPT};
    const Statement rows = prepare(database, "SELECT key, value FROM kv");
    if (!rows) return failure();
    Reading reading;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        if (auto value = valueOf(rows, 1)) reading.values.emplace(textOf(rows, 0), std::move(*value));
    }
    return sqlite3_errcode(database.get()) == SQLITE_DONE ? std::move(reading) : failure();
}

/// Opens a file for reading without the helper files that SQLite would have to create beside it.
std::string asImmutable(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char letter : file.string()) uri += fmt::format("%{:02x}", letter);
    return uri + "?immutable=1";
}

Reading readFile(const fs::path& file) {
    const Database database = openDatabase(file, SQLITE_OPEN_READWRITE);
    // Closing would otherwise fold the log into the file, which must stay as it is if it proves damaged.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Reading reading = readAll(database);

    std::error_code noLog;
    const bool hasUnfoldedLog = fs::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
    if (reading.status == SQLITE_OK || reading.foundDamage() || hasUnfoldedLog) return reading;
    return readAll(openDatabase(asImmutable(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
}

bool writeAll(const Database& database, const SavedValues& values) {
    if (!execute(database, "BEGIN IMMEDIATE") || !execute(database, kCreateTable)) return false;
    const Statement upsert = prepare(database, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    if (!upsert) return false;
    for (const auto& [key, value] : values) {
        bind(upsert, 1, key);
        std::visit([&](const auto& typed) { bind(upsert, 2, typed); }, value);
        if (sqlite3_step(upsert.get()) != SQLITE_DONE) return false;
        sqlite3_reset(upsert.get());
    }
    return execute(database, "COMMIT");
}

/// Makes the missing folders on the way to this one, each for its owner alone as the XDG base directory rules ask.
/// A folder that is there already keeps its permissions.
void makeFoldersFor(const fs::path& folder) {
    std::error_code ignored;
    if (folder.empty() || fs::exists(folder, ignored) || folder == folder.parent_path()) return;
    makeFoldersFor(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : path_(fs::absolute(folder) / "save.db") {
    if (!lockFolder()) {
        throw StartupError(fmt::format("another copy of the game is using {}; close it first", folder.string()));
    }
}

SaveFile::~SaveFile() {
    writer_.reset();
    if (folderLock_ >= 0) close(folderLock_);
}

bool SaveFile::lockFolder() {
    if (folderLock_ >= 0) return true;
    // A folder that cannot be made is no reason not to play; the first write will report it.
    makeFoldersFor(path_.parent_path());
    folderLock_ = open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ < 0 || flock(folderLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    close(std::exchange(folderLock_, -1));
    return false;
}

SavedValues SaveFile::load(Platform& player) {
    std::error_code ignored;
    if (fs::status(path_, ignored).type() == fs::file_type::not_found) return {};

    Reading reading = readFile(path_);
    if (reading.foundDamage()) {
        player.showMessage(
            {"Damaged save",
             "Your saved game could not be read, so you are starting anew. The damaged file was kept as {}",
             {moveAside().string()}});
    } else if (reading.status != SQLITE_OK) {
        throw StartupError(fmt::format("cannot read {} ({}); check its permissions and the free space on its disk",
                                       path_.string(), sqlite3_errstr(reading.status)));
    }
    return std::move(reading.values);
}

fs::path SaveFile::moveAside() const {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path_.string(), number);
    }
    // The save itself goes last: a log left without it would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm", ""}) fs::rename(path_.string() + suffix, aside + suffix, error);
    if (error) {
        throw StartupError(fmt::format("{} is damaged and cannot be moved aside ({}); move it away yourself",
                                       path_.string(), error.message()));
    }
    return aside;
}

std::optional<std::string> SaveFile::write(const SavedValues& values) {
    if (!lockFolder()) return "another copy of the game is using the folder";
    bool ready = writer_ != nullptr;
    if (!ready) {
        writer_ = openDatabase(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        ready = sqlite3_errcode(writer_.get()) == SQLITE_OK &&
                execute(writer_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    }
    if (ready && writeAll(writer_, values)) return std::nullopt;

    // Closing rolls back, and the next try opens the file afresh.
    return sqlite3_errstr(sqlite3_errcode(std::exchange(writer_, nullptr).get()));
}

}  // namespace parvola
