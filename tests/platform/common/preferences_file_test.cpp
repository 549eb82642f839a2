/*
 * Plays short sessions against a real SQLite file, damages, empties or swaps that file, its copy
 * or its journal, and checks what the next start reports and which values it holds. Opening a file
 * that already holds values leaves a copy of them beside it, and what is set afterwards reaches
 * the file when the object goes, so the tests give "coins" a different number in each session to
 * tell file and copy apart. A recovery stays due across starts until ForgetRecovery is called,
 * which is why loops either forget it or clear the folder between passes.
 */
#include "platform/common/preferences_file.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/common/files.h"
#include "platform/common/hash.h"
#include "platform/common/preferences_lineage.h"
#include "platform/common/recovery_note.h"
#include "platform/common/sqlite_preferences.h"
#include "platform/common/temporary_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Start = Recovery::Start;

// Spans many pages, as a long-played save does.
const std::string kProgress(200'000, 'p');
// TearPages and FlipIndexBit turn page numbers into byte offsets with this, so it must equal the
// page size of the databases under test; 4096 is SQLite's default.
constexpr int kPage = 4096;

// Opened for both reading and writing, because a stream opened for writing alone would cut the
// file to nothing first. Bytes outside the given range stay as they were.
void Overwrite(const fs::path& file, std::streamoff at, std::string_view bytes) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(at);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Half of each of a run of pages in the middle, as when the power fails while they are written.
void TearPages(const fs::path& file) {
  // Pages count from 0 here: the first tear covers bytes 43008 to 45055, the second half of its
  // page. The value of 200,000 bytes makes the file long enough for all four to lie inside it.
  for (int page = 10; page < 14; ++page) {
    Overwrite(file, page * kPage + kPage / 2, std::string(kPage / 2, '\xA5'));
  }
}

// The first 100 bytes of a SQLite file are its header, so the pages after it stay whole but the
// file is no longer recognised as a database.
void ZeroHeader(const fs::path& file) { Overwrite(file, 0, std::string(100, '\0')); }

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }

void ReplaceWithText(const fs::path& file) {
  ASSERT_TRUE(ReplaceFile(file, "coins=3\n", Durability::kCached));
}

