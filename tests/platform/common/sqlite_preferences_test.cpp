/*
 * Stores values through real SQLite files and reads them back with a new object, then makes
 * writing fail at chosen sizes. A limit on file size stands in for both a kill in mid-write and a
 * full disk, depending on how its signal is handled. After a failure the old values must all be
 * there, and a later attempt must succeed.
 */
#include "platform/common/sqlite_preferences.h"

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "platform/common/temporary_folder.h"

namespace Platform {
namespace {

class SqlitePreferencesTest : public testing::Test {
 protected:
  static std::string Long(char letter, size_t kilobytes) {
    return std::string(kilobytes << 10, letter);
  }

  // From here on, the process gets `on_full` when it writes past that size in any file.
  static void LimitFiles(rlim_t bytes, sighandler_t on_full) {
    std::signal(SIGXFSZ, on_full);
    // Only the soft limit is lowered. The hard one stays unlimited so that the same process can
    // raise the soft one again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  void StoreOld() {
    SqlitePreferences preferences(file);
    preferences.SetInt("coins", 1);
    preferences.SetString("save", Long('o', 16));
  }

  static void ChangeToNew(Preferences& preferences) {
    preferences.SetInt("coins", 2);
    preferences.SetString("save", Long('n', 200));
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "preferences.sqlite";
};

TEST_F(SqlitePreferencesTest, KeepsValuesAndTheirTypes) {
  // The length counts bytes: 27 up to the second semicolon, the zero byte, a space and six for the
  // two characters make 35.
  const std::string awkward("'); DROP TABLE preferences;\0 金币", 35);
  {
    SqlitePreferences preferences(file);
    preferences.SetString(awkward, awkward);
    preferences.SetString("digits", "007");
    preferences.SetFloat("whole", 2);
    preferences.SetInt("gone", 1);
    // Stores "gone" first, so that the deletion has to remove a row from the file and not just a
    // pending change.
    ASSERT_TRUE(preferences.Flush());
    preferences.Delete("gone");
  }
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.GetString(awkward), awkward);
  EXPECT_EQ(preferences.GetString("digits"), "007");
  // Text made of digits stays text, so asking for a number gives the default.
  EXPECT_EQ(preferences.GetInt("digits", -1), -1);
  EXPECT_EQ(preferences.GetFloat("whole"), 2);
  EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(SqlitePreferencesTest, DyingInTheMiddleOfAFlushLeavesAllTheOldValues) {
  StoreOld();
  const auto die_while_writing = [this](rlim_t at_byte) {
    SqlitePreferences preferences(file);
    ChangeToNew(preferences);
    // SIGKILL leaves no chance to clean up, as in a real kill. This runs in the child process of
    // EXPECT_EXIT, so the limit does not reach the test itself.
    LimitFiles(at_byte, [](int) { std::raise(SIGKILL); });
    static_cast<void>(preferences.Flush());
  };
  // First inside the journal, then ever deeper inside the database itself.
  for (const rlim_t at_byte : {5'000, 60'000, 190'000}) {
    EXPECT_EXIT(die_while_writing(at_byte), testing::KilledBySignal(SIGKILL), "");
    const SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.GetInt("coins"), 1) << at_byte;
    EXPECT_TRUE(preferences.GetString("save") == Long('o', 16)) << at_byte;
  }
}

TEST_F(SqlitePreferencesTest, AFullDiskIsReportedAndTheNextFlushTriesAgain) {
  StoreOld();
  SqlitePreferences preferences(file);
  ChangeToNew(preferences);
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process.
  LimitFiles(60'000, SIG_IGN);
  const bool stored = static_cast<bool>(preferences.Flush());
  LimitFiles(RLIM_INFINITY, SIG_DFL);
  EXPECT_FALSE(stored);
  EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 1);

  // Nothing is set again: the changes of the failed flush are still pending.
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 2);
}

TEST_F(SqlitePreferencesTest, ACopyThatCannotBeWrittenIsReportedAndTriedAgain) {
  StoreOld();
  const std::filesystem::path copy = folder.path() / "preferences-copy.sqlite";
  std::filesystem::remove(copy);
  // A folder with something in it cannot be replaced by a file of the same name.
  std::filesystem::create_directories(copy / "in the way");
  SqlitePreferences preferences(file);
  EXPECT_FALSE(preferences.CopyStatus());
  EXPECT_FALSE(preferences.KeepCopy());

  std::filesystem::remove_all(copy);
  EXPECT_TRUE(preferences.KeepCopy());
  EXPECT_TRUE(preferences.CopyStatus());
  EXPECT_EQ(SqlitePreferences(copy).GetInt("coins"), 1);
}

}  // namespace
}  // namespace Platform
