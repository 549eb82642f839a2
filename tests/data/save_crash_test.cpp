#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/game_data_helper.h"
#include "platform/common/sqlite_preferences.h"
#include "platform/headless/headless_host.h"

namespace Quindle {
namespace {

// Spans many pages of the database, so that one save takes many writes.
constexpr std::size_t kBulk = 200'000;

// A host whose preferences are the real game's.
class StoringHost final : public Platform::HeadlessHost {
 public:
  explicit StoringHost(const std::filesystem::path& folder)
      : HeadlessHost({.data_dir = folder}), stored(folder / "preferences.db") {}
  Platform::Preferences& preferences() override { return stored; }

 private:
  Platform::SqlitePreferences stored;
};

std::string BulkOf(int generation) { return std::string(kBulk, 'a' + generation % 26); }

// Saves one generation after another, and writes a byte to `pipe` after each.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int pipe) {
  StoringHost host(folder);
  const World world(host);
  GameDataHelper& data = GameDataHelper::Get();
  for (int generation = data.GetValue("generation").AsInt() + 1;; ++generation) {
    data.SetValue("generation", generation);
    data.SetValue("bulk", BulkOf(generation));
    if (!data.Save() || write(pipe, "+", 1) != 1) _exit(1);
  }
}

// Kills a saving process that long after its first save. Gives how many saves it reported.
int KillWhileSaving(const std::filesystem::path& folder, int microseconds) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) SaveForever(folder, ends[1]);
  close(ends[1]);

  int saves = 0;
  for (char byte; read(ends[0], &byte, 1) == 1;) {
    if (++saves > 1) continue;
    usleep(microseconds);
    kill(child, SIGKILL);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  return saves;
}

TEST(SaveCrash, KilledProcessLeavesTheOldDocumentOrTheNewOneWhole) {
  const Platform::TemporaryFolder folder;
  int generation = 0;
  for (int round = 0; round < 30; ++round) {
    const int reported = generation + KillWhileSaving(folder.path(), round * 350);

    StoringHost host(folder.path());
    const World world(host);
    generation = GameDataHelper::Get().GetValue("generation").AsInt();
    ASSERT_THAT(generation, ::testing::AnyOf(reported, reported + 1));
    ASSERT_TRUE(GameDataHelper::Get().GetValue("bulk") == BulkOf(generation));
  }
}

}  // namespace
}  // namespace Quindle
