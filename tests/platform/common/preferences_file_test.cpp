#include "platform/common/preferences_file.h"

#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/common/files.h"
#include "platform/common/sqlite_preferences.h"
#include "platform/common/temporary_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Start = Recovery::Start;

// Spans many pages, as a long-played save does.
const std::string kProgress(200'000, 'p');
constexpr int kPage = 4096;

void Overwrite(const fs::path& file, std::streamoff at, std::string_view bytes) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(at);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Half of each of a run of pages in the middle, as when the power fails while they are written.
void TearPages(const fs::path& file) {
  for (int page = 10; page < 14; ++page) {
    Overwrite(file, page * kPage + kPage / 2, std::string(kPage / 2, '\xA5'));
  }
}

void ZeroHeader(const fs::path& file) { Overwrite(file, 0, std::string(100, '\0')); }

void Truncate(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }

void ReplaceWithText(const fs::path& file) {
  ASSERT_TRUE(ReplaceFile(file, "coins=3\n", Durability::kCached));
}

// Someone else's database, copied over it.
void ReplaceWithOtherDatabase(const fs::path& file) {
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
    SqlitePreferences second(file);
    EXPECT_FALSE(second.recovery());
    second.SetInt("coins", 2);
  }

  // Damages the file and gives its bytes then, or a mark for something that is not a file.
  std::string Damaged() {
    GetParam().damage(file);
    return fs::is_regular_file(file) ? ReadFile(file).value() : "not a file";
  }

  static std::string Kept(const fs::path& path) {
    return fs::is_regular_file(path) ? ReadFile(path).value() : "not a file";
  }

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
    EXPECT_TRUE(preferences.GetString("save") == kProgress);
    EXPECT_TRUE(Kept(kept) == damaged);
    preferences.SetInt("coins", 5);
  }
  // The next damage goes beside the first.
  GetParam().damage(file);
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.recovery()->kept_as, folder.path() / "preferences-damaged-2.sqlite");
  EXPECT_EQ(preferences.GetInt("coins"), 1);
  EXPECT_TRUE(Kept(kept) == damaged);
}

TEST_P(PreferencesFileTest, ADamagedCopyIsKeptTooAndTheGameStartsAfresh) {
  PlayTwoStarts();
  const std::string damaged = Damaged();
  GetParam().damage(copy);
  const std::string damaged_copy = Kept(copy);

  SqlitePreferences preferences(file);
  ASSERT_TRUE(preferences.recovery());
  EXPECT_EQ(preferences.recovery()->start, Start::kAfresh);
  EXPECT_FALSE(preferences.HasKey("coins"));
  EXPECT_TRUE(Kept(preferences.recovery()->kept_as) == damaged);
  EXPECT_TRUE(Kept(folder.path() / "preferences-copy-damaged-1.sqlite") == damaged_copy);
}

INSTANTIATE_TEST_SUITE_P(Damages, PreferencesFileTest,
                         testing::Values(Damage{"TornPages", TearPages},
                                         Damage{"ZeroedHeader", ZeroHeader},
                                         Damage{"Truncated", Truncate},
                                         Damage{"Text", ReplaceWithText},
                                         Damage{"OtherDatabase", ReplaceWithOtherDatabase},
                                         Damage{"Folder", ReplaceWithFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

class PreferencesFileOtherTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path file = folder.path() / "preferences.sqlite";
};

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
    EXPECT_FALSE(preferences.recovery());
    EXPECT_EQ(preferences.GetInt("coins"), 4);
    preferences.SetInt("coins", 5);
  }
  EXPECT_FALSE(PreferencesFile::Problem(file));
  EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 5);
}

TEST_F(PreferencesFileOtherTest, AFirstStartAndASoundFileNeedNoRecovery) {
  EXPECT_FALSE(SqlitePreferences(file).recovery());
  EXPECT_FALSE(SqlitePreferences(file).recovery());
  EXPECT_FALSE(PreferencesFile::Problem(folder.path() / "preferences-copy.sqlite"));
}

}  // namespace
}  // namespace Platform
