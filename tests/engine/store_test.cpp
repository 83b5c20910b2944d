/*
 * Checks that Store keeps key and value rows in save.db across restarts, failed writes, damage and
 * changes by other tools. Each test opens a Store on a temporary folder, writes through it, and
 * reads the file back with runSql, apart from the Store, so what is compared is what reached the
 * disk. Messages to the player are recorded and counted. As a second Store on the same folder is
 * refused, the tests close one, by a scope or as a temporary, before they open the next.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/base/startup_error.h"
#include "support/stage.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Saving : testing::Test {
    TempFolder folder;
    RecordingPlatform player;

    Store open() { return Store{folder.path(), player}; }
    std::string rows() const { return runSql(folder / "save.db", "SELECT key, value FROM kv ORDER BY key"); }
    static void save(Store& store, const std::string& key, int value) {
        // The batch ends with this function, and that is when the value is written, unless an
        // outer batch is still open.
        const Store::Batch frame{store};
        store.setInt(key, value);
    }
};

/// No file can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        // Going over the limit raises this signal, which would end the process. Once it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard one stays, as a process without privileges
        // couldn't raise it again in the destructor. The limit holds for the whole process, test
        // output to a file included.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// Gives a folder and its files these permissions while it lives. Root would ignore them, so it steps down.
class Restricted {
public:
    Restricted(fs::path folder, fs::perms forFiles) : folder_(std::move(folder)) {
        permit(forFiles, fs::perms{0555});
        // The permissions are set first, since the user stepped down to may not change them.
        EXPECT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
    }
    ~Restricted() {
        // The real user id never changed, so getuid() still names the user to go back to. This has
        // to come before the permissions are restored.
        EXPECT_EQ(seteuid(getuid()), 0);
        permit(fs::perms{0600}, fs::perms{0700});
    }

private:
    static constexpr uid_t kNobody = 65534;

    void permit(fs::perms forFiles, fs::perms forFolder) const {
        for (const auto& file : fs::directory_iterator{folder_}) fs::permissions(file, forFiles);
        fs::permissions(folder_, forFolder);
    }

    fs::path folder_;
};

TEST_F(Saving, ValuesSurviveARestartAndOneOfTheWrongTypeReadsAsItsDefault) {
    {
        Store store = open();
        store.setInt("int", -7);
        store.setBool("bool", true);
        store.setFloat("float", 20);
        store.setString("", "it's 12");
    }
    // The database keeps each value's own type: the float comes back as 20.0 and the boolean as 1,
    // and an empty key is a key like others.
    EXPECT_EQ(rows(), "|it's 12\nbool|1\nfloat|20.0\nint|-7\n");
    runSql(folder / "save.db",
           "INSERT INTO kv VALUES ('huge', 1 << 40), ('blob', x'01'), ('null', NULL), ('digits', '5')");

    const Store store = open();
    EXPECT_EQ(std::tuple(store.getInt("int"), store.getBool("bool"), store.getFloat("float"), store.getString("")),
              std::tuple(-7, true, 20.0f, "it's 12"));
    // None of these is an integer that fits an int: 1 << 40 is too large, and the digits '5' are
    // text in a column that converts nothing.
    for (const char* key : {"huge", "blob", "null", "digits", "float", "absent"})
        EXPECT_EQ(store.getInt(key), 0) << key;
    EXPECT_EQ(store.getString("int"), "");
    EXPECT_FALSE(store.getBool("int"));
    EXPECT_THAT(player.messages, ElementsAre());
}

TEST_F(Saving, AFramesWritesAreSavedAtItsEndWholeOrNotAtAll) {
    Store store = open();
    save(store, "coins", 50);
    // FAIL stops the statement but leaves the transaction and its earlier changes in place, so the
    // Store itself has to undo them.
    runSql(folder / "save.db",
           "CREATE TRIGGER jam BEFORE INSERT ON kv WHEN NEW.key = 'item' BEGIN SELECT RAISE(FAIL, ''); END");
    {
        const Store::Batch frame{store};
        // This inner batch ends inside the outer one and so must not write yet.
        save(store, "coins", 10);  // as a host call within the frame would
        EXPECT_EQ(rows(), "coins|50\n");
        store.setInt("item", 1);
        store.setInt("receipt", 1);
    }
    // Neither the 10 coins nor the receipt got in, since one refused row takes the whole frame
    // with it.
    EXPECT_EQ(rows(), "coins|50\n");
}

TEST_F(Saving, AFullDiskIsReportedOnceAndTheWritesFollowWithTheNextFlush) {
    Store store = open();
    save(store, "a", 1);
    {
        const FullDisk full;
        save(store, "a", 2);
        save(store, "b", 3);
    }
    // Two saves failed, but the player is told once. The check stands outside the scope so that
    // its own output isn't caught by the limit.
    EXPECT_THAT(player.messages, ElementsAre(HasSubstr("Cannot save")));
    // Reads come from memory, which is ahead of the file until a flush succeeds.
    EXPECT_EQ(store.getInt("a"), 2);
    save(store, "c", 4);
    EXPECT_EQ(rows(), "a|2\nb|3\nc|4\n");
}

TEST_F(Saving, AReadOnlyFolderStillLoadsAndIsWrittenOnceItCanBe) {
    open().setInt("a", 1);
    // Built in place, as a temporary copied into the optional would lift the restriction when it
    // was destroyed. The folder loses its write permission too, so no file can be added beside the
    // save.
    std::optional<Restricted> readOnly{std::in_place, folder.path(), fs::perms{0444}};
    Store store = open();
    EXPECT_EQ(store.getInt("a"), 1);
    save(store, "b", 2);
    save(store, "c", 3);
    EXPECT_THAT(player.messages, ElementsAre(HasSubstr("Cannot save")));

    readOnly.reset();
    // One more write carries b and c along, on the same Store that was opened while the folder was
    // read-only.
    save(store, "d", 4);
    EXPECT_EQ(rows(), "a|1\nb|2\nc|3\nd|4\n");
}

TEST_F(Saving, ASaveThatMayNotBeReadIsNotTakenForANewGame) {
    open().setInt("a", 1);
    {
        const Restricted unreadable{folder.path(), fs::perms::none};
        // An empty Store here would look like a new game, and its first save could replace the
        // player's progress.
        EXPECT_THROW(open(), StartupError);
    }
    EXPECT_EQ(rows(), "a|1\n");
}

TEST_F(Saving, EachDamagedSaveIsMovedAsideUntouched) {
    {
        Store store = open();
        // A thousand keys make the file longer than the 8192 bytes that the replacement below
        // skips; past the end, replace would throw.
        for (int i = 0; i < 1000; ++i) store.setInt("key " + std::to_string(i), i + 1);
    }
    const std::string sound = folder.read("save.db");
    // Three kinds of damage: no database at all, one cut in half, and one whose start is sound but
    // has 600 bytes overwritten further on.
    const Texts damaged{"this is not a database, though it is long enough to be taken for one",
                        sound.substr(0, sound.size() / 2), std::string{sound}.replace(8192, 600, 600, 'x')};
    for (const std::string& bytes : damaged) {
        folder.write("save.db", bytes);
        Store store = open();
        EXPECT_TRUE(store.values().empty());
        save(store, "new", 1);
        EXPECT_EQ(rows(), "new|1\n");
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string name = "save.db.damaged-" + std::to_string(i + 1);
        // Each file gets the next number, so a later one never replaces an earlier one. The bytes
        // must match exactly.
        EXPECT_TRUE(folder.read(name) == damaged[i]) << name;
        EXPECT_THAT(player.messages.at(i), HasSubstr(name));
    }
}

TEST_F(Saving, ASaveWhoseTableCouldKeepTwoRowsForAKeyIsKeptBesideItAndTheGameStartsAfresh) {
    // A trigger that makes every write fail.
    const std::string jammed =
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value); "
        "CREATE TRIGGER jam BEFORE INSERT ON kv BEGIN SELECT RAISE(FAIL, ''); END";
    // With UNIQUE(key, value) both ('coins', 5) and ('coins', 9) fit, and the partial index
    // ignores both, as neither value is over 100. The fifth has no column named value. In the
    // last, the trigger refuses even the INSERT below.
    const Texts schemas{"CREATE TABLE kv(key TEXT, value)",
                        "CREATE TABLE kv(key, value); CREATE INDEX byKey ON kv(key)",
                        "CREATE TABLE kv(key, value); CREATE UNIQUE INDEX byKey ON kv(key) WHERE value > 100",
                        "CREATE TABLE kv(key, value, UNIQUE(key, value))",
                        "CREATE TABLE kv(key TEXT PRIMARY KEY, worth)",
                        jammed};
    for (std::size_t i = 0; i < schemas.size(); ++i) {
        fs::remove(folder / "save.db");
        runSql(folder / "save.db", schemas[i] + "; INSERT INTO kv VALUES ('coins', 5)");
        // Read before the Store opens it, to compare with the file that is moved aside.
        const std::string kept = folder.read("save.db");
        {
            Store store = open();
            EXPECT_TRUE(store.values().empty()) << schemas[i];
            save(store, "coins", 9);
        }
        EXPECT_EQ(open().getInt("coins"), 9) << schemas[i];
        const std::string name = "save.db.damaged-" + std::to_string(i + 1);
        EXPECT_TRUE(folder.read(name) == kept) << name;
        EXPECT_THAT(player.messages.at(i), HasSubstr(name));
    }
}

/// The save as the sqlite3 program's dump gives it, read back into a new file.
void dumpAndReload(const fs::path& save) {
    // Indexes that SQLite makes for a primary key have no sql and come back with the table, so
    // they are left out. The quote function writes numbers bare and text in quotes, which keeps
    // each value's type.
    const std::string dump =
        runSql(save,
               "SELECT sql || ';' FROM sqlite_schema WHERE sql NOT NULL AND name NOT LIKE 'sqlite_%';"
               "SELECT 'INSERT INTO kv VALUES(' || quote(key) || ',' || quote(value) || ');' FROM kv;");
    // The -wal and -shm files belong to the old database and must not be left beside the new one.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix);
    EXPECT_EQ(runSql(save, "BEGIN;" + dump + "COMMIT;"), "");
}

TEST_F(Saving, ASaveThatThePlayerWorkedOnWithOtherToolsOpensAsItself) {
    struct Change {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const auto sql = [](std::string statements) {
        // The statements are moved into the returned function, which runs only after this call has
        // ended.
        return [statements = std::move(statements)](const fs::path& save) { EXPECT_EQ(runSql(save, statements), ""); };
    };
    const std::vector<Change> changes{
        {"as the game writes it", [](const fs::path&) {}},
        {"ANALYZE", sql("ANALYZE")},
        {"VACUUM", sql("VACUUM")},
        {"another page size",
         [](const fs::path& save) {
             // SQLite changes the page size in a VACUUM, and not while the journal is in WAL mode,
             // so the mode is changed first.
             EXPECT_EQ(runSql(save, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024; VACUUM"), "delete\n");
             EXPECT_EQ(runSql(save, "PRAGMA page_size"), "1024\n");
         }},
        {"a table and an index of another program", sql("CREATE TABLE notes(line); CREATE INDEX byValue ON kv(value)")},
        {"dumped and read back", dumpAndReload},
        {"in UTF-16",
         [](const fs::path& save) {
             // The encoding can only be chosen before a database has content, hence a new file.
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix);
             EXPECT_EQ(runSql(save,
                              "PRAGMA encoding = 'UTF-16le'; CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
                              "INSERT INTO kv VALUES ('coins', 5), ('name', 'Zoë')"),
                       "");
             EXPECT_EQ(runSql(save, "PRAGMA encoding"), "UTF-16le\n");
         }},
        {"by the game's previous version",
         [](const fs::path& save) {
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix);
             EXPECT_EQ(runSql(save,
                              "PRAGMA journal_mode = WAL; BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS "
                              "kv(key TEXT PRIMARY KEY, value); INSERT OR REPLACE INTO kv(key, value) "
                              "VALUES ('coins', 5), ('name', 'Zoë'); COMMIT"),
                       "wal\n");
         }},
    };
    for (const auto& [what, make] : changes) {
        SCOPED_TRACE(what);
        for (const auto& file : fs::directory_iterator{folder.path()}) fs::remove(file);
        {
            Store store = open();
            // Declared after the store, so it is destroyed first and writes both values while the
            // store still lives.
            const Store::Batch frame{store};
            store.setInt("coins", 5);
            store.setString("name", "Zoë");
        }
        make(folder / "save.db");
        {
            Store store = open();
            EXPECT_EQ(store.getInt("coins"), 5);
            EXPECT_EQ(store.getString("name"), "Zoë");
            save(store, "coins", 9);
        }
        EXPECT_EQ(open().getInt("coins"), 9);
        EXPECT_EQ(rows(), "coins|9\nname|Zoë\n") << "one row a key, in the same file";
        // The front of an empty list is read only if the check fails, and then the list isn't
        // empty.
        EXPECT_TRUE(player.messages.empty()) << player.messages.front();
        for (const auto& file : fs::directory_iterator{folder.path()})
            EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("damaged")));
    }
}

TEST_F(Saving, TheFoldersMadeForTheSaveAreTheOwnersAloneAndThoseThereStayAsTheyWere) {
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms{0755});
    // A mask of 077 would turn even a plain 0777 into 0700 and hide a missing restriction. With no
    // mask, the mode seen is the one that was asked for.
    const mode_t before = umask(0);
    {
        Store store{shared / "data/parvola", player};
        save(store, "coins", 1);
    }
    // The mask belongs to the whole process, so it is put back before the checks.
    umask(before);
    const auto mode = [](const fs::path& made) { return fmt::format("{:o}", int(fs::status(made).permissions())); };
    EXPECT_EQ(mode(shared), "755");
    EXPECT_EQ(mode(shared / "data"), "700");
    EXPECT_EQ(mode(shared / "data/parvola"), "700");
    EXPECT_TRUE(fs::is_regular_file(shared / "data/parvola/save.db"));
}

TEST_F(Saving, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    {
        const Store first = open();
        // The copy is refused even within one process, and with an error at startup, not a message
        // to the player.
        EXPECT_THROW(open(), StartupError);
    }
    EXPECT_NO_THROW(open());
}

}  // namespace
}  // namespace parvola
