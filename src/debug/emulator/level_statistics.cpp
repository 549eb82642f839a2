/*
 * Tallies the automatic runs of one level and turns them into a table of runs, a line in a summary
 * shared by the levels of a folder, and a balance file. Each added run updates the counters and
 * appends its own line of text, so writing the run table only means putting a header in front. The
 * hand count for the balance file is picked from the sorted numbers of cards used, at the win rate
 * that the level's row asks for. At least one run has to be added before anything is reported or
 * written.
 */
#include "debug/emulator/level_statistics.h"

#include <cmath>

#include "debug/my_emulator_helper.h"
#include "framework/json/json_record.h"
#include "platform/storage.h"
#include "solitaire/configs/level_return_config.h"
#include "solitaire/configs/solitaire_result.h"

namespace Quindle {
namespace {

constexpr char kRunHeader[] = "是否完成,星星数目,剩余手牌,连击次数,金币,总得分,每步得分数";
constexpr char kSummaryHeader[] = "关卡,总次数,胜利次数,通关率,平均星星,平均星星（胜利）\n";

// A divisor of 0 gives the text "NaN", as when no run was completed. Otherwise up to seven
// significant digits are kept: 2 of 3 becomes 0.6666667.
std::string Quotient(int dividend, int divisor) {
  if (divisor == 0) return "NaN";
  return fmt::format("{:.7G}", static_cast<float>(dividend) / static_cast<float>(divisor));
}

void Store(const std::filesystem::path& file, std::string_view text) {
  const Platform::Status status = GetHost().storage().WriteExternal(file, text);
  if (!status) throw EmulatorError(file, status.error());
}

}  // namespace

// With ten results and a rate of 0.25, 2.5 rounds up to index 3, so three results come before the
// chosen one. A rate of 1 gives 10, which is held to the last index, 9. An empty list makes at()
// throw.
int MyEmulatorHelper::FindRate(const std::vector<int>& results, float rate) {
  const float place = std::ceil(static_cast<float>(results.size()) * std::clamp(rate, 0.f, 1.f));
  return results.at(std::min(static_cast<size_t>(place), results.size() - 1));
}

void LevelStatistics::Add(const SolitaireResult& result) {
  // Can be zero or negative when rewards leave at least as many cards as were dealt.
  const int used = cards_used.emplace_back(row.level_hand_count() - result.remain_hand);
  completed += result.level_completed;
  // The comparison is strict: a completed run that uses exactly hand_count cards is not a win.
  wins += result.level_completed && used < row.hand_count;
  stars += result.level_star;
  // The line feed comes first because kRunHeader ends without one.
  run_lines +=
      fmt::format("\n{},{},{},{},{},{},{}", result.level_completed ? "True" : "False",
                  result.level_star, result.remain_hand, result.streak_number, result.booster_coins,
                  result.total_score, fmt::join(result.streak_numbers, ","));
}

int LevelStatistics::BalancedHandCount() const {
  std::vector<int> ascending = cards_used;
  std::ranges::sort(ascending);
  // Rewards can leave more cards than were dealt, but the deal itself needs one to turn up.
  return std::max(MyEmulatorHelper::FindRate(ascending, row.rate), 1);
}

std::string LevelStatistics::Progress() const {
  return fmt::format("{} runs, {} completed, {} won, {} stars a run, hand_count {}", Runs(),
                     completed, wins, Quotient(stars, Runs()), BalancedHandCount());
}

std::string LevelStatistics::SummaryLine(const std::string& name) const {
  return fmt::format("{},{},{},{},{},{}\n", name, Runs(), wins, Quotient(wins, Runs()),
                     Quotient(stars, Runs()), Quotient(stars, completed));
}

void LevelStatistics::Write(const LevelSource& level) const {
  const std::filesystem::path folder = level.OutputFolder();
  Store(folder / (level.Name() + ".csv"), kRunHeader + run_lines);

  const std::filesystem::path summary = folder / "results.csv";
  // The old summary is read whole and written back with one more line, so repeated batches add up.
  // The header is used only when no earlier text can be read.
  const std::string before = GetHost().storage().ReadExternal(summary).value_or(kSummaryHeader);
  Store(summary, before + SummaryLine(level.Name()));

  // Comes last: if either table cannot be stored, Store throws and the balance file stays as it
  // was.
  const LevelReturnConfig balance{BalancedHandCount(), row.streaks};
  Store(level.Beside(LevelSource::kReturnSuffix), ToJson(balance).Serialize());
}

}  // namespace Quindle
