/*
 * Reads the tables of spin outcomes and room prizes, and turns an outcome into symbols for the
 * reels. RandomConfig first settles the three cells that decide the win, then surrounds them with
 * random symbols.
 */
#include "farm/slots/slots_config.h"

#include "data/my_csv_helper.h"
#include "data/sane_count.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/normal_extensions.h"
#include "framework/lumbrix.h"

namespace Quindle {

std::vector<SlotsConfig> SlotsConfig::Load() {
  std::vector<SlotsConfig> rows;
  for (const CsvRow& row : CsvTable::Load("slots_config.csv")) {
    rows.push_back({.pay_tables = {row.Int(0), row.Int(1), row.Int(2)},
                    .probability = row.Int(3),
                    .play_score = SaneCount(row.Int(4)),
                    .boosters = MyCSVHelper::TicketBoosterConfigs(row.Line(), 5)});
  }
  return rows;
}

// Cells {-1, -1, 0} with a shared symbol of 4 become {4, 4, 0}. The 0 then takes one of 1, 2, 3, 5
// and 6, say 2, and a shuffle may give {4, 2, 4}, which goes into the deck as 3, 1, 3.
std::vector<int> SlotsConfig::RandomConfig() const {
  Platform::Random& random = GetHost().random();
  const int shared = random.Range(1, kSymbolCount + 1);
  std::vector<int> unused = NormalExtensions::StartToEnd(1, kSymbolCount);
  auto cells = pay_tables;
  for (int& cell : cells) {
    // A number above 6 is treated like a negative one, which keeps every symbol in range.
    if (cell < 0 || cell > kSymbolCount) cell = shared;
    std::erase(unused, cell);
  }
  // This needs a second pass: a 0 may be filled only once all the other cells have struck their
  // symbols from the unused list. Removing each pick keeps two zeros different.
  for (int& cell : cells) {
    if (cell == 0) cell = NormalExtensions::RandomOneAndRemove(unused);
  }
  random.Shuffle(cells);

  std::vector<int> deck;
  for (const int cell : cells) {
    // Each cell adds three symbols with itself in the middle, at indexes 1, 4 and 7 of the deck.
    deck.insert(deck.end(),
                {random.Range(0, kSymbolCount), cell - 1, random.Range(0, kSymbolCount)});
  }
  return deck;
}

std::vector<SlotsRewardConfig> SlotsRewardConfig::Load() {
  std::vector<SlotsRewardConfig> rows;
  for (const CsvRow& row : CsvTable::Load("slots_config_reward.csv")) {
    rows.push_back({.start_room_size = row.Int(0),
                    .limit_room_size = row.Int(1),
                    .start_rank = row.Int(2),
                    .limit_rank = row.Int(3),
                    .boosters = MyCSVHelper::TicketBoosterConfigs(row.Line(), 4)});
  }
  return rows;
}

bool SlotsRewardConfig::Covers(int rank, int room_size) const {
  return start_rank <= rank && rank <= limit_rank && start_room_size <= room_size &&
         room_size <= limit_room_size;
}

}  // namespace Quindle
