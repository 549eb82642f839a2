#pragma once

#include <string>
#include <vector>

#include "debug/emulator/level_source.h"

namespace Quindle {

struct SolitaireResult;

// What the runs of one level came to, and the files that tell of it.
class LevelStatistics {
 public:
  explicit LevelStatistics(LevelRow row) : row(std::move(row)) {}

  void Add(const SolitaireResult& result);

  // These need at least one run.
  int BalancedHandCount() const;
  std::string Progress() const;
  // The run table, a line of the summary table and the balance file. Each file is afterwards wholly
  // old or wholly new.
  void Write(const LevelSource& level) const;

 private:
  int Runs() const { return static_cast<int>(cards_used.size()); }
  std::string SummaryLine(const std::string& name) const;

  LevelRow row;
  std::string run_lines;  // each after a line feed
  std::vector<int> cards_used;
  int completed = 0;
  int wins = 0;
  int stars = 0;
};

}  // namespace Quindle