// Someone else's database, copied over it.
void ReplaceWithOtherDatabase(const fs::path& file) {
  // Without this, SQLite would open the game's database and add the table to it, leaving the
  // player's rows in place.
  fs::remove(file);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "CREATE TABLE scores (name, points)", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// What cannot be opened at all.
void ReplaceWithFolder(const fs::path& file) {
  fs::remove(file);
  fs::create_directory(file);
}

// A device in place of the file, as a careless link leaves.
void LinkToZero(const fs::path& file) {
  // A link cannot be created over an existing name, so the name has to be freed first. Should it
  // already be a link, this removes the link and not its target.
  fs::remove(file);
  fs::create_symlink("/dev/zero", file);
}

void LinkToNothing(const fs::path& file) {
  fs::remove(file);
  fs::create_symlink(file.parent_path() / "nowhere", file);
}

// The connection is opened and closed within the call, so the change is in the file, and no lock
// is left, before the game opens it. The text may hold several statements separated by semicolons.
void Execute(const fs::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(database);
}

// The name also becomes part of a test's name where the suites are instantiated, so there it must
// consist of letters and digits.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

class PreferencesFileTest : public testing::TestWithParam<Damage> {
 protected:
  // Leaves a copy from the start at which the player had one coin, and two coins in the file.
  void PlayTwoStarts() {
    {
      SqlitePreferences first(file);
      first.SetInt("coins", 1);
      first.SetString("save", kProgress);
    }
    // This start copies the file while it holds 1, and the 2 set below reaches the file alone.
    // Reading 1 later thus means the copy was used, and 2 that the file was.
    SqlitePreferences second(file);
    EXPECT_FALSE(second.recovery());
    second.SetInt("coins", 2);
  }

  // Damages the file and gives its bytes then, or a mark for something that is not a file.
  std::string Damaged() {
    // The bytes must be read before the next start, which moves the file away. For a folder, a
    // device or a dangling link the check gives false, so the endless /dev/zero is not read.
    GetParam().damage(file);
    return fs::is_regular_file(file) ? ReadFile(file).value() : "not a file";
  }

  // Gives the same mark as Damaged for what is no regular file, so the two results can be compared
  // for each kind of damage.
  static std::string Kept(const fs::path& path) {
    return fs::is_regular_file(path) ? ReadFile(path).value() : "not a file";
  }

  // Declared before the paths, which are built from it, as members are initialised in this order.
  TemporaryFolder folder;
  fs::path file = folder.path() / "preferences.sqlite";
  fs::path copy = folder.path() / "preferences-copy.sqlite";
};

TEST_P(PreferencesFileTest, DamageBringsBackTheLastSoundCopyAndKeepsTheDamagedFile) {
  PlayTwoStarts();
  const std::string damaged = Damaged();
  const fs::path kept = folder.path() / "preferences-damaged-1.sqlite";
  {
    SqlitePreferences preferences(file);
    ASSERT_TRUE(preferences.recovery());
    EXPECT_EQ(preferences.recovery()->start, Start::kFromCopy);
    EXPECT_THAT(preferences.recovery()->problem, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(preferences.recovery()->kept_as, kept);
    EXPECT_EQ(preferences.GetInt("coins"), 1);
    // Compared inside EXPECT_TRUE so that a failure does not print 200,000 characters.
    EXPECT_TRUE(preferences.GetString("save") == kProgress);
    EXPECT_TRUE(Kept(kept) == damaged);
    preferences.SetInt("coins", 5);
  }
  // The next damage goes beside the first.
  GetParam().damage(file);
  // The 5 coins went with the second damage: this start restores from the copy, which still holds
  // 1. As the name ending in 1 is taken, the file moves to the one ending in 2 and the first kept
  // file stays as it was.
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.recovery()->kept_as, folder.path() / "preferences-damaged-2.sqlite");
  EXPECT_EQ(preferences.GetInt("coins"), 1);
  EXPECT_TRUE(Kept(kept) == damaged);
}

TEST_P(PreferencesFileTest, ADamagedCopyIsKeptTooAndTheGameStartsAfresh) {
  PlayTwoStarts();
  const std::string damaged = Damaged();
  // With the copy damaged in the same way, nothing is left to restore from. Both files must then
  // be kept, each under a name made from its own.
  GetParam().damage(copy);
  const std::string damaged_copy = Kept(copy);

  SqlitePreferences preferences(file);
  ASSERT_TRUE(preferences.recovery());
  EXPECT_EQ(preferences.recovery()->start, Start::kAfresh);
  EXPECT_FALSE(preferences.HasKey("coins"));
  EXPECT_TRUE(Kept(preferences.recovery()->kept_as) == damaged);
  EXPECT_TRUE(Kept(folder.path() / "preferences-copy-damaged-1.sqlite") == damaged_copy);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PreferencesFileTest,
    testing::Values(Damage{"TornPages", TearPages}, Damage{"ZeroedHeader", ZeroHeader},
                    Damage{"Truncated", Truncate}, Damage{"Text", ReplaceWithText},
                    Damage{"Folder", ReplaceWithFolder}, Damage{"LinkToZero", LinkToZero},
                    Damage{"LinkToNothing", LinkToNothing}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's rows, moved into a table of another shape.
void Reshape(const fs::path& file, const std::string& table, const std::string& columns) {
  // The old table is renamed first so that the new one can take its name while the rows are still
  // there to be read. The list in `columns` has to follow the order of the new table's columns;
  // "*" stands for key, value and digest.
  Execute(file, "ALTER TABLE preferences RENAME TO played; CREATE TABLE preferences " + table +
                    "; INSERT INTO preferences SELECT " + columns +
                    " FROM played; DROP TABLE played");
}

// Files that are not damaged, but that the game did not make: another program's, or a newer
// version's. Writing into them would lose every later save, or alter what is not the game's.
const std::vector<Damage> kOtherShapes{
    {"OtherDatabase", ReplaceWithOtherDatabase},
    {"KeyNotUnique",
     [](const fs::path& file) {
       // Key and version are unique only as a pair here, so two rows may share a key. NULL fills
       // the version, which the game's rows do not have.
       Reshape(file, "(key TEXT, value, digest TEXT, version INTEGER, PRIMARY KEY (key, version))",
               "key, value, digest, NULL");
     }},
    {"NoKey", [](const fs::path& file) { Reshape(file, "(key TEXT, value, digest TEXT)", "*"); }},
    {"TextValue",
     [](const fs::path& file) {
       // A column declared TEXT turns numbers into text when they are stored, so 2 coins would
       // come back as the text "2" and lose their type.
       Reshape(file, "(key TEXT PRIMARY KEY, value TEXT, digest TEXT)", "*");
     }},
    {"AnotherProgramsKeysAndValues",
     [](const fs::path& file) {
       Reshape(file, "(key TEXT, value TEXT, owner TEXT)", "key, value, 'someone'");
     }},
    {"NotNullColumn",
     [](const fs::path& file) {
       // The owner has no default, so an insert that gives just key, value and digest is refused
       // by SQLite.
       Reshape(file, "(key TEXT PRIMARY KEY, value, digest TEXT, owner TEXT NOT NULL)",
               "*, 'someone'");
     }},
    {"RefusingTrigger",
     [](const fs::path& file) {
       // The columns are exactly the game's own; what gives this file away is the trigger, which
       // aborts each insert.
       Execute(file,
               "CREATE TRIGGER keep BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); "
               "END");
     }},
};

// A fixture of its own gives these tests their own suite, so the tests above do not run with the
// shapes, nor these with the damages.
class PreferencesShapeTest : public PreferencesFileTest {};

TEST_P(PreferencesShapeTest, AFileOfAnotherShapeIsSetAsideUntouchedAndTheCopyRestored) {
  PlayTwoStarts();
  const std::string found = Damaged();
  // A foreign file is kept under "other" rather than "damaged", in step with the cause checked
  // below.
  const fs::path kept = folder.path() / "preferences-other-1.sqlite";
  {
    SqlitePreferences preferences(file);
    ASSERT_TRUE(preferences.recovery());
    EXPECT_EQ(preferences.recovery()->start, Start::kFromCopy);
    EXPECT_EQ(preferences.recovery()->cause, Recovery::Cause::kForeign);
    EXPECT_EQ(preferences.recovery()->kept_as, kept);
    EXPECT_EQ(preferences.GetInt("coins"), 1);
    preferences.SetInt("coins", 3);
    // The restored file must accept a write, which several of the shapes would have refused. The
    // recovery is then forgotten, or the next start would report it again.
    EXPECT_TRUE(preferences.Flush());
    preferences.ForgetRecovery();
  }
  // Equal bytes show that looking into the foreign file wrote nothing to it.
  EXPECT_TRUE(Kept(kept) == found);
  // Later saves are kept, and read.
  const SqlitePreferences next(file);
  EXPECT_FALSE(next.recovery());
  EXPECT_EQ(next.GetInt("coins"), 3);
}

TEST_P(PreferencesShapeTest, ACopyOfAnotherShapeIsSetAsideAndTheGameStartsAfresh) {
  PlayTwoStarts();
  // The file itself has to fail too, since the copy is needed for restoring only then.
  TearPages(file);
  GetParam().damage(copy);
  const std::string found = Kept(copy);
  const SqlitePreferences preferences(file);
  ASSERT_TRUE(preferences.recovery());
  EXPECT_EQ(preferences.recovery()->start, Start::kAfresh);
  EXPECT_FALSE(preferences.HasKey("coins"));
  EXPECT_TRUE(Kept(folder.path() / "preferences-copy-other-1.sqlite") == found);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PreferencesShapeTest, testing::ValuesIn(kOtherShapes),
                         [](const auto& info) { return std::string(info.param.name); });

class PreferencesFileOtherTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path file = folder.path() / "preferences.sqlite";
  fs::path copy = folder.path() / "preferences-copy.sqlite";
};

// What a crash or a full disk leaves, or what holds no values at all.
const std::vector<Damage> kEmptyings{
    {"ZeroBytes", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"NoTable", [](const fs::path& file) { Execute(file, "DROP TABLE preferences"); }},
    {"NoRows", [](const fs::path& file) { Execute(file, "DELETE FROM preferences"); }},
};

// The same emptied file is judged twice: beside a copy with values it counts as damage, and
// without a copy it counts as new.
TEST_F(PreferencesFileOtherTest, AnEmptyFileIsDamagedWhenTheCopyHoldsValues) {
  for (const Damage& emptying : kEmptyings) {
    SCOPED_TRACE(emptying.name);
    // The fixture lasts for all the passes, so kept files and copies of the last one would change
    // the names and results of this one.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    // The unnamed object is destroyed at the end of the statement, which stores the value before
    // the next line opens the file again. That second start makes the copy holding 1.
    SqlitePreferences(file).SetInt("coins", 1);
    SqlitePreferences(file).SetInt("coins", 2);
    emptying.damage(file);
    const std::string emptied = ReadFile(file).value();
    {
      SqlitePreferences preferences(file);
      ASSERT_TRUE(preferences.recovery());
      EXPECT_EQ(preferences.recovery()->start, Start::kFromCopy);
      EXPECT_EQ(preferences.GetInt("coins"), 1);
      EXPECT_EQ(ReadFile(preferences.recovery()->kept_as), emptied);
      preferences.ForgetRecovery();
    }
    // Nor did that start write its empty state over the copy.
    EXPECT_EQ(SqlitePreferences(copy).GetInt("coins"), 1);

    // With nothing to lose, it is a newcomer's file.
    SqlitePreferences(file).DeleteAll();
    // Deleting the values is not enough, as a copy that still held some would make the emptied
    // file look damaged again.
    fs::remove(copy);
    emptying.damage(file);
    EXPECT_FALSE(SqlitePreferences(file).recovery());
  }
}

TEST_F(PreferencesFileOtherTest, TheCopyNeverGoesBackToAnEmptyState) {
  SqlitePreferences(file).SetInt("coins", 1);
  SqlitePreferences(file).SetInt("coins", 2);
  const std::string kept = ReadFile(copy).value();
  const fs::path other = folder.path() / "other.sqlite";
  // The table has the game's own shape, so having no rows is the one thing that sets it apart.
  Execute(other, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, digest TEXT)");
  sqlite3* empty = nullptr;
  sqlite3_open(other.c_str(), &empty);
  // Declining to copy an empty database counts as success, and the copy's bytes stay the same.
  EXPECT_TRUE(PreferencesFile(file).KeepCopyOf(empty));
  sqlite3_close(empty);
  EXPECT_EQ(ReadFile(copy), kept);
}

TEST_F(PreferencesFileOtherTest, AnotherPlayersFilePutInPlaceLeavesTheCopyBeside) {
  const fs::path earlier = folder.path() / "preferences-copy-earlier-1.sqlite";
  SqlitePreferences(file).SetInt("coins", 1);
  SqlitePreferences(file).SetInt("coins", 2);
  EXPECT_FALSE(fs::exists(earlier));
  // A separate folder lets the other player's database come into being on its own, with no copy or
  // history shared with this one.
  const TemporaryFolder elsewhere;
  SqlitePreferences(elsewhere.path() / "preferences.sqlite").SetInt("coins", 7);
  fs::copy_file(elsewhere.path() / "preferences.sqlite", file,
                fs::copy_options::overwrite_existing);

  // The file in place wins: its 7 coins are loaded and copied. The former copy with 1 coin belongs
  // to other progress, so it moves to the "earlier" name instead of being overwritten.
  EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 7);
  EXPECT_EQ(SqlitePreferences(copy).GetInt("coins"), 7);
  EXPECT_EQ(SqlitePreferences(earlier).GetInt("coins"), 1);
}

TEST_F(PreferencesFileOtherTest, TheNoticeOfARecoveryIsDueUntilThePlayerHasSeenIt) {
  SqlitePreferences(file).SetInt("coins", 1);
  SqlitePreferences(file).SetInt("coins", 2);
  ReplaceWithText(file);
  fs::path kept;
  {
    const SqlitePreferences preferences(file);
    ASSERT_TRUE(preferences.recovery());
    kept = preferences.recovery()->kept_as;
  }
  // As after a crash before the player pressed OK.
  SqlitePreferences again(file);
  ASSERT_TRUE(again.recovery());
  EXPECT_EQ(again.recovery()->start, Start::kFromCopy);
  EXPECT_EQ(again.recovery()->kept_as, kept);
  EXPECT_THAT(again.recovery()->problem, testing::Not(testing::IsEmpty()));
  // Forgetting clears the report in this object at once and also for later starts, as the next two
  // checks show.
  again.ForgetRecovery();
  EXPECT_FALSE(again.recovery());
  EXPECT_FALSE(SqlitePreferences(file).recovery());
}

TEST_F(PreferencesFileOtherTest, AStartThatFindsTheFileGoneAfterAKillTellsOfThePlayersSave) {
  SqlitePreferences(file).SetInt("coins", 1);
  SqlitePreferences(file).SetInt("coins", 2);
  ReplaceWithText(file);
  // Gives access to the note that a start leaves on disk, to see that later starts do not replace
  // what it says.
  const RecoveryNote note(file);
  fs::path kept;
  {
    const SqlitePreferences preferences(file);
    kept = preferences.recovery()->kept_as;
  }
  // As a kill leaves it just after the damaged file was moved, with the copy sound or not.
  for (const bool copy_damaged : {false, true}) {
    SCOPED_TRACE(copy_damaged);
    // The second pass builds on the first: the recovery is still not forgotten, so the note names
    // the file kept at the very beginning. A missing file, or a copy damaged as well, must not
    // push that path out.
    fs::remove(file);
    if (copy_damaged) ReplaceWithText(copy);
    const SqlitePreferences again(file);
    ASSERT_TRUE(again.recovery());
    EXPECT_EQ(again.recovery()->start, copy_damaged ? Start::kAfresh : Start::kFromCopy);
    EXPECT_EQ(again.recovery()->kept_as, kept);
    EXPECT_EQ(note.Read()->kept_as, kept);
  }
}

TEST_F(PreferencesFileOtherTest, ANoteIsBelievedOnlyInItsOwnFormAboutAKeptFileBesideIt) {
  SqlitePreferences(file).SetInt("coins", 1);
  const RecoveryNote note(file);
  const fs::path kept = folder.path() / "preferences-damaged-1.sqlite";
  // A note is believed only if the kept file it names exists, so this one has to be there for the
  // good cases.
  ASSERT_TRUE(ReplaceFile(kept, "kept", Durability::kCached));
  const std::string beside = kept.string();
  // A note has three parts on lines of their own: the start with an optional cause, the path of
  // the kept file, and the problem. The path may be empty for "from-copy", when the file was
  // missing, but not for "afresh".
  const struct {
    const char* name;
    std::string text;
    bool believed;
  } cases[] = {
      {"the game's", "from-copy damaged\n" + beside + "\nit is torn", true},
      {"of the release before", "afresh\n" + beside + "\nit is torn", true},
      {"missing, from the copy", "from-copy damaged\n\nit is missing", true},
      {"outside the folder", "from-copy\n/etc/passwd\nx", false},
      {"climbing out", "from-copy\n" + folder.path().string() + "/../preferences-x.sqlite\nx",
       false},
      {"not a kept name", "from-copy\n" + folder.path().string() + "/other.sqlite\nx", false},
      {"not there", "from-copy\n" + folder.path().string() + "/preferences-damaged-9.sqlite\nx",
       false},
      {"another start", "starts afresh\n" + beside + "\nx", false},
      {"another cause", "afresh burnt\n" + beside + "\nx", false},
      {"afresh about nothing", "afresh\n\nx", false},
      {"one line", "from-copy", false},
      {"empty", "", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_TRUE(ReplaceFile(note.path(), each.text, Durability::kCached));
    EXPECT_EQ(note.Read().has_value(), each.believed);
  }

  // A link is not followed, not even to a note that would be believed.
  const fs::path elsewhere = folder.path() / "elsewhere.txt";
  // The same text in a regular note would be accepted, so the refusal below is due to the link
  // alone.
  ASSERT_TRUE(ReplaceFile(elsewhere, "from-copy\n" + beside + "\nx", Durability::kCached));
  fs::remove(note.path());
  fs::create_symlink(elsewhere, note.path());
  EXPECT_FALSE(note.Read());

  // What it says is shown without its control characters.
  fs::remove(note.path());
  ASSERT_TRUE(
      ReplaceFile(note.path(), "from-copy\n" + beside + "\n\x1b[2Jgone", Durability::kCached));
  // The escape character has become U+FFFD, three bytes in UTF-8. The rest of the sequence stays
  // as harmless text, so a terminal would not clear its screen on showing it.
  EXPECT_EQ(note.Read()->problem, "\xEF\xBF\xBD[2Jgone");
}

TEST_F(PreferencesFileOtherTest, ASideFileThatIsNoFileIsSetAsideAndTheFileKept) {
  // SQLite looks for its rollback journal under the database's name with "-journal" added, so
  // whatever has that name stands in its way.
  const fs::path journal = folder.path() / "preferences.sqlite-journal";
  const fs::path outside = folder.path() / "outside";
  ASSERT_TRUE(ReplaceFile(outside, "outside", Durability::kCached));
  const std::vector<Damage> kinds{
      {"Folder", [](const fs::path& side) { fs::create_directory(side); }},
      {"Fifo", [](const fs::path& side) { ASSERT_EQ(mkfifo(side.c_str(), 0644), 0); }},
      {"LinkToZero", [](const fs::path& side) { fs::create_symlink("/dev/zero", side); }},
      {"LinkOutside", [&](const fs::path& side) { fs::create_symlink(outside, side); }},
  };
  SqlitePreferences(file).SetInt("coins", 2);
  for (const Damage& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.damage(journal);
    SqlitePreferences preferences(file);
    ASSERT_TRUE(preferences.recovery());
    EXPECT_EQ(preferences.recovery()->start, Start::kFromFile);
    EXPECT_EQ(preferences.recovery()->cause, Recovery::Cause::kSideFile);
    // symlink_status looks at the link itself. A plain exists would follow it and answer for the
    // target instead.
    EXPECT_TRUE(fs::exists(fs::symlink_status(preferences.recovery()->kept_as)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
    EXPECT_EQ(preferences.GetInt("coins"), 2);
    preferences.ForgetRecovery();
  }
  // The link was moved as a link: nothing was written through it.
  EXPECT_EQ(ReadFile(outside), "outside");
}

// A bit of the index of the table, which the values themselves do not need.
void FlipIndexBit(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_stmt* root = nullptr;
  // A TEXT PRIMARY KEY makes SQLite keep an automatic index under this name, and rootpage says on
  // which page it starts.
  sqlite3_prepare_v2(database,
                     "SELECT rootpage FROM sqlite_schema WHERE name = "
                     "'sqlite_autoindex_preferences_1'",
                     -1, &root, nullptr);
  ASSERT_EQ(sqlite3_step(root), SQLITE_ROW);
  const int page = sqlite3_column_int(root, 0);
  // A connection with an unfinished statement does not close, so this comes before the close.
  sqlite3_finalize(root);
  sqlite3_close(database);
  // The last key of the page lies at its end.
  const std::streamoff at = static_cast<std::streamoff>(page) * kPage - 3;
  std::string byte = ReadFile(file).value().substr(at, 1);
  // Flipping the lowest bit is sure to change the byte, so the key in the index no longer matches
  // the one in the table.
  byte[0] = static_cast<char>(byte[0] ^ 1);
  Overwrite(file, at, byte);
}

TEST_F(PreferencesFileOtherTest, ADamagedIndexOrAValueThatHoldsNoProgressKeepsTheProgress) {
  const std::vector<Damage> kinds{
      {"IndexPage", FlipIndexBit},
      {"CacheDigest",
       [](const fs::path& file) {
         Execute(file, "UPDATE preferences SET digest = 'x' WHERE key = 'bundle_cache_code'");
       }},
  };
  for (const Damage& kind : kinds) {
    SCOPED_TRACE(kind.name);
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    {
      SqlitePreferences first(file);
      first.SetInt("bundle_cache_code", 7);
      first.SetString("save", kProgress);
      first.SetInt("coins", 1);
    }
    SqlitePreferences(file).SetInt("coins", 2);
    kind.damage(file);
    // Makes sure the damage is noticed at all; otherwise the values below would prove nothing.
    ASSERT_TRUE(PreferencesFile::Problem(file));
    const std::string damaged = ReadFile(file).value();
    SqlitePreferences preferences(file);
    ASSERT_TRUE(preferences.recovery());
    // The values come out of the damaged file itself, so coins are 2 and not the copy's 1. Even
    // the cache value with the wrong digest is carried over, and the file then in place passes the
    // check.
    EXPECT_EQ(preferences.recovery()->start, Start::kFromFile);
    EXPECT_EQ(preferences.GetInt("coins"), 2);
    EXPECT_EQ(preferences.GetInt("bundle_cache_code"), 7);
    EXPECT_TRUE(preferences.GetString("save") == kProgress);
    EXPECT_EQ(ReadFile(preferences.recovery()->kept_as), damaged);
    EXPECT_FALSE(PreferencesFile::Problem(file));
  }

  // Damage to a value that holds progress goes back to the copy.
  Execute(file, "UPDATE preferences SET digest = 'x' WHERE key = 'coins'");
  const SqlitePreferences preferences(file);
  // The last pass never forgot its recovery, yet the new damage is what gets reported.
  EXPECT_EQ(preferences.recovery()->start, Start::kFromCopy);
}

TEST_F(PreferencesFileOtherTest, TheLineageIsADigestedRowAndThatOfAnEarlierReleaseCarriesOver) {
  Execute(file,
          "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, digest TEXT);"
          "PRAGMA user_version = 1234");
  // This start carries the 1234 from user_version, a number in the database header, into a row of
  // the table.
  SqlitePreferences(file).SetInt("coins", 1);
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(LineageOf(database), 1234);
  sqlite3_exec(database, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
  // Still 1234 after the header was set to 99, so the row is what counts once it exists.
  EXPECT_EQ(LineageOf(database), 1234);
  sqlite3_close(database);
  EXPECT_FALSE(SqlitePreferences(file).HasKey(".lineage"));

  Execute(file, "UPDATE preferences SET value = 4321 WHERE key = '.lineage'");
  // The row's value was changed without its digest, which shows that the lineage is guarded like a
  // player's value.
  EXPECT_TRUE(PreferencesFile::Problem(file));
}

TEST_F(PreferencesFileOtherTest, DigestsHoldForEveryStoredValueAndInTheFormerFormToo) {
  {
    SqlitePreferences preferences(file);
    // SQLite keeps it as NULL.
    preferences.SetFloat("nan", std::nanf(""));
    preferences.SetFloat("huge", 3.4e38f);
    preferences.SetInt("least", std::numeric_limits<int>::min());
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    preferences.SetString("text", std::string("a\0b", 3));
  }
  EXPECT_FALSE(PreferencesFile::Problem(file));

  // A file of the release before, whose digests were of values formatted as text.
  Execute(file,
          "UPDATE preferences SET digest = '" +
              Hash128(fmt::format("{}\n{}\n{}", "least", 1, std::numeric_limits<int>::min())) +
              "' WHERE key = 'least'");
  // The older digest was taken over the text of key, 1 and value on three lines, here "least", "1"
  // and "-2147483648". It is accepted beside the present form, and the next change shows that it
  // still detects an altered value.
  EXPECT_FALSE(PreferencesFile::Problem(file));
  Execute(file, "UPDATE preferences SET value = 7 WHERE key = 'least'");
  EXPECT_TRUE(PreferencesFile::Problem(file));
}

TEST_F(PreferencesFileOtherTest, AFileWithAnotherColumnStaysWritable) {
  SqlitePreferences(file).SetInt("coins", 1);
  Execute(file, "ALTER TABLE preferences ADD COLUMN written_by TEXT");
  {
    SqlitePreferences preferences(file);
    // Unlike the NOT NULL column among the other shapes, this one may stay empty, so inserts that
    // do not know it succeed and the file remains the game's.
    EXPECT_FALSE(preferences.recovery());
    preferences.SetInt("coins", 2);
    EXPECT_TRUE(preferences.Flush());
  }
  EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 2);
}

TEST_F(PreferencesFileOtherTest, WithoutACopyTheDamagedFileIsKeptAndTheGameStartsAfresh) {
  ASSERT_TRUE(ReplaceFile(file, "not a database at all", Durability::kCached));
  const SqlitePreferences preferences(file);
  ASSERT_TRUE(preferences.recovery());
  EXPECT_EQ(preferences.recovery()->start, Start::kAfresh);
  EXPECT_EQ(ReadFile(preferences.recovery()->kept_as), "not a database at all");
}

TEST_F(PreferencesFileOtherTest, AMissingFileComesBackFromTheCopy) {
  SqlitePreferences(file).SetInt("coins", 1);
  SqlitePreferences(file).SetInt("coins", 2);
  fs::remove(file);
  // A journal that outlived its database must not be taken for the new one's.
  ASSERT_TRUE(ReplaceFile(fs::path(file.string() + "-journal"), "stale", Durability::kCached));

  const SqlitePreferences preferences(file);
  ASSERT_TRUE(preferences.recovery());
  EXPECT_EQ(preferences.recovery()->start, Start::kFromCopy);
  EXPECT_EQ(preferences.GetInt("coins"), 1);
  // The stale journal is moved under the kept file's name with the same suffix, so SQLite does not
  // find it beside the restored database.
  EXPECT_EQ(ReadFile(folder.path() / "preferences-damaged-1.sqlite-journal"), "stale");
}

TEST_F(PreferencesFileOtherTest, AFileFromBeforeDigestsIsSound) {
  sqlite3* old = nullptr;
  sqlite3_open(file.c_str(), &old);
  sqlite3_exec(old,
               "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
               "INSERT INTO preferences VALUES ('coins', 4)",
               nullptr, nullptr, nullptr);
  sqlite3_close(old);
  {
    SqlitePreferences preferences(file);
    // A table without a digest column is accepted as it is, with its value, and can be written to
    // afterwards.
    EXPECT_FALSE(preferences.recovery());
    EXPECT_EQ(preferences.GetInt("coins"), 4);
    preferences.SetInt("coins", 5);
  }
  EXPECT_FALSE(PreferencesFile::Problem(file));
  EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 5);
}

TEST_F(PreferencesFileOtherTest, AFirstStartAndASoundFileNeedNoRecovery) {
  // The first start finds neither file nor copy, which is a newcomer's case and not a loss.
  EXPECT_FALSE(SqlitePreferences(file).recovery());
  EXPECT_FALSE(SqlitePreferences(file).recovery());
  EXPECT_FALSE(PreferencesFile::Problem(folder.path() / "preferences-copy.sqlite"));
}

}  // namespace
}  // namespace Platform
